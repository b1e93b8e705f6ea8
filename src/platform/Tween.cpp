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

// What a step of a tween reads and writes, in one cache line. The registry keeps these side by
// side in step order, so a frame of thousands of walkers reads them as one stream instead of
// one scattered object each.
struct alignas(64) TweenStep {
    int64_t elapsedMicros = 0;
    int64_t durationMicros = 0;
    // Move: the start and the end. Path: the ends of the segment of the last step, copied out
    // of the path (a walk spends many steps on each segment, and those steps then read only
    // this line); with fewer than two points, `from` is where the target stays. MoveY, Scale
    // and Value: the start and end values in from.x and to.x.
    Vector3 from, to;
    float legStart = 0, legEnd = 0;  // Path: the stops at `from` and at `to`
    float pathLength = 0;            // Path: the last point's stop
    int32_t loops = 1;               // legs; -1 endless
    TweenKind kind = TweenKind::Value;
    Ease ease = Ease::OutQuad;
    bool dead = false;
    uint8_t leg = 0;  // Path: kHasLeg, kFirstLeg, kLastLeg, kStill

    static constexpr uint8_t kHasLeg = 1;    // from/to/legStart/legEnd hold a segment
    static constexpr uint8_t kFirstLeg = 2;  // that segment is the path's first
    static constexpr uint8_t kLastLeg = 4;   // that segment is the path's last
    static constexpr uint8_t kStill = 8;     // the path has no segment
};
static_assert(sizeof(TweenStep) == 64, "a tween's step must stay in one cache line");

// The rest of a tween, read when it is made, changed by its handle, ended, or when a walk
// reaches a new segment. It stays where it was made, so the target's list and the callers'
// pointers hold while the registry moves the step lines.
struct TweenData {
    uint64_t id = 0;
    size_t index = 0;  // where its step line and target are in the registry
    GameObject* target = nullptr;
    TweenKind kind = TweenKind::Value;
    bool dead = false;
    uint32_t segment = 0;       // Path: index of the last step's segment's end (0: none yet)
    uint32_t facedSegment = 0;  // Path: the segment the target was last turned along (0: none)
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

}  // namespace detail

namespace {

using detail::PathPoint;
using detail::TweenData;
using detail::TweenStep;

float Eased(Ease e, float t) {
    if (e == Ease::Linear) return t;
    return 1.f - (1.f - t) * (1.f - t);  // OutQuad
}

// Progress of the leg the tween is on at `elapsed` (before its end), with yo-yo legs running
// backwards.
float LegProgress(const TweenStep& s, int64_t elapsed) {
    const int64_t leg = elapsed / s.durationMicros;
    const int64_t within = elapsed % s.durationMicros;
    const float f = static_cast<float>(static_cast<double>(within) / s.durationMicros);
    return leg % 2 == 1 ? 1.f - f : f;
}

float EndProgress(const TweenStep& s) {
    if (s.loops < 0) return 1.f;
    return (s.loops % 2 == 0) ? 0.f : 1.f;
}

// The segment of `d`'s path the point `want` along it is on: the first that ends at or past
// `want` (the last one if none does). The stops only grow, so the search goes from the last
// step's segment: back while the one before also reaches `want` (a yo-yo leg walks
// backwards), then forward.
void FindLeg(TweenStep& s, TweenData& d, float want) {
    const PathPoint* path = d.path.data();
    const size_t n = d.path.size();
    size_t seg = d.segment ? d.segment : 1;
    while (seg > 1 && path[seg - 1].stop >= want) --seg;
    while (seg + 1 < n && path[seg].stop < want) ++seg;
    s.from = path[seg - 1].at;
    s.to = path[seg].at;
    s.legStart = path[seg - 1].stop;
    s.legEnd = path[seg].stop;
    s.leg = static_cast<uint8_t>(TweenStep::kHasLeg | (seg == 1 ? TweenStep::kFirstLeg : 0) |
                                 (seg + 1 == n ? TweenStep::kLastLeg : 0));
    d.segment = static_cast<uint32_t>(seg);
}

}  // namespace

namespace detail {

// Every tween, in creation order. Four lists side by side, one entry per tween: the step lines
// and the targets (what a frame reads), the ids (for handles) and the rest of each tween.
// Dead tweens stay in place until compaction, so indices hold through a step and through a
// target's completions; compaction closes the gaps and keeps the order.
class TweenRegistry {
  public:
    static TweenRegistry& Get() {
        static TweenRegistry r;
        return r;
    }

    TweenData& Add(GameObject* target, TweenKind kind, float duration) {
        Install();
        auto t = std::make_unique<TweenData>();
        Reserve(steps_.size() + 1);  // nothing below throws, so the lists stay in step
        t->id = ++nextId_;
        t->index = steps_.size();
        t->target = target;
        t->kind = kind;
        TweenStep& s = steps_.emplace_back();
        s.kind = kind;
        s.durationMicros = std::max<int64_t>(0, Time::SecondsToMicros(duration));
        TweenData& ref = *t;
        if (target) {
            ref.prevOnTarget = target->lastTween_;
            if (target->lastTween_)
                target->lastTween_->nextOnTarget = &ref;
            else
                target->firstTween_ = &ref;
            target->lastTween_ = &ref;
        }
        targets_.push_back(target);
        ids_.push_back(ref.id);
        data_.push_back(std::move(t));
        return ref;
    }

