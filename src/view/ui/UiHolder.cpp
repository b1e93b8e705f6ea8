/*
 * Owns the set of screens and the popups over them: it decides which screen is active, hands each
 * its game and reacts to the back key. Initilize collects the screens from the child objects;
 * after that ShowUi is the main way to switch, and it may refuse, so callers compare currActiveUI
 * afterwards. FollowSession ties the header, the review prompt and the timers to the game in play,
 * and OnEnable and OnDisable add and remove the global hooks. Most popups share one pattern: a
 * member pointer marks the popup as open, and both its callback and RemoveFromPopupList clear that
 * pointer.
 */
#include "view/ui/UiHolder.h"
#include "sim/ledger/OfflineEarnings.h"
#include "view/ui/PopupContainer.h"
#include "view/ui/UiCoreHolder.h"
#include "persistence/MasterLoader.h"
#include "view/ui/UI_Button.h"
#include "platform/UIButton.h"
#include "view/ui/UI_Prestige.h"
#include "view/ui/UI2XTimer.h"
#include "view/ui/UiBoosterTimer.h"

#include "sim/ledger/Wallet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "sim/session/GameSession.h"
#include "types/SessionFlags.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/Department.h"
#include "view/input/InputRouter.h"
#include "view/input/PlayerInputManager.h"
#include "platform/GameObject.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"
#include "view/ui/UI_Recepetion.h"
#include "sim/tutorial/FTUEManager.h"
#include "platform/InAppReview.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "view/presentation/GameAudioManager.h"
#include "view/presentation/LockedRoomSigns.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/PopupMissions.h"
#include "view/ui/PopupPromocode.h"
#include "view/ui/ReviewPrompt.h"
#include "sim/ledger/Purchase.h"
#include "sim/actions/TravelPurchase.h"
#include "view/ui/PopupSponsorCard.h"
#include "services/AdvertisementManager.h"
#include "data/BoostersTypeContainer.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiPlayerIncomeTab.h"
#include "view/ui/UiUtilities.h"
#include "view/ui/Ui_Department.h"
#include "view/ui/Ui_WelcomeBackScreen.h"
#include "view/ui/UI_FTUE.h"
#include "persistence/PlayerScoreModel.h"
#include "persistence/PromoCode.h"
#include "types/State.h"

