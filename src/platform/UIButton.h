#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/UIColor.h"

namespace Engine {

// A clickable area. A press and a release are reported as they happen (hold-to-repeat listens
// to them); a click is a release over the button that began with a press on it. A button that
// is not interactable takes the touch (nothing reaches the world below) and reports only a tap
// on it as a disabled click, so a greyed button can say why it is greyed.
class UIButton : public Component {
  public:
    Event<> OnPress;
    Event<> OnRelease;
    Event<> OnClick;
    Event<> OnDisabledClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    bool IsPressed() const { return pressed; }

    // What the pointer does; the event system calls these, tests may too.
    void Press();
    void Release(bool overButton);
    // A whole tap: press and release over the button.
    void Click();

    // Tint for drawing: dimmed while not interactable, darker while pressed.
    UIColor Tint() const;
    // Drawn in this colour instead while not interactable (a selected tab), when set.
    std::optional<UIColor> disabledColor;

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void OnDisable() override;

  private:
    bool interactable = true;
    bool pressed = false;
    bool pressedWhileDisabled = false;
};

}  // namespace Engine
