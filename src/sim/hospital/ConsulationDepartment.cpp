/*
 * Gives the reception desk its own start-up and its own ending to a payment. Initialising runs the
 * shared payment set-up, has a cashier spawned and unlocks the desk in the building; each
 * completed payment then sends the patient on towards a doctor. Monitor paths are read from scene
 * data first and turned into objects in a later pass.
 */
#include "sim/hospital/ConsulationDepartment.h"

#include <nlohmann/json.hpp>

#include "sim/hospital/PeopleSpawner.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"

namespace Management::Hospital {

// The key passed in is ignored in favour of this class's own. Without a context the base set-up
// still happens, but nothing is spawned or unlocked.
void ConsulationDepartment::Initilize(PaymentCallbackKey) {
    PaymentDepartment::Initilize(paymentCallbackKey);
    if (!refStateController) return;
    if (Arch::Core::GameContext* gm = Arch::Core::GameInPlay(refStateController))
        gm->People()->SpawnCashierInConsulationDepartment(refStateController);
    if (auto* hm = refStateController->HospitalManager(); hm && hm->GetHospitalBuilding())
        hm->GetHospitalBuilding()->UnlockPaymentDepartment(departmentType);
}

// An index with no monitor, or an unresolved one, is ignored.
void ConsulationDepartment::UnlockAsset(int index) {
    if (index >= 0 && index < static_cast<int>(screens.size()) && screens[index])
        screens[index]->SetActive(true);
}

void ConsulationDepartment::CbOnPaymentComplated(PatientBase* patient) {
    PaymentDepartment::CbOnPaymentComplated(patient);
    patient->GotowardsDoctor(false);
}

void ConsulationDepartment::LoadFields(const nlohmann::json& f) {
    PaymentDepartment::LoadFields(f);
    if (f.contains("screens")) screenPaths = Engine::SceneFields::Strings(f, "screens");
}

// Needs the paths stored by LoadFields, so it must run after it.
void ConsulationDepartment::ResolveReferences() {
    PaymentDepartment::ResolveReferences();
    const Engine::SceneRefs refs(*this);
    screens = refs.Objects("screens", screenPaths);
}

}  // namespace Management::Hospital
