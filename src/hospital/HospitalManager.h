#pragma once
#include "core/LargeNumber.h"
#include "core/iManagerBase.h"
#include "platform/Component.h"

namespace Management::Hospital {

// The hospital's manager: the building, its departments and counters.
class HospitalManager : public Engine::Component, public Arch::Core::iManagerBase {
public:
    void Initilize(Arch::Core::StateController* _stateController) override {
        stateController = _stateController;
    }
    void OnStateChange(Arch::Core::StateController*) override {}
    // Sum of the average income per minute of every unlocked department.
    LargeNumber GetIncomeOfAllActiveDepartments() const;

private:
    Arch::Core::StateController* stateController = nullptr;
};

}  // namespace Management::Hospital
