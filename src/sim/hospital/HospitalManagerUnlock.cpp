// The hospital manager's unlocking of departments: what may be bought and the missions it moves.
#include "sim/hospital/HospitalManager.h"

#include "data/AdminDepartmentsScriptable.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/MasterLoader.h"
#include "persistence/PlayerScoreModel.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/MissionProgress.h"
#include "sim/ports/SavedGame.h"
#include "types/MissionEnum.h"

namespace Management::Hospital {

// ---- unlocking ----

DepartmentType HospitalManager::GetLatestUnlockedDepartment() const {
    // ENT stands in both when no game is in play and when the save holds no departments. Otherwise
    // the answer is the last record in saved order, so it depends on that list's order.
    Arch::Core::GameContext* gm = Arch::Core::GameInPlay(stateController);
    if (!gm) return DepartmentType::ENT;
    const auto& list = gm->SavedGame()->MasterLoader().HospitalDepartmentSaveModel().HospitalDepartmentData();
    return list.empty() ? DepartmentType::ENT : list.back().DepartmentType();
}

// Walks the catalogue in its own order and returns the first department still locked. If the first
// two entries are unlocked and the third is not, the third is returned, even if later ones are
// unlocked. NONE means either that there is no catalogue or that nothing is left to unlock.
DepartmentType HospitalManager::GetUpcomingDepartment() const {
    const auto* admin = stateController ? stateController->AdminDepartmentScriptable() : nullptr;
    if (!admin) return DepartmentType::NONE;
    for (const auto& entry : admin->DepartmentDataList())
        if (!IsDepartmentUnlocked(entry.DepartmentType())) return entry.DepartmentType();
    return DepartmentType::NONE;
}

void HospitalManager::UnlockNewDepartment(DepartmentType type, std::function<void(bool)> cb) {
    // The callback is handed over to the building, so cb must not be used after this line. Without
    // a building it is not called, but the missions are still evaluated.
    if (hospitalBuilding) hospitalBuilding->UnlockDepartment(type, std::move(cb), false);
    CheckMissions();
}

void HospitalManager::CheckMissions() {
    auto* missions = stateController ? stateController->Missions() : nullptr;
    if (!missions) return;
    for (MissionEnum m :
         {MissionEnum::Dentist_duet, MissionEnum::That_looks_gooood, MissionEnum::Babies_day_out,
          MissionEnum::Pediatrics, MissionEnum::MrBones, MissionEnum::Radioactive,
          MissionEnum::Operations, MissionEnum::OCD, MissionEnum::Yummy,
          MissionEnum::Tummy_full_and_healthy})
        missions->EvaluateMission(m);
}

bool HospitalManager::CanBuyDepartment(const UI::Admin::DepartmentsDataForUI& entry) const {
    Arch::Core::GameContext* gm = Arch::Core::GameInPlay(stateController);
    if (!gm) return false;
    // The checks stop at the first failure: enough cash, not yet owned, then every prerequisite
    // unlocked.
    return gm->SavedGame()->MasterLoader().PlayerScoreModel().IsEnoughCash(entry.BuyValue()) &&
           !IsDepartmentUnlocked(entry.DepartmentType()) &&
           IsDependentDepartmentsAlreadyUnlocked(entry.DependentDepartments());
}

bool HospitalManager::IsDependentDepartmentsAlreadyUnlocked(const std::string& text) const {
    // Read as the catalogue's loader reads it: a text it refuses is never satisfied.
    const auto needed = UI::Admin::DepartmentsDataForUI::ParseDepartmentList(text);
    // A list that parses but has no entries skips the loop and counts as satisfied, unlike a text
    // that cannot be parsed.
    if (!needed) return false;
    for (DepartmentType type : *needed)
        if (!IsDepartmentUnlocked(type)) return false;
    return true;
}

}  // namespace Management::Hospital
