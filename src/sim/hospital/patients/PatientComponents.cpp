#include "sim/hospital/patients/PatientComponents.h"

#include "platform/ComponentRegistry.h"
#include "sim/hospital/patients/HumanPatient.h"
#include "sim/hospital/patients/PatientExpressionBox.h"
#include "sim/hospital/patients/ScriptedPatientArrivals.h"

namespace Management::Patient {

void RegisterPatientComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<HumanPatient>("HumanPatient");
    ComponentRegistry::Register<PatientExpressionBox>("PatientExpressionBox");
    ComponentRegistry::Register<ScriptedPatientArrivals>("ScriptedPatientArrivals");
}

}  // namespace Management::Patient
