#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// Wall-clock time in ticks: 100 ns intervals since midnight, 1 January of year 1. Local time is
// what the saved timers use; UTC serves the daily countdowns. The clock is injectable: tests and
// headless runs set a manual time, which then advances only with the frames (when following
// frames) or when moved explicitly.
class WallClock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    // Ticks between 0001-01-01 and the Unix epoch.
    static constexpr int64_t UnixEpochTicks = 621355968000000000LL;

    static int64_t NowTicks();     // local
    static int64_t UtcNowTicks();  // UTC

    // Manual mode: the local time is `localTicks`, UTC is local minus `utcOffsetTicks`.
    static void SetManual(int64_t localTicks, int64_t utcOffsetTicks = 0);
    static void SetFollowFrames(bool follow);  // manual clock advances with engine frames
    static bool FollowsFrames();
    static void Advance(int64_t ticks);        // manual mode only
    static void UseSystem();
    // Shifts the system clock the game reads (tests and designers: a day later, a clock set
    // back); a manual clock is set where it should be and is not shifted.
    static void SetSystemOffset(int64_t ticks);
    static int64_t SystemOffset();
    static bool IsManual();
    // A manual clock that follows the frames of a headless run gets ahead of the real one (an
    // hour of game in a minute). While tracked, LeadOverSystem() tells by how much: the manual
    // clock's advance since tracking began beyond the real clock's (0 when it is not ahead, or
    // when not tracked). What the game writes for later runs is shifted back by it.
    static void TrackLeadOverSystem(bool track);
    static int64_t LeadOverSystem();

    // Called by the engine each frame with the frame's duration.
    static void OnFrame(int64_t frameMicros);

    // "yyyy-MM-dd HH:mm:ss" of a tick value (no zone), for display and log lines.
    static std::string Format(int64_t ticks);
    // Civil date of a tick value.
    static void ToCivil(int64_t ticks, int& year, int& month, int& day, int& hour, int& minute,
                        int& second);
    static int64_t FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0);
};

}  // namespace Engine
