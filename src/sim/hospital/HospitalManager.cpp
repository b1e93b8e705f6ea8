/*
 * Stands between the rest of the game and the hospital building. Questions about departments and
 * doctors are passed to the building, and without one they give null, false or an empty list.
 * ResolveReferences has to find the building before Initilize, which hands it a pointer back to
 * this manager. From then on a finished diagnosis arrives through the event of the people spawner,
 * has its department's count saved and brings on the next patient, while state changes go to the
 * building and may start the scripted arrivals.
 */
#include "sim/hospital/HospitalManager.h"
#include "data/DepartmenStaffAndSalarytData.h"
#include "data/DoctorDataContainer.h"
#include "data/PatientTypeScriptable.h"

#include <nlohmann/json.hpp>


#include "sim/ports/DepartmentDoctors.h"
#include "sim/ports/IncomeSink.h"
#include "sim/ports/HospitalRates.h"
#include "sim/ports/TutorialGate.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/ports/AddQueueResult.h"
#include "sim/hospital/patients/ScriptedPatientArrivals.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "types/State.h"

namespace Management::Hospital {

// Defined here and not in the header, because the unique_ptr members need the complete designer
// data types, which the header only declares.
HospitalManager::HospitalManager() = default;
HospitalManager::~HospitalManager() = default;

// An empty optional clears the table held so far. A later Initilize then fills it from the game
// context, if that has one.
void HospitalManager::SetDesignerData(std::optional<Patient::PatientTypeScriptable> patients,
                                      std::optional<Doctor::DoctorDataContainer> doctors) {
    patientScriptable =
        patients ? std::make_unique<Patient::PatientTypeScriptable>(std::move(*patients)) : nullptr;
    doctorDataContainer =
        doctors ? std::make_unique<Doctor::DoctorDataContainer>(std::move(*doctors)) : nullptr;
}

// The context is stored first because FollowGame reads it. On a disabled manager FollowGame does
// nothing, and OnEnable makes up for it later.
void HospitalManager::Initilize(Arch::Core::GameContext* sc) {
    stateController = sc;
    FollowGame();
    if (hospitalBuilding) hospitalBuilding->refHospitalManager = this;
    // Tables set on the manager win over the designer data's.
    if (sc) {
        // Takes a copy, so the manager owns its table. A second Initilize keeps the copy from the
        // first, as only an empty table is filled.
        if (!patientScriptable && sc->PatientTypeScriptable())
            patientScriptable =
                std::make_unique<Patient::PatientTypeScriptable>(*sc->PatientTypeScriptable());
        if (!doctorDataContainer && sc->DoctorDataContainer())
            doctorDataContainer =
                std::make_unique<Doctor::DoctorDataContainer>(*sc->DoctorDataContainer());
    }
}

void HospitalManager::OnStateChange(Arch::Core::GameContext* sc) {
    if (hospitalBuilding) hospitalBuilding->OnStateChange(sc);
    // Patients on foot start with the car spawn loop: after the tutorial, or at once without it.
    const bool tutorial = sc->Tutorial() && sc->Tutorial()->IsFTUERunning();
    const auto s = sc->CurrSubState();
    // While the tutorial runs, PregameFinished passes without effect and the arrivals begin at
    // FTUE_PART_ONE_FINISHED. Begin is called on each change that matches, with no memory here of
    // an earlier start.
    if (scriptedArrivals && ((s == Arch::Core::SubStates::PregameFinished && !tutorial) ||
                             s == Arch::Core::SubStates::FTUE_PART_ONE_FINISHED))
        scriptedArrivals->Begin(sc);
}

void HospitalManager::OnEnable() { FollowGame(); }

void HospitalManager::OnDisable() { diagnosisOver.Reset(); }

// Called from both Initilize and OnEnable, since either may come first. OnDisable resets the
// follower, so a manager that is switched off and on again has to pass through here to hear
// treatments.
void HospitalManager::FollowGame() {
    if (!isActiveAndEnabled()) return;
    Hospital::PeopleSpawner* people = stateController ? stateController->People() : nullptr;
    diagnosisOver.Follow(people ? &people->Cb_OnDiagnosisOver : nullptr,
                         [this](Doctor::DoctorType t) { CbOnDiagnosisComplated(t); });
}

// ---- departments ----

std::vector<Department*> HospitalManager::GetUnlockedDepartments() const {
    return hospitalBuilding ? hospitalBuilding->GetUnlockedDepartments()
                            : std::vector<Department*>{};
}

std::vector<Department*> HospitalManager::GetAllUnlockedDepartmemts() const {
    return hospitalBuilding ? hospitalBuilding->GetAllUnlockedDepatments()
                            : std::vector<Department*>{};
}

bool HospitalManager::IsDepartmentUnlocked(DepartmentType type) const {
    return hospitalBuilding && hospitalBuilding->IsDepartmentUnlocked(type);
}

// A locked department is returned as null. The building's own lookup has no such filter here, so
// code that needs locked departments too must ask the building.
Department* HospitalManager::GetDepartment(DepartmentType type) const {
    Department* d = hospitalBuilding ? hospitalBuilding->GetDepartment(type) : nullptr;
    return d && d->IsUnlocked() ? d : nullptr;
}

// Uses the building's lookup directly, so this method itself does not ask whether the department
// is unlocked.
Doctor::Doctor* HospitalManager::GetDoctor(Doctor::DoctorType doctorType) const {
    Department* d = hospitalBuilding ? hospitalBuilding->GetDepartment(doctorType) : nullptr;
    return d ? d->GetDoctorIfAvailable() : nullptr;
}

Doctor::Doctor* HospitalManager::GetDoctor(DepartmentType type, int index) const {
    Department* d = hospitalBuilding ? hospitalBuilding->GetDepartment(type) : nullptr;
    return d ? d->GetDoctorByIndex(index) : nullptr;
}

// With no department open, the sum stays a default LargeNumber.
LargeNumber HospitalManager::GetIncomeOfAllActiveDepartments() const {
    LargeNumber sum;
    for (const Department* d : GetAllUnlockedDepartmemts()) sum += d->GetAverageIncomePerMin();
    return sum;
}

// ---- lines and fees ----

std::optional<AddQueueResult> HospitalManager::StandQueueInConsultationFees(PatientBase* patient) {
    return StandInQueue(patient,
                        hospitalBuilding ? hospitalBuilding->ConsultationDepartments() : nullptr);
}

std::optional<AddQueueResult> HospitalManager::StandQueueInPharmacy(PatientBase* patient) {
    return StandInQueue(patient,
                        hospitalBuilding ? hospitalBuilding->PharmacyDepartments() : nullptr);
}

// Nothing returned means that the patient was not put in line, because there is no such counter or
// it takes nobody more. The caller has to handle that case. The question comes before AddToQueue
// so that a full counter is never asked to add.
std::optional<AddQueueResult> HospitalManager::StandInQueue(PatientBase* patient,
                                                            PaymentDepartment* counter) {
    if (!counter || !counter->CanAddToWaitQueue()) return std::nullopt;
    return counter->AddToQueue(patient);
}

// The multipliers compound instead of adding up. A base fee of 10 with multipliers 2 and 3, a
// campaign multiplier of 2 and a percentage of 50 gives 10 * 2 * 3 * 2 * 0.5 = 60. With no
// multipliers the base fee goes straight to the campaign step.
LargeNumber HospitalManager::ConsultationFee(int consultationFees,
                                             const std::vector<int>& multipliers,
                                             int campaignMultiplier, float percentage) {
    LargeNumber f(consultationFees);
    for (int m : multipliers) f = f * LargeNumber(m);
    f = f * LargeNumber(campaignMultiplier);
    return f * static_cast<double>(percentage / 100.f);
}

// Without a game in play or its salary table the fee is a default LargeNumber.
LargeNumber HospitalManager::CalculateConsultationFees() const {
    Arch::Core::GameContext* gm = Arch::Core::GameInPlay(stateController);
    if (!gm || !gm->Rates()->DepartmentStaffAndSalaryData()) return LargeNumber();
    std::vector<int> multipliers;
    // A department without upgrade content counts as 1, which leaves the product unchanged; a 0
    // here would wipe out the whole fee.
    for (const Department* d : GetAllUnlockedDepartmemts())
        multipliers.push_back(d->UpgradeContent() ? d->UpgradeContent()->income_multiplyer : 1);
    const auto& data = *gm->Rates()->DepartmentStaffAndSalaryData();
    return ConsultationFee(data.ConsultationFees, multipliers, gm->Income()->IncomeMultiplyer(),
                           data.ConsultationFeesPercentage);
}

// ---- treatments ----

void HospitalManager::CbOnDiagnosisComplated(Doctor::DoctorType doctorType) {
    if (hospitalBuilding)
        hospitalBuilding->SaveGameDataWithUpdatePatientTreatmentCount(
            WhichDepartment(doctorType));
    StartDiagnosisToNextPatient(doctorType);
}

// A missing building and an unknown doctor type end in the same logged error, and no patient is
// called.
void HospitalManager::StartDiagnosisToNextPatient(Doctor::DoctorType doctorType) {
    Department* d = hospitalBuilding ? hospitalBuilding->GetDepartment(doctorType) : nullptr;
    if (!d) {
        Engine::Log::Error("department is null");
        return;
    }
    d->AssistNextPatient();
}

// The path already held is passed along as the fallback for a field that the scene data leaves
// out.
void HospitalManager::LoadFields(const nlohmann::json& f) {
    buildingPath = Engine::SceneFields::String(f, "hospitalBuilding", buildingPath);
    arrivalsPath = Engine::SceneFields::String(f, "scriptedArrivals", arrivalsPath);
}

// Turns the paths read by LoadFields into pointers, so it has to run after it.
void HospitalManager::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    hospitalBuilding =
        refs.Get<::Management::Hospital::HospitalBuilding>("hospitalBuilding", buildingPath);
    scriptedArrivals = refs.Get<Patient::ScriptedPatientArrivals>("scriptedArrivals", arrivalsPath);
}

}  // namespace Management::Hospital
