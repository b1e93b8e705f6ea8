#include "sim/hospital/patients/PatientComponents.h"

#include "platform/ComponentRegistry.h"
#include "sim/hospital/patients/HumanPatient.h"
#include "sim/hospital/patients/PatientExpressionBox.h"
#include "sim/hospital/patients/ScriptedPatientArrivals.h"

namespace Management::Patient {

void RegisterPatientComponents() {
    using Engine::ComponentRegistry;
    // The names are the program's, registered once: a second call finds them taken.
    if (ComponentRegistry::Has("HumanPatient")) return;
    ComponentRegistry::Register<HumanPatient>("HumanPatient");
    ComponentRegistry::Register<PatientExpressionBox>("PatientExpressionBox");
    ComponentRegistry::Register<ScriptedPatientArrivals>("ScriptedPatientArrivals");
}

}  // namespace Management::Patient
