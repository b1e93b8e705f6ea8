// What the console shows of the log (warnings and errors by default, the file keeps all), and
// the window's frame pacer on fixed clocks: it waits where presents do not, and never where
// they already wait for the display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FramePacer.h"
#include "platform/Log.h"

namespace {

using Engine::FramePacer;
using Engine::Log;
using Engine::LogLevel;

TEST(ConsoleLog, TheConsoleShowsItsLevelAndUpTheFileKeepsEveryLine) {
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("wardly-console-test-" + std::to_string(::getpid()) + ".log"))
            .string();
    std::filesystem::remove(path);
    std::vector<std::string> console;
    Log::SetSink([&](const Engine::LogLine& l) { console.push_back(l.text); });
    Log::SetFile(path);
    struct Case {
        LogLevel level;
        std::vector<std::string> shown;
    } cases[] = {{LogLevel::Warning, {"w", "e"}},  // the default of a run
                 {LogLevel::Info, {"i", "w", "e"}},  // --verbose
                 {LogLevel::Error, {"e"}}};          // --quiet
    for (const Case& c : cases) {
        console.clear();
        Log::SetConsoleLevel(c.level);
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");
        EXPECT_EQ(console, c.shown);
    }
    Log::SetFile("");
    Log::SetSink(nullptr);
    Log::SetConsoleLevel(LogLevel::Info);
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(),
              "[info] i\n[warning] w\n[error] e\n[info] i\n[warning] w\n[error] e\n"
              "[info] i\n[warning] w\n[error] e\n");
    std::filesystem::remove(path);
}

// Runs `frames` frames whose own work takes `workMicros` and whose present takes `present`;
// returns the frame start times.
std::vector<int64_t> RunFrames(FramePacer& pacer, int frames, int64_t workMicros, int64_t present) {
    std::vector<int64_t> starts;
    int64_t now = 1'000'000;
    for (int i = 0; i < frames; ++i) {
        const int64_t start = now;
        starts.push_back(start);
        now += workMicros + present;
        now += pacer.AfterPresent(start, present, now);
    }
    return starts;
}

TEST(FramePacer, SpacesFramesWherePresentsDoNotWaitAndNeverAddsToOnesThatDo) {
    struct Case {
        const char* what;
        int64_t spacing, work, present;
        bool selfPacing;
        int64_t period;  // between frame starts, once settled
    } cases[] = {
        {"a virtual display at 60 Hz", 0, 2'000, 100, true, 16'667},
        {"a virtual display, the player idle", 4 * 16'667, 2'000, 100, true, 4 * 16'667},
        {"a frame cap above the display's rate", 3'333, 2'000, 100, true, 16'667},
        {"vertical sync that works", 0, 2'000, 14'600, false, 16'600},
    };
    for (const Case& c : cases) {
        FramePacer pacer(16'667);
        pacer.SetMinimumSpacing(c.spacing);
        auto starts = RunFrames(pacer, 200, c.work, c.present);
        EXPECT_EQ(pacer.SelfPacing(), c.selfPacing) << c.what;
        for (size_t i = 150; i < starts.size(); ++i)
            EXPECT_NEAR(double(starts[i] - starts[i - 1]), double(c.period), 50) << c.what;
    }
}

// Before the game sets its frame rate the rate reads -1: that is no cap, so the start-up (the
// loader's frames) runs at the display's pace, not at one frame a second.
TEST(FramePacer, TheLoopsSpacingFollowsTheCapTheIdlePlayerAndAHiddenWindow) {
    struct Case {
        const char* what;
        int fps;
        int64_t sinceInput;
        bool shown;
        int64_t spacing;
    } cases[] = {
        {"no rate set yet (start-up)", -1, 0, true, 0},
        {"a rate of 0", 0, 0, true, 0},
        {"a cap of 30", 30, 0, true, 33'333},
        {"a cap of 60, idle for 5 s", 60, 5'000'000, true, 4 * 16'667},
        {"no rate set, idle for 5 s", -1, 5'000'000, true, 4 * 16'667},
        {"idle for a minute", 60, 60'000'000, true, 24 * 16'667},
        {"hidden, just touched", 60, 0, false, 100'000},
        {"hidden, idle for a minute", 60, 60'000'000, false, 24 * 16'667},
    };
    const FramePacer pacer(16'667);
    for (const Case& c : cases)
        EXPECT_EQ(pacer.LoopSpacing(c.fps, c.sinceInput, c.shown), c.spacing) << c.what;
}

// A frame with nothing new presents nothing; the loop then waits the interval itself, and a
// display whose presents wait is still taken as one.
TEST(FramePacer, AFrameThatPresentsNothingWaitsItsIntervalAndKeepsTheMode) {
    for (const int64_t present : {int64_t{100}, int64_t{14'600}}) {
        FramePacer pacer(16'667);
        auto starts = RunFrames(pacer, 100, 2'000, present);
        const bool selfPacing = pacer.SelfPacing();
        int64_t now = starts.back() + 40'000;
        for (int i = 0; i < 50; ++i) {
            const int64_t start = now;
            now += 2'000;
            const int64_t sleep = pacer.AfterSkippedPresent(start, now);
            // (The first one after the pause starts the pace again from now.)
            if (i > 0) {
                EXPECT_NEAR(double(sleep), 16'667 - 2'000, 1) << present;
            }
            now += sleep;
        }
        EXPECT_EQ(pacer.SelfPacing(), selfPacing) << present;
    }
}

TEST(FramePacer, AFrameThatRanLongIsNotCaughtUpWithABurst) {
    FramePacer pacer(16'667);
    RunFrames(pacer, 50, 1'000, 100);  // settles on presents that do not wait
    int64_t now = 5'000'000;
    int64_t start = now;
    now += 200'000;  // one frame of a fifth of a second
    EXPECT_EQ(pacer.AfterPresent(start, 100, now), 16'667);
    start = now + 16'667;
    now = start + 1'100;
    EXPECT_NEAR(double(pacer.AfterPresent(start, 100, now)), 16'667 - 1'100, 1);
}

}  // namespace
