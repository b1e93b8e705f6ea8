/*
 * Gives screens their shared life cycle: an opening animation, a guarded close and a purchase
 * callback that repeats while a button is held. Enabling starts the animation and the scroll
 * listener, and disabling clears the routine handles and flags, so each opening starts fresh. The
 * close button and the swipe both lead to CbOnBackBtnClicked, which starts CloseUi; that hands
 * control back to the holder.
 */
#include "view/ui/UiCoreHolder.h"

#include <nlohmann/json.hpp>

#include "types/Config.h"
#include "sim/ports/GameContext.h"
#include "data/HospitalJsonDataScriptable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/UIAnimator.h"
#include "platform/UIButton.h"
#include "platform/UIScrollArea.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

namespace {
// A fixed wait, not the clip's own length: a longer open or close clip would still be playing when
// isAnimationPlaying is cleared.
constexpr float kOpenCloseSeconds = 0.5f;
constexpr float kShortRepeat = 0.2f;
}  // namespace

void UiCoreHolder::LoadFields(const nlohmann::json& f) {
    std::string t = Engine::SceneFields::String(f, "uiType", "NONE");
    // An unknown name is logged and leaves uiType as it was, NONE by default.
    if (auto parsed = Engine::EnumParse<Management::UI::UiType>(t))
        uiType = *parsed;
    else
        Engine::Log::Error("Unknown screen type '" + t + "'");
    refs.Load(f);
}

void UiCoreHolder::ResolveReferences() {
    if (refs.Has("anim")) anim = refs.Get<Engine::UIAnimator>(*this, "anim");
    closeScroll = refs.Get<Engine::UIScrollArea>(*this, "closeScroll");
}

void UiCoreHolder::ToggleUI(bool active) {
    gameObject()->SetActive(active);
}

void UiCoreHolder::OnEnable() {
    // Without a named one, the first animator below is looked up at every opening: children
    // come and go (the HUD's offer icons), and a kept pointer would outlive its animator.
    if (!refs.Has("anim")) anim = GetComponentInChildren<Engine::UIAnimator>();
    if (anim && anim->HasClip("OpenUI")) StartRoutine(OpenAnimation());
    continousUpdateAfterClicks = 0;
    // Read once per opening, so a change of the setting takes effect when the screen is next
    // enabled. It counts as on when nothing is stored.
    isRangeDeductionSettingEnabled =
        Engine::PlayerPrefs::GetInt(Config::SETTING_RANGE_UPGRADE, 1) == 1;
    if (closeScroll)
        scrollToken = closeScroll->OnValueChanged.Subscribe(
            [this](Engine::Vector2 v) { OnScrollValueChanged(v); });
}

void UiCoreHolder::OnDisable() {
    if (closeScroll) closeScroll->OnValueChanged.Unsubscribe(scrollToken);
    scrollToken = 0;
    // The engine ends the screen's routines with it; forget their handles.
    continousUpdateRoutine = 0;
    continousUpdateButton = nullptr;
    closeRoutine = 0;
    isAnimationPlaying = false;
}

Engine::Routine UiCoreHolder::OpenAnimation() {
    // While this is set the screen cannot be closed; derived panels can test it to refuse
    // purchases too.
    isAnimationPlaying = true;
    anim->Play("OpenUI");
    co_await Engine::Wait::Seconds(kOpenCloseSeconds);
    isAnimationPlaying = false;
}

void UiCoreHolder::CbOnBackBtnClicked() {
    // A second close asked for in the same frame (the back key and the close button together)
    // would close twice.
    if (isAnimationPlaying || IsClosing() || CloseHeldByTutorial()) return;
    closeRoutine = StartRoutine(CloseUi());
}

bool UiCoreHolder::CloseHeldByTutorial() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    return sc && sc->FTUEManager() && sc->FTUEManager()->HoldsPanelOpen();
}

