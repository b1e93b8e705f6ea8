// The hospital's staff: doctors into their departments' seats, cashiers into the counters.
#include "sim/hospital/PeopleSpawner.h"

#include "base/EnumNames.h"
#include "data/DoctorDataContainer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "sim/hospital/Cashier.h"
#include "sim/hospital/ConsulationDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/Doctor.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "sim/ports/DepartmentDoctors.h"
#include "sim/ports/GameContext.h"

namespace Management::Hospital {

Doctor::Doctor* PeopleSpawner::SpawnDoctor(Hospital::DepartmentType departmentType,
                                           Arch::Core::GameContext* sc) {
    return SpawnDoctor(WhichDoctor(departmentType), sc);
}

// Goes through the conditions of SpawnDoctor without instantiating anything, taking a place or
// logging an error, so it can be asked repeatedly. Keep the two in step: a condition added to only
// one of them would make a hire's check disagree with its outcome.
bool PeopleSpawner::CanSpawnDoctor(Hospital::DepartmentType type,
                                   Arch::Core::GameContext* sc) const {
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    const auto* doctors = hm ? hm->DoctorDataScriptable() : nullptr;
    if (!doctors || doctors->CanIgnoreDoctorSpawnning(type)) return false;
    const auto* data = doctors->GetDoctorData(WhichDoctor(type));
    // Looks the template up by name, so a doctor record that names an unknown prefab already fails
    // here.
    if (!data || !Engine::SceneLoader::Prefab(data->doctorTemplate)) return false;
    Hospital::HospitalBuilding* building = Building(sc);
    Hospital::Department* department = building ? building->GetDepartment(type) : nullptr;
    return department && department->HasFreeDoctorPosition();
}

// Everything that can fail is checked before the doctor is set up, and each failure returns null.
// A department type that takes no doctors is an expected case and returns without a log entry,
// while a missing department, record, place or doctor component is logged as an error.
Doctor::Doctor* PeopleSpawner::SpawnDoctor(Doctor::DoctorType doctorType,
                                           Arch::Core::GameContext* sc) {
    const Hospital::DepartmentType type = WhichDepartment(doctorType);
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    const auto* doctors = hm ? hm->DoctorDataScriptable() : nullptr;
    // Without doctor data this check is skipped; the call then ends at one of the logged errors
    // below.
    if (doctors && doctors->CanIgnoreDoctorSpawnning(type)) return nullptr;
    Hospital::HospitalBuilding* building = Building(sc);
    Hospital::Department* department = building ? building->GetDepartment(type) : nullptr;
    if (!department) {
        Engine::Log::Error("Department not set for : " + Engine::EnumName(type));
        return nullptr;
    }
    const auto* data = doctors ? doctors->GetDoctorData(doctorType) : nullptr;
    if (!data) {
        Engine::Log::Error("Game Error!! No doctor template for " + Engine::EnumName(doctorType));
        return nullptr;
    }
    // Asked for only once the department and the doctor's record are known, so those failures do
    // not touch a place.
    Engine::Transform* place = department->GrabTheDoctorPosition();
    if (!place) {
        Engine::Log::Error("Game Error!! No free doctor place at " + Engine::EnumName(type));
        return nullptr;
    }
    // The doctor is created under the place's own object, which seats it there.
    Engine::GameObject* go =
        Engine::SceneLoader::InstantiatePrefab(data->doctorTemplate, place->gameObject());
    auto* doctor = go ? go->GetComponent<Doctor::Doctor>() : nullptr;
    if (!doctor) {
        Engine::Log::Error("Game Error!! Doctor template '" + data->doctorTemplate +
                           "' has no doctor on it");
        return nullptr;
    }
    // Reporting and the state controller are set up before Initilize, and the department receives
    // the doctor last, when it is ready to be used.
    doctor->ReportDiagnosesTo(&Cb_OnDiagnosisOver);
    doctor->InitStateController(sc);
    doctor->Initilize(department, doctorType);
    department->AddDoctor(doctor);
    return doctor;
}

// Follows the same order as a doctor's spawn: find a place, instantiate the counter's template
// under it, set the cashier up, then hand it over. A null department returns null quietly, while a
// missing place or a template without a cashier is logged.
Hospital::Cashier* PeopleSpawner::SpawnCashierInPaymentDepartment(
    Hospital::PaymentDepartment* paymentDepartment, Hospital::PaymentCallbackKey paymentKey) {
    if (!paymentDepartment) return nullptr;
    Engine::Transform* place = paymentDepartment->GrabThePosition();
    if (!place) {
        Engine::Log::Error("Game Error!! No free cashier place at " +
                           Engine::EnumName(paymentDepartment->departmentType));
        return nullptr;
    }
    Engine::GameObject* go = Engine::SceneLoader::InstantiatePrefab(
        paymentDepartment->cashierTemplate, place->gameObject());
    auto* cashier = go ? go->GetComponent<Hospital::Cashier>() : nullptr;
    if (!cashier) {
        Engine::Log::Error("Game Error!! Cashier template '" + paymentDepartment->cashierTemplate +
                           "' has no cashier on it");
        return nullptr;
    }
    // The context here is the one given to Bind, not a parameter, so Bind has to come before any
    // cashier is spawned.
    cashier->InitStateController(context);
    cashier->Initilize(paymentDepartment);
    // The key goes along with the cashier and tells the counter which payment callback its line
    // belongs to.
    paymentDepartment->AddCashier(cashier, paymentKey);
    return cashier;
}

void PeopleSpawner::SpawnCashierInConsulationDepartment(Arch::Core::GameContext* sc) {
    Hospital::HospitalBuilding* building = Building(sc);
    // The spawned cashier is not returned, so a failure shows only in the log. A building without
    // this counter is covered by the null check in SpawnCashierInPaymentDepartment.
    if (building)
        SpawnCashierInPaymentDepartment(building->ConsultationDepartments(),
                                        Hospital::ConsulationDepartment::PaymentCBKey());
}

void PeopleSpawner::SpawnCashierInPharmacyDepartment(Arch::Core::GameContext* sc) {
    Hospital::HospitalBuilding* building = Building(sc);
    if (building)
        SpawnCashierInPaymentDepartment(building->PharmacyDepartments(),
                                        Hospital::PharmacyDepartment::PaymentCBKey());
}

}  // namespace Management::Hospital
