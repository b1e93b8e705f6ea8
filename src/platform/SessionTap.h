#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/SessionRecord.h"

namespace Engine {

// The one place where what enters the game from outside is recorded, or played back from a
// record: the wall clock and the real-time clock the game reads, the platform services' answers,
// and the input events. The points where those enter call in here; with nothing started every
// call passes the real value straight through.
//
// Only the game's own reads count: the host marks them with a GameScope (booting, a frame's
// step, the quit). Drawing, the player bot's thinking and other threads read the real clock.
class SessionTap {
  public:
    enum class Mode { Off, Record, Replay };
    static Mode CurrentMode();
    static bool Recording() { return CurrentMode() == Mode::Record; }
    static bool Replaying() { return CurrentMode() == Mode::Replay; }

    class GameScope {
      public:
        GameScope();
        ~GameScope();
        GameScope(const GameScope&) = delete;
        GameScope& operator=(const GameScope&) = delete;
    };

    // --- where outside values enter -----------------------------------------------------
    static int64_t Clock(Record::PullKind kind, int64_t real);  // LocalTicks / UtcTicks
    static float Realtime(float real);
    // An answer given at once (the review flow's availability, the ad provider, a sign-out's
    // result): recorded, or the recorded one returned. `real` is not called while replaying.
    static std::string AnswerNow(Record::Service service, const std::function<std::string()>& real);
    // An answer that comes later: a call takes a number; recording, the answer is noted when it
    // reaches the game (on the main thread); replaying, the real call is not made and `deliver`
    // gets the recorded answer at the frame it came.
    static uint32_t NewCall(Record::Service service);
    static void Answered(Record::Service service, uint32_t call, const std::string& payload);
    static void Expect(Record::Service service, uint32_t call,
                       std::function<void(const std::string& payload)> deliver);
    static void Input(const Record::InputEvent& event);

    // Big texts (a cloud copy) stand in an answer as a reference when they equal one seen
    // lately: the game's own commits and the texts already answered.
    static void NoteText(const std::string& text);
    // The payload text to write for `text` (a reference or the text itself).
    static void PutText(Record::Payload& p, const std::string& text);
    // Reads a text field written by PutText; false when the field is not there.
    static bool GetText(Record::Payload& p, std::optional<std::string>& text);

    // --- recording ----------------------------------------------------------------------
    struct RecordOptions {
        std::string path;
        nlohmann::json header;
        std::vector<Record::StartFile> files;
        int checkpointFrames = 300;   // a state hash every this many frames
        uint64_t maxBytes = 64ull << 20;  // the record stops growing here (said once in the log)
        std::function<uint64_t()> stateHash;
    };
    // Opens the file and starts recording (main thread); false with the reason.
    static bool StartRecording(RecordOptions options, std::string* error);
    // Writes the end (JSON) and closes the file, waiting for the background writer.
    static void StopRecording(const nlohmann::json& end);
    static std::string RecordPath();

    // --- replaying ----------------------------------------------------------------------
    struct Divergence {
        int64_t frame = 0;
        std::string what;
    };
    static void StartReplay(std::shared_ptr<const Record::Session> session,
                            std::function<uint64_t()> stateHash);
    static void StopReplay();
    // The input events of the coming frame, applied by `apply`, and its answers queued to reach
    // the game where they did (the frame's first step). Call before the frame's step.
    static void BeginReplayFrame(const std::function<void(const Record::InputEvent&)>& apply);
    // The answers that came during the quit, queued to reach the game there.
    static void QueueTrailingAnswers();
    static int64_t ReplayFrames();     // frames in the record
    static int64_t NextFrameMicros();  // the recorded length of the coming frame
    static const std::optional<Divergence>& Diverged();
    // The replay goes on past what the record holds (stopped early, or a record without its
    // end): reads get the real values from now on and are not checked; services stay silent.
    static void LeaveRecord();

    // --- both ---------------------------------------------------------------------------
    // The host calls this after every frame's step (the frame counter moves, checkpoints are
    // written or checked).
    static void FrameStepped(int64_t frameMicros);
    static int64_t Frame();
};

}  // namespace Engine
