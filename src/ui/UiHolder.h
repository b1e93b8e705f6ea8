/*
 * Declares the holder that stands between the game's states and the visible interface. It keeps
 * two lists of plain pointers: the screens, collected from its child objects, and the open popups,
 * which are added and removed through calls. currActiveUI records the last screen that ShowUi
 * accepted, and both the opening rules and the lookup of the active screen rest on it.
 */
#pragma once
#include <vector>

#include "core/iManagerBase.h"
#include "platform/Component.h"
#include "ui/PopupContainer.h"
#include "ui/UiType.h"

namespace Management::UI {

class UiCoreHolder;
class UiUtilities;
class UiPlayerIncomeTab;
class PopUpCore;
class PopupGeneric;

// Decides which screen is visible, keeps the open popups, and offers the splash screen and the
// popup templates. Every direct child object carries one screen.
class UiHolder : public Engine::Component, public Arch::Core::iManagerBase {
public:
    void Initilize(Arch::Core::StateController* _stateController) override;
    void OnStateChange(Arch::Core::StateController* _stateController) override;

    Arch::Core::StateController* GetStateController() const { return stateController; }
    UiType CurrActiveUI() const { return currActiveUI; }
    UiUtilities* GetUiUtilities() const { return uiUtilities; }
    UiPlayerIncomeTab* PlayerIncomeTab() const { return refUiPlayerIncomeTab; }
    const PopupContainer& GetPopupContainer() const { return popupContainer; }
    void* UICamera() const { return nullptr; }
    int PopupPlaneDistance() const { return popupPlaneDistance; }

    void ShowUi(UiType uiType, bool forceHidePlayerScoreTab, bool playMenuSound, bool keepHUD,
                bool hideFTUEUI);
    // Stricter than ShowUi: with Welcome_Back_Screen active this gives false, although ShowUi
    // would let another screen replace it.
    bool CanOpenUI() const { return currActiveUI == UiType::NONE || currActiveUI == UiType::HUD; }
    UiCoreHolder* GetActiveCoreUI() const;
    template <class T>
    T* GetUI(UiType type) const;
    void CloseAllAndOpenHUD(bool hideFTUEUI) { ShowUi(UiType::HUD, false, false, false, hideFTUEUI); }

    void AddIntoPopupList(PopUpCore* popup);
    // Removing a popup that is not in the list changes nothing.
    void RemoveFromPopupList(PopUpCore* popup);
    bool IsPopupActive() const { return !activePopupList.empty(); }
    const std::vector<PopUpCore*>& ActivePopups() const { return activePopupList; }
    void CloseAllPopups();
    void ShowInternetConnectionErrorPopup();

    void ReloadPlayerScoreInHeaderUI();
    // Replaces the stored count rather than adding to it.
    void UpdateNotificationCount(int count) { notificationCount = count; }
    int NotificationCount() const { return notificationCount; }
    void ShowWelcomeScreen();
    bool WelcomeScreenRequested() const { return welcomeScreenRequested; }
    void AfterTraveledToNewDestination();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

private:
    UiUtilities* uiUtilities = nullptr;
    std::vector<UiCoreHolder*> uiElements;
    Arch::Core::StateController* stateController = nullptr;
    // Stays unchanged when ShowUi refuses a request or shows the tutorial, so it may differ from
    // the type last asked for.
    UiType currActiveUI = UiType::NONE;
    PopupContainer popupContainer;
    UiPlayerIncomeTab* refUiPlayerIncomeTab = nullptr;
    int popupPlaneDistance = 10;
    // In the order of adding; the holder does not delete these popups.
    std::vector<PopUpCore*> activePopupList;
    PopupGeneric* popupInternetConnection = nullptr;
    bool welcomeScreenRequested = false;
    int notificationCount = 0;
};

}  // namespace Management::UI

#include "ui/UiCoreHolder.h"

// Defined after the include of UiCoreHolder.h, since the cast needs the complete class and the
// declaration above only names it.
template <class T>
T* Management::UI::UiHolder::GetUI(UiType type) const {
    // The first screen of that type decides: if it is not a T the result is null, and later
    // screens are not tried.
    for (UiCoreHolder* e : uiElements)
        if (e->GetUiType() == type) return dynamic_cast<T*>(e);
    return nullptr;
}
