/*
 * Fills the one- or two-button message popup and passes its button presses to the opener's
 * callback.
 */
#include "ui/PopupGeneric.h"

namespace Management::UI {

void PopupGeneric::UpdateContent(const std::string& title, const std::string& message,
                                 const std::string& btn1Text, const std::string& btn2Text) {
    txtHeader = title;
    txtBody = message;
    txtBtn1 = btn1Text;
    txtBtn2 = btn2Text;
    btn2Visible = !btn2Text.empty();
    // With a second text the first button sits at -1, left of centre; without one it moves to 0.
    btn1X = btn2Visible ? -1.f : 0.f;
}

void PopupGeneric::CbOnBtnClicked(int btnIndex) {
    if (btnIndex == 1 && !btn2Visible) return;  // a hidden button cannot be pressed
    if (cbOnResult) cbOnResult(btnIndex, nullptr);
}

}  // namespace Management::UI
