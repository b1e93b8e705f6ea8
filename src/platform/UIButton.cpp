/*
 * Turns presses and releases into events, with the press remembered in one of two flags until
 * Release. Release clears the flag before raising events, so a handler already sees the button let
 * go, and a release with no press behind it raises nothing.
 */
#include "platform/UIButton.h"

#include "platform/SceneLoader.h"

namespace Engine {

void UIButton::Press() {
    if (!isActiveAndEnabled()) return;
    if (!interactable) {
        pressedWhileDisabled = true;
        return;
    }
    pressed = true;
    OnPress.Raise();
}

void UIButton::Release(bool overButton) {
    if (pressedWhileDisabled) {
        pressedWhileDisabled = false;
        if (overButton && !interactable && isActiveAndEnabled()) OnDisabledClick.Raise();
        return;
    }
    if (!pressed) return;
    pressed = false;
    OnRelease.Raise();
    // Conditions are read after the OnRelease handlers ran, so one that disables or hides the
    // button cancels the click.
    if (overButton && interactable && isActiveAndEnabled()) OnClick.Raise();
}

void UIButton::Click() {
    Press();
    Release(true);
}

UIColor UIButton::Tint() const {
    if (!interactable) return {0.62f, 0.62f, 0.62f, 1.f};
    if (pressed) return {0.82f, 0.82f, 0.82f, 1.f};
    return UIColors::White();
}

void UIButton::OnDisable() {
    // A button hidden while held still lets go, so a held repeat never outlives its button.
    if (pressed) Release(false);
    // Dropped without an event, so a release arriving after the hide reports no disabled click.
    pressedWhileDisabled = false;
}

void UIButton::LoadFields(const nlohmann::json& f) {
    interactable = SceneFields::Bool(f, "interactable", interactable);
    std::string disabled = SceneFields::String(f, "disabledColor");
    if (!disabled.empty()) disabledColor = UIColors::Parse(disabled, UIColors::White());
}

}  // namespace Engine
