#include "platform/FramePacer.h"

#include <algorithm>

namespace Engine {

namespace {
// A present that waits for the display takes most of an interval; one that does not takes a
// small part of it. A quarter sits well between the two.
constexpr double kThrottledShare = 0.25;
// How quickly the present average follows a change (per frame).
constexpr double kFollow = 0.1;
}  // namespace

void FramePacer::SetInterval(int64_t intervalMicros) {
    interval = std::max<int64_t>(1000, intervalMicros);
}

int64_t FramePacer::CapSpacing(int framesPerSecond) {
    return framesPerSecond > 0 ? 1'000'000 / framesPerSecond : 0;
}

int64_t FramePacer::LoopSpacing(int targetFrameRate, int64_t sinceInputMicros,
                                bool shown) const {
    int64_t spacing = CapSpacing(targetFrameRate);
    if (sinceInputMicros > kIdleAfterMicros)
        spacing = std::max(spacing, kIdleIntervals * interval);
    if (sinceInputMicros > kLongIdleAfterMicros)
        spacing = std::max(spacing, kLongIdleIntervals * interval);
    if (!shown) spacing = std::max(spacing, kHiddenSpacingMicros);
    return spacing;
}

bool FramePacer::SelfPacing() const {
    return presentAverage < kThrottledShare * static_cast<double>(interval);
}

int64_t FramePacer::AfterPresent(int64_t frameStart, int64_t presentMicros, int64_t now) {
    presentAverage += kFollow * (static_cast<double>(std::max<int64_t>(0, presentMicros)) -
                                 presentAverage);
    if (!SelfPacing()) {
        started = false;
        // The present waits for the display; a slower pace than the display's must start the
        // next frame in time for the refresh it aims at, half an interval ahead of it.
        if (minimumSpacing <= interval + interval / 2) return 0;
        return std::max<int64_t>(0, frameStart + minimumSpacing - interval / 2 - now);
    }
    return SelfPaced(now);
}

int64_t FramePacer::AfterSkippedPresent(int64_t frameStart, int64_t now) {
    if (SelfPacing()) return SelfPaced(now);
    return std::max<int64_t>(0, frameStart + std::max(interval, minimumSpacing) - now);
}

int64_t FramePacer::SelfPaced(int64_t now) {
    const int64_t step = std::max(interval, minimumSpacing);
    // A frame start that fell more than a step behind is not caught up on: the pace starts
    // again from now rather than rushing frames out.
    if (!started || now - deadline > step) deadline = now;
    started = true;
    deadline += step;
    return std::max<int64_t>(0, deadline - now);
}

}  // namespace Engine