Engine::Routine UiCoreHolder::CloseUi() {
    // The close waits for the end of the frame, and closeRoutine already counts as running by
    // then, which is how IsClosing turns away a second request.
    co_await Engine::Wait::EndOfFrame();
    if (uiHolder) uiHolder->PlaySound(Audio::AudioType::MENU_CLOSE);
    if (anim && anim->HasClip("CloseUI")) {
        isAnimationPlaying = true;
        anim->Play("CloseUI");
        co_await Engine::Wait::Seconds(kOpenCloseSeconds);
    }
    // The controller is fetched after the waits, so the tutorial state is the one at the end of
    // the animation and not at the press.
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    bool tutorial = sc && sc->FTUEManager() && sc->FTUEManager()->IsFTUERunning();
    if (uiHolder) {
        if (tutorial)
            uiHolder->CloseAllOpenHUDInFTUE();
        else
            uiHolder->CloseAllAndOpenHUD(false);
    }
    isAnimationPlaying = false;
}

void UiCoreHolder::OnScrollValueChanged(Engine::Vector2 value) {
    // Fires on each scroll change past the threshold; the guards in CbOnBackBtnClicked absorb the
    // repeats of one swipe.
    if (uiHolder && value.y >= uiHolder->UiCloseSliderValue()) CbOnBackBtnClicked();
}

float UiCoreHolder::HoldSpeed() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    auto* data = sc ? sc->HospitalJsonDataScriptable() : nullptr;
    // Without game data, a default-constructed data object supplies its built-in speed.
    return data ? data->UpgradeBtnHoldSpeed()
                : Hospital::Scriptable::HospitalJsonDataScriptable{}.UpgradeBtnHoldSpeed();
}

void UiCoreHolder::StartContinousUpdate(UI_Button* button, std::function<void(bool)> callback) {
    // A second press during a running hold is ignored and leaves its count alone, so one button
    // repeats at a time.
    if (IsContinousUpdateRunning()) return;
    continousUpdateAfterClicks = 0;
    if (!gameObject()->activeInHierarchy()) return;
    continousUpdateButton = button;
    continousUpdateRoutine = StartRoutine(ContinousUpdate(button, std::move(callback)));
}

void UiCoreHolder::StopContinousUpdate() {
    StopRoutine(continousUpdateRoutine);
    continousUpdateButton = nullptr;
}

Engine::Routine UiCoreHolder::ContinousUpdate(UI_Button* button,
                                              std::function<void(bool)> callback) {
    const float longWait = HoldSpeed();
    for (;;) {
        // Tested before every callback, so a handler stops its own hold by making the button not
        // interactable.
        if (!gameObject()->activeInHierarchy() || !callback || !button || !button->interactable())
            break;
        ++continousUpdateAfterClicks;
        // With the setting on, nine callbacks 0.2 s apart come first, so the tenth, and first fast
        // one, falls about 1.8 s after the press. With it off, the short wait stays throughout.
        bool fast = continousUpdateAfterClicks >= 10 && isRangeDeductionSettingEnabled;
        callback(fast);
        co_await Engine::Wait::Seconds(fast ? longWait : kShortRepeat);
    }
    // When the loop ends by itself nobody calls StopContinousUpdate, so the handle and button are
    // cleared here.
    continousUpdateRoutine = 0;
    continousUpdateButton = nullptr;
}

void UiCoreHolder::BindClick(UI_Button* button, std::function<void()> handler) {
    if (!button || !button->Button()) return;
    button->Button()->OnClick.Subscribe(std::move(handler));
}

void UiCoreHolder::BindPressRelease(UI_Button* button, std::function<void()> press,
                                    std::function<void()> release) {
    if (!button || !button->Button()) return;
    button->Button()->OnPress.Subscribe(std::move(press));
    button->Button()->OnRelease.Subscribe(std::move(release));
}

void UiCoreHolder::ResetFocusCamera() const {
    if (uiHolder) uiHolder->OnFocusCameraReset.Raise();
}

}  // namespace Management::UI
