#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "base/EnumNames.h"
#include "platform/Routine.h"

namespace Arch::Core {
class GameContext;
}

namespace Management::Hospital::Core {

class IWorkProgressView;

// Base of doctors, cashiers and patients: the controller, the mood and the frame-stepped work
// timer.
class BaseEntity : public Engine::Component {
  public:
    enum class MoodState : int32_t {
        NORMAL = 0,
        RELEAVED = 1,
        CONFUSED = 2,
        FRUSTRATE = 3,
        ANGRY = 4,
        SICK = 5,
    };

    virtual void InitStateController(Arch::Core::GameContext* stateController) {
        refStateController = stateController;
    }
    virtual void UpdateImageAmount(float /*amount*/) {}
    virtual void ResetUI() {}
    virtual void ChangeMoodState(MoodState /*mood*/) {}

    Arch::Core::GameContext* RefStateController() const { return refStateController; }
    // Length of the work in progress; the timer reads it anew every frame, so changing it while
    // the timer runs changes when it ends.
    float TreatmentTime() const { return treatmentTime; }
    void SetTreatmentTime(float seconds) { treatmentTime = seconds; }

    // Counts the frames' durations up to the work time, reporting the fraction done to the
    // entity and to `uiUpdator`, then resets both. The first frame counts at once.
    Engine::Routine InitilizeTiming(float workTime, IWorkProgressView* uiUpdator);

  protected:
    Arch::Core::GameContext* refStateController = nullptr;
    float treatmentTime = 0;
};

}  // namespace Management::Hospital::Core

#define WARDLY_MOOD(X) WARDLY_ENUM_ENTRY(Management::Hospital::Core::BaseEntity::MoodState, X)
WARDLY_ENUM_TABLE(Management::Hospital::Core::BaseEntity::MoodState, WARDLY_MOOD(NORMAL),
                  WARDLY_MOOD(RELEAVED), WARDLY_MOOD(CONFUSED), WARDLY_MOOD(FRUSTRATE),
                  WARDLY_MOOD(ANGRY), WARDLY_MOOD(SICK))
#undef WARDLY_MOOD
