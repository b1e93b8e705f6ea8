#pragma once
#include <functional>

#include "platform/Component.h"
#include "types/BoosterType.h"
#include "view/ui/WidgetRefs.h"

#include <string>

namespace Engine { class GameObject; class UIImage; class UIText; }

namespace Management::UI {

class UI_Button;

// One booster offer on the HUD: its icon, tappable while no booster popup is open, and a
// bubble beside it for an offer that is easily missed (the investor waiting on the helipad).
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
    // Shows the bubble with this text; empty hides it.
    void SetCaption(const std::string& text);
    std::string Caption() const;

    // The bubble's words for an offer, empty for the offers that need none.
    static std::string CaptionFor(BoosterType type);

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    WidgetRefs refs;
    Engine::UIImage* imgBooster = nullptr;
    Engine::GameObject* caption = nullptr;
    Engine::UIText* txtCaption = nullptr;
    UI_Button* button = nullptr;
    BoosterType boosterType = BoosterType::Doctor_Time_Booster;
    Callback CallbackBooster;
};

}  // namespace Management::UI
