#pragma once
#include "view/ui/UiCoreHolder.h"

namespace Management::UI {

class UINotificationHUDButton;

// The screen over the running hospital when no panel is open: the buttons to the feature
// screens and the notification button. The scene binds only the buttons whose screens it has.
class UiHUD : public UiCoreHolder {
  public:
    void CbOnPrestigeClicked();
    void CbOnAdCampaignClicked();
    void CbOnMegaUpgradeClicked();
    void CbOnHireAdminClicked();
    void CnOnSettingBtnClicked();
    void UpdateNotificationCount(int count);
    UINotificationHUDButton* NotificationButton() const { return uiNotificationButton; }

    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    void Open(UiType type);
    UINotificationHUDButton* uiNotificationButton = nullptr;
};

}  // namespace Management::UI
