#pragma once
#include <string>

#include "view/ui/UiCoreHolder.h"

namespace Engine {
class UIText;
}

namespace Management::UI {

// The loading spinner with its touch blocker, and the splash screen. Never switched by ShowUi.
class UiUtilities : public UiCoreHolder {
  public:
    void LoadingSpinner(bool enable);
    bool IsLoadingSpinnerActivated() const;
    void ShowSplashScreen();
    void HideSplashScreen();
    bool IsSplashVisible() const;
    std::string TxtVersionNumber() const;

    void ResolveReferences() override;

  private:
    static void Show(Engine::GameObject* go, bool on);
    Engine::GameObject* touchBlocker = nullptr;
    Engine::GameObject* loadingIcon = nullptr;
    Engine::GameObject* splashImage = nullptr;
    Engine::UIText* txtVersionNumber = nullptr;
};

}  // namespace Management::UI
