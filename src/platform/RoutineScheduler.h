#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ObjectArena.h"
#include "platform/Routine.h"

namespace Engine {

struct RoutineState {
    enum class Wait { None, NextFrame, EndOfFrame, Seconds, Until, Child };
    // What a routine waits for, kept by the scheduler in a list beside its routines: the step
    // reads these for every routine, and the routine itself only when it is due. A routine is
    // due in the step of a frame after `waitFrame` once the time reaches `resumeAtMicros`;
    // a wait the step does not resume (none, a child, the end of the frame) has kNever.
    struct Wake {
        static constexpr int64_t kNever = INT64_MAX;
        static constexpr int64_t kAtOnce = INT64_MIN;
        int64_t waitFrame = kNever;
        int64_t resumeAtMicros = kAtOnce;
        Wait wait = Wait::None;
    };

    RoutineHandle id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    Wake* wake = nullptr;  // its entry in the scheduler's list, moved with it
    std::function<bool()> condition;
    RoutineHandle child = 0;
    RoutineHandle parent = 0;
    bool running = false;
    bool killed = false;
    bool done = false;
    // The owner's routines not yet done, in start order, linked through the routines
    // themselves (the owner keeps the ends).
    RoutineState* prevOfOwner = nullptr;
    RoutineState* nextOfOwner = nullptr;
    bool listed = false;  // on its owner's list
    WARDLY_ARENA_ALLOCATED()
};

// Owns every live routine. Frame step 4 resumes the routines whose wait (next frame, seconds,
// condition) is over, in the order they were started; frame step 8 resumes end-of-frame waits.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine, RoutineHandle parent = 0);
    void Stop(RoutineHandle id);
    void StopAllOf(Component* owner);
    bool IsRunning(RoutineHandle id) const;
    size_t LiveCount() const { return order_.size(); }

    void StepWaits();
    void StepEndOfFrame();
    void Clear();

    RoutineState* Find(RoutineHandle id) const;
    // What `s` waits for; the waits write it as the routine suspends.
    static RoutineState::Wake& WakeOf(const RoutineState* s) { return *s->wake; }
    // A component going away lets go of the routines still listed on it.
    static void ForgetOwner(Component* owner);
    void NoteEndOfFrameWait() { endOfFrameWaits_ = true; }

private:
    [[gnu::always_inline]] inline void Resume(RoutineState* s);
    void Finish(RoutineState* s);
    void Kill(RoutineState* s);
    void Compact();
    static void Link(RoutineState* s);
    static void Unlink(RoutineState* s);

    // Every routine not yet compacted away, in start order (so by ascending id), owned here;
    // their ids side by side, so a handle is found by halving a list that stays in the cache
    // (a map of them cost a node allocation per start and a scattered look-up).
    std::vector<RoutineState*> order_;
    std::vector<RoutineHandle> ids_;
    // Beside each routine of order_ (same index): its frame and its owner, fixed when it starts,
    // so the step can ask for them ahead of their turn without first reading the routine.
    struct Ahead {
        const void* frame;
        const void* owner;
    };
    std::vector<Ahead> ahead_;
    // Beside each routine of order_: what it waits for. The step reads this list in order and
    // touches a routine (and asks ahead for its frame and owner) only when its wait is over,
    // so a frame of thousands of waiting routines reads one short entry each.
    std::vector<RoutineState::Wake> wakes_;
    RoutineHandle next_ = 0;
    size_t finished_ = 0;           // done routines still listed
    bool endOfFrameWaits_ = false;  // some routine may wait for the end of the frame
};

}  // namespace Engine
