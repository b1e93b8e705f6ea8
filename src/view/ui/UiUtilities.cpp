#include "view/ui/UiUtilities.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/UIImage.h"
#include "platform/GameObject.h"
#include "platform/UIText.h"

namespace Management::UI {

void UiUtilities::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    touchBlocker = refs.Object(*this, "touchBlocker");
    loadingIcon = refs.Object(*this, "loadingIcon");
    splashImage = refs.Object(*this, "splashImage");
    txtVersionNumber = refs.Get<Engine::UIText>(*this, "txtVersionNumber");
    if (refs.Has("loadingFill")) loadingFill = refs.Get<Engine::UIImage>(*this, "loadingFill");
}

float UiUtilities::ShownBarFill(float shown, float target, float dt) {
    target = std::clamp(target, 0.f, 1.f);
    if (shown >= target) return shown;
    return std::min(target, shown + std::max(0.f, dt) / kBarFillSeconds);
}

void UiUtilities::SetBar(float fill) {
    barShown = fill;
    if (loadingFill) loadingFill->SetFillAmount(fill);
}

void UiUtilities::Update() {
    if (!IsSplashVisible()) return;
    // While the game is still setting up, the bar creeps towards nine tenths; once it is ready
    // it runs to full and the splash goes.
    // A frame is counted as a thirtieth of a second at most: the first frames after the load
    // can be long, and the bar should still be seen filling over several of them.
    const float dt = std::min(Engine::Time::deltaTime(), 1.f / 30.f);
    SetBar(ShownBarFill(barShown, hideWhenFull ? 1.f : 0.9f, dt));
    if (hideWhenFull && barShown >= 1.f) {
        hideWhenFull = false;
        Show(splashImage, false);
    }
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
    hideWhenFull = false;
    // The bar goes on from where the window's first splash left it: half full.
    SetBar(kBarStart);
    if (auto* img = splashImage ? splashImage->GetComponent<Engine::UIImage>() : nullptr)
        img->raycastTarget = true;
    if (txtVersionNumber) txtVersionNumber->SetText("Ver: " + Engine::Application::version());
    LoadingSpinner(true);
}

void UiUtilities::HideSplashScreen() {
    LoadingSpinner(false);
    if (!IsSplashVisible()) return;
    if (!loadingFill || barShown >= 1.f) {
        Show(splashImage, false);
        return;
    }
    hideWhenFull = true;
    if (auto* img = splashImage->GetComponent<Engine::UIImage>()) img->raycastTarget = false;
}

bool UiUtilities::IsSplashVisible() const {
    return splashImage && splashImage->activeSelf();
}

std::string UiUtilities::TxtVersionNumber() const {
    return txtVersionNumber ? txtVersionNumber->text : std::string();
}

}  // namespace Management::UI
