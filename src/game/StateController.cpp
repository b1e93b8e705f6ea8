/*
 * Ties a scene's managers together and drives the game through its states, from login to the end
 * of play. LoadFields keeps the scene's paths, ResolveReferences turns them into pointers and
 * binds the simulation's ports, and OnEnable registers those managers, so it needs the pointers in
 * place. Start initialises the managers and chooses between login and loading. From then on
 * ChangeSubState records the new state and DispatchEvent passes it to the registered managers,
 * with several pregame steps leading straight into the next. Login goes through a connection check
 * and a Play Games sign-in, whose failures open popups that try again or go offline.
 */
#include "game/StateController.h"
#include "view/ui/PopupContainer.h"
#include "data/DesignerData.h"

#include <nlohmann/json.hpp>

#include "game/GameManager.h"
#include "game/HostedRun.h"
#include "sim/ports/RunTallies.h"
#include "types/SessionFlags.h"
#include "platform/World.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InspectionAreaManger.h"
#include "view/input/PlayerInputManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "platform/SceneRefs.h"
#include "platform/Settings.h"
#include "view/presentation/FloatingVFXHandler.h"
#include "view/presentation/GameAudioManager.h"
#include "view/presentation/HUDPaymentHoverVFXHandler.h"
#include "view/presentation/ScreenEffects.h"
#include "view/presentation/VFXContainer.h"
#include "sim/progression/MissionsManager.h"
#include "services/GooglePlayServices.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiUtilities.h"
#include "sim/vehicles/CarSpawner.h"
#include "sim/vehicles/ParkingManager.h"

