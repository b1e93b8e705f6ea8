/*
 * Base class of the screens: it holds the type that UiHolder matches on and a pointer back to that
 * holder.
 */
#pragma once
#include "platform/Component.h"
#include "ui/UiType.h"

namespace Management::UI {

class UiHolder;

// Base of every full screen under the screen holder.
class UiCoreHolder : public Engine::Component {
public:
    UiHolder* GetUiHolder() const { return uiHolder; }
    void SetReferenceOfParent(UiHolder* holder) { uiHolder = holder; }
    UiType GetUiType() const { return uiType; }
    bool IsAnimationPlaying() const { return isAnimationPlaying; }

    // A screen with its own opening or closing steps overrides this; UiHolder::ShowUi calls it
    // with false on hidden screens too.
    virtual void ToggleUI(bool active);
    virtual void CbOnBackBtnClicked() {}

    void LoadFields(const nlohmann::json& fields) override;

protected:
    // Not owned, and null until UiHolder::Initilize has collected this screen.
    UiHolder* uiHolder = nullptr;
    UiType uiType = UiType::NONE;
    bool isAnimationPlaying = false;
};

}  // namespace Management::UI
