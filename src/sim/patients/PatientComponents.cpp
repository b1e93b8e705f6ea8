/*
 * Ties each patient component class to the text name under which the component registry knows it.
 */
#include "sim/patients/PatientComponents.h"

#include "platform/ComponentRegistry.h"
#include "sim/patients/HumanPatient.h"
#include "sim/patients/PatientExpressionBox.h"
#include "sim/patients/ScriptedPatientArrivals.h"

namespace Management::Patient {

void RegisterPatientComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::ComponentRegistry;
    // The string is separate from the class name, so renaming a class does not require changing
    // it.
    ComponentRegistry::Register<HumanPatient>("HumanPatient");
    ComponentRegistry::Register<PatientExpressionBox>("PatientExpressionBox");
    ComponentRegistry::Register<ScriptedPatientArrivals>("ScriptedPatientArrivals");
}

}  // namespace Management::Patient
