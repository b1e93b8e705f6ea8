/*
 * Swaps a purchase's button for its check mark and back; the bought state is stored only as the
 * check mark's visibility.
 */
#include "view/ui/UIToggleButton.h"

#include "platform/GameObject.h"
#include "view/ui/UI_Button.h"

namespace Management::UI {

void UIToggleButton::LoadFields(const nlohmann::json& fields) {
    refs.Load(fields);
}

void UIToggleButton::ResolveReferences() {
    button = refs.Get<UI_Button>(*this, "button");
    purchaseChecked = refs.Object(*this, "purchaseChecked");
}

void UIToggleButton::MarkAsPurchased(bool purchased) {
    if (button) button->gameObject()->SetActive(!purchased);
    if (purchaseChecked) purchaseChecked->SetActive(purchased);
}

// Without a check mark object this reports false, even after MarkAsPurchased(true).
bool UIToggleButton::IsMarkedPurchased() const {
    return purchaseChecked && purchaseChecked->activeSelf();
}

}  // namespace Management::UI
