#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

// The desktop stand-in for a Play Games client. A local player profile stands for sign-in:
// an interactive sign-in creates it, a silent one succeeds once an interactive one has. Saved
// games are files in the cloud folder (Settings::CloudDir; the player may point it at a synced
// directory). Work runs on a background worker and every answer arrives through the main-thread
// queue, so the frame never blocks. Making the service unavailable (setting or --offline) makes
// every sign-in fail.
class PlayGames {
public:
    enum class Status { Success, InternalError, AuthenticationError, BadInputError, NotFound };

    struct SavedGame {
        std::string name;
        std::string path;
        int64_t playedTimeMillis = 0;
        std::string description;
        bool exists = false;
    };

    static void Activate();
    static void Authenticate(bool silent, std::function<void(bool, std::string)> done);
    static bool IsAuthenticated();
    static std::string UserName();
    // False with a reason when the profile cannot be changed.
    static bool SignOut(std::string* error);

    static void OpenSavedGame(const std::string& name,
                              std::function<void(Status, SavedGame)> done);
    static void ReadSavedGame(const SavedGame& game,
                              std::function<void(Status, std::optional<std::string>)> done);
    // Commits are written by a writer thread of their own, in the order they were made, whether
    // or not the worker runs inline; a commit still waiting its turn gives way to a newer one of
    // the same game (its answer then reports that write). Until a commit is on disk, opening or
    // reading its game answers from it, so neither waits nor sees an older copy.
    static void CommitSavedGame(const SavedGame& game, std::string bytes, int64_t playedTimeMillis,
                                std::string description, std::function<void(Status)> done);

    // Headless runs and tests: run worker jobs inline (answers still come through the main-thread
    // queue, each queued by the time its call returns; a commit with no answer to give still
    // finishes in the background).
    static void SetSynchronous(bool sync);
    // Waits until the background worker has no jobs left and every commit is written, at most
    // `maxSeconds` (a stalled synced folder may never answer); false when work is still running.
    static bool Drain(double maxSeconds = kLongestDrainSeconds);
    static constexpr double kLongestDrainSeconds = 10.0;
    // Forgets the in-memory signed-in state (a new process).
    static void ResetSession();
    static std::string ProfilePath();
};

}  // namespace Engine
