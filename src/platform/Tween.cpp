#include "platform/Tween.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/GameObject.h"
#include "platform/ObjectArena.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace Engine {
namespace detail {

// A point of a path and its distance along the path from the start, side by side: the search
// for a walk's new segment reads both.
struct PathPoint {
    Vector3 at;
    float stop = 0;
};

// What a step reads comes first and fits the first two cache lines, so a walking or moving
// tween's step touches those and no other memory of its own.
struct alignas(64) TweenData {
    GameObject* target = nullptr;
    int64_t durationMicros = 0;
    int64_t elapsedMicros = 0;
    int loops = 1;  // legs; -1 endless
    TweenKind kind = TweenKind::Value;
    Ease ease = Ease::OutQuad;
    bool dead = false;
    uint32_t facedSegment = 0;  // the segment the target was last turned along (0: none)
    float pathLength = 0;       // path.back().stop

    // Start and end values; which are used depends on the kind.
    float fromF = 0, toF = 0;
    Vector3 fromV, toV;
    // The segment of the last step, copied out of the path: a walk spends many steps on each
    // segment, and those steps then read only the tween itself.
    struct Leg {
        Vector3 a, b;
        float start = 0, end = 0;  // the stops at a and at b
        uint32_t seg = 0;          // index of b in the path (0: none yet)
        bool first = false, last = false;
    } leg;
    uint32_t pathPoints = 0;  // path.size(), kept here so a step need not read the vector

    uint64_t id = 0;
    // The target's tweens, oldest first (live ones only).
    TweenData* prevOnTarget = nullptr;
    TweenData* nextOnTarget = nullptr;

    std::vector<PathPoint> path;  // start point first
    std::function<void()> onComplete;
    TweenRgba fromC, toC;
    std::function<void(float)> floatSetter;
    std::function<void(const TweenRgba&)> colorSetter;
    WARDLY_ARENA_ALLOCATED()
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // fine for these plain leading fields
static_assert(offsetof(TweenData, pathPoints) + sizeof(uint32_t) <= 128,
              "a step's fields must stay in the first two cache lines");
#pragma GCC diagnostic pop

}  // namespace detail

namespace {

using detail::PathPoint;
using detail::TweenData;

float Eased(Ease e, float t) {
    if (e == Ease::Linear) return t;
    return 1.f - (1.f - t) * (1.f - t);  // OutQuad
}

void PlacePath(TweenData& t, GameObject& go, float progress) {
    if (t.pathPoints < 2) {
        go.transform().SetPosition(t.path.front().at);
        return;
    }
    const float want = t.pathLength * progress;
    // The point is on the first segment that ends at or past `want` (the last one if none does).
    TweenData::Leg& leg = t.leg;
    if (!leg.seg || !(leg.first || leg.start < want) || !(leg.last || leg.end >= want)) {
        // The stops only grow, so the search goes from the last step's segment: back while the
        // one before also reaches `want` (a yo-yo leg walks backwards), then forward.
        const PathPoint* path = t.path.data();
        const size_t n = t.pathPoints;
        size_t seg = leg.seg ? leg.seg : 1;
        while (seg > 1 && path[seg - 1].stop >= want) --seg;
        while (seg + 1 < n && path[seg].stop < want) ++seg;
        leg = {path[seg - 1].at, path[seg].at,         path[seg - 1].stop,
               path[seg].stop,   static_cast<uint32_t>(seg), seg == 1,
               seg + 1 == n};
    }
    const uint32_t seg = leg.seg;
    const Vector3& a = leg.a;
    const Vector3& b = leg.b;
    const float len = leg.end - leg.start;
    const float f = len > 1e-6f ? Clamp01((want - leg.start) / len) : 1.f;
    go.transform().SetPosition(Vector3::Lerp(a, b, f));
    // Turned once per segment: the facing only changes at the corners.
    if (seg == t.facedSegment) return;
    Vector3 dir = b - a;
    dir.y = 0;
    if (dir.SqrMagnitude() <= 1e-8f) return;
    go.transform().SetRotation(Quaternion::LookRotation(dir));
    t.facedSegment = seg;
}

// Applies the value at `progress` (0 … 1, already eased).
void Apply(TweenData& t, float p) {
    GameObject* go = t.target;
    switch (t.kind) {
        case TweenKind::Move:
            if (go) go->transform().SetPosition(Vector3::Lerp(t.fromV, t.toV, p));
            break;
        case TweenKind::Path:
            if (go) PlacePath(t, *go, p);
            break;
        case TweenKind::MoveY:
            if (go) {
                Vector3 pos = go->transform().position();
                pos.y = Lerp(t.fromF, t.toF, p);
                go->transform().SetPosition(pos);
            }
            break;
        case TweenKind::Scale:
            if (go) {
                const float s = Lerp(t.fromF, t.toF, p);
                go->transform().localScale = {s, s, s};
            }
            break;
        case TweenKind::Color:
            if (t.colorSetter)
                t.colorSetter({Lerp(t.fromC.r, t.toC.r, p), Lerp(t.fromC.g, t.toC.g, p),
                               Lerp(t.fromC.b, t.toC.b, p), Lerp(t.fromC.a, t.toC.a, p)});
            break;
        case TweenKind::Value:
            if (t.floatSetter) t.floatSetter(Lerp(t.fromF, t.toF, p));
            break;
    }
}

// Progress of the leg the tween is on at `elapsed` (before its end), with yo-yo legs running
// backwards.
float LegProgress(const TweenData& t, int64_t elapsed) {
    const int64_t leg = elapsed / t.durationMicros;
    const int64_t within = elapsed % t.durationMicros;
    const float f = static_cast<float>(static_cast<double>(within) / t.durationMicros);
    return leg % 2 == 1 ? 1.f - f : f;
}

float EndProgress(const TweenData& t) {
    if (t.loops < 0) return 1.f;
    return (t.loops % 2 == 0) ? 0.f : 1.f;
}

}  // namespace

namespace detail {

class TweenRegistry {
  public:
    static TweenRegistry& Get() {
        static TweenRegistry r;
        return r;
    }

