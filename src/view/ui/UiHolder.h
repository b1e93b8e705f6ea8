#pragma once
#include <memory>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/ports/iManagerBase.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"
#include "types/AudioType.h"
#include "types/BoosterType.h"
#include "types/UiType.h"

namespace Management::vfx { class FloatingVFXHandler; }
namespace Management::Audio { class GameAudioManager; }
namespace Management { class PlayerInputManager; class GameSession; }
namespace Management::Hospital {
class Department;
class PaymentDepartment;
}  // namespace Management::Hospital

namespace Management::UI {

class UiCoreHolder;
class PopupContainer;
class UiUtilities;
class UiPlayerIncomeTab;
class PopUpCore;
class PopupGeneric;
class PopupPromocode;
class PopupMissions;
class UIPopupTravelToDestination;

// Decides which screen is visible, keeps the open popups, tells the input layer whether a
// screen or popup is up, and offers the splash screen and the popup templates. Every direct
// child object carries one screen.
class UiHolder : public Engine::Component, public Arch::Core::iManagerBase {
  public:
    UiHolder();
    ~UiHolder() override;
    void Initilize(Arch::Core::GameContext* _stateController) override;
    void OnStateChange(Arch::Core::GameContext* _stateController) override;

    Arch::Core::GameContext* GetStateController() const { return stateController; }
    // The item-unlock sparkles of the panels (optional).
    vfx::FloatingVFXHandler* FloatingVFx() const { return floatingVFx; }
    void SetFloatingVFx(vfx::FloatingVFXHandler* fx) { floatingVFx = fx; }
    // The music and sound effects (optional: a scene without them is silent).
    Audio::GameAudioManager* GameAudio() const { return gameAudio; }
    void SetGameAudio(Audio::GameAudioManager* audio) { gameAudio = audio; }
    UiType CurrActiveUI() const { return currActiveUI; }
    void SetInputManager(PlayerInputManager* input) { inputManager = input; }
    UiUtilities* GetUiUtilities() const { return uiUtilities; }
    UiPlayerIncomeTab* PlayerIncomeTab() const { return refUiPlayerIncomeTab; }
    // The input manager of the scene (the camera's owner), found on first use.
    PlayerInputManager* InputManager() const;
    const PopupContainer& GetPopupContainer() const { return *popupContainer; }
    // Popups are drawn on their own surfaces above the screens; there is no separate camera.
    void* UICamera() const { return nullptr; }
    int PopupPlaneDistance() const { return popupPlaneDistance; }
    float UiCloseSliderValue() const { return uiCloseSliderValue; }
    bool IgnoreTouchWhenNotificationClicked() const { return ignoreTouchWhenNotificationClicked; }
    void SetIgnoreTouchWhenNotificationClicked(bool v) { ignoreTouchWhenNotificationClicked = v; }
    std::vector<BoosterType>& TimeoutBoosterList() { return timeoutBoosterList; }
    // The offer's life on the HUD: after the booster lifetime, `onEnded(type)` when the HUD is
    // up, else the type waits in the timeout list for the HUD's return. Runs on the holder so
    // that hiding the HUD does not stop it.
    Engine::RoutineHandle InitilizeBoosterStandbyTimer(BoosterType type,
                                                       std::function<void(BoosterType)> onEnded);
    const std::vector<UiCoreHolder*>& UiElements() const { return uiElements; }

    void ShowUi(UiType uiType, bool forceHidePlayerScoreTab, bool playMenuSound, bool keepHUD,
                bool hideFTUEUI);
    bool CanOpenUI() const { return currActiveUI == UiType::NONE || currActiveUI == UiType::HUD; }
    float GetSoundDelayTime() const;
    UiCoreHolder* GetActiveCoreUI() const;
    // The screen of that type; none when the scene has none.
    UiCoreHolder* FindUI(UiType type) const;
    template <class T>
    T* GetUI(UiType type) const;
    void ShowPlayerScoreTab();
    void ShowUiWithDepartmentInfo(UiType uiType, Hospital::Department* department);
    void ShowUiWithDepartmentInfo(UiType uiType, Hospital::PaymentDepartment* paymentDepartment);
    void ShowParkingInfo(UiType uiType);
    void CloseAllAndOpenHUD(bool hideFTUEUI) {
        ShowUi(UiType::HUD, false, false, false, hideFTUEUI);
    }
    void CloseAllOpenHUDInFTUE();
    void CloseAllUIOtherThanHUD();
    bool IsUIOpenedDuringFTUE() const;
    void ShowHireAdmingUi() { ShowUi(UiType::Hire_Admin, false, true, false, false); }

