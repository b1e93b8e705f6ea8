/*
 * Owns the hospital's list of departments, unlocks them, restores them from the saved game and
 * stages the investor's visit. At PregameInit, OnStateChange opens the ENT department, sets up the
 * payment counters and the admin department, then replays the saved records in two passes:
 * LoadGameData for unlocks and staff, LoadDepartmentData for upgrade levels. During play, unlocks
 * and the SaveGameData methods write back to the same save model. Scene loading fills the pointers
 * in two steps, paths first and objects second. Most access to the saved game is guarded by
 * InPlay.
 */
#include "sim/hospital/HospitalBuilding.h"

#include <nlohmann/json.hpp>

#include "sim/ports/DepartmentDoctors.h"
#include "sim/ports/SavedGame.h"
#include "sim/ports/BoosterState.h"
#include "persistence/MasterLoader.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/AdminDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuildingRevealer.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "sim/vehicles/InHospitalPathFinder.h"
#include "platform/World.h"
#include "sim/ports/WorldEffects.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "sim/vehicles/HelicopterAnimator.h"
#include "sim/vehicles/Helicopter.h"
#include "sim/vehicles/VehicleFleet.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "types/State.h"
#include "types/PaymentCallbackKey.h"
#include "types/AudioType.h"

namespace Management::Hospital {

using Arch::Core::SubStates;

// Acts on the PregameInit substate and ignores the others. The order matters: LoadGameData unlocks
// departments at level 1, and LoadDepartmentData then replaces that level with the saved one, so
// swapping the two would put restored departments back to level 1.
void HospitalBuilding::OnStateChange(Arch::Core::GameContext* sc) {
    if (sc->CurrSubState() != SubStates::PregameInit) return;
    stateController = sc;
    // Passed as a live unlock, not a restore, so a new game gets its ENT record in the save model
    // before LoadGameData walks the records.
    UnlockDepartment(DepartmentType::ENT, nullptr, false);
    for (PaymentDepartment* counter : {pharmacyDepartments, consulationDepartments}) {
        if (!counter) continue;
        counter->hospitalManager = refHospitalManager;
        counter->LoadDepartment(sc);
        counter->Initilize(counter == pharmacyDepartments
                               ? PaymentCallbackKey::PHARMACY_CALLBACK
                               : PaymentCallbackKey::CONSULTATION_CALLKBACK);
    }
    if (adminDepartment) adminDepartment->LoadDepartment(sc);
    LoadGameData();
    LoadDepartmentData();
}

// Shared by live unlocks and restores. A restore of a department that is already unlocked returns
// at once, without calling cb. An unknown type logs an error and reports false; otherwise cb gets
// true before the unlock event is raised.
void HospitalBuilding::UnlockDepartment(DepartmentType type, std::function<void(bool)> cb,
                                        bool isLoadGame) {
    Department* department = GetDepartment(type);
    if (isLoadGame && department && department->IsUnlocked()) return;
    if (!department) {
        Engine::Log::Error("Game Error!! Department not set in the departent list for unlock");
        if (cb) cb(false);
        return;
    }
    // A restore skips this because its record is already in the model. The ContainsKey check keeps
    // a repeated unlock from adding a record twice.
    if (!isLoadGame && InPlay()) {
        auto& model = stateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel();
        if (!model.ContainsKey(type)) model.UnlockDepartment(type);
    }
    department->LoadDepartment(stateController);
    department->UnlockDepartment();
    if (hospitalBuildingRevealer) hospitalBuildingRevealer->RevealBuilding(type, departments);
    // Each unlock starts at level 1, for content and income alike; for a restored game
    // LoadDepartmentData applies the saved level later.
    department->LoadUpgradeContent(1);
    department->CalculateDepartmentIncome(1);
    if (cb) cb(true);
    if (HospitalManager* hospital = stateController ? stateController->HospitalManager() : nullptr)
        hospital->OnNewDepartmentUnlocked.Raise(type);
}

// Unlike GetAllUnlockedDepatments, leaves out departments that are not diagnosis cabins. Both keep
// the order of the scene's list and return an empty vector when nothing matches.
std::vector<Department*> HospitalBuilding::GetUnlockedDepartments() const {
    std::vector<Department*> out;
    for (Department* d : departments)
        if (d->IsUnlocked() && d->isDiagnosisCabin) out.push_back(d);
    return out;
}

std::vector<Department*> HospitalBuilding::GetAllUnlockedDepatments() const {
    std::vector<Department*> out;
    for (Department* d : departments)
        if (d->IsUnlocked()) out.push_back(d);
    return out;
}

// Returns the first match in list order, or null when the scene has no such department, so callers
// must check the result.
Department* HospitalBuilding::GetDepartment(DepartmentType type) const {
    for (Department* d : departments)
        if (d->departmentType == type) return d;
    return nullptr;
}

Department* HospitalBuilding::GetDepartment(Doctor::DoctorType doctorType) const {
    return GetDepartment(WhichDepartment(doctorType));
}

bool HospitalBuilding::IsDepartmentUnlocked(DepartmentType type) const {
    const Department* d = GetDepartment(type);
    return d && d->IsUnlocked();
}

// Gives an empty string when the department is absent or has no upgrade data loaded yet.
std::string HospitalBuilding::GetDepartmentName(DepartmentType type) const {
    const Department* d = GetDepartment(type);
    return d && d->DepartmentUpgradeJson() ? d->DepartmentUpgradeJson()->department : "";
}

void HospitalBuilding::UnlockPaymentDepartment(DepartmentType type) {
    if (!InPlay()) return;
    auto& model = stateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel();
    if (!model.ContainsKey(type)) model.UnlockDepartment(type);
}

// Like the three writers below, does nothing outside play: the saved game is reached through the
// context without a further check, so the InPlay test has to come first.
void HospitalBuilding::SaveGameDataWithUpdatePatientTreatmentCount(DepartmentType type) {
    if (InPlay())
        stateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel().UpdatePatientTreatment(type,
                                                                                            1);
}

void HospitalBuilding::SaveGameDataWithStaffHiring(DepartmentType type) {
    if (InPlay())
        stateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel().UpdateStaff(type, 1);
}

void HospitalBuilding::SaveGameDataWithWaitingSeats(DepartmentType type) {
    if (InPlay())
        stateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel().UpdateWaitingSeats(type, 1);
}

void HospitalBuilding::SaveGameDataWithWaitingChairUnlocked(DepartmentType type) {
    if (InPlay())
        stateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel().UnlockWaitingChair(type);
}

// Builds a walk of right-angled legs, keeping the walker's x until the turn. From (10,0,-20) to a
// gate at (0,0,5) with the forecourt at (0,0,-5), the points are (10,0,-20), (10,0,-5), (0,0,-5),
// (0,0,5). Without a forecourt the turn is made on the gate's own line, at (10,0,5). A missing
// gate counts as the origin.
std::vector<Engine::Vector3> HospitalBuilding::GetPathTowardsHospital(
    const Engine::Vector3& position) const {
    const Engine::Vector3 gate = entryGate ? entryGate->position() : Engine::Vector3{};
    if (!forecourtPoint) return {position, {position.x, position.y, gate.z}, gate};
    // Up to the forecourt's line, across it to the point in front of the gate, then in.
    const Engine::Vector3 front = forecourtPoint->position();
    return {position, {position.x, position.y, front.z}, front, gate};
}

// The same legs as GetPathTowardsHospital in reverse, so people leave along the line they came in
// on. The last point is the car itself.
std::vector<Engine::Vector3> HospitalBuilding::GetPathTowrdsCar(const Engine::Vector3& car) const {
    const Engine::Vector3 gate = entryGate ? entryGate->position() : Engine::Vector3{};
    if (!forecourtPoint) return {gate, {car.x, car.y, gate.z}, car};
    const Engine::Vector3 front = forecourtPoint->position();
    return {gate, front, {car.x, car.y, front.z}, car};
}

// Entity i goes to index i, so the saved order must match the order of the doctors. LoadGameData
// spawns the doctors before calling this.
void HospitalBuilding::LoadDoctorEntityFromSavedFile(
    DepartmentType type, const std::vector<SaveLoad::DoctorEntity>& entityList) {
    Department* d = GetDepartment(type);
    if (!d) return;
    for (size_t i = 0; i < entityList.size(); ++i)
        d->SetDoctorEntityExternally(entityList[i], static_cast<int>(i));
}

void HospitalBuilding::UpdateSavedDataIntoDepartment(const SaveLoad::HospitalDepartentSave& entry) {
    Department* d = GetDepartment(entry.DepartmentType());
    if (!d) {
        Engine::Log::Error("GAME_ERROR: Department: '" + Engine::EnumName(entry.DepartmentType()) +
                           "' Not found in the department list");
        return;
    }
    d->GetWaitingLobby().LoadWaitingSetsData(entry.UnlockedWaitingSeats());
    d->UnlockWaitingChair(true);
}

void HospitalBuilding::LoadSavedDataOnPaymentDepartment(
    const SaveLoad::HospitalDepartentSave& entry) {
    if (!InPlay()) return;
    const bool reception = entry.DepartmentType() == DepartmentType::CONSULTATION_FEES;
    // Starts at 2 because the first cashier is not spawned here: a saved count of 3 spawns two
    // more, and a count of 0 or 1 spawns none.
    for (int i = 2; i <= entry.StaffCount(); ++i) {
        if (reception)
            stateController->People()->SpawnCashierInConsulationDepartment(stateController);
        else
            stateController->People()->SpawnCashierInPharmacyDepartment(stateController);
    }
}

void HospitalBuilding::LoadGameData() {
    if (!InPlay()) return;
    // A copy: unlocking may add records while this walks the list.
    const auto records =
        stateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel().HospitalDepartmentData();
    for (const SaveLoad::HospitalDepartentSave& record : records) {
        const DepartmentType type = record.DepartmentType();
        // Payment counters are not in the departments list, so they are handled before the unlock
        // check and the lookup below, which would not find them.
        if (type == DepartmentType::CONSULTATION_FEES || type == DepartmentType::PHARMASY) {
            LoadSavedDataOnPaymentDepartment(record);
            continue;
        }
        if (!record.IsDepartmentUnlocked()) continue;
        UnlockDepartment(type, nullptr, true);
        Department* d = GetDepartment(type);
        const int seats = d ? d->TotalStaffSlots() : 5;
        // Counts from 2 as for the cashiers and stops at the number of seats: a saved staff of 4
        // in a department with 3 seats runs i = 2 and 3, spawning two doctors.
        for (int i = 2; i <= record.StaffCount() && i <= seats; ++i)
            stateController->People()->SpawnDoctor(type, stateController);
        // Must follow the spawning above, since the saved entities are assigned by doctor index.
        if (!record.DoctorEntityList().empty())
            LoadDoctorEntityFromSavedFile(type, record.DoctorEntityList());
        UpdateSavedDataIntoDepartment(record);
    }
}

// Second pass of the restore. Departments that are locked or have no record are passed over and
// keep what they already have. Content is loaded first, then the income for the same level, and
// the assets are upgraded last.
void HospitalBuilding::LoadDepartmentData() {
    if (!InPlay()) {
        Engine::Log::Error("Game Error!! Cannot load department data");
        return;
    }
    auto& model = stateController->SavedGame()->MasterLoader().HospitalDepartmentSaveModel();
    for (Department* d : departments) {
        if (!d->IsUnlocked()) continue;
        const auto* record = model.GetData(d->departmentType);
        if (!record) continue;
        d->LoadUpgradeContent(record->CurrLevel());
        d->CalculateDepartmentIncome(record->CurrLevel());
        d->UpgradeDepartmentAssetsWhileGameLoad();
    }
}

// Only stores paths, since the objects they name are looked up in ResolveReferences. Each current
// value is passed as the fallback for a field the scene leaves out, and the department list is
// replaced only when the field is present.
void HospitalBuilding::LoadFields(const nlohmann::json& f) {
    using Engine::SceneFields;
    gatePath = SceneFields::String(f, "entryGate", gatePath);
    forecourtPath = SceneFields::String(f, "forecourtPoint", forecourtPath);
    if (f.contains("departments")) departmentPaths = SceneFields::Strings(f, "departments");
    pharmacyPath = SceneFields::String(f, "pharmacyDepartments", pharmacyPath);
    receptionPath = SceneFields::String(f, "consulationDepartments", receptionPath);
    adminPath = SceneFields::String(f, "adminDepartment", adminPath);
    revealerPath = SceneFields::String(f, "hospitalBuildingRevealer", revealerPath);
    pathFinderPath = SceneFields::String(f, "inHospitalpathFinder", pathFinderPath);
    investorPositionPath = SceneFields::String(f, "investorPositionTransform", investorPositionPath);
    investorAnimatorPath = SceneFields::String(f, "investorAnimator", investorAnimatorPath);
    investorHandlerPath = SceneFields::String(f, "investorVFXhandler", investorHandlerPath);
    investorGuyTemplate = SceneFields::String(f, "investorGuyTemplate", investorGuyTemplate);
}

void HospitalBuilding::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    entryGate = refs.TransformOf("entryGate", gatePath);
    // The forecourt is optional: an empty path gives null without a lookup, and the path builders
    // then use their shorter route.
    forecourtPoint =
        forecourtPath.empty() ? nullptr : refs.TransformOf("forecourtPoint", forecourtPath);
    departments = refs.GetAll<Department>("departments", departmentPaths);
    pharmacyDepartments = refs.Get<PaymentDepartment>("pharmacyDepartments", pharmacyPath);
    consulationDepartments = refs.Get<PaymentDepartment>("consulationDepartments", receptionPath);
    adminDepartment = refs.Get<AdminDepartment>("adminDepartment", adminPath);
    hospitalBuildingRevealer =
        refs.Get<Revealer::HospitalBuildingRevealer>("hospitalBuildingRevealer", revealerPath);
    inHospitalpathFinder = refs.Get<Pathfind::InHospitalPathFinder>("inHospitalpathFinder", pathFinderPath);
    investorPositionTransform = refs.TransformOf("investorPositionTransform", investorPositionPath);
    investorAnimator = refs.Get<Car::HelicopterAnimator>("investorAnimator", investorAnimatorPath);
    investorVFXhandler =
        refs.Get<InvestorBoosterHanlder>("investorVFXhandler", investorHandlerPath);
    if (investorVFXhandler) investorVFXhandler->hospitalManager = refHospitalManager;
}

