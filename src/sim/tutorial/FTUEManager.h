#pragma once
#include "sim/iManagerBase.h"
#include "platform/Component.h"
#include "types/FTUEType.h"

namespace Management::FTUE {

// Runs the scripted first-time experience. It decides at start-up, from the saved game, whether
// the tutorial runs; its steps arrive with the tutorial.
class FTUEManager : public Engine::Component, public Arch::Core::iManagerBase {
public:
    void Initilize(Arch::Core::GameContext* _stateController) override {
        stateController = _stateController;
    }
    void OnStateChange(Arch::Core::GameContext* _stateController) override;
    bool IsFTUERunning() const { return isFTUERunning; }
    FTUEType CurrentFTUEType() const { return currentFTUEType; }
    void ShowFTUE(FTUEType type);
    // The tutorial's step table is designer data (data/tutorial_steps.json).
    bool HasStepTable() const;

private:
    Arch::Core::GameContext* stateController = nullptr;
    bool isFTUERunning = false;
    FTUEType currentFTUEType = FTUEType::NONE;
};

}  // namespace Management::FTUE
