#pragma once
#include <cstdint>
#include <functional>
#include <string>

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

// Runs the game in an SDL window until it is closed. Returns false (with a reason) when no
// window can be opened, so the caller can fall back to the headless run.
bool RunWindow(Management::GameHost& host, const WindowOptions& options, std::string* reason);

}  // namespace WardlyApp
