#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/ObjectArena.h"

namespace Engine {

class Component;
struct RoutineState;

// Handle of a started routine: a plain value, 0 when none. Stopping a finished one is harmless.
using RoutineHandle = uint64_t;

// A frame-stepped routine written as a C++20 coroutine returning Routine. Start it with
// Component::StartRoutine: it runs synchronously up to its first wait, then resumes on the frame
// its wait is over. It dies, never to resume, when its owner is deactivated or destroyed.
// `co_await SomeRoutine()` runs another routine nested and resumes in the frame it ends.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Routine frames sit with the objects that run them.
        static void* operator new(std::size_t n) { return ObjectArena::Allocate(n); }
        static void operator delete(void* p, std::size_t n) noexcept { ObjectArena::Free(p, n); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }

    // Nested routine.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

namespace Wait {

// Resume in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume at the end of this frame (or of the next one when already past it).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume in the first frame whose time is at least now + seconds of game time.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume in the first later frame where the condition holds.
// g++ 12 may destroy a temporary of a co_await expression twice (a lambda with captures turns
// into a double release), so build the awaiter as a named variable first:
//     Engine::Wait::Until ready([state] { return state->done; });
//     co_await ready;
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace Wait
}  // namespace Engine
