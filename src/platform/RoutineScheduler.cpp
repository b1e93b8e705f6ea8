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
    ps->wait = RoutineState::Wait::Child;
    ps->child = child;
    return true;
}

namespace Wait {

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState* s = h.promise().state;
    s->wait = RoutineState::Wait::NextFrame;
    s->waitFrame = Time::frameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineState* s = h.promise().state;
    World::Get().Routines().NoteEndOfFrameWait();
    s->wait = RoutineState::Wait::EndOfFrame;
    s->waitFrame = Time::frameCount();
}

void Seconds::await_suspend(Routine::Handle h) const {
    RoutineState* s = h.promise().state;
    s->wait = RoutineState::Wait::Seconds;
    s->waitFrame = Time::frameCount();
    s->resumeAtMicros = Time::TimeMicros() + Time::SecondsToMicros(seconds);
}

void Until::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    s->wait = RoutineState::Wait::Until;
    s->waitFrame = Time::frameCount();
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
    if (owner) byOwner_[owner].push_back(raw);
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
    s->wait = RoutineState::Wait::None;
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

void RoutineScheduler::Finish(RoutineState* s) {
    s->done = true;
    s->handle.destroy();
    s->handle = {};
    ++finished_;
    RoutineState* p = s->parent ? Find(s->parent) : nullptr;
    if (p && !p->done && !p->killed && p->wait == RoutineState::Wait::Child && p->child == s->id)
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
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // Killing resumes nothing, but the list is walked by index in case a dying routine's
    // locals start another one (which then lives on, as it was not there when asked).
    const size_t n = it->second.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = byOwner_[owner][i];
        if (!s->done) Kill(s);
    }
}

void RoutineScheduler::StepWaits() {
    const int64_t frame = Time::frameCount();
    const int64_t now = Time::TimeMicros();
    // Routines started during this step are appended; they waited this frame, so they are
    // skipped by the frame check below.
    // A routine's state, its frame and its owner live apart; with many routines a step would
    // mostly wait for memory, so they are asked for ahead of their turn, all three from the
    // lists (no read of a state that may not have arrived yet).
    constexpr size_t kAheadBy = 8;
    for (size_t i = 0; i < order_.size(); ++i) {
        if (i + kAheadBy < order_.size()) {
            __builtin_prefetch(order_[i + kAheadBy]);
            const Ahead& a = ahead_[i + kAheadBy];
            __builtin_prefetch(a.frame);
            __builtin_prefetch(static_cast<const char*>(a.frame) + 64);
            if (a.owner) __builtin_prefetch(a.owner);
        }
        RoutineState* s = order_[i];
        if (s->done || s->running || s->waitFrame >= frame) continue;
        switch (s->wait) {
            case RoutineState::Wait::NextFrame:
                Resume(s);
                break;
            case RoutineState::Wait::Seconds:
                if (now >= s->resumeAtMicros) Resume(s);
                break;
            case RoutineState::Wait::Until:
                if (s->condition && s->condition()) Resume(s);
                break;
            default:
                break;
        }
    }
    Compact();
}

void RoutineScheduler::StepEndOfFrame() {
    // Only the waits made before this step: one that waits again from inside it belongs to the
    // next frame's end.
    if (!endOfFrameWaits_) return;
    std::vector<RoutineState*> batch;
    for (RoutineState* s : order_)
        if (!s->done && s->wait == RoutineState::Wait::EndOfFrame) batch.push_back(s);
    // Any routine that waits again from inside this batch notes it anew.
    endOfFrameWaits_ = false;
    for (RoutineState* s : batch)
        if (!s->done && !s->killed && !s->running && s->wait == RoutineState::Wait::EndOfFrame)
            Resume(s);
    // One passed over (running, say) still waits.
    for (RoutineState* s : batch)
        if (!s->done && s->wait == RoutineState::Wait::EndOfFrame) endOfFrameWaits_ = true;
    Compact();
}

void RoutineScheduler::Compact() {
    // Finished routines are skipped until they are a good share of the list, so a frame in
    // which a few end does not walk every other one.
    if (finished_ == 0 || finished_ * 4 < order_.size()) return;
    finished_ = 0;
    // Owners' lists first, while the finished states still exist.
    std::vector<Component*> owners;
    for (RoutineState* s : order_)
        if (s->done && s->owner) owners.push_back(s->owner);
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (Component* owner : owners) {
        auto it = byOwner_.find(owner);
        if (it == byOwner_.end()) continue;
        auto& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [](RoutineState* s) { return s->done; }),
                   list.end());
        if (list.empty()) byOwner_.erase(it);
    }
    size_t w = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        RoutineState* s = order_[i];
        if (s->done) {
            delete s;
            continue;
        }
        ahead_[w] = ahead_[i];
        ids_[w] = ids_[i];
        order_[w++] = s;
    }
    order_.resize(w);
    ids_.resize(w);
    ahead_.resize(w);
}

void RoutineScheduler::Clear() {
    for (RoutineState* s : order_)
        if (s->handle) s->handle.destroy();
    for (RoutineState* s : order_) delete s;
    order_.clear();
    ids_.clear();
    ahead_.clear();
    byOwner_.clear();
    finished_ = 0;
    endOfFrameWaits_ = false;
}

}  // namespace Engine
