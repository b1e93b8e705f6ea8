#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/TweenHandle.h"
#include "platform/TweenRgba.h"

namespace Engine {

class GameObject;

// Easing of a tween's progress. A tween starts with OutQuad (fast start, gentle stop) unless
// SetEase says otherwise; walks and constant-speed moves ask for Linear.
enum class Ease : uint8_t { Linear, OutQuad };

// What a tween changes; lets callers kill one kind on a target and leave the others.
enum class TweenKind : uint8_t { Move, Path, MoveY, Scale, Color, Value };

// Time-based interpolation stepped by the engine at frame step 5 (after routines, before late
// updates), with the frame's duration in whole microseconds.
//
// Rules:
// - A tween takes its first step in the next tween step after it was created (a tween created
//   during a tween step, e.g. in a completion callback, waits for the following frame). A zero
//   duration therefore completes in that step, never inside the creating call.
// - Start values are read when the tween is created.
// - Tweens on one property all run; each step applies them in creation order, so the newest
//   one's value is what remains.
// - Tweens keep running while their target is inactive. Destroying the target kills its tweens
//   silently (no completion callbacks).
// - Positions are world positions; scale is the uniform local scale.
class Tween {
  public:
    // Moves the target to `to`.
    static TweenHandle Move(GameObject* target, const Vector3& to, float duration);
    // Walks the target from where it is through `points` as straight segments at a constant
    // speed, turning it (about the vertical axis) to face along the segment it is on.
    static TweenHandle MovePath(GameObject* target, std::vector<Vector3> points, float duration);
    // Changes only the world height.
    static TweenHandle MoveY(GameObject* target, float toY, float duration);
    // Uniform local scale to `to` on all three axes.
    static TweenHandle Scale(GameObject* target, float to, float duration);
    // A colour kept by the caller (an image's tint): `setter` receives each step's value.
    static TweenHandle Color(GameObject* target, const TweenRgba& from, const TweenRgba& to,
                             float duration, std::function<void(const TweenRgba&)> setter);
    // Any float kept by the caller (a slider's value, a camera's orthographic size, an anchored
    // x): `setter` receives each step's value. `target` may be null; such a tween ends only by
    // itself, by its handle or by KillAll().
    static TweenHandle Value(GameObject* target, float from, float to, float duration,
                             std::function<void(float)> setter);

    // Kill every tween of `target` (of one kind only when given); with `complete` they jump to
    // their ends and fire their callbacks instead.
    static void Kill(GameObject* target, bool complete = false);
    static void Kill(GameObject* target, TweenKind kind, bool complete = false);
    static bool IsTweening(GameObject* target);
    static void KillAll();  // silently
    static size_t ActiveCount();

    // Frame step 5. The engine world calls it once per frame; tests may call it directly.
    static void Step(int64_t frameMicros);
};

}  // namespace Engine