    TweenData& Add(GameObject* target, TweenKind kind, float duration) {
        Install();
        auto t = std::make_unique<TweenData>();
        t->id = ++nextId_;
        t->target = target;
        t->kind = kind;
        t->durationMicros = std::max<int64_t>(0, Time::SecondsToMicros(duration));
        TweenData& ref = *t;
        if (target) {
            ref.prevOnTarget = target->lastTween_;
            if (target->lastTween_)
                target->lastTween_->nextOnTarget = &ref;
            else
                target->firstTween_ = &ref;
            target->lastTween_ = &ref;
        }
        tweens_.push_back({ref.id, target, std::move(t)});
        return ref;
    }

    // Ids grow with creation and the list keeps creation order, so an id is found by halving.
    TweenData* Find(uint64_t id) {
        auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                                   [](const Slot& s, uint64_t v) { return s.id < v; });
        return it == tweens_.end() || it->id != id || it->tween->dead ? nullptr : it->tween.get();
    }

    void Kill(TweenData& t) {
        if (t.dead) return;
        t.dead = true;
        t.onComplete = nullptr;
        Forget(t);
    }

    void Complete(TweenData& t) {
        if (t.dead) return;
        Apply(t, EndProgress(t));
        Finish(t);
    }

    template <class Pred>
    void ForTarget(GameObject* target, Pred pred, bool complete) {
        if (!target || !target->firstTween_) return;
        // Completion callbacks may add tweens; only those present now are affected, in creation
        // order. None is freed before this returns (freeing waits while `busy_`). A target
        // rarely has more than a few, so the list of them is usually kept on the stack.
        constexpr size_t kInline = 8;
        TweenData* inlined[kInline];
        std::vector<TweenData*> spilled;
        size_t count = 0;
        for (TweenData* t = target->firstTween_; t; t = t->nextOnTarget) {
            if (count == kInline) spilled.assign(inlined, inlined + kInline);
            if (count < kInline)
                inlined[count] = t;
            else
                spilled.push_back(t);
            ++count;
        }
        TweenData* const* present = count <= kInline ? inlined : spilled.data();
        ++busy_;
        for (size_t i = 0; i < count; ++i) {
            TweenData& t = *present[i];
            if (t.dead || !pred(t)) continue;
            complete ? Complete(t) : Kill(t);
        }
        --busy_;
    }

