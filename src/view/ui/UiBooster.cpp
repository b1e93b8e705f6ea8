/*
 * Shows one booster offer as an icon with an optional caption bubble, and passes a tap to the
 * callback given in UpdateBooster. Button clicks and direct calls both go through Tap, so the same
 * interactable check covers them.
 */
#include "view/ui/UiBooster.h"

#include "platform/GameObject.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "view/ui/UI_Button.h"

namespace Management::UI {

void UiBooster::LoadFields(const nlohmann::json& fields) { refs.Load(fields); }

void UiBooster::ResolveReferences() {
    imgBooster = refs.Get<Engine::UIImage>(*this, "imgBooster");
    button = GetComponent<UI_Button>();
    // The bubble and its text are optional, hence the Has tests; SetCaption and Caption cope with
    // either being absent.
    if (refs.Has("caption")) caption = refs.Object(*this, "caption");
    if (refs.Has("txtCaption")) txtCaption = refs.Get<Engine::UIText>(*this, "txtCaption");
}

std::string UiBooster::CaptionFor(BoosterType type) {
    return type == BoosterType::Investor ? "An investor is waiting! Tap for a reward" : "";
}

void UiBooster::SetCaption(const std::string& text) {
    if (txtCaption) txtCaption->SetText(text);
    if (caption) caption->SetActive(!text.empty());
}

std::string UiBooster::Caption() const {
    return caption && caption->activeSelf() && txtCaption ? txtCaption->text : "";
}

void UiBooster::Awake() {
    if (button && button->Button()) button->Button()->OnClick.Subscribe([this] { Tap(); });
}

void UiBooster::UpdateBooster(BoosterType type, const std::string& sprite, Callback cb) {
    boosterType = type;
    CallbackBooster = std::move(cb);
    // An empty sprite name keeps the icon already there.
    if (imgBooster && !sprite.empty()) imgBooster->sprite = sprite;
}

void UiBooster::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

bool UiBooster::Interactable() const { return button && button->interactable(); }

// Without a button Interactable is false, so the tap is dropped even when a callback is set.
void UiBooster::Tap() {
    if (!Interactable()) return;
    if (CallbackBooster) CallbackBooster(this);
}

void UiBooster::Remove() {
    // Cleared before the destroy request, so a later Tap finds nothing to call.
    CallbackBooster = nullptr;
    Engine::World::Get().Destroy(gameObject());
}

}  // namespace Management::UI
