/*
 * Collects the screens below the holder, switches between them and keeps the list of open popups.
 * Initilize fills the screen list on which ShowUi and the lookups work, so before it runs they
 * find nothing. On entering IngameInit the holder pushes income and score into the header, whose
 * tab ResolveReferences has found among the children.
 */
#include "ui/UiHolder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/StateController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/PopupGeneric.h"
#include "ui/UiPlayerIncomeTab.h"
#include "ui/UiUtilities.h"

namespace Management::UI {

void UiHolder::LoadFields(const nlohmann::json& f) {
    if (auto it = f.find("popupContainer"); it != f.end()) popupContainer.LoadFields(*it);
    // The present value is passed as the fallback, so data without this field keeps the distance
    // of 10.
    popupPlaneDistance = Engine::SceneFields::Int(f, "popupPlaneDistance", popupPlaneDistance);
}

void UiHolder::ResolveReferences() {
    for (Engine::GameObject* child : gameObject()->children()) {
        // The null check makes the first child with the component win; later ones are ignored.
        if (!uiUtilities) uiUtilities = child->GetComponent<UiUtilities>();
        if (!refUiPlayerIncomeTab) refUiPlayerIncomeTab = child->GetComponent<UiPlayerIncomeTab>();
    }
}

void UiHolder::Initilize(Arch::Core::StateController* _stateController) {
    stateController = _stateController;
    // Cleared first, so that a second call rebuilds the list instead of entering each screen
    // twice.
    uiElements.clear();
    for (Engine::GameObject* child : gameObject()->children()) {
        auto* screen = child->GetComponent<UiCoreHolder>();
        if (!screen) {
            Engine::Log::Error("Screen holder child '" + child->name() + "' carries no screen");
            // A child without a screen is reported and left out; the others are still collected.
            continue;
        }
        screen->SetReferenceOfParent(this);
        uiElements.push_back(screen);
    }
}

void UiHolder::OnStateChange(Arch::Core::StateController* sc) {
    if (sc->CurrSubState() != Arch::Core::SubStates::IngameInit) return;
    if (refUiPlayerIncomeTab && sc->GameManager())
        refUiPlayerIncomeTab->UpdateIncomePerMin(sc->GameManager()->IncomePerMin());
    ReloadPlayerScoreInHeaderUI();
    AfterTraveledToNewDestination();
}

void UiHolder::ShowUi(UiType uiType, bool forceHidePlayerScoreTab, bool /*playMenuSound*/,
                      bool keepHUD, bool hideFTUEUI) {
    // The tutorial screen is laid over whatever is open: it is switched on without changing
    // currActiveUI or hiding anything.
    if (uiType == UiType::FTUE) {
        if (auto* ftue = GetUI<UiCoreHolder>(UiType::FTUE)) ftue->ToggleUI(true);
        return;
    }
    // One screen cannot replace another directly. With Parking open, a request for Setting is
    // dropped without a message, while HUD and Hire_Admin get through; after HUD, Setting can
    // open.
    if (uiType != UiType::HUD && uiType != UiType::Hire_Admin &&
        !(currActiveUI == UiType::NONE || currActiveUI == UiType::HUD ||
          currActiveUI == UiType::Welcome_Back_Screen))
        return;
    currActiveUI = uiType;
    for (UiCoreHolder* e : uiElements) {
        UiType t = e->GetUiType();
        // Screens that are skipped keep their present state. CloseAllAndOpenHUD(false) thus shows
        // the HUD and hides the ordinary screens, but leaves the tutorial, the utilities and the
        // score header as they were.
        if (t == UiType::FTUE && !hideFTUEUI) continue;
        if (t == UiType::Utilities) continue;
        // Applies even when the HUD is the requested screen, so keepHUD then does not switch it
        // on.
        if (t == UiType::HUD && keepHUD) continue;
        if (t == UiType::Player_Score_Header && !forceHidePlayerScoreTab) continue;
        e->ToggleUI(t == uiType);
    }
}

UiCoreHolder* UiHolder::GetActiveCoreUI() const {
    for (UiCoreHolder* e : uiElements)
        if (e->GetUiType() == currActiveUI) return e;
    // Reached when no collected screen has the active type, so callers must expect null.
    return nullptr;
}

void UiHolder::AddIntoPopupList(PopUpCore* popup) { activePopupList.push_back(popup); }

void UiHolder::RemoveFromPopupList(PopUpCore* popup) {
    activePopupList.erase(std::remove(activePopupList.begin(), activePopupList.end(), popup),
                          activePopupList.end());
}

void UiHolder::CloseAllPopups() {
    // Walks a copy, because a Close that leads to RemoveFromPopupList would erase from the list
    // during the loop.
    for (PopUpCore* p : std::vector<PopUpCore*>(activePopupList)) p->Close();
}

void UiHolder::ShowInternetConnectionErrorPopup() {
    // Repeated connection errors do not stack up: while the pointer is set, a further call does
    // nothing.
    if (popupInternetConnection) return;
    auto* popup = popupContainer.GetPopupInstance<PopupGeneric>(PopupType::GENERIC_POPUP, nullptr);
    if (!popup) return;
    popupInternetConnection = popup;
    popup->Initilize(this,
                     [this](int, const std::any*) {
                         if (popupInternetConnection) popupInternetConnection->Close();
                         // Forgetting the popup lets the next connection error open a new one.
                         popupInternetConnection = nullptr;
                     },
                     UICamera());
    popup->UpdateContent("!!ERROR!!",
                         "Either your device is not connected with internet or ads not loaded yet",
                         "Ok", "");
}

void UiHolder::ReloadPlayerScoreInHeaderUI() {
    // Does nothing until the tab, the state controller and its game manager are all there, so
    // early calls do no harm.
    if (!refUiPlayerIncomeTab || !stateController || !stateController->GameManager()) return;
    auto& score = stateController->GameManager()->MasterLoader().PlayerScoreModel();
    refUiPlayerIncomeTab->UpdateScore(score.TotalIncome(), score.DiamondCount());
}

void UiHolder::ShowWelcomeScreen() {
    // The welcome-back screen itself comes with the offline-earnings screen; the request is
    // recorded so the flow and its tests can see it.
    welcomeScreenRequested = true;
    Engine::Log::Info("Welcome back screen requested");
}

void UiHolder::AfterTraveledToNewDestination() {
    // The flag works once: the first IngameInit after a journey clears it, and later ones return
    // here.
    if (!GameManager::TraveledToNewDestination) return;
    GameManager::TraveledToNewDestination = false;
}

}  // namespace Management::UI
