#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "types/UiType.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UIAnimator;
class UIScrollArea;
}  // namespace Engine

namespace Management::UI {

class UiHolder;
class UI_Button;

// Base of every full screen under the screen holder: the open and close animations, closing
// with the back key or a swipe, and hold-to-repeat for purchase buttons.
class UiCoreHolder : public Engine::Component {
  public:
    UiHolder* GetUiHolder() const { return uiHolder; }
    void SetReferenceOfParent(UiHolder* holder) { uiHolder = holder; }
    Management::UI::UiType GetUiType() const { return uiType; }
    bool IsAnimationPlaying() const { return isAnimationPlaying; }
    bool IsClosing() const { return IsRoutineRunning(closeRoutine); }
    int ContinousUpdateAfterClicks() const { return continousUpdateAfterClicks; }
    bool IsRangeDeductionSettingEnabled() const { return isRangeDeductionSettingEnabled; }
    bool IsContinousUpdateRunning() const { return IsRoutineRunning(continousUpdateRoutine); }
    Engine::UIAnimator* Anim() const { return anim; }

    virtual void ToggleUI(bool active);
    // True for a screen that raises and follows the tutorial's steps about it.
    virtual bool PlaysTutorialSteps() const { return false; }
    virtual void CbOnBackBtnClicked();
    // The tutorial keeps this screen open for the step under way (its close, the back key and
    // a swipe do nothing meanwhile).
    bool CloseHeldByTutorial() const;
    virtual Engine::Routine CloseUi();
    virtual void OnScrollValueChanged(Engine::Vector2 value);

    // Press-down starts it, release stops it; `callback(fast)` runs at once and then every
    // 0.2 s, the 10th and later ones `upgradeBtnHoldSpeed` apart and fast (setting on).
    void StartContinousUpdate(UI_Button* button, std::function<void(bool)> callback);
    void StopContinousUpdate();
    // The button being held, while its repeat runs; none otherwise.
    UI_Button* ContinousUpdateButton() const {
        return IsContinousUpdateRunning() ? continousUpdateButton : nullptr;
    }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    // Asks the camera back from the building this panel focused on (through the holder).
    void ResetFocusCamera() const;
    void OnEnable() override;
    void OnDisable() override;
    // Binds a widget button's click to a handler for as long as the screen exists.
    void BindClick(UI_Button* button, std::function<void()> handler);
    void BindPressRelease(UI_Button* button, std::function<void()> press,
                          std::function<void()> release);

    UiHolder* uiHolder = nullptr;
    Management::UI::UiType uiType = Management::UI::UiType::NONE;
    Engine::UIAnimator* anim = nullptr;
    bool isAnimationPlaying = false;
    int continousUpdateAfterClicks = 0;
    bool isRangeDeductionSettingEnabled = true;
    WidgetRefs refs;

  private:
    Engine::Routine OpenAnimation();
    Engine::Routine ContinousUpdate(UI_Button* button, std::function<void(bool)> callback);
    float HoldSpeed() const;

    Engine::RoutineHandle continousUpdateRoutine = 0;
    UI_Button* continousUpdateButton = nullptr;
    Engine::RoutineHandle closeRoutine = 0;
    Engine::UIScrollArea* closeScroll = nullptr;
    Engine::EventToken scrollToken = 0;
};

}  // namespace Management::UI
