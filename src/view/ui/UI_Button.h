#pragma once
#include <string>

#include "platform/Component.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UIAnimator;
class UIButton;
class UIText;
}  // namespace Engine

namespace Management::UI {

// A game button: the clickable area with its label, a highlight and a pulse that show while it
// can be pressed, an optional spinner that replaces the label, and an optional sparkle.
class UI_Button : public Engine::Component {
  public:
    bool interactable() const;
    void SetInteractable(bool value);
    void OnUpdate();
    void ToggleSparkleVFX(bool isEnable);
    void ToggleSpinner(bool enable, bool interact);
    void SetText(const std::string& value);

    Engine::UIButton* Button() const { return button; }
    std::string Text() const;
    bool SparkleShown() const;
    bool HighlighterShown() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    WidgetRefs refs;
    Engine::UIButton* button = nullptr;
    Engine::UIAnimator* anim = nullptr;
    Engine::GameObject* highlighter = nullptr;
    Engine::GameObject* spinner = nullptr;
    Engine::UIText* txtButtnon = nullptr;
    Engine::GameObject* sparkleVFX = nullptr;
};

}  // namespace Management::UI
