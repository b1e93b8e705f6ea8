#pragma once
#include <cstdint>

namespace Engine {

// Keeps a window's loop at the display's pace. Where presenting waits for the display (vertical
// sync that works), the present itself is the pace and the pacer never sleeps. Where it does not
// (a virtual display, some drivers, a hidden window), presents return at once and the loop would
// spin: the pacer then spaces frame starts one interval apart. Which of the two holds is read
// from how long presents take, so it follows the window when it changes. Times in microseconds.
class FramePacer {
  public:
    explicit FramePacer(int64_t intervalMicros = 16'667) { SetInterval(intervalMicros); }

    // The display's refresh interval.
    void SetInterval(int64_t intervalMicros);
    int64_t Interval() const { return interval; }
    // The loop's own lower bound on the time between frame starts (a frame cap, a slower pace
    // while the player is idle); 0: none beyond the display's.
    void SetMinimumSpacing(int64_t micros) { minimumSpacing = micros < 0 ? 0 : micros; }

    // Called once a frame right after the present: the frame started at `frameStart`, its
    // present took `presentMicros`, and `now` is the clock after it. Returns how long to sleep
    // before the next frame starts.
    int64_t AfterPresent(int64_t frameStart, int64_t presentMicros, int64_t now);
    // The same for a frame that had nothing new to show and presented nothing: no present
    // waited for the display, so the loop waits itself, and the way presents behave is not
    // read from it.
    int64_t AfterSkippedPresent(int64_t frameStart, int64_t now);

    // True while presents do not wait for the display and the pacer does the waiting.
    bool SelfPacing() const;

    // The spacing a frame cap of `framesPerSecond` asks for; 0 (none) for a cap of 0 or less,
    // which is what the game's rate is until it sets one.
    static int64_t CapSpacing(int framesPerSecond);

    // The window loop's lower bound on the spacing of its frames: the game's frame cap, slower
    // while nobody has given any input for a while (a slow scene of people walking shows as well
    // at a quarter of the display's rate, and at a twenty-fourth, two and a half frames a
    // second, after a longer while), and ten frames a second for a window nobody sees.
    static constexpr int64_t kIdleAfterMicros = 3'000'000;
    static constexpr int64_t kIdleIntervals = 4;
    static constexpr int64_t kLongIdleAfterMicros = 20'000'000;
    static constexpr int64_t kLongIdleIntervals = 24;
    static constexpr int64_t kHiddenSpacingMicros = 100'000;
    int64_t LoopSpacing(int targetFrameRate, int64_t sinceInputMicros, bool shown) const;

  private:
    int64_t SelfPaced(int64_t now);

    int64_t interval = 16'667;
    int64_t minimumSpacing = 0;
    int64_t deadline = 0;
    bool started = false;
    double presentAverage = 0;
};

}  // namespace Engine
