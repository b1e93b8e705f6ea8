#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Management {
class GameHost;
}

namespace WardlyApp {

struct WindowOptions {
    // Where the frame timings are written as JSON when the window closes; empty: not written.
    std::string frameStatsPath;
    // The player bot's taps so far, when it plays: they count as input for the frame rate.
    std::function<int64_t()> botTaps;
};

// A recorded session played in the window: the game is stepped by the record at its pace (or
// `speed` times faster), the player's input is not read, and the recorded presses show as
// markers where they landed.
struct ReplayWindowOptions {
    double speed = 1;
    int width = 1280, height = 720;  // the recorded screen
    struct Mark {
        int64_t frame = 0;
        float x = 0, y = 0;
    };
    std::vector<Mark> marks;
    int64_t lastFrame = 0;
    // Steps the next recorded frame; false when the replay is over (its end, or it diverged).
    std::function<bool()> step;
    std::function<int64_t()> nextFrameMicros;
    std::function<int64_t()> frame;
    // Stop after this many seconds of wall time (0: at the replay's end); for screenshots.
    double holdAtEndSeconds = 0;
};
bool RunReplayWindow(Management::GameHost& host, const ReplayWindowOptions& options,
                     std::string* reason);

// Runs the game in an SDL window until it is closed. Returns false (with a reason) when no
// window can be opened, so the caller can fall back to the headless run.
bool RunWindow(Management::GameHost& host, const WindowOptions& options, std::string* reason);

}  // namespace WardlyApp
