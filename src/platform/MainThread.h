#pragma once
#include <functional>

namespace Engine {

// Platform callbacks (sign-in, saved games, HTTP results) come back on worker threads; they are
// posted here and run at the very start of the next frame, on the main thread.
class MainThread {
public:
    static void Post(std::function<void()> fn);  // thread-safe
    static void Drain();                          // main thread, frame step 1
    static size_t Pending();
    static void Clear();
};

}  // namespace Engine
