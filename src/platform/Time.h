#pragma once
#include <cstdint>

namespace Engine {

// Engine time is a whole number of microseconds so that "wait 2 s" resumes on an exact frame.
class Time {
public:
    static int64_t TimeMicros() { return timeMicros_; }
    static int64_t DeltaMicros() { return deltaMicros_; }
    static float time() { return static_cast<float>(timeMicros_ / 1e6); }
    static double TimeSeconds() { return timeMicros_ / 1e6; }
    // Worked out once a frame: many objects read it every frame.
    static float deltaTime() { return deltaSeconds_; }
    static int64_t frameCount() { return frameCount_; }
    // Real seconds since start-up; follows engine time unless the window asked for the real clock.
    static float realtimeSinceStartup();
    static void UseRealClock(bool real);

    static int64_t SecondsToMicros(double s) {
        return static_cast<int64_t>(s * 1e6 + (s >= 0 ? 0.5 : -0.5));
    }

    // Engine use only.
    static void BeginFrame(int64_t deltaMicros) {
        deltaMicros_ = deltaMicros;
        deltaSeconds_ = static_cast<float>(deltaMicros / 1e6);
        timeMicros_ += deltaMicros;
        ++frameCount_;
    }
    static void Reset() {
        timeMicros_ = 0;
        deltaMicros_ = 0;
        deltaSeconds_ = 0;
        frameCount_ = 0;
    }

private:
    static inline int64_t timeMicros_ = 0;
    static inline int64_t deltaMicros_ = 0;
    static inline float deltaSeconds_ = 0;
    static inline int64_t frameCount_ = 0;
};

}  // namespace Engine
