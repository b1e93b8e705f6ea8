#pragma once
#include "platform/Component.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UIText;
}

namespace Management::UI {

class UiHUD;

// The HUD's notification button with its counter; hidden while there is nothing to show.
class UINotificationHUDButton : public Engine::Component {
  public:
    void ShowNotification(int count);
    void HideNotification();
    void CbOnNotificationButtonClick();
    std::string CountText() const;
    void SetHUD(UiHUD* hud) { uiHUD = hud; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    WidgetRefs refs;
    UiHUD* uiHUD = nullptr;
    Engine::UIText* txtNotificationCount = nullptr;
};

}  // namespace Management::UI
