#pragma once
#include "sim/hospital/patients/PatientBase.h"

namespace Management::Patient {

// The one kind of patient.
class HumanPatient : public PatientBase {
  public:
    void Initilize(Arch::Core::GameContext* stateController) override {
        PatientBase::Initilize(stateController);
    }
    void ReloadRandomDisease() { SetDisease(); }
};

}  // namespace Management::Patient
