/*
 * Keeps the layer's visible state in plain members that the header's getters expose; the version
 * label gets its "v" prefix once, in Awake.
 */
#include "ui/UiUtilities.h"

#include "platform/Application.h"

namespace Management::UI {

void UiUtilities::Awake() { txtVersionNumber = "v" + Engine::Application::version(); }

void UiUtilities::LoadingSpinner(bool enable) {
    loadingIcon = enable;
    touchBlocker = enable;
}

void UiUtilities::ShowSplashScreen() { splashImage = true; }
void UiUtilities::HideSplashScreen() { splashImage = false; }

}  // namespace Management::UI
