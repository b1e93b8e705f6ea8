#pragma once
#include <cstdint>
#include <functional>

namespace Engine {

enum class Ease : uint8_t;

// A plain value naming one tween; 0 when none. Every operation is harmless on a tween that has
// ended, been killed or never existed, so a handle may be kept and killed at any time.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t Id() const { return id_; }
    bool IsSet() const { return id_ != 0; }
    // The tween exists and has not finished (it may not have taken its first step yet).
    bool IsActive() const;

    // Settings; each returns the handle so they chain after the creating call.
    TweenHandle& SetEase(Ease ease);
    // Yo-yo: there, then back, `loops` legs in all; -1 runs until killed.
    TweenHandle& SetYoyoLoops(int loops);
    // Runs once when the tween reaches its end (or is completed); never when it is killed.
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops it where it is and drops its completion callback.
    void Kill();
    // Jumps to the end value and fires the completion callback now.
    void Complete();
    // Clears this handle (the tween is untouched).
    void Reset() { id_ = 0; }

  private:
    uint64_t id_ = 0;
};

}  // namespace Engine
