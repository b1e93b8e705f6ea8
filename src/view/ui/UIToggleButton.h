#pragma once
#include "platform/Component.h"
#include "view/ui/WidgetRefs.h"

namespace Management::UI {

class UI_Button;

// A one-time purchase: the button until it is bought, then a check mark.
class UIToggleButton : public Engine::Component {
  public:
    UI_Button* Button() const { return button; }
    void MarkAsPurchased(bool purchased);
    bool IsMarkedPurchased() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    WidgetRefs refs;
    UI_Button* button = nullptr;
    Engine::GameObject* purchaseChecked = nullptr;
};

}  // namespace Management::UI
