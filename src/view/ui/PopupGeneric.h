/*
 * Adds a text message and an optional second button to the popup base. UpdateContent keeps copies
 * of the strings it is given, writes them to the widgets and settles whether the second button
 * takes part, which CbOnBtnClicked then respects.
 */
#pragma once
#include <string>

#include "view/ui/PopUpCore.h"

namespace Engine {
class UIText;
}

namespace Management::UI {

class UI_Button;

// A message with one or two buttons.
class PopupGeneric : public PopUpCore {
  public:
    std::string txtHeader, txtBody, txtBtn1, txtBtn2;
    // Set by UpdateContent from the second label; while false, result 1 is dropped.
    bool btn2Visible = true;

    void UpdateContent(const std::string& title, const std::string& message,
                       const std::string& btn1Text, const std::string& btn2Text);
    // No sound here, unlike the base.
    void CbOnBtnClicked(int btnIndex) override;

    UI_Button* Btn1() const { return btn1; }
    UI_Button* Btn2() const { return btn2; }

    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    // Null until ResolveReferences runs; the text and button pointers below are tested before each
    // use.
    Engine::GameObject* contentParent = nullptr;
    Engine::UIText* headerText = nullptr;
    Engine::UIText* bodyText = nullptr;
    UI_Button* btn1 = nullptr;
    UI_Button* btn2 = nullptr;
};

}  // namespace Management::UI
