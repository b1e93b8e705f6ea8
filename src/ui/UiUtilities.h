/*
 * Holds the overlay's state as flags and a label that widgets or queries can read back; the label
 * stays empty until Awake has run.
 */
#pragma once
#include <string>

#include "ui/UiCoreHolder.h"

namespace Management::UI {

// The loading spinner, touch blocker and splash screen layer.
class UiUtilities : public UiCoreHolder {
public:
    void LoadingSpinner(bool enable);
    bool IsLoadingSpinnerActivated() const { return loadingIcon; }
    void ShowSplashScreen();
    void HideSplashScreen();
    bool IsSplashVisible() const { return splashImage; }
    const std::string& TxtVersionNumber() const { return txtVersionNumber; }

protected:
    void Awake() override;

private:
    // Switched together with loadingIcon by LoadingSpinner, so touches are meant to be blocked
    // while the spinner shows.
    bool touchBlocker = false;
    bool loadingIcon = false;
    bool splashImage = false;
    std::string txtVersionNumber;
};

}  // namespace Management::UI
