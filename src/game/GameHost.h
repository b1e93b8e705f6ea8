#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/DataFolderLock.h"
#include "platform/Event.h"
#include "sim/ports/RunTallies.h"
#include "types/SessionFlags.h"

namespace Management {

class GameManager;
namespace UI { class UiHolder; }
}  // namespace Management
namespace Engine { class GameObject; }
namespace Management {

// Boots the real game (loader scene, sign-in, gameplay scene) in the engine world, steps it, and
// quits it the way the game quits. The headless runner, the window and the end-to-end tests all
// drive the game through this.
class GameHost {
public:
    struct Options {
        std::string dataDir;        // empty: the XDG data folder
        std::string assetsDir;      // empty: found next to the binary or in the source tree
        uint64_t seed = 0;
        bool seedGiven = false;
        bool offline = false;       // Play Games unavailable: every sign-in fails
        bool noTutorial = false;    // new games start with the tutorial finished
        bool answerPopups = false;  // headless: press "Play Offline" / "Ok" on the login popups
        bool manualClock = false;   // wall clock follows the frames (tests, headless)
        int64_t startTicks = 0;     // manual clock start (0: the system time now)
        int64_t clockOffsetSeconds = 0;  // added to the wall clock the game reads
        // Platform services answer on the next frame instead of from a background thread, so a
        // run at full speed sees them at the same frame every time.
        bool synchronousServices = false;
        // Hold the data folder's lock for the life of the game (off only for tools that boot
        // several games on one folder in one process).
        bool lockDataFolder = true;
        // A data folder the game cannot save in ends the boot (a headless run, which nobody
        // watches); otherwise it is said and the game goes on without saving (the window).
        bool refuseUnsavableDataFolder = false;

        // A repeatable headless game in `dataDir`: fixed seed, tutorial done, manual clock,
        // services answering on the next frame.
        static Options Headless(const std::string& dataDir, uint64_t seed) {
            Options o;
            o.dataDir = dataDir;
            o.seed = seed;
            o.seedGiven = true;
            o.noTutorial = true;
            o.manualClock = true;
            o.synchronousServices = true;
            return o;
        }
    };

    explicit GameHost(Options options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // False, with the reason in BootError(), when the game cannot start on its data folder
    // (another game holds it); nothing was booted then.
    bool Boot();
    const std::string& BootError() const { return bootError; }
    // Why the data folder cannot take a save, found at start (empty when it can).
    const std::string& DataFolderProblem() const { return dataFolderProblem; }
    void Step(int64_t frameMicros);
    // Runs frames until `seconds` of game time have passed (or the game asked to quit).
    void Run(double seconds, int fps, const std::function<void(double gameSeconds)>& perMinute = {});
    // Quits the way the game quits: scene teardown runs the inactive hooks (the save), then the
    // background cloud work is finished.
    void Shutdown();

    bool IsShutDown() const { return shutDown; }
    // Runs at the start of every frame, before the world steps (the player bot taps here).
    void SetBeforeFrame(std::function<void()> hook) { beforeFrame = std::move(hook); }
    int64_t Frames() const { return frames; }
    const Options& GetOptions() const { return options; }
    // Runs in Boot once the data folder is the game's (locked) and before anything of it is
    // read: the session record takes the files the game starts from here.
    void SetBootHook(std::function<void()> hook) { bootHook = std::move(hook); }

    // The exact position and rotation of every car, bus and patient folded into one number.
    uint64_t PoseHash() const;
    // The poses, the random generator, the view, the money and the game time: what a replay
    // checks.
    uint64_t StateHash() const;

    // The flags and tallies of this host's run: they outlive the scene reloads of the game it
    // hosts (a travel, a cloud choice) and belong to this host alone.
    SessionFlags& Flags() { return flags; }
    const SessionFlags& Flags() const { return flags; }
    RunTallies& Tallies() { return tallies; }
    const RunTallies& Tallies() const { return tallies; }

    GameManager* FindGameManager() const;
    UI::UiHolder* FindUiHolder() const;
    nlohmann::json Status(double wallSeconds) const;

private:
    void AnswerLoginPopups();
    Options options;
    SessionFlags flags;
    RunTallies tallies;
    Engine::DataFolderLock folderLock;
    std::string bootError;
    std::string dataFolderProblem;
    bool booted = false;
    bool shutDown = false;
    // The screen holder whose popups are answered; dropped when its object is destroyed.
    UI::UiHolder* popupHolder = nullptr;
    Engine::EventSubscription<Engine::GameObject*> popupHolderGone;
    int64_t frames = 0;
    // Kept from the last frame the game manager was alive, so the summary survives teardown.
    mutable nlohmann::json lastStatus;
    std::function<void()> beforeFrame;
    std::function<void()> bootHook;
    double finalGameSeconds = 0;
};

}  // namespace Management