    bool IsTweening(const GameObject* target) const { return target && target->firstTween_; }

    void KillAll() {
        for (auto& s : tweens_) Kill(*s.tween);
        if (!inStep_ && !busy_) Compact();
    }

    size_t ActiveCount() const { return tweens_.size() - deadCount_; }

    void Step(int64_t frameMicros) {
        // Tweens created by callbacks during this step are appended and wait for the next one.
        inStep_ = true;
        // Each tween and its target live apart on the heap; with thousands of walkers a step
        // would mostly wait for memory, so both are asked for ahead of their turn. The list
        // keeps each tween's target beside it, so asking for a target waits for no other
        // memory (reading it through the tween stalled on that tween whenever the crowd
        // outgrew the cache).
        constexpr size_t kAhead = 16;
        const size_t n = tweens_.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + kAhead < n) {
                const Slot& ahead = tweens_[i + kAhead];
                const char* next = reinterpret_cast<const char*>(ahead.tween.get());
                __builtin_prefetch(next);
                __builtin_prefetch(next + 64);
                if (ahead.target) {
                    const char* tr = reinterpret_cast<const char*>(&ahead.target->transform());
                    __builtin_prefetch(tr, 1);
                    __builtin_prefetch(tr + 64, 1);
                }
            }
            TweenData& t = *tweens_[i].tween;
            if (!t.dead) Advance(t, frameMicros);
        }
        inStep_ = false;
        // Dead tweens are skipped until they are a good share of the list, so a frame in which
        // a few end does not move every other one.
        if (!busy_ && deadCount_ * 4 >= tweens_.size()) Compact();
    }

  private:
    // A tween in creation order, with its id beside it for the search and its target (fixed
    // when it is made) for the step's look-ahead.
    struct Slot {
        uint64_t id;
        GameObject* target;
        std::unique_ptr<TweenData> tween;
    };

    void Install() {
        if (installed_) return;
        installed_ = true;
        World::Get().SetTweenStep([](int64_t micros) { TweenRegistry::Get().Step(micros); });
        World::Get().OnObjectDestroyed.Subscribe([](GameObject* go) {
            TweenRegistry::Get().ForTarget(
                go, [](const TweenData&) { return true; }, false);
        });
    }

    void Advance(TweenData& t, int64_t frameMicros) {
        t.elapsedMicros += frameMicros;
        const bool endless = t.loops < 0 && t.durationMicros > 0;
        const int64_t total = t.durationMicros * std::max(1, t.loops);
        if (!endless && t.elapsedMicros >= total) {
            Apply(t, EndProgress(t));
            Finish(t);
            return;
        }
        if (endless) t.elapsedMicros %= 2 * t.durationMicros;  // keeps the count small
        Apply(t, Eased(t.ease, LegProgress(t, t.elapsedMicros)));
    }

    void Finish(TweenData& t) {
        t.dead = true;
        Forget(t);
        if (auto cb = std::move(t.onComplete)) cb();
    }

    // Called once, when the tween dies: takes it out of its target's list.
    void Forget(TweenData& t) {
        ++deadCount_;
        GameObject* go = t.target;
        if (!go) return;
        (t.prevOnTarget ? t.prevOnTarget->nextOnTarget : go->firstTween_) = t.nextOnTarget;
        (t.nextOnTarget ? t.nextOnTarget->prevOnTarget : go->lastTween_) = t.prevOnTarget;
        t.prevOnTarget = t.nextOnTarget = nullptr;
    }

    void Compact() {
        tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                     [](const Slot& s) { return s.tween->dead; }),
                      tweens_.end());
        deadCount_ = 0;
    }

    std::vector<Slot> tweens_;  // creation order, so ids ascending
    size_t deadCount_ = 0;      // dead tweens still in tweens_
    int busy_ = 0;              // inside ForTarget: nothing is freed
    uint64_t nextId_ = 0;
    bool installed_ = false;
    bool inStep_ = false;
};

}  // namespace detail

