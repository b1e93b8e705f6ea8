/*
 * Turns the loading icon, touch blocker and splash image on and off, skipping those that were not
 * found. The splash calls also drive the spinner, so hiding the splash ends a spinner that was
 * started separately. Visibility is read back from the objects themselves.
 */
#include "view/ui/UiUtilities.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/UIText.h"

namespace Management::UI {

void UiUtilities::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    touchBlocker = refs.Object(gameObject(), "touchBlocker");
    loadingIcon = refs.Object(gameObject(), "loadingIcon");
    splashImage = refs.Object(gameObject(), "splashImage");
    txtVersionNumber = refs.Get<Engine::UIText>(gameObject(), "txtVersionNumber");
}

void UiUtilities::Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Calls are not counted: after two calls with true, a single false hides both the icon and the
// blocker.
void UiUtilities::LoadingSpinner(bool enable) {
    Show(loadingIcon, enable);
    Show(touchBlocker, enable);
}

bool UiUtilities::IsLoadingSpinnerActivated() const {
    return loadingIcon && loadingIcon->activeSelf();
}

void UiUtilities::ShowSplashScreen() {
    Show(splashImage, true);
    if (txtVersionNumber) txtVersionNumber->SetText("Ver: " + Engine::Application::version());
    LoadingSpinner(true);
}

void UiUtilities::HideSplashScreen() {
    Show(splashImage, false);
    LoadingSpinner(false);
}

bool UiUtilities::IsSplashVisible() const {
    return splashImage && splashImage->activeSelf();
}

std::string UiUtilities::TxtVersionNumber() const {
    return txtVersionNumber ? txtVersionNumber->text : std::string();
}

}  // namespace Management::UI
