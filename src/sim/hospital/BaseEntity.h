#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "base/EnumNames.h"
#include "platform/Routine.h"
#include "types/MoodState.h"

namespace Arch::Core {
class GameContext;
}

namespace Management::Hospital::Core {

class IWorkProgressView;

// Base of doctors, cashiers and patients: the controller, the mood and the frame-stepped work
// timer.
class BaseEntity : public Engine::Component {
  public:
    using MoodState = Mood::MoodState;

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
