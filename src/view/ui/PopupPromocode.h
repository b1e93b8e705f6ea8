#pragma once
#include <string>
#include <vector>

#include "view/ui/PopUpCore.h"

namespace Engine {
class UIInputField;
class UIText;
}  // namespace Engine

namespace Management::UI {

class UI_Button;

// The promo-code popup: a signed-in player types a code; each accepted code works once per
// saved game. The accepted codes are designer data (data/promo_codes.json): the first pays a
// fixed sum of cash, the second moves the hospital to the City.
class PopupPromocode : public PopUpCore {
  public:
    UI_Button* BackButton() const override { return btnClose; }

    void CbOnPromocodeApplyClicked();
    std::string ConsoleOutput() const;
    Engine::UIInputField* InputField() const { return inputField; }
    UI_Button* ApplyButton() const { return btnPromoApply; }

    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    void VeryfyPromocode(const std::string& code);
    void SetStatus(const std::string& s);
    void SetInteractable(bool on);

    Engine::UIInputField* inputField = nullptr;
    Engine::UIText* txtConsoleOutput = nullptr;
    UI_Button* btnPromoApply = nullptr;
    UI_Button* btnClose = nullptr;
};

}  // namespace Management::UI
