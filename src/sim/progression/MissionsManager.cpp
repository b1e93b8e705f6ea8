/*
 * Picks the first unfinished mission, judges it when the world reports a matching event, and pays
 * it out on a claim. The sub-state PregameInit loads the mission and its counters; after that
 * EvaluateMission raises the two events that listeners follow. A claim goes through the reward
 * runner, which leads back to MissionClaim for the amount and for the step to the next mission.
 * The current mission is held as an index and an id, and where they disagree the id decides.
 */
#include "sim/progression/MissionsManager.h"
#include "data/MissionsScriptable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/AdminDepartmentsScriptable.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/MasterLoader.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/SavedGame.h"
#include "sim/ports/SessionEvents.h"
#include "persistence/MasterLoader.h"
#include "sim/ledger/Reward.h"
#include "sim/hospital/HospitalManager.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerScoreModel.h"
#include "types/State.h"

namespace Management {

using Scriptable::MissionsScriptable;

namespace {

// The goal number of a mission; a missing or unreadable one is 0, a goal already met.
double Goal(const MissionsManager::MissionData& m) {
    // A negative target also becomes 0, which Ratio then reads as full.
    const auto t = m.TargetNumber();
    return t && *t > 0 ? static_cast<double>(*t) : 0.0;
}

// With 3 of 4 the result is 0.75. With 6 of 4 it is 1 when clamped and 1.5 when not, so callers
// that pass false can report more than a full bar.
float Ratio(double have, double goal, bool clamp) {
    if (goal <= 0) return 1.f;
    const double r = have / goal;
    // A quotient that overflows upwards counts as full; NaN fails the comparison and gives 0.
    if (!std::isfinite(r)) return r > 0 ? 1.f : 0.f;
    return static_cast<float>(clamp ? std::clamp(r, 0.0, 1.0) : r);
}

}  // namespace

void MissionsManager::OnStateChange(Arch::Core::GameContext* sc) {
    // A null context leaves the earlier one in place.
    if (sc) refStateController = sc;
    if (sc && sc->CurrSubState() == Arch::Core::SubStates::PregameInit) LoadMissionData();
}

const MissionsScriptable* MissionsManager::Missions() const {
    if (overrideList) return overrideList;
    return refStateController ? refStateController->MissionsScriptable() : nullptr;
}

// Null when no game is in play, so each user of the score checks it first.
SaveLoad::PlayerScoreModel* MissionsManager::Score() const {
    Arch::Core::GameContext* gm = Arch::Core::GameInPlay(refStateController);
    return gm ? &gm->SavedGame()->MasterLoader().PlayerScoreModel() : nullptr;
}

bool MissionsManager::IsCompleted(const std::string& missionId) const {
    const auto* score = Score();
    const auto& list = score ? score->CompletedMissionIds() : nullptr;
    // The saved list is searched with exact text: ids are written as the data spells them.
    return list && std::find(list->begin(), list->end(), missionId) != list->end();
}

int MissionsManager::CompletedCount() const {
    const auto* score = Score();
    const auto& list = score ? score->CompletedMissionIds() : nullptr;
    return list ? static_cast<int>(list->size()) : 0;
}

// The index is a shortcut, used only if the mission found there still carries the current id.
// StartMission with an id changes the id alone, and the search by id covers that case.
const MissionsManager::MissionData* MissionsManager::CurrentMission() const {
    const MissionsScriptable* missions = Missions();
    if (!missions || currentMissionID.empty()) return nullptr;
    if (const MissionData* m = missions->GetMissionData(currentMissionIndex);
        m && MissionsScriptable::SameId(m->missionId, currentMissionID))
        return m;
    return missions->GetMissionData(currentMissionID);
}

// Sets index and id together. An index without a mission gives -1 and an empty id, the pair that
// means no current mission.
void MissionsManager::SetCurrent(int index) {
    const MissionsScriptable* missions = Missions();
    const MissionData* m = missions ? missions->GetMissionData(index) : nullptr;
    currentMissionIndex = m ? index : -1;
    currentMissionID = m ? m->missionId : std::string();
}

void MissionsManager::LoadMissionData() {
    currentMissionIndex = -1;
    currentMissionID.clear();
    const MissionsScriptable* missions = Missions();
    const auto* score = Score();
    const auto& completed = score ? score->CompletedMissionIds() : nullptr;
    if (missions && completed) {
        const auto& arr = missions->MissionDataArr();
        // Takes the first gap in list order, not the one after the last completed. With the first
        // and third of three done, the second becomes current.
        for (size_t i = 0; i < arr.size(); ++i) {
            if (IsCompleted(arr[i].missionId)) continue;
            SetCurrent(static_cast<int>(i));
            break;
        }
    }
    // A saved game without a completed list starts at the first mission. When the list covers the
    // whole catalogue, the id stays empty and there is no current mission.
    if (missions && currentMissionID.empty()) {
        if (!completed || completed->size() < missions->MissionDataArr().size()) SetCurrent(0);
    }
    if (!currentMissionID.empty()) StartMission();

    // The counters are read before the event goes out, so that listeners asking for progress see
    // the loaded values. Without a readable file the counting starts from an empty record.
    auto saved = Arch::Save::GameBinarySaveManager::LoadGame<SaveLoad::MissionLocalSave>(
        LOCAL_SAVE_FILE_NAME);
    missionLocalSave = saved ? std::move(*saved) : SaveLoad::MissionLocalSave();
    OnMissionProgress.Raise();
}

void MissionsManager::StartMission() {
    // An empty id is saved as no value, not as an empty text.
    if (auto* score = Score())
        score->SetCurrentMissionID(currentMissionID.empty() ? std::nullopt
                                                            : std::optional(currentMissionID));
}

void MissionsManager::StartMission(const std::string& missionId) {
    currentMissionID = missionId;
    StartMission();
}

void MissionsManager::SaveMissionData() {
    Arch::Save::GameBinarySaveManager::SaveGame(&missionLocalSave, LOCAL_SAVE_FILE_NAME, nullptr);
}

void MissionsManager::EvaluateMission(MissionEnum missionEnum) {
    const MissionsScriptable* missions = Missions();
    if (!missions || currentMissionID.empty()) return;
    const MissionData* m = missions->GetMissionData(missionEnum);
    // Events for a mission that is not current stop here, before its counter is touched, so
    // nothing is counted ahead of its turn.
    if (!m || !MissionsScriptable::SameId(m->missionId, currentMissionID)) return;
    // Fills in the index when the mission was started by id and no index was known.
    if (currentMissionIndex == -1) currentMissionIndex = missions->GetIndexOf(missionEnum);

    bool reached = false;
    switch (m->missionTarget) {
        case MissionTargetEnum::UPGRADE:
            reached = IsCurrentMissionCompleted();
            break;
        case MissionTargetEnum::BUILD: {
            auto* hm = refStateController ? refStateController->HospitalManager() : nullptr;
            reached = hm && hm->IsDepartmentUnlocked(m->departmentType);
            break;
        }
        case MissionTargetEnum::ATTEND_PATIENTS:
        case MissionTargetEnum::COLLECT_MONEY: {
            // Each call counts as one, whatever the sum behind it, so COLLECT_MONEY counts
            // collections and not cash. With 4 stored and a goal of 5, this call stores 5 and
            // reaches the goal. At the largest int32 the counter stays put, since one more would
            // overflow.
            const int32_t stored = missionLocalSave.GetValue(m->missionId).value_or(0);
            const int32_t n =
                stored < std::numeric_limits<int32_t>::max() ? stored + 1 : stored;
            missionLocalSave.SetKeyValue(m->missionId, n);
            // Written at every step, because these counters are not part of the main saved game.
            SaveMissionData();
            reached = static_cast<double>(n) >= Goal(*m);
            break;
        }
        case MissionTargetEnum::PARKING_UPGRADE: {
            Arch::Core::GameContext* gm = Arch::Core::GameInPlay(refStateController);
            reached = gm && static_cast<double>(
                                gm->SavedGame()->MasterLoader().ParkingUnitSaveModel().parkingRevealIndex) >=
                                Goal(*m);
            break;
        }
        case MissionTargetEnum::EARN: {
            const auto* score = Score();
            // Compared as LargeNumber, without the conversion to double that the progress bar
            // uses.
            reached = score && score->TotalIncome() >= m->earnAmount;
            break;
        }
        case MissionTargetEnum::BUILD_HOSPITAL: {
            const auto* score = Score();
            reached = score && static_cast<double>(score->CurrentPrestigeLocationIndex()) >= Goal(*m);
            break;
        }
    }
    // Goes out again on later calls while the goal stays met and the mission is unclaimed, so
    // listeners must bear repeats. The progress event follows in either case.
    if (reached) OnMissionCompleted.Raise();
    OnMissionProgress.Raise();
}

void MissionsManager::EvaluateTravelMissions() {
    // Tries all three because a journey does not say which mission it serves; those that are not
    // current return early.
    for (MissionEnum m :
         {MissionEnum::Expansion, MissionEnum::Expand_your_brand, MissionEnum::Yeah_The_big_city})
        EvaluateMission(m);
}

// Computes progress afresh from the saved game and the counters and stores nothing. Without a game
// in play it is 0.
float MissionsManager::ProgressOf(const MissionData& m) const {
    Arch::Core::GameContext* gm = Arch::Core::GameInPlay(refStateController);
    if (!gm) return 0.f;
    SaveLoad::MasterLoader& game = gm->SavedGame()->MasterLoader();
    switch (m.missionTarget) {
        case MissionTargetEnum::UPGRADE: {
            const auto* rec = game.HospitalDepartmentSaveModel().GetData(m.departmentType);
            // Level 15 towards a goal of 25 gives 0.6; a department without a record gives 0.
            return rec ? Ratio(rec->CurrLevel(), Goal(m), true) : 0.f;
        }
        case MissionTargetEnum::BUILD: {
            // How far along the catalogue the hospital has come towards the department.
            auto* hm = refStateController->HospitalManager();
            const bool built = hm && hm->IsDepartmentUnlocked(m.departmentType);
            const auto* admin = refStateController->AdminDepartmentScriptable();
            float r = 0.f;
            if (admin && hm) {
                const int target = admin->GetIndexOf(m.departmentType);
                const int latest = admin->GetIndexOf(hm->GetLatestUnlockedDepartment());
                // A target at index 0 is left out, as it would divide by zero. With the target at
                // 8 and the latest department at 6 the result is 0.75.
                if (target > 0 && latest >= 0)
                    r = static_cast<float>(latest) / static_cast<float>(target);
            }
            // The bar is full exactly when the department is open.
            return built ? std::max(r, 1.f) : std::clamp(r, 0.f, 0.99f);
        }
        case MissionTargetEnum::ATTEND_PATIENTS:
        case MissionTargetEnum::COLLECT_MONEY: {
            const auto stored = missionLocalSave.GetValue(m.missionId);
            // Not clamped: 12 counted towards 10 gives 1.2.
            return stored ? Ratio(*stored, Goal(m), false) : 0.f;
        }
        case MissionTargetEnum::PARKING_UPGRADE:
            return Ratio(game.ParkingUnitSaveModel().TotalUnlockedParkingSlots(), Goal(m), true);
        case MissionTargetEnum::EARN: {
            // An amount that is not above the default LargeNumber is met from the start and would
            // be no use as a divisor.
            if (!(LargeNumber() < m.earnAmount)) return 1.f;
            const double have = game.PlayerScoreModel().TotalIncome().ToDouble();
            const double r = have / m.earnAmount.ToDouble();
            return std::isfinite(r) ? static_cast<float>(std::max(r, 0.0)) : (r > 0 ? 1.f : 0.f);
        }
        case MissionTargetEnum::BUILD_HOSPITAL:
            return Ratio(game.PlayerScoreModel().CurrentPrestigeLocationIndex(), Goal(m), false);
    }
    return 0.f;
}

float MissionsManager::GetCurrentMissionProgress() const {
    const MissionData* m = CurrentMission();
    return m ? ProgressOf(*m) : 0.f;
}

bool MissionsManager::IsCurrentMissionCompleted() const {
    return CurrentMission() && GetCurrentMissionProgress() >= 1.f;
}

// Only records the completion. The claimed mission stays current until StartNewMission runs.
void MissionsManager::ClaimReward() {
    if (currentMissionID.empty()) return;
    if (auto* score = Score()) score->SetMissionComplete(currentMissionID);
}

void MissionsManager::StartNewMission() {
    const MissionsScriptable* missions = Missions();
    if (!missions) return;
    // The test for an empty id matters: after the last claim every mission is completed, but the
    // id still names the claimed one. The method must then go on to clear it, here and in the
    // saved game.
    if (currentMissionID.empty() &&
        CompletedCount() >= static_cast<int>(missions->MissionDataArr().size()))
        return;
    // Cleared before the search, so that finding nothing leaves no current mission, and
    // StartMission then saves that there is none.
    currentMissionIndex = -1;
    currentMissionID.clear();
    const auto& arr = missions->MissionDataArr();
    for (size_t i = 0; i < arr.size(); ++i) {
        if (IsCompleted(arr[i].missionId)) continue;
        SetCurrent(static_cast<int>(i));
        break;
    }
    StartMission();
    OnMissionProgress.Raise();
}

Economy::Grant MissionsManager::ClaimCurrentMission() {
    Arch::Core::GameContext* gm = Arch::Core::GameInPlay(refStateController);
    if (!gm) return {};
    MissionClaim claim(*this);
    // Copied before the run, because a successful claim replaces the current id and the log line
    // needs the old one.
    const std::string claimed = currentMissionID;
    Economy::Grant g = gm->Rewards()->Run(claim);
    if (g.CanGrant())
        Engine::Log::Info("Mission " + claimed + " claimed at " +
                          std::to_string(static_cast<int>(Engine::Time::TimeSeconds() / 60)) +
                          " min of play; next: " +
                          (currentMissionID.empty() ? std::string("none") : currentMissionID));
    if (g.CanGrant() && gm->Events() && gm->Events()->OnPlayerIncomeUpdated.HasListeners())
        gm->Events()->OnPlayerIncomeUpdated.Raise();
    return g;
}

// Changes nothing, so it can be asked at any time. A refusal returns before `due` is set and
// carries its reason.
Economy::Grant MissionClaim::Query() const {
    Economy::Grant g;
    const MissionsManager::MissionData* m = missions.CurrentMission();
    if (!m) {
        g.whyNot = "No mission to claim";
        return g;
    }
    if (!missions.IsCurrentMissionCompleted()) {
        g.whyNot = "The mission is not complete yet";
        return g;
    }
    g.due = true;
    // A negative, infinite or NaN reward becomes 0. The claim is still due, so bad data cannot
    // hold the player on one mission.
    const double reward = std::isfinite(m->reward) ? std::max(m->reward, 0.0) : 0.0;
    using RewardType = Scriptable::MissionsScriptable::RewardType;
    if (m->rewardType == RewardType::Coins) g.cash = LargeNumber(reward);
    // Fractions are dropped, so 7.9 pays 7. The cap comes before the cast, since converting a
    // double too large for the integer type is undefined.
    if (m->rewardType == RewardType::Gems)
        g.gems = static_cast<int64_t>(std::min(std::trunc(reward), 2.0e9));
    return g;
}

void MissionClaim::Apply(const Economy::Grant&) {
    // The completion has to be recorded first: StartNewMission looks for the first mission not
    // completed and would otherwise pick this one again.
    missions.ClaimReward();
    missions.StartNewMission();
}

}  // namespace Management