    TweenStep& StepOf(const TweenData& t) { return steps_[t.index]; }

    // Ids grow with creation and the lists keep creation order, so an id is found by halving.
    TweenData* Find(uint64_t id) {
        auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
        if (it == ids_.end() || *it != id) return nullptr;
        TweenData* t = data_[static_cast<size_t>(it - ids_.begin())].get();
        return t->dead ? nullptr : t;
    }

    void Kill(TweenData& t) {
        if (t.dead) return;
        MarkDead(t);
        t.onComplete = nullptr;
        Forget(t);
    }

    // Jumps to the end and fires the callback. Nothing is freed meanwhile (a setter or the
    // callback may kill everything), so `t` stays readable throughout.
    void Complete(TweenData& t) {
        if (t.dead) return;
        ++busy_;
        Apply(t.index, EndProgress(StepOf(t)));
        if (!t.dead) Finish(t);  // unless a setter killed it
        --busy_;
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
        for (auto& t : data_) Kill(*t);
        if (!inStep_ && !busy_) Compact();
    }

    size_t ActiveCount() const { return steps_.size() - deadCount_; }

    void Step(int64_t frameMicros) {
        // Tweens created by callbacks during this step are appended and wait for the next one.
        inStep_ = true;
        // The step lines come in order and the hardware streams them; the targets live apart
        // on the heap, so each is asked for ahead of its turn. The target list sits beside the
        // lines, so asking waits for no other memory.
        constexpr size_t kAhead = 16;
        const size_t n = steps_.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + kAhead < n)
                if (GameObject* ahead = targets_[i + kAhead])
                    __builtin_prefetch(&ahead->transform(), 1);
            if (!steps_[i].dead) Advance(i, frameMicros);
        }
        inStep_ = false;
        // Dead tweens are skipped until they are a good share of the list, so a frame in which
        // a few end does not move every other one.
        if (!busy_ && deadCount_ * 4 >= steps_.size()) Compact();
    }

  private:
    void Install() {
        if (installed_) return;
        installed_ = true;
        World::Get().SetTweenStep([](int64_t micros) { TweenRegistry::Get().Step(micros); });
        World::Get().OnObjectDestroyed.Subscribe([](GameObject* go) {
            TweenRegistry::Get().ForTarget(
                go, [](const TweenData&) { return true; }, false);
        });
    }

    // Room for `n` tweens in all four lists; grows them geometrically.
    void Reserve(size_t n) {
        if (n <= steps_.capacity() && n <= targets_.capacity() && n <= ids_.capacity() &&
            n <= data_.capacity())
            return;
        const size_t want = std::max<size_t>({n, 64, 2 * steps_.capacity()});
        steps_.reserve(want);
        targets_.reserve(want);
        ids_.reserve(want);
        data_.reserve(want);
    }

    // Reads only the step line and the target, unless the kind keeps its values elsewhere
    // (setters) or a walk reaches a new segment. A setter may add tweens (the lists may move)
    // or kill any: nothing of the lists is used after it returns.
    void Apply(size_t i, float p) {
        TweenStep& s = steps_[i];
        GameObject* go = targets_[i];
        switch (s.kind) {
            case TweenKind::Move:
                if (go) go->transform().SetPosition(Vector3::Lerp(s.from, s.to, p));
                break;
            case TweenKind::Path:
                if (go) PlacePath(s, i, *go, p);
                break;
            case TweenKind::MoveY:
                if (go) {
                    Vector3 pos = go->transform().position();
                    pos.y = Lerp(s.from.x, s.to.x, p);
                    go->transform().SetPosition(pos);
                }
                break;
            case TweenKind::Scale:
                if (go) {
                    const float v = Lerp(s.from.x, s.to.x, p);
                    go->transform().localScale = {v, v, v};
                }
                break;
            case TweenKind::Color: {
                TweenData& d = *data_[i];
                if (d.colorSetter)
                    d.colorSetter({Lerp(d.fromC.r, d.toC.r, p), Lerp(d.fromC.g, d.toC.g, p),
                                   Lerp(d.fromC.b, d.toC.b, p), Lerp(d.fromC.a, d.toC.a, p)});
                break;
            }
            case TweenKind::Value: {
                const float v = Lerp(s.from.x, s.to.x, p);
                if (TweenData& d = *data_[i]; d.floatSetter) d.floatSetter(v);
                break;
            }
        }
    }

    void PlacePath(TweenStep& s, size_t i, GameObject& go, float progress) {
        if (s.leg & TweenStep::kStill) {
            go.transform().SetPosition(s.from);
            return;
        }
        const float want = s.pathLength * progress;
        // The point is on the first segment that ends at or past `want` (the last one if none
        // does): still the last step's one while `want` is inside it.
        const bool sameLeg = (s.leg & TweenStep::kHasLeg) &&
                             ((s.leg & TweenStep::kFirstLeg) || s.legStart < want) &&
                             ((s.leg & TweenStep::kLastLeg) || s.legEnd >= want);
        TweenData* d = nullptr;
        if (!sameLeg) {
            d = data_[i].get();
            FindLeg(s, *d, want);
        }
        const float len = s.legEnd - s.legStart;
        const float f = len > 1e-6f ? Clamp01((want - s.legStart) / len) : 1.f;
        go.transform().SetPosition(Vector3::Lerp(s.from, s.to, f));
        // Turned once per segment: the facing only changes at the corners. On the same segment
        // as the last step the target was turned then, or the segment has no direction.
        if (!d || d->segment == d->facedSegment) return;
        Vector3 dir = s.to - s.from;
        dir.y = 0;
        if (dir.SqrMagnitude() <= 1e-8f) return;
        go.transform().SetRotation(Quaternion::LookRotation(dir));
        d->facedSegment = d->segment;
    }

    void Advance(size_t i, int64_t frameMicros) {
        TweenStep& s = steps_[i];
        s.elapsedMicros += frameMicros;
        const bool endless = s.loops < 0 && s.durationMicros > 0;
        const int64_t total = s.durationMicros * std::max(1, s.loops);
        if (!endless && s.elapsedMicros >= total) {
            Apply(i, EndProgress(s));
            TweenData& t = *data_[i];
            if (!t.dead) Finish(t);  // unless a setter killed it
            return;
        }
        if (endless) s.elapsedMicros %= 2 * s.durationMicros;  // keeps the count small
        Apply(i, Eased(s.ease, LegProgress(s, s.elapsedMicros)));
    }

    void Finish(TweenData& t) {
        MarkDead(t);
        Forget(t);
        if (auto cb = std::move(t.onComplete)) cb();
    }

    void MarkDead(TweenData& t) {
        t.dead = true;
        steps_[t.index].dead = true;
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

    // Drops the dead tweens, keeping the order of the others; the live ones' step lines end up
    // side by side again, in step order.
    void Compact() {
        const size_t n = steps_.size();
        size_t w = 0;
        for (size_t r = 0; r < n; ++r) {
            if (steps_[r].dead) continue;  // read from the stream, not from each tween's rest
            if (w != r) {
                steps_[w] = steps_[r];
                targets_[w] = targets_[r];
                ids_[w] = ids_[r];
                data_[w] = std::move(data_[r]);  // frees the dead one that was there
                data_[w]->index = w;
            }
            ++w;
        }
        steps_.resize(w);
        targets_.resize(w);
        ids_.resize(w);
        data_.resize(w);
        deadCount_ = 0;
    }

    std::vector<TweenStep> steps_;                // creation order
    std::vector<GameObject*> targets_;            // beside steps_: each tween's target
    std::vector<uint64_t> ids_;                   // beside steps_: ascending
    std::vector<std::unique_ptr<TweenData>> data_;  // beside steps_: the rest of each tween
    size_t deadCount_ = 0;                        // dead tweens still in the lists
    int busy_ = 0;  // inside ForTarget or Complete: nothing is freed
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
    if (TweenData* t = Registry::Get().Find(id_)) Registry::Get().StepOf(*t).ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetYoyoLoops(int loops) {
    if (TweenData* t = Registry::Get().Find(id_))
        Registry::Get().StepOf(*t).loops = loops == 0 ? 1 : std::max(-1, loops);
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
    TweenStep& s = Registry::Get().StepOf(t);
    s.from = target->transform().position();
    s.to = to;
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
    TweenStep& s = Registry::Get().StepOf(t);
    s.pathLength = t.path.back().stop;
    if (t.path.size() < 2) {
        s.leg = TweenStep::kStill;
        s.from = t.path.front().at;
    }
    return TweenHandle(t.id);
}

TweenHandle Tween::MoveY(GameObject* target, float toY, float duration) {
    if (!target) return {};
    TweenData& t = Registry::Get().Add(target, TweenKind::MoveY, duration);
    TweenStep& s = Registry::Get().StepOf(t);
    s.from.x = target->transform().position().y;
    s.to.x = toY;
    return TweenHandle(t.id);
}

TweenHandle Tween::Scale(GameObject* target, float to, float duration) {
    if (!target) return {};
    TweenData& t = Registry::Get().Add(target, TweenKind::Scale, duration);
    TweenStep& s = Registry::Get().StepOf(t);
    s.from.x = target->transform().localScale.x;
    s.to.x = to;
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
    TweenStep& s = Registry::Get().StepOf(t);
    s.from.x = from;
    s.to.x = to;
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
