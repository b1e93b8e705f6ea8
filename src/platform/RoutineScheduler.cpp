#include "platform/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

bool Routine::await_suspend(Handle parent) {
    RoutineState* ps = parent.promise().state;
    auto& sched = World::Get().Routines();
    RoutineHandle child = sched.Start(ps->owner, std::move(*this), ps->id);
    if (!sched.IsRunning(child)) return false;  // finished synchronously: carry on
    RoutineState::Wake& w = RoutineScheduler::WakeOf(ps);
    w.wait = RoutineState::Wait::Child;
    w.waitFrame = RoutineState::Wake::kNever;
    ps->child = child;
    return true;
}

namespace Wait {

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState::Wake& w = RoutineScheduler::WakeOf(h.promise().state);
    w.wait = RoutineState::Wait::NextFrame;
    w.waitFrame = Time::frameCount();
    w.resumeAtMicros = RoutineState::Wake::kAtOnce;
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    World::Get().Routines().NoteEndOfFrameWait();
    RoutineState::Wake& w = RoutineScheduler::WakeOf(h.promise().state);
    w.wait = RoutineState::Wait::EndOfFrame;
    w.waitFrame = RoutineState::Wake::kNever;  // the end of frame step resumes it
}

void Seconds::await_suspend(Routine::Handle h) const {
    RoutineState::Wake& w = RoutineScheduler::WakeOf(h.promise().state);
    w.wait = RoutineState::Wait::Seconds;
    w.waitFrame = Time::frameCount();
    w.resumeAtMicros = Time::TimeMicros() + Time::SecondsToMicros(seconds);
}

void Until::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    RoutineState::Wake& w = RoutineScheduler::WakeOf(s);
    w.wait = RoutineState::Wait::Until;
    w.waitFrame = Time::frameCount();
    w.resumeAtMicros = RoutineState::Wake::kAtOnce;
    s->condition = std::move(condition);
}

}  // namespace Wait

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, RoutineHandle parent) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    auto* raw = new RoutineState;
    raw->id = ++next_;
    raw->owner = owner;
    raw->handle = h;
    raw->parent = parent;
    h.promise().state = raw;
    order_.push_back(raw);
    ids_.push_back(raw->id);
    ahead_.push_back({h.address(), owner});
    const RoutineState::Wake* before = wakes_.data();
    wakes_.emplace_back();
    if (wakes_.data() != before)  // the list moved: every routine's entry with it
        for (size_t i = 0; i < order_.size(); ++i) order_[i]->wake = &wakes_[i];
    raw->wake = &wakes_.back();
    if (owner) Link(raw);
    RoutineHandle id = raw->id;
    Resume(raw);  // runs synchronously up to the first wait
    return id;
}

RoutineState* RoutineScheduler::Find(RoutineHandle id) const {
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    if (it == ids_.end() || *it != id) return nullptr;
    return order_[static_cast<size_t>(it - ids_.begin())];
}

bool RoutineScheduler::IsRunning(RoutineHandle id) const {
    RoutineState* s = Find(id);
    return s && !s->done && !s->killed;
}

void RoutineScheduler::Resume(RoutineState* s) {
    RoutineState::Wake& w = WakeOf(s);
    w.wait = RoutineState::Wait::None;
    w.waitFrame = RoutineState::Wake::kNever;
    s->condition = nullptr;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->killed) {
        Kill(s);
        return;
    }
    if (s->handle.done()) Finish(s);
}

// Stopping one component's routines (which every disable does) walks its own few, kept on it,
// not every routine in the game; a routine leaves its owner's list as it ends.
void RoutineScheduler::Link(RoutineState* s) {
    Component* o = s->owner;
    s->prevOfOwner = o->lastRoutine_;
    (o->lastRoutine_ ? o->lastRoutine_->nextOfOwner : o->firstRoutine_) = s;
    o->lastRoutine_ = s;
    s->listed = true;
}

void RoutineScheduler::Unlink(RoutineState* s) {
    if (!s->listed) return;
    s->listed = false;
    Component* o = s->owner;
    (s->prevOfOwner ? s->prevOfOwner->nextOfOwner : o->firstRoutine_) = s->nextOfOwner;
    (s->nextOfOwner ? s->nextOfOwner->prevOfOwner : o->lastRoutine_) = s->prevOfOwner;
    s->prevOfOwner = s->nextOfOwner = nullptr;
}

void RoutineScheduler::ForgetOwner(Component* owner) {
    for (RoutineState* s = owner->firstRoutine_; s;) {
        RoutineState* next = s->nextOfOwner;
        s->prevOfOwner = s->nextOfOwner = nullptr;
        s->listed = false;
        s = next;
    }
    owner->firstRoutine_ = owner->lastRoutine_ = nullptr;
}

void RoutineScheduler::Finish(RoutineState* s) {
    s->done = true;
    Unlink(s);
    s->handle.destroy();
    s->handle = {};
    ++finished_;
    RoutineState* p = s->parent ? Find(s->parent) : nullptr;
    if (p && !p->done && !p->killed && WakeOf(p).wait == RoutineState::Wait::Child &&
        p->child == s->id)
        Resume(p);
}

