#pragma once
#include "sim/iManagerBase.h"
#include "types/MissionEnum.h"
#include "platform/Component.h"

namespace Management {

// The list of missions and the current one.
class MissionsManager : public Engine::Component, public Arch::Core::iManagerBase {
public:
    Arch::Core::GameContext* refStateController = nullptr;
    void Initilize(Arch::Core::GameContext* _stateController) override {
        refStateController = _stateController;
    }
    void OnStateChange(Arch::Core::GameContext*) override {}
    // Progress of the current mission is judged when the missions arrive; the hospital already
    // reports its events here.
    void EvaluateMission(MissionEnum missionEnum) { lastEvaluated = missionEnum; ++evaluations; }
    int Evaluations() const { return evaluations; }
    MissionEnum LastEvaluated() const { return lastEvaluated; }

private:
    int evaluations = 0;
    MissionEnum lastEvaluated = MissionEnum::ENT_Checklist;
};

}  // namespace Management
