#pragma once
#include "core/iManagerBase.h"
#include "platform/Component.h"

namespace Management {

// The list of missions and the current one.
class MissionsManager : public Engine::Component, public Arch::Core::iManagerBase {
public:
    Arch::Core::StateController* refStateController = nullptr;
    void Initilize(Arch::Core::StateController* _stateController) override {
        refStateController = _stateController;
    }
    void OnStateChange(Arch::Core::StateController*) override {}
};

}  // namespace Management
