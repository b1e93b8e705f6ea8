#include "view/ui/UiHUD.h"

#include "platform/GameObject.h"
#include "view/ui/UINotificationHUDButton.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

void UiHUD::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    uiNotificationButton = refs.Get<UINotificationHUDButton>(gameObject(), "uiNotificationButton");
    if (uiNotificationButton) uiNotificationButton->SetHUD(this);
}

void UiHUD::Awake() {
    struct Binding {
        const char* field;
        void (UiHUD::*handler)();
    };
    static const Binding bindings[] = {
        {"btnPrestige", &UiHUD::CbOnPrestigeClicked},
        {"btnAdCampaign", &UiHUD::CbOnAdCampaignClicked},
        {"btnMegaUpgrade", &UiHUD::CbOnMegaUpgradeClicked},
        {"btnHireAdmin", &UiHUD::CbOnHireAdminClicked},
        {"btnSetting", &UiHUD::CnOnSettingBtnClicked},
    };
    for (const Binding& b : bindings)
        if (refs.Has(b.field))
            BindClick(refs.Get<UI_Button>(gameObject(), b.field),
                      [this, h = b.handler] { (this->*h)(); });
    if (uiNotificationButton)
        BindClick(uiNotificationButton->GetComponent<UI_Button>(),
                  [this] { uiNotificationButton->CbOnNotificationButtonClick(); });
}

void UiHUD::Open(UiType type) {
    if (uiHolder) uiHolder->ShowUi(type, false, true, false, false);
}

void UiHUD::CbOnPrestigeClicked() {
    Open(UiType::Prestige);
}
void UiHUD::CbOnAdCampaignClicked() {
    Open(UiType::Ad_Campaign);
}
void UiHUD::CbOnMegaUpgradeClicked() {
    Open(UiType::Mega_Upgrade);
}
void UiHUD::CbOnHireAdminClicked() {
    Open(UiType::Hire_Admin);
}
void UiHUD::CnOnSettingBtnClicked() {
    Open(UiType::Setting);
}

void UiHUD::UpdateNotificationCount(int count) {
    if (uiNotificationButton) uiNotificationButton->ShowNotification(count);
}

}  // namespace Management::UI