namespace {
using Registry = detail::TweenRegistry;
}  // namespace

// ---- handle ----

bool TweenHandle::IsActive() const {
    return id_ && Registry::Get().Find(id_);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenData* t = Registry::Get().Find(id_)) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetYoyoLoops(int loops) {
    if (TweenData* t = Registry::Get().Find(id_)) t->loops = loops == 0 ? 1 : std::max(-1, loops);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenData* t = Registry::Get().Find(id_)) t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill() {
    if (TweenData* t = Registry::Get().Find(id_)) Registry::Get().Kill(*t);
}

void TweenHandle::Complete() {
    if (TweenData* t = Registry::Get().Find(id_)) Registry::Get().Complete(*t);
}

// ---- creation ----

TweenHandle Tween::Move(GameObject* target, const Vector3& to, float duration) {
    if (!target) return {};
    TweenData& t = Registry::Get().Add(target, TweenKind::Move, duration);
    t.fromV = target->transform().position();
    t.toV = to;
    return TweenHandle(t.id);
}

TweenHandle Tween::MovePath(GameObject* target, std::vector<Vector3> points, float duration) {
    if (!target) return {};
    TweenData& t = Registry::Get().Add(target, TweenKind::Path, duration);
    t.path.resize(points.size() + 1);
    t.path[0].at = target->transform().position();
    for (size_t i = 1; i < t.path.size(); ++i) {
        t.path[i].at = points[i - 1];
        t.path[i].stop = t.path[i - 1].stop + Vector3::Distance(t.path[i - 1].at, t.path[i].at);
    }
    t.pathLength = t.path.back().stop;
    t.pathPoints = static_cast<uint32_t>(t.path.size());
    return TweenHandle(t.id);
}

TweenHandle Tween::MoveY(GameObject* target, float toY, float duration) {
    if (!target) return {};
    TweenData& t = Registry::Get().Add(target, TweenKind::MoveY, duration);
    t.fromF = target->transform().position().y;
    t.toF = toY;
    return TweenHandle(t.id);
}

TweenHandle Tween::Scale(GameObject* target, float to, float duration) {
    if (!target) return {};
    TweenData& t = Registry::Get().Add(target, TweenKind::Scale, duration);
    t.fromF = target->transform().localScale.x;
    t.toF = to;
    return TweenHandle(t.id);
}

TweenHandle Tween::Color(GameObject* target, const TweenRgba& from, const TweenRgba& to,
                         float duration, std::function<void(const TweenRgba&)> setter) {
    TweenData& t = Registry::Get().Add(target, TweenKind::Color, duration);
    t.fromC = from;
    t.toC = to;
    t.colorSetter = std::move(setter);
    return TweenHandle(t.id);
}

TweenHandle Tween::Value(GameObject* target, float from, float to, float duration,
                         std::function<void(float)> setter) {
    TweenData& t = Registry::Get().Add(target, TweenKind::Value, duration);
    t.fromF = from;
    t.toF = to;
    t.floatSetter = std::move(setter);
    return TweenHandle(t.id);
}

// ---- queries and bulk operations ----

void Tween::Kill(GameObject* target, bool complete) {
    Registry::Get().ForTarget(
        target, [](const TweenData&) { return true; }, complete);
}

void Tween::Kill(GameObject* target, TweenKind kind, bool complete) {
    Registry::Get().ForTarget(
        target, [kind](const TweenData& t) { return t.kind == kind; }, complete);
}

bool Tween::IsTweening(GameObject* target) {
    return Registry::Get().IsTweening(target);
}
void Tween::KillAll() {
    Registry::Get().KillAll();
}
size_t Tween::ActiveCount() {
    return Registry::Get().ActiveCount();
}
void Tween::Step(int64_t frameMicros) {
    Registry::Get().Step(frameMicros);
}

}  // namespace Engine
