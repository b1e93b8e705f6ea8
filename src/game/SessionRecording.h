#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameHost.h"
#include "platform/SessionRecord.h"

namespace Management::SessionRecording {

// How a recorded session was run, beyond the host's options.
struct RunInfo {
    bool window = false;
    bool autoplay = false;
    int fps = 60;
};

// Records the session of `host` into `path` (empty: a new rolling record) from its boot on: the header, the files the game
// starts from (read in the boot, once the data folder is the game's), then everything that
// enters. A copy of the starting save is kept beside a record as "<path>.start.save".
void RecordFromBoot(GameHost& host, const std::string& path, const RunInfo& info);
// Closes the record of the session (after the host's shutdown): its end holds the frames, the
// final pose and state hashes and the seed.
void FinishRecord(const GameHost& host, uint64_t poseHash, uint64_t stateHash);

// The rolling record of the data folder: "<data>/records/session-<utc time>-<pid>.wrec". Older
// records are removed once the newer ones cover 30 minutes of play or pass 64 MiB together (a
// replay starts where a game booted, so whole sessions are kept).
std::string RecordsFolder(const std::string& dataDir);
std::string NewRollingRecordPath(const std::string& dataDir);
void PruneRollingRecords(const std::string& folder, double keepSeconds, uint64_t maxBytes);
// The newest record of the folder, if any.
std::optional<std::string> LatestRecord(const std::string& dataDir);
constexpr double kRollingSeconds = 30 * 60;
constexpr uint64_t kRollingBytes = 64ull << 20;

// The settings file without secrets: the known keys only, web addresses without their user,
// password, query or fragment.
nlohmann::json SafeSettings(const std::string& settingsText);

// Writes the files the recorded game started from into `dataDir` (a new or empty folder) and
// gives the host options that boot the same game there; none with the reason.
std::optional<GameHost::Options> PrepareReplay(const Engine::Record::Session& session,
                                               const std::string& dataDir, std::string* error);
RunInfo RunInfoOf(const Engine::Record::Session& session);
// Applies one recorded input event the way it entered the game.
void ApplyInput(const Engine::Record::InputEvent& event);
// The screen positions of the pointer presses in the record, by frame (the replay's markers).
struct TapMark {
    int64_t frame = 0;
    float x = 0, y = 0;
};
std::vector<TapMark> TapMarks(const Engine::Record::Session& session);

std::string HashText(uint64_t hash);

// Plays a record again: the game boots in `dataDir` from the record's files and every frame is
// stepped with the record's input, clock reads and answers. Step() until it returns false, then
// Finish(). One replayer at a time.
class Replayer {
  public:
    struct Outcome {
        int exitCode = 0;       // 0: played as recorded (to its end, or to `until`)
        std::string message;    // what to tell: the divergence, the cut, the match
        nlohmann::json status;  // the game's status at the end (as a run's --status-json)
        int64_t frames = 0;
    };
    Replayer(std::shared_ptr<const Engine::Record::Session> session, std::string dataDir,
             std::optional<int64_t> until = std::nullopt, std::string assetsDir = {});
    ~Replayer();
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    // False with the reason (a folder that holds a save, another game on it).
    bool Begin(std::string* error);
    // Steps the next recorded frame; false once there is none left or the game left the record.
    bool Step();
    Outcome Finish(double wallSeconds);

    GameHost& Host() { return *host; }
    const Engine::Record::Session& Session() const { return *session; }
    int64_t Frames() const;
    int64_t LastFrame() const { return last; }

  private:
    std::shared_ptr<const Engine::Record::Session> session;
    std::string dataDir;
    std::optional<int64_t> until;
    std::string assetsDir;
    std::unique_ptr<GameHost> host;
    int64_t last = 0;
    bool finished = false;
};

}  // namespace Management::SessionRecording
