#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ObjectArena.h"
#include "platform/Routine.h"

namespace Engine {

struct RoutineState {
    enum class Wait { None, NextFrame, EndOfFrame, Seconds, Until, Child };

    RoutineHandle id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    Wait wait = Wait::None;
    int64_t waitFrame = 0;
    int64_t resumeAtMicros = 0;
    std::function<bool()> condition;
    RoutineHandle child = 0;
    RoutineHandle parent = 0;
    bool running = false;
    bool killed = false;
    bool done = false;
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
    void NoteEndOfFrameWait() { endOfFrameWaits_ = true; }

private:
    void Resume(RoutineState* s);
    void Finish(RoutineState* s);
    void Kill(RoutineState* s);
    void Compact();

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
    // The same routines by owner, each list in start order: stopping one component's routines
    // (which every disable does) looks at its own few, not at every routine in the game.
    std::unordered_map<Component*, std::vector<RoutineState*>> byOwner_;
    RoutineHandle next_ = 0;
    size_t finished_ = 0;           // done routines still listed
    bool endOfFrameWaits_ = false;  // some routine may wait for the end of the frame
};

}  // namespace Engine
