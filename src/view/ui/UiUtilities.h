#pragma once
#include <string>

#include "view/ui/UiCoreHolder.h"

namespace Engine {
class UIImage;
class UIText;
}

namespace Management::UI {

// The loading spinner with its touch blocker, and the splash screen. Never switched by ShowUi.
class UiUtilities : public UiCoreHolder {
  public:
    UiUtilities() { wantsUpdate_ = true; }
    void LoadingSpinner(bool enable);
    bool IsLoadingSpinnerActivated() const;
    void ShowSplashScreen();
    // The splash's loading bar runs to full first (quickly), then the splash goes; it no
    // longer takes touches meanwhile.
    void HideSplashScreen();
    bool IsSplashVisible() const;
    float LoadingBarFill() const { return barShown; }

    // The bar the player sees: it climbs towards `target` but never faster than from empty to
    // full in kBarFillSeconds, so even a quick load shows it fill.
    static constexpr float kBarFillSeconds = 1.0f;
    // Where the bar starts when the splash shows: the loading before it is the first half.
    static constexpr float kBarStart = 0.5f;
    static float ShownBarFill(float shown, float target, float dt);
    std::string TxtVersionNumber() const;

    void ResolveReferences() override;

  protected:
    void Update() override;

  private:
    static void Show(Engine::GameObject* go, bool on);
    void SetBar(float fill);
    Engine::UIImage* loadingFill = nullptr;
    float barShown = 0;
    bool hideWhenFull = false;
    Engine::GameObject* touchBlocker = nullptr;
    Engine::GameObject* loadingIcon = nullptr;
    Engine::GameObject* splashImage = nullptr;
    Engine::UIText* txtVersionNumber = nullptr;
};

}  // namespace Management::UI
