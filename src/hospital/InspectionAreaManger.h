#pragma once
#include "core/iManagerBase.h"
#include "platform/Component.h"

namespace Management::Hospital {

// The hospital-wide inspection areas where turned-away patients stand before leaving.
class InspectionAreaManger : public Engine::Component, public Arch::Core::iManagerBase {
public:
    void Initilize(Arch::Core::StateController* _stateController) override {
        stateController = _stateController;
    }
    void OnStateChange(Arch::Core::StateController*) override {}

private:
    Arch::Core::StateController* stateController = nullptr;
};

}  // namespace Management::Hospital
