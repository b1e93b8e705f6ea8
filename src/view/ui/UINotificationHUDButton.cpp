/*
 * Shows a notification count on a HUD button and opens the notification screen on a click. A count
 * of 0 switches the whole object off, and another count switches it on again and rewrites the
 * number. The click goes through the HUD to its holder, so it does nothing until SetHUD has been
 * given a HUD that has one.
 */
#include "view/ui/UINotificationHUDButton.h"

#include "platform/GameObject.h"
#include "platform/UIText.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

void UINotificationHUDButton::LoadFields(const nlohmann::json& fields) {
    refs.Load(fields);
}

void UINotificationHUDButton::ResolveReferences() {
    txtNotificationCount = refs.Get<Engine::UIText>(*this, "txtNotificationCount");
}

void UINotificationHUDButton::ShowNotification(int count) {
    if (count == 0) {
        HideNotification();
        return;
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (txtNotificationCount) txtNotificationCount->SetText(std::to_string(count));
}

void UINotificationHUDButton::HideNotification() {
    gameObject()->SetActive(false);
}

void UINotificationHUDButton::CbOnNotificationButtonClick() {
    if (uiHUD && uiHUD->GetUiHolder())
        uiHUD->GetUiHolder()->ShowUi(UiType::Game_Notifications, false, true, true, false);
}

std::string UINotificationHUDButton::CountText() const {
    return txtNotificationCount ? txtNotificationCount->text : std::string();
}

}  // namespace Management::UI
