#include "platform/Time.h"

#include <chrono>

#include "platform/SessionTap.h"

namespace Engine {
namespace {
bool g_realClock = false;
const auto g_start = std::chrono::steady_clock::now();
}  // namespace

void Time::UseRealClock(bool real) { g_realClock = real; }

float Time::realtimeSinceStartup() {
    if (!g_realClock) return time();
    auto d = std::chrono::steady_clock::now() - g_start;
    // The real clock comes from outside: recorded, or answered from a record being played.
    return SessionTap::Realtime(std::chrono::duration<float>(d).count());
}

}  // namespace Engine