namespace Arch::Core {

using Management::GameManager;
using Management::Services::GooglePlayServices;

namespace {

// A field without a path is reported through NotSet and leaves the pointer as it was, so later
// code tests managers for null before using them.
template <class T>
void Resolve(const std::map<std::string, std::string>& paths, const char* field,
             const Engine::SceneRefs& refs, T*& out) {
    auto it = paths.find(field);
    if (it == paths.end() || it->second.empty()) {
        refs.NotSet(field);
        return;
    }
    out = refs.Get<T>(field, it->second);
}

}  // namespace

// Flags and tallies for a scene that no host supplies them to. The controller owns them and
// BindSimulation may point away from them.
struct StateController::Unhosted {
    Management::SessionFlags flags;
    Management::RunTallies tallies;
};

StateController::StateController() : unhosted(std::make_unique<Unhosted>()) {
    // Set in the constructor so both pointers are valid before, and also without, any binding.
    flags = &unhosted->flags;
    tallies = &unhosted->tallies;
}

// Defined here because destroying the unique_ptr needs the complete Unhosted type.
StateController::~StateController() = default;

void StateController::LoadFields(const nlohmann::json& fields) {
    // Only the paths are kept here; the objects are looked up in ResolveReferences. A value that
    // is not a string is skipped, and for a required manager Resolve then reports it as not set.
    for (const char* key :
         {"playerInputManager", "gameManager", "carSpawner", "parkingManager", "hospitalManager",
          "uiHolder", "inspectionAreaMgr", "gameAudioManager", "ftueManager", "missionManager",
          "vfxContainer", "hudPaymentHoverVFXHandler", "floatingVFX"}) {
        if (auto it = fields.find(key); it != fields.end() && it->is_string())
            referencePaths[key] = it->get<std::string>();
    }
}

void StateController::ResolveReferences() {
    const Engine::SceneRefs self(*this);
    Resolve(referencePaths, "playerInputManager", self, playerInputManager);
    Resolve(referencePaths, "gameManager", self, gameManager);
    Resolve(referencePaths, "carSpawner", self, carSpawner);
    Resolve(referencePaths, "parkingManager", self, parkingManager);
    Resolve(referencePaths, "hospitalManager", self, hospitalManager);
    Resolve(referencePaths, "uiHolder", self, uiHolder);
    Resolve(referencePaths, "inspectionAreaMgr", self, inspectionAreaMgr);
    Resolve(referencePaths, "gameAudioManager", self, gameAudioManager);
    Resolve(referencePaths, "ftueManager", self, ftueManager);
    Resolve(referencePaths, "missionManager", self, missionManager);
    // The money effects are optional: resolved only when the scene names them.
    for (const char* key : {"vfxContainer", "hudPaymentHoverVFXHandler", "floatingVFX"}) {
        // Skipping an absent key avoids the report that Resolve makes for a required one. The
        // comparisons below pick the matching member, since each has its own type.
        if (!referencePaths.count(key)) continue;
        if (std::string(key) == "vfxContainer") Resolve(referencePaths, key, self, vfxContainer);
        if (std::string(key) == "hudPaymentHoverVFXHandler")
            Resolve(referencePaths, key, self, hudPaymentHoverVFXHandler);
        if (std::string(key) == "floatingVFX") Resolve(referencePaths, key, self, floatingVFX);
    }
    // Last, because binding reads the pointers resolved above.
    BindSimulation();
}

void StateController::BindSimulation() {
    // The run's flags and tallies: the host's when it put them in the world, else the scene's own.
    if (auto* run = Engine::World::Get().FindObjectOfType<Management::HostedRun>(true);
        run && run->flags && run->tallies) {
        // Both are switched together or not at all, so flags and tallies never come from different
        // owners. The host keeps ownership and must outlive their use here.
        flags = run->flags;
        tallies = run->tallies;
    }
    // The game in play and the ports the world is handed of it (none in a scene without one).
    if (gameManager) {
        // One session stands behind all these ports, so a change made through one is seen through
        // the others. They point into the session and do not own it.
        Management::GameSession& game = gameManager->Session();
        session = &game;
        savedGame = &game;
        income = &game;
        megaUpgrades = &game;
        boosters = &game;
        rates = &game;
        rewards = &game.Rewards();
        people = &game.People();
        fleet = &game.Fleet();
        events = &game.Events();
    }
    tutorial = ftueManager;
    missions = missionManager;
    // Binding again replaces this object and destroys the old one, so the effects pointer is taken
    // anew right after. The handlers passed in may be null, as the scene need not name them.
    screenEffects = std::make_unique<Management::vfx::ScreenEffects>(
        vfxContainer, hudPaymentHoverVFXHandler, gameAudioManager);
    effects = screenEffects.get();
    if (playerInputManager) {
        playerInputManager->SetStateController(this);
        playerInputManager->SetUiHolder(uiHolder);
    }
    if (uiHolder) {
        uiHolder->SetFloatingVFx(floatingVFX);
        uiHolder->SetGameAudio(gameAudioManager);
        uiHolder->SetInputManager(playerInputManager);
    }
}

Management::GameNotifications::GameNotificationHandler* StateController::Notifications() const {
    // Null in a scene without a game manager, so callers must check.
    return session ? session->GetGameNotificationHandler() : nullptr;
}

void StateController::Awake() {
    const std::string assets = Engine::Paths::AssetsDir();
    // Loaded in Awake rather than in Start, where the managers are initialised with this
    // controller.
    designerData = std::make_shared<Management::Scriptable::DesignerData>(
        Management::Scriptable::DesignerData::Load(assets));
}

void StateController::RequestSave(bool isIntentionalSave) {
    if (gameManager) gameManager->SaveGameData(isIntentionalSave);
}

void StateController::OnEnable() {
    // Registration order is the order of every fan-out.
    iManagerBase* order[] = {gameManager,      parkingManager,    carSpawner,
                             hospitalManager,  uiHolder,          inspectionAreaMgr,
                             gameAudioManager, ftueManager,       missionManager};
    // A manager the scene does not have is left out, so DispatchEvent can call each entry without
    // a null check. The game manager comes first and hears a state before the UI does.
    for (iManagerBase* m : order)
        if (m) CbOnStateChange.push_back(m);
    focusToken = Engine::Application::OnFocusChanged.Subscribe([this](bool focus) {
        if (gameManager) gameManager->OnGameFocused(focus);
    });
}

void StateController::OnDisable() {
    // Emptied so that enabling again does not register the managers twice.
    CbOnStateChange.clear();
    // The handler captures this controller; left subscribed, it would still run on focus changes
    // after the controller is disabled or gone.
    Engine::Application::OnFocusChanged.Unsubscribe(focusToken);
    focusToken = 0;
}

void StateController::Start() {
    Engine::Application::SetTargetFrameRate(300);
    Engine::Application::SetSleepTimeout(Engine::Application::NeverSleep);
    iManagerBase* init[] = {gameManager,     parkingManager, carSpawner,       hospitalManager,
                            uiHolder,        inspectionAreaMgr, gameAudioManager, ftueManager};
    // The mission manager is not in this list; it gets just its back reference below, though it
    // does receive state changes.
    for (iManagerBase* m : init)
        if (m) m->Initilize(this);
    if (missionManager) missionManager->refStateController = this;
    if (uiHolder && uiHolder->GetUiUtilities()) uiHolder->GetUiUtilities()->ShowSplashScreen();
    GooglePlayServices* gps = GooglePlayServices::Instance();
    // A player who is already signed in skips the connection check. A missing service counts as
    // not signed in and goes through login.
    if (gps && gps->IsUserAuthenticated()) {
        Flags().PLAY_OFFLINE = false;
        ChangeSubState(SubStates::PregameLoad);
    } else {
        ChangeSubState(SubStates::User_Login);
    }
}

void StateController::DispatchEvent() {
    if (CbOnStateChange.empty()) return;
    ++dispatchCount;
    // Iterates over a copy because a handler may disable this controller, which clears the list. A
    // handler may also change the state: that nested dispatch then runs to its end first, and the
    // managers still waiting in the outer one are called when currSubState is already the newer.
    auto snapshot = CbOnStateChange;
    for (iManagerBase* m : snapshot) m->OnStateChange(this);
}

void StateController::ChangeSubState(SubStates s) {
    Engine::Log::Info("WARDLY: Log states: " + Engine::EnumName(s));
    // Stored before any dispatch, so handlers that ask the controller see the new sub-state.
    currSubState = s;
    // Some cases call this method again, so one call can pass several states. PregameInit runs on
    // through PregameLevelSet, PregameUiUpdate and PregameFinished to the in-game or tutorial
    // start: five dispatches before the first call returns.
    switch (s) {
        // Tells the managers nothing and leaves currentState alone; the answer to the login moves
        // the game on.
        case SubStates::User_Login:
            CheckForUserLogin();
            break;
        // Stops after the dispatch: the chain goes on when PregameInit is asked for.
        case SubStates::PregameLoad:
            currentState = State::PREGAME;
            DispatchEvent();
            break;
        // Dispatches without touching currentState, so the managers see the state the game was
        // already in.
        case SubStates::PrestigeSceneLoad:
            DispatchEvent();
            break;
        case SubStates::PregameInit:
            if (uiHolder && uiHolder->GetUiUtilities()) uiHolder->GetUiUtilities()->HideSplashScreen();
            currentState = State::PREGAME;
            DispatchEvent();
            ChangeSubState(SubStates::PregameLevelSet);
            break;
        case SubStates::PregameLevelSet:
            currentState = State::PREGAME;
            DispatchEvent();
            ChangeSubState(SubStates::PregameUiUpdate);
            break;
        case SubStates::PregameUiUpdate:
            currentState = State::PREGAME;
            DispatchEvent();
            ChangeSubState(SubStates::PregameFinished);
            break;
        case SubStates::PregameFinished:
            currentState = State::PREGAME;
            // Runs before the dispatch, so the HUD or the welcome message has been asked for when
            // the managers hear of PregameFinished.
            InitilizeGame();
            DispatchEvent();
            // The tutorial is asked again after the dispatch, so a handler that starts or ends it
            // decides which state follows.
            ChangeSubState(ftueManager && ftueManager->IsFTUERunning()
                               ? SubStates::FTUE_IN_GAME_INIT
                               : SubStates::IngameInit);
            break;
        case SubStates::IngameInit:
        case SubStates::IngameFinished:
        case SubStates::FTUE_IN_GAME_INIT:
        case SubStates::FTUE_PART_ONE_FINISHED:
            currentState = State::INGAME;
            DispatchEvent();
            break;
        case SubStates::PostInit:
        case SubStates::Result:
        case SubStates::PostFinished:
            currentState = State::POSTGAME;
            DispatchEvent();
            break;
    }
}

void StateController::InitilizeGame() {
    // A running tutorial opens with its welcome message in place of the HUD.
    if (ftueManager && ftueManager->IsFTUERunning()) {
        ftueManager->ShowFTUE(Management::FTUE::FTUEType::WELCOME_MESSAGE);
        return;
    }
    if (uiHolder) uiHolder->ShowUi(Management::UI::UiType::HUD, false, false, false, false);
}

void StateController::CheckForUserLogin() {
    StartRoutine(CheckInternetConnection([this](bool connected) {
        if (connected) {
            if (GooglePlayServices* gps = GooglePlayServices::Instance()) {
                gps->SignIn([this](bool ok, const std::string& m) { CbOnGoogleSigninCallback(ok, m); },
                            true);
            } else {
                // Takes the same way as a failed sign-in, so the player still gets the choice to
                // try again or play offline.
                CbOnGoogleSigninCallback(false, "no Play Games service");
            }
            return;
        }
        popupGeneric = OpenGenericPopup(
            [this](int i, const std::any* d) { CbInternetConnectionCallback(i, d); }, "!!ERROR!!",
            "Either your device is not connected with internet", "Ok", "");
    }));
}

// The callback is taken by value because the routine is suspended while it waits, and a reference
// to the caller's temporary would be dead by then.
Engine::Routine StateController::CheckInternetConnection(
    std::function<void(bool)> checkInternetCallbackFunc) {
    // Shared with the request so a late answer after this routine died is harmless.
    auto result = std::make_shared<std::optional<bool>>();
    Engine::Http::Get(Engine::Settings::InternetCheckUrl(), [result](bool ok) { *result = ok; });
    // Waits for an answer, not for a good one: a false result has a value too and ends the wait.
    Engine::Wait::Until answered([result] { return result->has_value(); });
    co_await answered;
    // The first star reaches the shared optional and the second its bool, which is set once the
    // wait is over.
    checkInternetCallbackFunc(**result);
}

Management::UI::PopupGeneric* StateController::OpenGenericPopup(
    std::function<void(int, const std::any*)> onResult, const std::string& title,
    const std::string& message, const std::string& btn1, const std::string& btn2) {
    // Null means that no popup was opened and onResult will not be called; callers test the stored
    // pointer before closing it.
    if (!uiHolder) return nullptr;
    auto* popup = uiHolder->GetPopupContainer().GetPopupInstance<Management::UI::PopupGeneric>(
        Management::UI::PopupType::GENERIC_POPUP, nullptr);
    if (!popup) return nullptr;
    popup->Initilize(uiHolder, std::move(onResult), uiHolder->UICamera());
    popup->UpdateContent(title, message, btn1, btn2);
    return popup;
}

void StateController::CbInternetConnectionCallback(int, const std::any*) {
    if (popupGeneric) popupGeneric->Close();
    // Cleared before the login starts over, since that may open a new popup and store it here.
    // Without a connection this repeats each time the popup is answered.
    popupGeneric = nullptr;
    CheckForUserLogin();
}

void StateController::CbOnGoogleSigninCallback(bool success, const std::string&) {
    if (success) {
        Flags().PLAY_OFFLINE = false;
        ChangeSubState(SubStates::PregameLoad);
        return;
    }
    // The offline flag is not changed on failure; it waits for the player's choice in the popup.
    ShowGoogleLoggedinErrorMessage();
}

void StateController::ShowGoogleLoggedinErrorMessage() {
    // The callback relies on the button order: index 0 is "Try again" and index 1 is "Play
    // Offline".
    popupGoogleSignedInError = OpenGenericPopup(
        [this](int i, const std::any* d) { CbOnGoogleLoggedinTryAgainCallback(i, d); }, "!!ERROR!!",
        "Google signed in failed, try again", "Try again", "Play Offline");
}

void StateController::CbOnGoogleLoggedinTryAgainCallback(int btnIndex, const std::any*) {
    if (popupGoogleSignedInError) popupGoogleSignedInError->Close();
    popupGoogleSignedInError = nullptr;
    if (btnIndex == 0) {
        // Starts again from the connection check, not just the sign-in, as the connection may have
        // been lost meanwhile. An index other than 0 or 1 closes the popup and changes no state.
        CheckForUserLogin();
    } else if (btnIndex == 1) {
        // Set before the state change, because PregameLoad is dispatched at once and the managers
        // must find the flag in place.
        Flags().PLAY_OFFLINE = true;
        ChangeSubState(SubStates::PregameLoad);
    }
}

}  // namespace Arch::Core