namespace Management::UI {

UiHolder::UiHolder() : popupContainer(std::make_unique<PopupContainer>()) {}
// Defined here, where PopupContainer is a complete type, because the unique_ptr has to delete it.
UiHolder::~UiHolder() = default;

UiCoreHolder* UiHolder::FindUI(UiType type) const {
    // The first screen of the type wins, in the order of the child objects; null means the scene
    // has no such screen.
    for (UiCoreHolder* e : uiElements)
        if (e->GetUiType() == type) return e;
    return nullptr;
}

void UiHolder::LoadFields(const nlohmann::json& f) {
    // The container reads its own part of the scene data, and without that part it stays as
    // constructed.
    if (auto it = f.find("popupContainer"); it != f.end()) popupContainer->LoadFields(*it);
    popupPlaneDistance = Engine::SceneFields::Int(f, "popupPlaneDistance", popupPlaneDistance);
    uiCloseSliderValue = Engine::SceneFields::Float(f, "uiCloseSliderValue", uiCloseSliderValue);
    // Each text of the quit popup falls back to its default by itself, so a scene may replace just
    // one of them. A value that is not an object is ignored.
    if (auto it = f.find("quitPopup"); it != f.end() && it->is_object()) {
        quitTexts.title = Engine::SceneFields::String(*it, "title", quitTexts.title);
        quitTexts.body = Engine::SceneFields::String(*it, "body", quitTexts.body);
        quitTexts.keepPlaying = Engine::SceneFields::String(*it, "keepPlaying", quitTexts.keepPlaying);
        quitTexts.quit = Engine::SceneFields::String(*it, "quit", quitTexts.quit);
    }
}

void UiHolder::ResolveReferences() {
    for (Engine::GameObject* child : gameObject()->children()) {
        // Only direct children are searched, and the first one that carries the component is kept.
        if (!uiUtilities) uiUtilities = child->GetComponent<UiUtilities>();
        if (!refUiPlayerIncomeTab) refUiPlayerIncomeTab = child->GetComponent<UiPlayerIncomeTab>();
    }
}

// Hands the holder its game and rebuilds the list of screens. It can be called again: the list is
// cleared first, FollowSession ignores a game it already follows, and the sign loop is stopped
// before a new one starts.
void UiHolder::Initilize(Arch::Core::GameContext* _stateController) {
    stateController = _stateController;
    FollowSession();
    uiElements.clear();
    for (Engine::GameObject* child : gameObject()->children()) {
        auto* screen = child->GetComponent<UiCoreHolder>();
        if (!screen) {
            // A child without a screen is reported and left out, so it can never be shown or
            // hidden by ShowUi.
            Engine::Log::Error("Screen holder child '" + child->name() + "' carries no screen");
            continue;
        }
        // The screen needs this back pointer to reach the holder, so it is set before the screen
        // is listed.
        screen->SetReferenceOfParent(this);
        uiElements.push_back(screen);
    }
    // The tutorial draws on the overlay screen.
    if (auto* ftue = stateController ? stateController->FTUEManager() : nullptr)
        ftue->SetOverlay(GetUI<UI_FTUE>(UiType::FTUE));
    // Without this stop, a second call would leave two loops updating the signs.
    StopRoutine(lockedRoomSigns);
    lockedRoomSigns = StartRoutine(LockedRoomSignsLoop());
}

void UiHolder::OpenPanelOnceClosed(Engine::Transform* place, bool isParking) {
    // A newer request replaces the one still waiting. A null place therefore just cancels it.
    StopRoutine(pendingPanel);
    if (place) pendingPanel = StartRoutine(OpenPanelWhenHud(place, isParking));
}

// Waits for the HUD to come back before opening the panel, because ShowUi refuses a panel while
// another is open. It gives up silently after about two seconds: at half a second a frame it looks
// four times, after which waited reaches 2.0 and the loop ends.
Engine::Routine UiHolder::OpenPanelWhenHud(Engine::Transform* place, bool isParking) {
    for (float waited = 0; waited < 2.f; waited += Engine::Time::deltaTime()) {
        co_await Engine::Wait::NextFrame();
        if (currActiveUI == UiType::HUD) {
            if (PlayerInputManager* input = InputManager()) input->OpenPanelOf(place, isParking);
            co_return;
        }
    }
}

Engine::Routine UiHolder::LockedRoomSignsLoop() {
    // Runs until the routine is stopped, refreshing the signs twice a second instead of on every
    // frame.
    for (;;) {
        if (stateController) vfx::UpdateLockedRoomSigns(*stateController);
        co_await Engine::Wait::Seconds(0.5f);
    }
}

Engine::RoutineHandle UiHolder::InitilizeBoosterStandbyTimer(
    BoosterType type, std::function<void(BoosterType)> onEnded) {
    // The handle goes back to the caller, which has to stop the routine if the offer is answered
    // before the time is up.
    return StartRoutine(BoosterStandbyTimer(type, std::move(onEnded)));
}

// The callback is taken by value, since the routine lives on long after the call that started it
// has returned.
Engine::Routine UiHolder::BoosterStandbyTimer(BoosterType type,
                                              std::function<void(BoosterType)> onEnded) {
    // The lifetime is read once, when the wait starts; a later change of the tuning does not
    // affect an offer already waiting.
    co_await Engine::Wait::Seconds(Arch::Core::BoosterTuningOf(stateController).BoosterLifeTimeInSec());
    auto* hud = GetUI<UiHUD>(UiType::HUD);
    if (hud && hud->gameObject()->activeInHierarchy()) {
        if (onEnded) onEnded(type);
    } else {
        // A hidden HUD cannot tidy its row now. The type is noted here, and
        // CheckForTimeoutBoosters picks it up when the HUD is enabled again.
        timeoutBoosterList.push_back(type);
    }
}

void UiHolder::PresentSponsorCard(bool rewarded, std::function<void(bool)> onDone) {
    auto* card = popupContainer->GetPopupInstance<PopupSponsorCard>(PopupType::SPONSOR_CARD, nullptr);
    if (!card) {
        // The caller waits for an answer, so a card that cannot be shown is reported as not
        // finished.
        if (onDone) onDone(false);
        return;
    }
    // No button callback is given, because the outcome is delivered through onDone, which Play
    // receives.
    card->Initilize(this, nullptr, UICamera());
    card->Play(rewarded, std::move(onDone));
}

void UiHolder::OnEnable() {
    // These hooks are global and capture this holder, so OnDisable has to take them back before
    // the holder goes away.
    Services::AdvertisementManager::SetCardPresenter(
        [this](bool rewarded, std::function<void(bool)> onDone) {
            PresentSponsorCard(rewarded, std::move(onDone));
        });
    // Needed when the holder is enabled again after OnDisable dropped the session. On the first
    // enabling there may be no game yet, and then Initilize makes the same call.
    FollowSession();
    backToken = PlayerInputManager::OnDeviceBackButtonClicked.Subscribe(
        [this] { OnDeviceBackButtonClicked(); });
    Engine::InAppReview::SetPresenter(
        [this](std::function<void(bool)> answered) { return ShowReviewPrompt(std::move(answered)); });
}

// Subscribes to the current game, moving over from an earlier one if needed. It returns early with
// no session, with the one already followed, or while the holder is inactive, so repeated calls
// never double a subscription.
void UiHolder::FollowSession() {
    GameSession* s = stateController ? stateController->Session() : nullptr;
    if (!s || s == followed || !isActiveAndEnabled()) return;
    // The old subscriptions go before followed is overwritten, because the tokens belong to the
    // old session.
    UnfollowSession();
    followed = s;
    // The header follows the wallet: every payment, purchase and award.
    walletToken = s->Wallet().OnChanged.Subscribe([this] { ReloadPlayerScoreInHeaderUI(); });
    purchaseToken = s->Purchases().OnPurchased.Subscribe([this](Economy::PurchaseKind kind) {
        // Only noted here. The question waits until the player is back on the HUD, where ShowUi
        // calls AskForReviewAfterPurchases.
        if (kind == Economy::PurchaseKind::DEPARTMENT_UNLOCK) departmentBoughtSinceReview = true;
    });
    // The campaign doubles the income per minute while it runs.
    campaignToken = s->Events().On2XTimerUpdate.Subscribe([this](int64_t) {
        if (refUiPlayerIncomeTab) refUiPlayerIncomeTab->UpdateIncomePerMin();
    });
    // The timers on the screens were enabled before this holder was handed its game.
    std::vector<UI2XTimer*> campaignTimers;
    gameObject()->GetComponentsInChildren(campaignTimers);
    for (UI2XTimer* t : campaignTimers) t->FollowGame();
    std::vector<UiBoosterTimer*> boosterTimers;
    gameObject()->GetComponentsInChildren(boosterTimers);
    for (UiBoosterTimer* t : boosterTimers) t->FollowGame();
}

void UiHolder::UnfollowSession() {
    if (!followed) return;
    // Goes by followed and not by the context's session, which may already be a different one that
    // does not know these tokens.
    followed->Wallet().OnChanged.Unsubscribe(walletToken);
    followed->Purchases().OnPurchased.Unsubscribe(purchaseToken);
    followed->Events().On2XTimerUpdate.Unsubscribe(campaignToken);
    walletToken = purchaseToken = campaignToken = 0;
    followed = nullptr;
}

void UiHolder::OnDisable() {
    Services::AdvertisementManager::SetCardPresenter(nullptr);
    PlayerInputManager::OnDeviceBackButtonClicked.Unsubscribe(backToken);
    backToken = 0;
    Engine::InAppReview::SetPresenter(nullptr);
    // Clears followed as well, so that FollowSession subscribes afresh at the next enabling even
    // if the session is still the same.
    UnfollowSession();
}

void UiHolder::AskForReviewAfterPurchases() {
    // Several departments bought before the next return to the HUD lead to a single question.
    if (!departmentBoughtSinceReview) return;
    auto* ftue = stateController ? stateController->FTUEManager() : nullptr;
    if (ftue && ftue->IsFTUERunning()) return;  // kept for the first panel closed after it
    // Cleared when the wait begins, so a department bought during the wait can raise the question
    // again later. The check below keeps a second wait from running beside the first.
    departmentBoughtSinceReview = false;
    if (!IsRoutineRunning(reviewWait)) reviewWait = StartRoutine(AskForReviewWhenCalm());
}

// Looks at the situation once a frame and feeds it to the gate, which decides when the moment is
// calm enough. The gate is local, so each wait starts with a fresh one.
Engine::Routine UiHolder::AskForReviewWhenCalm() {
    ReviewPrompt::PromptGate gate;
    for (;;) {
        co_await Engine::Wait::NextFrame();
        auto* ftue = stateController ? stateController->FTUEManager() : nullptr;
        // Everything is read again after each frame, as the player may open a popup, leave the HUD
        // or touch the screen during the wait.
        ReviewPrompt::PromptGate::Now now;
        now.pointerHeld = InputRouter::Main().AnyPointerHeld();
        now.onMainView = currActiveUI == UiType::HUD;
        now.popupOpen = IsPopupActive();
        now.tutorialRunning = ftue && ftue->IsFTUERunning();
        if (gate.Step(now, Engine::Time::deltaTime())) break;
    }
    ReviewPrompt::AskAfterDepartmentPurchase(true);
}

void UiHolder::PlaySound(Audio::AudioType type, float delay) const {
    // Without an audio manager the sound is simply left out.
    if (gameAudio) gameAudio->PlaySound(type, delay);
}

void UiHolder::OnStateChange(Arch::Core::GameContext* sc) {
    // The other sub-states need no reaction here. The header is refreshed at the start of the
    // game, before an arrival popup comes up over it.
    if (sc->CurrSubState() != Arch::Core::SubStates::IngameInit) return;
    if (refUiPlayerIncomeTab) refUiPlayerIncomeTab->UpdateIncomePerMin();
    ReloadPlayerScoreInHeaderUI();
    AfterTraveledToNewDestination();
}

bool UiHolder::HasScreen(UiType type) const {
    return std::any_of(uiElements.begin(), uiElements.end(),
                       [type](UiCoreHolder* e) { return e->GetUiType() == type; });
}

// Makes one screen the active one and hides the others, apart from the exempt ones in the loop. A
// refused request leaves currActiveUI and the screens untouched, which is how callers can tell.
void UiHolder::ShowUi(UiType uiType, bool forceHidePlayerScoreTab, bool playMenuSound,
                      bool keepHUD, bool hideFTUEUI) {
    // The tutorial overlay lies on top of whatever is shown, so it is switched on without becoming
    // the active screen.
    if (uiType == UiType::FTUE) {
        if (auto* ftue = GetUI<UiCoreHolder>(UiType::FTUE)) ftue->ToggleUI(true);
        return;
    }
    // A panel may open from the HUD, from the welcome screen or when nothing is active, but not
    // over another panel. With Parking active, a request for Reception ends here and Parking
    // stays. The HUD and Hire_Admin get through from anywhere.
    if (uiType != UiType::HUD && uiType != UiType::Hire_Admin &&
        !(currActiveUI == UiType::NONE || currActiveUI == UiType::HUD ||
          currActiveUI == UiType::Welcome_Back_Screen))
        return;
    // Switching to a screen the scene does not have would hide everything and leave nothing
    // that the back key could close.
    if (uiType != UiType::HUD && uiType != UiType::NONE && !HasScreen(uiType)) {
        Engine::Log::Error("ShowUi: no screen of type " + Engine::EnumName(uiType));
        return;
    }
    // Set before the loop and the sound, because GetSoundDelayTime reads it.
    currActiveUI = uiType;
    for (UiCoreHolder* e : uiElements) {
        UiType t = e->GetUiType();
        // The exempt screens keep the state they have; skipping one does not switch it on. Opening
        // Parking from the HUD with both hide flags and keepHUD false turns Parking on and the HUD
        // off, and leaves tutorial, utilities and score header as they were.
        if (t == UiType::FTUE && !hideFTUEUI) continue;
        if (t == UiType::Utilities) continue;
        if (t == UiType::HUD && keepHUD) continue;
        if (t == UiType::Player_Score_Header && !forceHidePlayerScoreTab) continue;
        e->ToggleUI(t == uiType);
    }
    if (playMenuSound) PlaySound(Audio::AudioType::MENU_OPEN, GetSoundDelayTime());
    // Comes after the switch, so the review wait starts with the HUD already active.
    if (uiType == UiType::HUD) AskForReviewAfterPurchases();
}

PlayerInputManager* UiHolder::InputManager() const {
    // Looked up at first use and then kept. While none is found the pointer stays null and the
    // next call searches again.
    if (!inputManager) inputManager = Engine::World::Get().FindObjectOfType<PlayerInputManager>(true);
    return inputManager;
}

float UiHolder::GetSoundDelayTime() const {
    // Depends on the active screen, so ShowUi has to set that first. The three hospital panels
    // delay the sound by 0.3 seconds and other screens not at all.
    bool panel = currActiveUI == UiType::Hospital_Department || currActiveUI == UiType::Parking ||
                 currActiveUI == UiType::Reception;
    return panel ? 0.3f : 0.f;
}

UiCoreHolder* UiHolder::GetActiveCoreUI() const {
    for (UiCoreHolder* e : uiElements)
        if (e->GetUiType() == currActiveUI) return e;
    // Null when nothing is active, as after CloseAllOpenHUDInFTUE, since no listed screen then
    // matches.
    return nullptr;
}

void UiHolder::ShowPlayerScoreTab() {
    if (auto* tab = GetUI<UiCoreHolder>(UiType::Player_Score_Header)) tab->ToggleUI(true);
}

void UiHolder::ShowUiWithDepartmentInfo(UiType uiType, Hospital::Department* department) {
    if (!CanOpenUI()) return;
    ShowUi(uiType, false, true, false, false);
    // ShowUi may have refused because another panel is open, and then that panel must not receive
    // this data. If the same kind of panel was already open the test passes, and the panel loads
    // the new department.
    if (currActiveUI != uiType) return;
    if (auto* panel = GetUI<Ui_Department>(uiType)) panel->LoadDepartmentData(department);
    // The tutorial moves on only if it is waiting for just this click: the ENT department while
    // the step is DEPARTMENT_IMPROVE_CLICK. Opening any other department leaves the step as it is.
    auto* ftue = stateController ? stateController->FTUEManager() : nullptr;
    if (department && department->uiType == UiType::Hospital_Department &&
        department->departmentType == Hospital::DepartmentType::ENT && ftue &&
        ftue->IsFTUERunning() &&
        ftue->CurrentFTUEType() == FTUE::FTUEType::DEPARTMENT_IMPROVE_CLICK)
        ftue->ShowFTUE(FTUE::FTUEType::DEPARTMENT_UI_CLICK_UPGRADE);
}

void UiHolder::ShowUiWithDepartmentInfo(UiType uiType, Hospital::PaymentDepartment* paymentDepartment) {
    if (!CanOpenUI()) return;
    ShowUi(uiType, false, true, false, false);
    // The same test as for departments: the panel is filled only if it is really the active one.
    if (currActiveUI != uiType) return;
    if (auto* panel = GetUI<UI_Recepetion>(uiType)) panel->UpdateData(paymentDepartment);
    auto* ftue = stateController ? stateController->FTUEManager() : nullptr;
    // Opening the reception answers the CONSULTATION_CLICK step; in any other step the tutorial
    // stays where it is.
    if (uiType == UiType::Reception && ftue && ftue->IsFTUERunning() &&
        ftue->CurrentFTUEType() == FTUE::FTUEType::CONSULTATION_CLICK)
        ftue->ShowFTUE(FTUE::FTUEType::RECEPTION_STAFF_HIRE_CLICK);
}

// Opens the parking panel. Unlike the department panels it is handed no data here, so after the
// switch only the tutorial step PARKING_LOT_CLICK is left to move on.
void UiHolder::ShowParkingInfo(UiType uiType) {
    ShowUi(uiType, false, true, false, false);
    if (currActiveUI != uiType) return;
    auto* ftue = stateController ? stateController->FTUEManager() : nullptr;
    if (uiType == UiType::Parking && ftue && ftue->IsFTUERunning() &&
        ftue->CurrentFTUEType() == FTUE::FTUEType::PARKING_LOT_CLICK)
        ftue->ShowFTUE(FTUE::FTUEType::PARKING_UPGRADE_CLICK);
}

void UiHolder::CloseAllOpenHUDInFTUE() {
    for (UiCoreHolder* e : uiElements) {
        UiType t = e->GetUiType();
        if (t == UiType::Player_Score_Header || t == UiType::Utilities || t == UiType::FTUE)
            continue;
        e->ToggleUI(false);
    }
    // The HUD has been hidden too, so no screen is active. ShowUi accepts any screen from this
    // state.
    currActiveUI = UiType::NONE;
}

namespace {
// Tells the screens a player opens and closes from the layers that stay around them.
bool IsPanel(UiType t) {
    return t != UiType::HUD && t != UiType::FTUE && t != UiType::Player_Score_Header &&
           t != UiType::Utilities;
}
}  // namespace

void UiHolder::CloseAllUIOtherThanHUD() {
    // Each open panel is closed through its own back handler and not just hidden, so it can do
    // what it does when the player leaves it.
    for (UiCoreHolder* e : uiElements)
        if (IsPanel(e->GetUiType()) && e->gameObject()->activeSelf()) e->CbOnBackBtnClicked();
}

bool UiHolder::IsUIOpenedDuringFTUE() const {
    // Looks at the objects themselves and not at currActiveUI, so a panel that was switched on in
    // some other way counts too. Whether the tutorial is running is left to the caller.
    return std::any_of(uiElements.begin(), uiElements.end(), [](UiCoreHolder* e) {
        return IsPanel(e->GetUiType()) && e->gameObject()->activeSelf();
    });
}

// Handles the back key from the top down: the quit popup, then the topmost popup, then the active
// screen. One press closes one layer.
void UiHolder::OnDeviceBackButtonClicked() {
    const int64_t frame = Engine::Time::frameCount();
    // A held key reports on successive frames, and only the first report is a new press. Reports
    // at frames 100, 101 and 102 make one press; the next at 110 is new, as 110 is greater than
    // 103. lastBackFrame moves with each report, so holding longer does not start another.
    const bool newPress = frame > lastBackFrame + 1;
    lastBackFrame = frame;
    if (quitPopup) {
        // A second press of the back key answers "keep playing".
        if (newPress) {
            quitPopup->Close();
            quitPopup = nullptr;
        }
        return;
    }
    // A popup on top with a close button of its own closes as that button would.
    if (newPress && !activePopupList.empty()) {
        // The popup added last is on top. Its button is clicked rather than the popup closed
        // directly, so the popup's callback runs as for a touch. If the button is absent, hidden
        // or not interactable, the key goes on to the checks below.
        UI_Button* close = activePopupList.back()->BackButton();
        if (close && close->Button() && close->Button()->Interactable() &&
            close->gameObject()->activeInHierarchy()) {
            close->Button()->Click();
            return;
        }
    }
    if (currActiveUI == UiType::HUD) {
        // Needs a new press, so that holding the key that just closed a panel does not run on into
        // the quit question.
        if (offerQuitOnBack && newPress && !IsPopupActive()) ShowQuitPopup();
        return;
    }
    if (UiCoreHolder* screen = GetActiveCoreUI()) screen->CbOnBackBtnClicked();
}

void UiHolder::ShowQuitPopup() {
    if (quitPopup) return;
    auto* popup = popupContainer->GetPopupInstance<PopupGeneric>(PopupType::GENERIC_POPUP, nullptr);
    if (!popup) return;
    // Kept before the popup is set up, as this pointer both blocks a second quit popup and tells
    // the back key that one is open.
    quitPopup = popup;
    popup->Initilize(
        this,
        [this](int btnIndex, const std::any*) {
            // The pointer is tested because closing may already have cleared it through
            // RemoveFromPopupList.
            if (quitPopup) quitPopup->Close();
            quitPopup = nullptr;
            // The index follows the order of the texts below: 0 is "keep playing" and 1 is "quit".
            if (btnIndex == 1) Engine::Application::Quit();
        },
        UICamera());
    popup->UpdateContent(quitTexts.title, quitTexts.body, quitTexts.keepPlaying, quitTexts.quit);
}

void UiHolder::AddIntoPopupList(PopUpCore* popup) {
    // The order of adding is the stacking order that the back key relies on.
    activePopupList.push_back(popup);
}

// Forgets a popup that is going away. A new member pointer to a popup needs a line here too, or it
// would go on pointing at a closed popup and block the next one.
void UiHolder::RemoveFromPopupList(PopUpCore* popup) {
    // A popup closed by someone else (all popups closed at once) is no longer ours to close.
    if (popup == quitPopup) quitPopup = nullptr;
    if (popup == popupInternetConnection) popupInternetConnection = nullptr;
    if (popup == popupWebAddress) popupWebAddress = nullptr;
    if (popup == static_cast<PopUpCore*>(popupMissions)) popupMissions = nullptr;
    if (popup == static_cast<PopUpCore*>(popupTravel)) popupTravel = nullptr;
    if (popup == popupSaveFailed) popupSaveFailed = nullptr;
    if (popup == static_cast<PopUpCore*>(popupPromocode)) popupPromocode = nullptr;
    if (popup == popupReview) popupReview = nullptr;
    // Removing a popup that is not in the list changes nothing.
    activePopupList.erase(std::remove(activePopupList.begin(), activePopupList.end(), popup),
                          activePopupList.end());
}

void UiHolder::CloseAllPopups() {
    // Works on a copy, because closing a popup takes it out of activePopupList while the loop is
    // running.
    for (PopUpCore* p : std::vector<PopUpCore*>(activePopupList)) p->Close();
}

void UiHolder::ShowInternetConnectionErrorPopup() {
    // Repeated failures while the message is still open do not stack further popups.
    if (popupInternetConnection) return;
    auto* popup = popupContainer->GetPopupInstance<PopupGeneric>(PopupType::GENERIC_POPUP, nullptr);
    if (!popup) return;
    popupInternetConnection = popup;
    popup->Initilize(
        this,
        [this](int, const std::any*) {
            if (popupInternetConnection) popupInternetConnection->Close();
            popupInternetConnection = nullptr;
        },
        UICamera());
    popup->UpdateContent("!!ERROR!!",
                         "Either your device is not connected with internet or ads not loaded yet",
                         "Ok", "");
}

void UiHolder::ShowSaveFailedPopup(const std::string& reason) {
    // The game keeps trying to save, so failures can come in a row. The open popup stays as it is,
    // with the reason of the first.
    if (popupSaveFailed) return;
    auto* popup = popupContainer->GetPopupInstance<PopupGeneric>(PopupType::GENERIC_POPUP, nullptr);
    if (!popup) return;
    popupSaveFailed = popup;
    popup->Initilize(
        this,
        [this](int, const std::any*) {
            if (popupSaveFailed) popupSaveFailed->Close();
            popupSaveFailed = nullptr;
        },
        UICamera());
    popup->UpdateContent("NOT SAVED",
                         "Your progress could not be saved (" + reason +
                             "). The game keeps trying; free some disk space or check the "
                             "data folder.",
                         "Ok", "");
}

void UiHolder::ShowPromocodePopup() {
    if (popupPromocode) return;
    auto* popup =
        popupContainer->GetPopupInstance<PopupPromocode>(PopupType::PROMO_CODE, nullptr);
    if (!popup) return;
    popupPromocode = popup;
    popup->Initilize(
        this,
        [this](int, const std::any*) {
            // Any button closes this popup, so the index is not looked at.
            if (popupPromocode) popupPromocode->Close();
            popupPromocode = nullptr;
        },
        UICamera());
    popup->PlayOpenAnimation(nullptr, nullptr);
}

void UiHolder::ShowMissionsPopup() {
    if (popupMissions) return;
    auto* popup = popupContainer->GetPopupInstance<PopupMissions>(PopupType::MISSIONS, nullptr);
    if (!popup) return;
    popupMissions = popup;
    popup->Initilize(
        this,
        [this](int, const std::any*) {
            if (popupMissions) popupMissions->Close();
            popupMissions = nullptr;
        },
        UICamera());
    // The missions are filled in before the animation starts, so the popup does not open with
    // stale contents.
    popup->UpdateMissionData();
    popup->PlayOpenAnimation(nullptr, nullptr);
}

Engine::Routine UiHolder::TravelToCityAfterPromoCode(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    // The session is fetched after the wait and not before, as it may have changed or gone in the
    // meantime.
    if (GameSession* session = stateController ? stateController->Session() : nullptr)
        Economy::TravelToCityForPromoCode(*session).Run();
    // The player may have closed the popup during the wait. If it is still open, it is closed by
    // way of its button 0.
    if (popupPromocode) popupPromocode->CbOnBtnClicked(0);
}

bool UiHolder::ShowReviewPrompt(std::function<void(bool)> answered) {
    // False tells the caller that nothing was shown and that answered will not be called for this
    // request. True means the popup is up and waiting.
    if (popupReview) return false;
    auto* popup = popupContainer->GetPopupInstance<PopupGeneric>(PopupType::GENERIC_POPUP, nullptr);
    if (!popup) return false;
    popupReview = popup;
    popup->Initilize(
        this,
        [this, answered = std::move(answered)](int btn, const std::any*) {
            // The answer itself is kept for the studio: 1 enjoying, 0 not.
            Engine::PlayerPrefs::SetInt("REVIEW_ANSWER", btn == 0 ? 1 : 0);
            Engine::Log::Info(btn == 0 ? "Review prompt answered: enjoying the game"
                                       : "Review prompt answered: not enjoying the game");
            if (popupReview) popupReview->Close();
            popupReview = nullptr;
            // Both buttons report true: the argument says that the player answered, not what he
            // thinks of the game. The opinion is in REVIEW_ANSWER.
            if (answered) answered(true);
            // A player who enjoys the game is offered the page to say so.
            if (btn == 0) OpenWebPage(Engine::Settings::ReviewUrl());
        },
        UICamera());
    popup->UpdateContent("Enjoying the game?",
                         "Is your hospital fun to run? Your answer helps us make it better.",
                         "Love it!", "Not really");
    return true;
}

void UiHolder::OpenWebPage(const std::string& url) {
    // The popup is the way out when no browser could be opened, and it is offered only for text
    // that really is a web address.
    if (!Engine::Application::OpenURL(url) && Engine::Application::IsWebAddress(url))
        ShowWebAddressPopup(url);
}

void UiHolder::ShowWebAddressPopup(const std::string& url) {
    // Kept in a member because the callback copies it when the button is pressed. A second address
    // that arrives while the popup is open replaces both the text and what COPY puts on the
    // clipboard.
    webAddress = url;
    if (!popupWebAddress) {
        auto* popup =
            popupContainer->GetPopupInstance<PopupGeneric>(PopupType::GENERIC_POPUP, nullptr);
        if (!popup) return;
        popupWebAddress = popup;
        popup->Initilize(
            this,
            [this](int btn, const std::any*) {
                if (btn == 0) Engine::Application::CopyToClipboard(webAddress);
                if (popupWebAddress) popupWebAddress->Close();
                popupWebAddress = nullptr;
            },
            UICamera());
    }
    // Outside the block above, so an open popup is reused and shows the new address.
    popupWebAddress->UpdateContent("OPEN IN YOUR BROWSER",
                                   "No browser could be opened from here. Copy this address "
                                   "and open it yourself:\n\n" + url,
                                   "COPY", "CLOSE");
}

void UiHolder::ReloadPlayerScoreInHeaderUI() {
    // Runs on every wallet change and at game start, and has nothing to show until header, context
    // and session are all there.
    if (!refUiPlayerIncomeTab || !stateController || !stateController->Session()) return;
    refUiPlayerIncomeTab->UpdatePlayerScore(
        stateController->Session()->MasterLoader().PlayerScoreModel());
}

void UiHolder::UpdateNotificationCount(int count) {
    // Stored even when there is no HUD to show it, so the count is not lost.
    notificationCount = count;
    if (auto* hud = GetUI<UiHUD>(UiType::HUD)) hud->UpdateNotificationCount(count);
}

void UiHolder::ShowWelcomeScreen() {
    GameSession* session = stateController ? stateController->Session() : nullptr;
    if (!session) return;
    welcomeScreenRequested = true;
    // Popups left open would lie over the welcome screen.
    CloseAllPopups();
    const double totalMinutes = session->PlayerGameReponTime();
    ShowUi(UiType::Welcome_Back_Screen, false, true, false, false);
    auto* screen = GetUI<Ui_WelcomeBackScreen>(UiType::Welcome_Back_Screen);
    // Covers two cases: the scene has no such screen, or ShowUi refused because another panel was
    // active. In the second case too the earnings are paid at once instead of being shown.
    if (!screen || currActiveUI != UiType::Welcome_Back_Screen) {
        // Without the screen the earnings are still the player's: paid at once.
        Engine::Log::Error("Welcome back screen is missing: offline earnings paid directly");
        // The offer has to be made before it can be collected, just as when the player collects it
        // on the screen.
        session->OfflineEarnings().Offer(totalMinutes, session->IncomePerMin(), 480);
        session->CollectOfflineEarnings();
        return;
    }
    screen->Initilize(totalMinutes);
    Engine::Log::Info("Welcome back screen shown");
}

void UiHolder::AfterTraveledToNewDestination() {
    if (!stateController || !stateController->Flags().TraveledToNewDestination) return;
    // Cleared before anything below can fail, so one arrival leads to one attempt at the popup and
    // a later start does not repeat it.
    stateController->Flags().TraveledToNewDestination = false;
    GameSession* session = stateController ? stateController->Session() : nullptr;
    const auto* destination = session ? session->PrestigeData() : nullptr;
    if (!destination) {
        // Without a destination there is no name to show, so the popup is left out and the game
        // goes on.
        Engine::Log::Error("Arrival popup: the destination of this start is not known");
        return;
    }
    auto* popup = popupContainer->GetPopupInstance<UIPopupTravelToDestination>(
        PopupType::TRAVEL_TO_NEW_DESTINATION, nullptr);
    if (!popup) {
        Engine::Log::Error("Arrival popup: no template for TRAVEL_TO_NEW_DESTINATION");
        return;
    }
    // Kept so that the callback and RemoveFromPopupList can find and clear it, as with the other
    // popups.
    popupTravel = popup;
    popup->Initilize(
        this,
        [this](int, const std::any*) {
            if (popupTravel) popupTravel->Close();
            popupTravel = nullptr;
        },
        UICamera());
    popup->UpdateContent(*destination);
    Engine::Log::Info("Arrived in " + destination->Name());
}

}  // namespace Management::UI
