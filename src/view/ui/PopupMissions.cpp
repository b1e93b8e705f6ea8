/*
 * Shows the current mission with its reward and progress, and lets the player claim it. Once the
 * popup is both enabled and given its holder, it subscribes to the missions manager, and each
 * progress event redraws everything through UpdateMissionData. A claim goes to the manager, plays
 * a flying reward if something was granted, and redraws for whichever mission is then current.
 * Widgets may be absent, so each is checked before use.
 */
#include "view/ui/PopupMissions.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/LargeNumberUtils.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/UIButton.h"
#include "platform/UIColor.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "sim/ports/GameContext.h"
#include "sim/progression/MissionsManager.h"
#include "view/presentation/FloatingVFXHandler.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Slider.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

using Scriptable::MissionsScriptable;

std::string PopupMissions::RewardNumber(double reward) {
    // An infinite or NaN reward is shown as 0 and never reaches LargeNumber.
    if (!std::isfinite(reward)) return "0";
    return LargeNumberUtils::ToMesureString(LargeNumber(reward), true);
}

void PopupMissions::LoadFields(const nlohmann::json& f) {
    PopUpCore::LoadFields(f);
    coinIcon = Engine::SceneFields::String(f, "coinIcon", coinIcon);
    gemIcon = Engine::SceneFields::String(f, "gemIcon", gemIcon);
    coinColor = Engine::SceneFields::String(f, "coinColor", coinColor);
    gemColor = Engine::SceneFields::String(f, "gemColor", gemColor);
    doneTitle = Engine::SceneFields::String(f, "doneTitle", doneTitle);
    doneDescription = Engine::SceneFields::String(f, "doneDescription", doneDescription);
}

void PopupMissions::ResolveReferences() {
    PopUpCore::ResolveReferences();
    contentParent = refs.Object(*this, "contentParent");
    txtTitle = refs.Get<Engine::UIText>(*this, "txtTitle");
    txtDescription = refs.Get<Engine::UIText>(*this, "txtDescription");
    txtReward = refs.Get<Engine::UIText>(*this, "txtReward");
    imgRewardType = refs.Get<Engine::UIImage>(*this, "imgRewardType");
    sliderProgress = refs.Get<UI_Slider>(*this, "sliderProgress");
    btnClaim = refs.Get<UI_Button>(*this, "btnClaim");
    vfxPlaceholder = refs.Object(*this, "vfxPlaceholder");
    // These three are optional: they are looked up only when the data names them, unlike the
    // widgets above.
    if (refs.Has("txtProgress")) txtProgress = refs.Get<Engine::UIText>(*this, "txtProgress");
    if (refs.Has("rewardRow")) rewardRow = refs.Object(*this, "rewardRow");
    if (refs.Has("btnClose")) btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void PopupMissions::Awake() {
    if (btnClaim && btnClaim->Button())
        btnClaim->Button()->OnClick.Subscribe([this] { CbOnClaimClicked(); });
    if (btnClose && btnClose->Button())
        btnClose->Button()->OnClick.Subscribe([this] { CbOnBtnClicked(kClose); });
}

void PopupMissions::Initilize(UiHolder* _uiHolder, ResultCallback onResultCallback,
                              void* uiCamera) {
    PopUpCore::Initilize(_uiHolder, std::move(onResultCallback), uiCamera);
    // OnEnable ran before the holder was known and could not find the manager, so the first
    // subscription is made here.
    FollowMissions();
}

void PopupMissions::OnEnable() {
    PopUpCore::OnEnable();
    FollowMissions();
}

// Called from both Initilize and OnEnable, in whichever order they come. The comparison with
// followed prevents a second subscription to the same manager, and a disabled popup doesn't
// subscribe, because OnDisable, which removes the subscription, has already run.
void PopupMissions::FollowMissions() {
    MissionsManager* missions = Missions();
    if (!missions || missions == followed || !isActiveAndEnabled()) return;
    if (followed) followed->OnMissionProgress.Unsubscribe(progressToken);
    followed = missions;
    progressToken = missions->OnMissionProgress.Subscribe([this] {
        // A closing popup lives until the end of the frame and can still receive events; it must
        // not redraw then.
        if (uiHolder && !closing) UpdateMissionData();
    });
}

void PopupMissions::OnDisable() {
    // The callback holds this popup's address, so it has to go before the popup does. Clearing
    // followed lets the next OnEnable subscribe again, even to the same manager.
    if (followed) followed->OnMissionProgress.Unsubscribe(progressToken);
    followed = nullptr;
    progressToken = 0;
    PopUpCore::OnDisable();
}

// Null until Initilize has supplied a holder, and also when the holder has no state controller.
MissionsManager* PopupMissions::Missions() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    return sc ? sc->MissionManager() : nullptr;
}

bool PopupMissions::CanClaim() const {
    const MissionsManager* m = Missions();
    return m && m->IsCurrentMissionCompleted();
}