void RoutineScheduler::Kill(RoutineState* s) {
    if (s->done) return;
    s->killed = true;
    if (s->running) return;  // destroyed as soon as it suspends
    if (s->child) {
        if (RoutineState* c = Find(s->child)) Kill(c);
    }
    s->done = true;
    Unlink(s);
    if (s->handle) s->handle.destroy();
    s->handle = {};
    ++finished_;
}

void RoutineScheduler::Stop(RoutineHandle id) {
    if (RoutineState* s = Find(id)) Kill(s);
}

void RoutineScheduler::StopAllOf(Component* owner) {
    if (!owner) {
        for (RoutineState* s : order_)
            if (!s->owner && !s->done) Kill(s);
        return;
    }
    if (!owner->firstRoutine_) return;
    // Only the routines listed now: a dying routine's locals may start another one (which then
    // lives on, as it was not there when asked). Killing unlinks, so the list is copied first;
    // the states stay until compaction. A component rarely has more than a few.
    constexpr size_t kInline = 8;
    RoutineState* inlined[kInline];
    std::vector<RoutineState*> spilled;
    size_t count = 0;
    for (RoutineState* s = owner->firstRoutine_; s; s = s->nextOfOwner) {
        if (count == kInline) spilled.assign(inlined, inlined + kInline);
        if (count < kInline)
            inlined[count] = s;
        else
            spilled.push_back(s);
        ++count;
    }
    RoutineState* const* present = count <= kInline ? inlined : spilled.data();
    for (size_t i = 0; i < count; ++i)
        if (!present[i]->done) Kill(present[i]);
}

void RoutineScheduler::StepWaits() {
    const int64_t frame = Time::frameCount();
    const int64_t now = Time::TimeMicros();
    // Routines started during this step are appended; they waited this frame, so they are
    // skipped by the frame check below.
    // A routine's state, its frame and its owner live apart; with many routines a step would
    // mostly wait for memory. The wakes come in order and tell which routines are due: only
    // those are asked for ahead of their turn (from the lists, with no read of a state that
    // may not have arrived yet) and read.
    const auto due = [frame, now](const RoutineState::Wake& w) {
        return w.waitFrame < frame && now >= w.resumeAtMicros;
    };
    constexpr size_t kAheadBy = 8;
    for (size_t i = 0; i < order_.size(); ++i) {
        if (i + kAheadBy < order_.size() && due(wakes_[i + kAheadBy])) {
            __builtin_prefetch(order_[i + kAheadBy]);
            const Ahead& a = ahead_[i + kAheadBy];
            __builtin_prefetch(a.frame);
            __builtin_prefetch(static_cast<const char*>(a.frame) + 64);
            if (a.owner) __builtin_prefetch(a.owner);
        }
        if (!due(wakes_[i])) continue;
        RoutineState* s = order_[i];
        if (s->done || s->running) continue;
        if (wakes_[i].wait == RoutineState::Wait::Until && !(s->condition && s->condition()))
            continue;
        Resume(s);
    }
    Compact();
}

void RoutineScheduler::StepEndOfFrame() {
    // Only the waits made before this step: one that waits again from inside it belongs to the
    // next frame's end.
    if (!endOfFrameWaits_) return;
    std::vector<RoutineState*> batch;
    for (size_t i = 0; i < order_.size(); ++i)
        if (wakes_[i].wait == RoutineState::Wait::EndOfFrame && !order_[i]->done)
            batch.push_back(order_[i]);
    // Any routine that waits again from inside this batch notes it anew.
    endOfFrameWaits_ = false;
    for (RoutineState* s : batch)
        if (!s->done && !s->killed && !s->running &&
            WakeOf(s).wait == RoutineState::Wait::EndOfFrame)
            Resume(s);
    // One passed over (running, say) still waits.
    for (RoutineState* s : batch)
        if (!s->done && WakeOf(s).wait == RoutineState::Wait::EndOfFrame) endOfFrameWaits_ = true;
    Compact();
}

void RoutineScheduler::Compact() {
    // Finished routines are skipped until they are a good share of the list, so a frame in
    // which a few end does not walk every other one.
    if (finished_ == 0 || finished_ * 4 < order_.size()) return;
    finished_ = 0;
    // Done routines left their owners' lists as they ended.
    size_t w = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        RoutineState* s = order_[i];
        if (s->done) {
            delete s;
            continue;
        }
        ahead_[w] = ahead_[i];
        ids_[w] = ids_[i];
        wakes_[w] = wakes_[i];
        s->wake = &wakes_[w];
        order_[w++] = s;
    }
    order_.resize(w);
    ids_.resize(w);
    ahead_.resize(w);
    wakes_.resize(w);
}

void RoutineScheduler::Clear() {
    for (RoutineState* s : order_)
        if (s->handle) s->handle.destroy();
    for (RoutineState* s : order_) {
        Unlink(s);  // listed ones have a live owner
        delete s;
    }
    order_.clear();
    ids_.clear();
    ahead_.clear();
    wakes_.clear();
    finished_ = 0;
    endOfFrameWaits_ = false;
}

}  // namespace Engine
