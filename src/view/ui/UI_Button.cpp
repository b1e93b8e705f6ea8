/*
 * Keeps a button's look in step with whether it can be pressed. That state lives in the engine
 * button alone: SetInteractable writes it, then OnUpdate copies it to the animator, highlight and
 * sparkle. Any of the parts may be null, so methods test them before use.
 */
#include "view/ui/UI_Button.h"

#include "platform/GameObject.h"
#include "platform/UIAnimator.h"
#include "platform/UIButton.h"
#include "platform/UIText.h"

namespace Management::UI {

void UI_Button::LoadFields(const nlohmann::json& fields) {
    refs.Load(fields);
}

void UI_Button::ResolveReferences() {
    // A button named in the fields wins; without one, the component on this same object is used.
    button = refs.Has("button") ? refs.Get<Engine::UIButton>(*this, "button")
                                : GetComponent<Engine::UIButton>();
    anim = refs.Has("anim") ? refs.Get<Engine::UIAnimator>(*this, "anim")
                            : GetComponent<Engine::UIAnimator>();
    highlighter = refs.Object(*this, "highlighter");
    spinner = refs.Object(*this, "spinner");
    txtButtnon = refs.Get<Engine::UIText>(*this, "txtButtnon");
    sparkleVFX = refs.Object(*this, "sparkleVFX");
}

bool UI_Button::interactable() const {
    return button && button->Interactable();
}

void UI_Button::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
    OnUpdate();
}

void UI_Button::OnUpdate() {
    bool on = interactable();
    if (anim) anim->SetPlayerEnabled(on);
    if (highlighter) highlighter->SetActive(on);
    // The sparkle is only switched off here. After the button is disabled and enabled again, it
    // stays hidden until ToggleSparkleVFX(true) is called.
    if (!on && sparkleVFX) sparkleVFX->SetActive(false);
}

void UI_Button::ToggleSparkleVFX(bool isEnable) {
    // A request made while the button can't be pressed is dropped, not remembered.
    if (sparkleVFX) sparkleVFX->SetActive(isEnable && interactable());
}

void UI_Button::ToggleSpinner(bool enable, bool interact) {
    if (spinner) spinner->SetActive(enable);
    if (txtButtnon) txtButtnon->gameObject()->SetActive(!enable);
    SetInteractable(interact);
}

void UI_Button::SetText(const std::string& value) {
    if (txtButtnon) txtButtnon->SetText(value);
}

std::string UI_Button::Text() const {
    return txtButtnon ? txtButtnon->text : std::string();
}
bool UI_Button::SparkleShown() const {
    return sparkleVFX && sparkleVFX->activeSelf();
}
bool UI_Button::HighlighterShown() const {
    return highlighter && highlighter->activeSelf();
}

}  // namespace Management::UI
