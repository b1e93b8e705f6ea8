#pragma once
#include <functional>

#include "platform/Component.h"
#include "types/BoosterType.h"
#include "view/ui/WidgetRefs.h"

namespace Engine { class UIImage; }

namespace Management::UI {

class UI_Button;

// One booster offer on the HUD: its icon, tappable while no booster popup is open.
class UiBooster : public Engine::Component {
  public:
    using Callback = std::function<void(UiBooster*)>;

    BoosterType GetBoosterType() const { return boosterType; }
    void UpdateBooster(BoosterType type, const std::string& sprite, Callback callbackBooster);
    void SetInteractable(bool interactable);
    bool Interactable() const;
    // Taps the icon (the button's click, the player bot and tests).
    void Tap();
    void Remove();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    WidgetRefs refs;
    Engine::UIImage* imgBooster = nullptr;
    UI_Button* button = nullptr;
    BoosterType boosterType = BoosterType::Doctor_Time_Booster;
    Callback CallbackBooster;
};

}  // namespace Management::UI