// ---- the investor ----

void HospitalBuilding::InviteInvestor() {
    // Switched off for the length of the visit; SendBackInvestor switches it on again, so each
    // invitation needs its matching send-off.
    if (InPlay()) stateController->Boosters()->SetUpdateInvestorBoosterTimer(false);
    Car::VehicleFleet* fleet = stateController ? stateController->Fleet() : nullptr;
    Engine::Event<>* landed = fleet ? &fleet->OnHelicopterlanded : nullptr;
    if (investorAnimator) {
        // The landing event is handed over before the animation starts, so that a landing has
        // somewhere to report. Without a fleet the event is null.
        if (auto* helicopter = investorAnimator->GetComponent<Car::Helicopter>())
            helicopter->ReportLandingTo(landed);
        investorAnimator->Play("HelicoptorIncomingAnimation");
        return;
    }
    // A scene without a helicopter: the investor is simply there.
    if (landed) landed->Raise();
}

void HospitalBuilding::InstantiateInvestorGuy() {
    // Removes the figure of an earlier visit so that two never stand there together. The pointer
    // is cleared as well, because without a position or a usable template no new figure replaces
    // it.
    if (investorGuy) Engine::World::Get().Destroy(investorGuy);
    investorGuy = nullptr;
    if (investorPositionTransform) {
        investorGuy = Engine::SceneLoader::InstantiatePrefab(investorGuyTemplate, nullptr);
        if (investorGuy) {
            investorGuy->transform().SetPosition(investorPositionTransform->position());
            investorGuy->transform().SetRotation(investorPositionTransform->rotation());
        }
    }
    if (investorVFXhandler) {
        // Set again before playing, in case the manager was not yet known when ResolveReferences
        // first handed it over.
        investorVFXhandler->hospitalManager = refHospitalManager;
        investorVFXhandler->PlayVFX();
    }
    if (auto* fx = stateController ? stateController->Effects() : nullptr)
        fx->PlaySound(Audio::AudioType::INVESTOR);
}

// Undoes the visit: the helicopter leaves, the figure is destroyed and its pointer cleared, the
// effect stops and the booster timer resumes. Each step has its own check, so a scene lacking some
// of these parts still gets the rest.
void HospitalBuilding::SendBackInvestor() {
    if (investorAnimator) investorAnimator->Play("HelicoptorGoingBackAnimation");
    if (investorGuy) Engine::World::Get().Destroy(investorGuy);
    investorGuy = nullptr;
    if (investorVFXhandler) investorVFXhandler->StopVFX();
    if (InPlay()) stateController->Boosters()->SetUpdateInvestorBoosterTimer(true);
}

bool HospitalBuilding::InPlay() const { return stateController && stateController->InPlay(); }

}  // namespace Management::Hospital
