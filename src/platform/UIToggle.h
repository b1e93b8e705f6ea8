#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Engine {

class GameObject;

// An on/off switch; its mark object is shown while it is on.
class UIToggle : public Component {
  public:
    Event<bool> OnValueChanged;
    bool interactable = true;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    // A tap flips it when interactable.
    void Click();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    bool isOn = false;
    std::string graphicPath;
    GameObject* graphic = nullptr;
};

}  // namespace Engine
