// The player bot and the missions: it claims a completed mission from the HUD's button, collects
// the pharmacy's coin when it is full, and leans its purchases toward the current mission.
#include "game/bot/BotMissions.h"
#include "persistence/MasterLoader.h"

#include <algorithm>

#include "game/StateController.h"
#include "game/bot/PlayerBot.h"
#include "persistence/HospitalDepartentSave.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "sim/progression/MissionsManager.h"
#include "view/ui/PopupMissions.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"

namespace Management::Bot {

// Spreads the reward over the price at the current income: a reward of 500 on a price of 2000 at
// 100 a minute gives 25 a minute. The tiny floor on the price keeps a free offer from dividing by
// zero.
double RewardAsGain(double reward, double price, double incomePerMin) {
    if (reward <= 0 || incomePerMin <= 0) return 0;
    return reward * incomePerMin / std::max(price, 1e-9);
}

double GemsAsCash(double gems, double incomePerMin) {
    return gems * std::max(incomePerMin, 0.0);
}

// Raises the gain of offers already in the list and adds none, so it has to run after they are
// gathered. BotStrategy::Offers keeps that order by calling its sources after Builtins.
void SteerTowardMission(Arch::Core::GameContext& context, const FlowModel& model,
                        std::vector<Offer>& offers) {
    const MissionsManager* missions = context.MissionManager();
    const auto* m = missions ? missions->CurrentMission() : nullptr;
    GameSession* gm = context.Session();
    // A completed mission needs claiming, not buying, so it no longer sways the purchases.
    if (!m || !gm || missions->IsCurrentMissionCompleted()) return;
    const double income = model.Income();
    using RewardType = Scriptable::MissionsScriptable::RewardType;
    // Cash counts at face value and gems through GemsAsCash; any other reward counts as 0 and
    // leaves the offers as they were.
    const double reward = m->rewardType == RewardType::Gems    ? GemsAsCash(m->reward, income)
                          : m->rewardType == RewardType::Coins ? m->reward
                                                               : 0.0;
    if (reward <= 0) return;
    const auto goal = m->TargetNumber();
    // The share is added, not multiplied, so with some income even an offer with no gain of its
    // own gets one; Choose passes over those at 0 unless they are a need.
    auto lean = [&](const char* kind, bool anyDepartment, double share) {
        for (Offer& o : offers) {
            if (o.kind != kind) continue;
            if (!anyDepartment && o.department != m->departmentType) continue;
            o.gainPerMin += RewardAsGain(share, o.price, income);
            o.label += " (mission)";
        }
    };
    auto& saved = gm->MasterLoader();
    switch (m->missionTarget) {
        case MissionTargetEnum::UPGRADE: {
            const auto* record = saved.HospitalDepartmentSaveModel().GetData(m->departmentType);
            if (!record || !goal) return;  // not open yet: the catalogue comes first
            // With a goal of 10, a clinic at level 7 and a reward of 900, three levels are left
            // and the next one is credited with 300. The check below also keeps the division from
            // meeting zero.
            const int64_t left = *goal - record->CurrLevel();
            if (left > 0) lean("level", false, reward / static_cast<double>(left));
            break;
        }
        case MissionTargetEnum::BUILD:
            // Departments open in catalogue order: the next one is always on the way.
            lean("department", true, reward);
            break;
        case MissionTargetEnum::PARKING_UPGRADE: {
            if (!goal) return;
            // The reward is split over the stages still to reveal, as with levels.
            const int64_t left = *goal - saved.ParkingUnitSaveModel().parkingRevealIndex;
            if (left > 0) lean("parking", true, reward / static_cast<double>(left));
            break;
        }
        default:
            break;  // counted by playing, earned by saving, or reached by travelling
    }
}

bool PlayerBot::ClaimMission() {
    auto* hud = holder->GetUI<UI::UiHUD>(UI::UiType::HUD);
    if (!hud || !hud->MissionIconShowsComplete()) return false;
    if (!input.TapButton(hud->MissionButton())) return false;
    After(0.7, Phase::Idle);  // the popup opens; AnswerMissionPopup claims
    return true;
}

bool PlayerBot::AnswerMissionPopup(UI::PopUpCore* popup) {
    // The cast gives null for a null popup as well as for another kind, and false tells the caller
    // it was not handled here.
    auto* missions = dynamic_cast<UI::PopupMissions*>(popup);
    if (!missions) return false;
    if (input.TapButton(missions->ClaimButton())) {
        ++bought["mission"];
        After(1.0, phase);  // the reward flies; the next mission shows
        return true;
    }
    // Reached when the claim tap did not go through. The popup counts as handled whether or not
    // this tap lands.
    input.TapButton(missions->CloseButton());
    After(0.5, phase);
    return true;
}

bool PlayerBot::CollectPharmacy() {
    auto* building = controller->HospitalManager()->GetHospitalBuilding();
    auto* pharmacy =
        building ? dynamic_cast<Hospital::PharmacyDepartment*>(building->PharmacyDepartments())
                 : nullptr;
    // Only a completely full pharmacy is collected.
    if (!pharmacy || !pharmacy->gameObject()->activeInHierarchy() || pharmacy->FillAmount() < 1.f)
        return false;
    BotInput::LookAt(controller->PlayerInputManager(), pharmacy);
    if (!input.TapWorld(pharmacy)) return false;
    ++bought["pharmacyCollect"];
    After(0.5, Phase::Idle);
    return true;
}

}  // namespace Management::Bot
