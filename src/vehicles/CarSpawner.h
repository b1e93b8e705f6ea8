#pragma once
#include "core/iManagerBase.h"
#include "platform/Component.h"

namespace Management::Car {

// Spawns vehicles on the road and keeps the queue outside the gate.
class CarSpawner : public Engine::Component, public Arch::Core::iManagerBase {
public:
    void Initilize(Arch::Core::StateController* _stateController) override {
        stateController = _stateController;
    }
    void OnStateChange(Arch::Core::StateController*) override {}

private:
    Arch::Core::StateController* stateController = nullptr;
};

}  // namespace Management::Car