    // The drawing place of the popup opened last (each popup on screen adds one to the base).
    static constexpr int kPopupDepthBase = 500;
    int POPUP_DEPTH_LEVEL = kPopupDepthBase;
    void AddIntoPopupList(PopUpCore* popup);
    // Raised when a panel that focused the camera on its building is left: the camera returns.
    Engine::Event<> OnFocusCameraReset;
    void RemoveFromPopupList(PopUpCore* popup);
    bool IsPopupActive() const { return !activePopupList.empty(); }
    const std::vector<PopUpCore*>& ActivePopups() const { return activePopupList; }
    void CloseAllPopups();
    void ShowInternetConnectionErrorPopup();
    // Tells the player that the game could not be saved (once while the saves keep failing).
    void ShowSaveFailedPopup(const std::string& reason);
    bool IsSaveFailedPopupOpen() const { return popupSaveFailed != nullptr; }
    // The promo-code popup, one at a time; its result closes it.
    void ShowPromocodePopup();
    PopupPromocode* PromocodePopup() const { return popupPromocode; }
    // The mission popup, one at a time; closing it refreshes the HUD's mission button.
    void ShowMissionsPopup();
    PopupMissions* MissionsPopup() const { return popupMissions; }
    // The City code's journey: after `seconds`, travel, then report button 0 to the promo-code
    // popup (which closes it). Runs on the holder, so closing the popup first does not cancel a
    // journey the player has spent the code on.
    Engine::Routine TravelToCityAfterPromoCode(float seconds);
    // The "enjoying the game?" prompt that stands in for the store's review flow; `answered`
    // is called once, true when the player picked an answer. False when it cannot be shown.
    bool ShowReviewPrompt(std::function<void(bool answered)> answered);
    PopupGeneric* ReviewPopup() const { return popupReview; }
    // Opens a web page in the system browser; where none can be opened, a popup shows the
    // address with a button that copies it.
    void OpenWebPage(const std::string& url);
    void ShowWebAddressPopup(const std::string& url);
    // Once the open screen has closed back to the HUD (within two seconds), opens the panel of
    // `place` as a tap on it would (the notification list's rows).
    void OpenPanelOnceClosed(Engine::Transform* place, bool isParking);
    PopupGeneric* WebAddressPopup() const { return popupWebAddress; }
    // Asks for a review when a department was bought since the panel opened (once the tutorial
    // is over, and never again once the player has answered).
    void AskForReviewAfterPurchases();
    // Plays a sound effect through the audio manager, when the scene has one.
    void PlaySound(Audio::AudioType type, float delay = 0) const;
    // On a desktop the back key (Escape) on the main view offers to quit: a popup with "keep
    // playing" and "quit"; quitting closes the game the way closing the window does. A phone's
    // back key there does nothing. The window turns the offer on.
    static void SetOfferQuitOnBack(bool offer) { offerQuitOnBack = offer; }
    static bool OfferQuitOnBack() { return offerQuitOnBack; }
    void ShowQuitPopup();
    PopupGeneric* QuitPopup() const { return quitPopup; }

    void ReloadPlayerScoreInHeaderUI();
    void UpdateNotificationCount(int count);
    int NotificationCount() const { return notificationCount; }
    void ShowWelcomeScreen();
    bool WelcomeScreenRequested() const { return welcomeScreenRequested; }
    // After a move: the arrival popup (where the hospital stands now), once.
    void AfterTraveledToNewDestination();
    UIPopupTravelToDestination* TravelPopup() const { return popupTravel; }

    void OnDeviceBackButtonClicked();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool HasScreen(UiType type) const;
    // Closed rooms' signs say what opening them takes; they follow purchases twice a second.
    Engine::Routine LockedRoomSignsLoop();
    Engine::RoutineHandle lockedRoomSigns = 0;
    Engine::Routine OpenPanelWhenHud(Engine::Transform* place, bool isParking);
    Engine::RoutineHandle pendingPanel = 0;
    Engine::Routine BoosterStandbyTimer(BoosterType type, std::function<void(BoosterType)> onEnded);
    void PresentSponsorCard(bool rewarded, std::function<void(bool)> onDone);

    UiUtilities* uiUtilities = nullptr;
    mutable PlayerInputManager* inputManager = nullptr;
    std::vector<UiCoreHolder*> uiElements;
    Arch::Core::GameContext* stateController = nullptr;
    vfx::FloatingVFXHandler* floatingVFx = nullptr;
    UiType currActiveUI = UiType::NONE;
    std::unique_ptr<PopupContainer> popupContainer;
    UiPlayerIncomeTab* refUiPlayerIncomeTab = nullptr;
    int popupPlaneDistance = 10;
    bool ignoreTouchWhenNotificationClicked = false;
    std::vector<PopUpCore*> activePopupList;
    PopupGeneric* popupInternetConnection = nullptr;
    PopupGeneric* popupSaveFailed = nullptr;
    PopupPromocode* popupPromocode = nullptr;
    PopupMissions* popupMissions = nullptr;
    PopupGeneric* popupReview = nullptr;
    PopupGeneric* popupWebAddress = nullptr;
    std::string webAddress;
    UIPopupTravelToDestination* popupTravel = nullptr;
    Audio::GameAudioManager* gameAudio = nullptr;
    PopupGeneric* quitPopup = nullptr;
    static inline bool offerQuitOnBack = false;
    int64_t lastBackFrame = -2;  // the back key is reported every frame it is held
    struct QuitTexts {
        std::string title = "Leaving the hospital?";
        std::string body = "Your hospital is saved and keeps earning while you are away.";
        std::string keepPlaying = "KEEP PLAYING";
        std::string quit = "QUIT";
    } quitTexts;
    float uiCloseSliderValue = 2.5f;
    std::vector<BoosterType> timeoutBoosterList;
    bool welcomeScreenRequested = false;
    int notificationCount = 0;
    Engine::EventToken backToken = 0;
    // The game in play whose wallet and purchases the holder follows (while enabled and handed
    // one); none before.
    void FollowSession();
    void UnfollowSession();
    GameSession* followed = nullptr;
    Engine::EventToken walletToken = 0;
    Engine::EventToken purchaseToken = 0;
    // A department was bought since the last review question: the next return to the HUD asks.
    bool departmentBoughtSinceReview = false;
    // The review question waits for a calm main view (no finger down, no other screen).
    Engine::Routine AskForReviewWhenCalm();
    Engine::RoutineHandle reviewWait = 0;
    Engine::EventToken campaignToken = 0;
};

}  // namespace Management::UI

template <class T>
T* Management::UI::UiHolder::GetUI(UiType type) const {
    return dynamic_cast<T*>(FindUI(type));
}
