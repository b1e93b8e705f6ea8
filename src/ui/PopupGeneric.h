#pragma once
#include <string>

#include "ui/PopUpCore.h"

namespace Management::UI {

// A message with one or two buttons.
class PopupGeneric : public PopUpCore {
public:
    std::string txtHeader, txtBody, txtBtn1, txtBtn2;
    bool btn2Visible = true;
    float btn1X = -1.f;  // horizontal slot of the first button: -1 left of centre, 0 centred

    void UpdateContent(const std::string& title, const std::string& message,
                       const std::string& btn1Text, const std::string& btn2Text);
    // No sound here, unlike the base.
    void CbOnBtnClicked(int btnIndex) override;
};

}  // namespace Management::UI