// Initilize doesn't call this, so until a first call or a progress event the widgets keep what the
// scene gave them.
void PopupMissions::UpdateMissionData() {
    const MissionsManager* missions = Missions();
    const MissionsManager::MissionData* m = missions ? missions->CurrentMission() : nullptr;
    if (!m) {
        // Every mission is done: say so, with nothing left to claim.
        if (txtTitle) txtTitle->SetText(doneTitle);
        if (txtDescription) txtDescription->SetText(doneDescription);
        if (rewardRow) rewardRow->SetActive(false);
        if (txtProgress) txtProgress->SetText("");
        if (sliderProgress) sliderProgress->SetValue(1.f);
        if (btnClaim) btnClaim->gameObject()->SetActive(false);
        return;
    }
    if (txtTitle) txtTitle->SetText(m->title);
    if (txtDescription) txtDescription->SetText(m->description);
    if (rewardRow) rewardRow->SetActive(m->rewardType != MissionsScriptable::RewardType::None);
    if (txtReward) txtReward->SetText(RewardNumber(m->reward));
    if (imgRewardType) {
        const bool gems = m->rewardType == MissionsScriptable::RewardType::Gems;
        imgRewardType->sprite = gems ? gemIcon : coinIcon;
        const std::string& tint = gems ? gemColor : coinColor;
        // An empty colour name leaves the image's present tint, which is also handed to Parse as
        // the fallback.
        if (!tint.empty()) imgRewardType->color = Engine::UIColors::Parse(tint, imgRewardType->color);
    }
    const float progress = missions->GetCurrentMissionProgress();
    if (sliderProgress) sliderProgress->SetValue(std::clamp(progress, 0.f, 1.f));
    if (txtProgress) {
        const bool counting = m->missionTarget == MissionTargetEnum::ATTEND_PATIENTS ||
                              m->missionTarget == MissionTargetEnum::COLLECT_MONEY;
        const auto goal = m->TargetNumber();
        // Only these two targets with a positive goal show "have / goal"; a missing or zero goal
        // falls through to the percentage.
        if (counting && goal && *goal > 0) {
            // Nothing saved yet counts as 0. The amount shown is capped at the goal, so 63 towards
            // 50 reads as 50 / 50.
            const int64_t have = missions->LocalSave().GetValue(m->missionId).value_or(0);
            txtProgress->SetText(
                LargeNumberUtils::ToMesureString(LargeNumber(std::min<int64_t>(have, *goal)), true) +
                " / " + LargeNumberUtils::ToMesureString(LargeNumber(*goal), true));
        } else {
            // Rounded down so that 100% appears only at full progress: 0.999 gives 99%.
            const int percent = static_cast<int>(std::floor(std::clamp(progress, 0.f, 1.f) * 100));
            txtProgress->SetText(std::to_string(percent) + "%");
        }
    }
    if (btnClaim) {
        // The all-done branch hides this button, so it must be switched back on whenever there is
        // a mission.
        btnClaim->gameObject()->SetActive(true);
        btnClaim->SetInteractable(missions->IsCurrentMissionCompleted());
    }
}

void PopupMissions::CbOnClaimClicked() {
    if (closing) return;
    MissionsManager* missions = Missions();
    if (!missions) return;
    const Economy::Grant granted = missions->ClaimCurrentMission();
    // Stays disabled until UpdateMissionData below decides again from the mission that is current
    // after the claim.
    if (btnClaim) btnClaim->SetInteractable(false);
    if (granted.CanGrant()) {
        auto* fx = uiHolder ? uiHolder->FloatingVFx() : nullptr;
        // One effect plays per claim; if both gems and cash were granted, the gems' effect wins.
        const bool gems = granted.gems != 0;
        const bool cash = !granted.cash.IsZero();
        if (fx && vfxPlaceholder && (gems || cash))
            fx->PlayVFX(vfx::FloatingVFXHandler::ScreenPointOf(vfxPlaceholder),
                        gems ? vfx::VFXType::GEMS_REWARD : vfx::VFXType::COIN_REWARD);
    }
    // Runs even when nothing was granted, so that the button and texts match the manager's state
    // again.
    UpdateMissionData();
}

// These getters read back what the widgets hold, not the mission itself; an absent widget gives an
// empty string, or 0 for the progress.
std::string PopupMissions::Title() const { return txtTitle ? txtTitle->text : ""; }
std::string PopupMissions::Description() const {
    return txtDescription ? txtDescription->text : "";
}
std::string PopupMissions::RewardText() const { return txtReward ? txtReward->text : ""; }
std::string PopupMissions::ProgressText() const { return txtProgress ? txtProgress->text : ""; }
std::string PopupMissions::RewardIcon() const {
    return imgRewardType ? imgRewardType->sprite : "";
}
float PopupMissions::Progress() const { return sliderProgress ? sliderProgress->value() : 0.f; }

}  // namespace Management::UI
