#include "game/GameManager.h"
#include "data/PrestigeDataCollection.h"
#include "persistence/MasterLoader.h"
#include "persistence/GameBinarySaveManager.h"
#include "sim/ledger/OfflineEarnings.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/progression/BoosterHandler.h"
#include "sim/vehicles/VehicleFleet.h"

#include <exception>

#include "game/StateController.h"
#include "data/JsonReader.h"
#include "persistence/KEYS.h"
#include "persistence/SaveLimits.h"
#include "data/DepartmentUpgrades.h"
#include "data/DepartmentUpgradeDataScriptable.h"
#include "data/HospitalJsonDataScriptable.h"
#include "data/ParkingJsonModel.h"
#include <algorithm>
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "types/SessionFlags.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "services/GooglePlayServices.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiUtilities.h"
#include "sim/vehicles/ParkingManager.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

namespace Management {

template <class T>
std::optional<T> GameManager::LoadLocalSavedGame(const std::string& keyString) {
    return Arch::Save::GameBinarySaveManager::LoadGame<T>(keyString);
}

using Arch::Core::SubStates;
using Hospital::DepartmentType;
using Doctor::DoctorType;

GameManager::GameManager() : session(this, *this) {}

GameManager::~GameManager() = default;

SessionFlags& GameManager::Flags() {
    if (stateController) return stateController->Flags();
    if (!unhostedFlags) unhostedFlags = std::make_unique<SessionFlags>();
    return *unhostedFlags;
}

void GameManager::Initilize(Arch::Core::GameContext* _stateController) {
    session.ResetBoosters();
    // From here until the game is loaded nothing may be saved (the sign-in gate, the cloud).
    loadPhase = LoadPhase::Loading;
    // The game's flow belongs to the state controller, the only context there is.
    stateController = static_cast<Arch::Core::StateController*>(_stateController);
    session.BindContext(_stateController);
}

void GameManager::OnEnable() {
    diagnosisToken = session.People().Cb_OnDiagnosisOver.Subscribe(
        [this](DoctorType t) { session.OnDiagnosisOver(t); });
    helicopterToken =
        session.Fleet().OnHelicopterlanded.Subscribe([this] { OnHelicopterlanded(); });
    addBoosterToken =
        session.Events().AddBooster.Subscribe([this](BoosterType t) { CbOnAddBooster(t); });
    Services::GooglePlayServices::LiveGame = [this]() -> const SaveLoad::MasterLoader* {
        return session.HasMasterLoader() ? &session.MasterLoader() : nullptr;
    };
}

void GameManager::OnDisable() {
    session.People().Cb_OnDiagnosisOver.Unsubscribe(diagnosisToken);
    session.Fleet().OnHelicopterlanded.Unsubscribe(helicopterToken);
    session.Events().AddBooster.Unsubscribe(addBoosterToken);
    Services::GooglePlayServices::LiveGame = nullptr;
    if (cloudRead) cloudRead->closed = true;  // a late answer must not reach a manager gone
    // The save of a scene teardown (quit, travel): not while the tutorial runs, and not when
    // this manager is reloading the scene itself after an absence.
    if (refFTUEManager && !refFTUEManager->IsFTUERunning() && !isPurposefullyRestarting) {
        // An offer still on screen is paid before the closing save: that save stamps the time,
        // and the absence it was for would be forgotten.
        // Paying it saves the game: one save, or the backup would be turned into a copy of it.
        const bool paid = CanSave() && session.OfflineEarnings().IsPending() && session.CollectOfflineEarnings();
        if (!paid) SaveGameData(false);
    }
}

void GameManager::OnStateChange(Arch::Core::GameContext* sc) {
    switch (sc->CurrSubState()) {
        case SubStates::PregameLoad:
            refHospitalManager = sc->HospitalManager();
            refUIHolder = stateController->UiHolder();
            refFTUEManager = sc->FTUEManager();
            refParkingManager = sc->ParkingManager();
            InitilizeGameNotification();
            LoadGameData();
            break;
        case SubStates::PrestigeSceneLoad: {
            auto loc = session.MasterLoader().PlayerScoreModel().CurrentPrestigeLocation();
            session.SetPrestigeData(sc->PrestigeDataCollection()
                                        ? sc->PrestigeDataCollection()->GetData(loc)
                                        : nullptr);
            AddPrestigeScene();
            break;
        }
        case SubStates::PregameLevelSet:
            if (!(refFTUEManager && refFTUEManager->IsFTUERunning()) &&
                !session.MasterLoader().PlayerScoreModel().IsFirstTimeGame()) {
                // The cars are parked in the saved lot: it is built before they are placed.
                if (refParkingManager) refParkingManager->LoadLot();
                session.People().ExamineAndLoadGame(sc);
            }
            break;
        case SubStates::PregameFinished: {
            session.CalculateIncomePerMin();
            const bool tutorial = refFTUEManager && refFTUEManager->IsFTUERunning();
            if (!session.MasterLoader().PlayerScoreModel().TotalIncome().IsZero() && !tutorial &&
                !Flags().TraveledToNewDestination && refUIHolder)
                refUIHolder->ShowWelcomeScreen();
            if (!tutorial) {
                carSpawnRoutine = StartRoutine(session.Fleet().InitiateCarSpawinning(sc));
                InitiateBoosterUpdate();
            }
            session.CheckFor2XTimer();
            break;
        }
        case SubStates::FTUE_PART_ONE_FINISHED:
            carSpawnRoutine = StartRoutine(session.Fleet().InitiateCarSpawinning(sc));
            break;
        default:
            break;
    }
}

void GameManager::InitilizeGameNotification() {
    UI::UiHolder* holder = refUIHolder;
    session.CreateGameNotifications([holder](int count) {
        if (holder) holder->UpdateNotificationCount(count);
    });
}

void GameManager::AddPrestigeScene() {
    using Prestige::PrestigeLocationType;
    std::string name = "Village";
    switch (session.MasterLoader().PlayerScoreModel().CurrentPrestigeLocation()) {
        case PrestigeLocationType::CITY: name = "City"; break;
        case PrestigeLocationType::METROPOLIS: name = "Metropolis"; break;
        case PrestigeLocationType::NEW_YORK: name = "NewYork"; break;
        case PrestigeLocationType::LONDON: name = "London"; break;
        default: break;
    }
    StartRoutine(LoadAdditiveScene(name));
}

Engine::Routine GameManager::LoadAdditiveScene(std::string sceneName) {
    auto op = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    while (!op->isDone) co_await Engine::Wait::NextFrame();
    stateController->ChangeSubState(SubStates::PregameInit);
}

Engine::Routine GameManager::RelaodScene() {
    co_await Engine::Wait::EndOfFrame();
    if (refUIHolder && refUIHolder->GetUiUtilities()) refUIHolder->GetUiUtilities()->ShowSplashScreen();
    Engine::Scene* active = Engine::World::Get().ActiveScene();
    int index = active ? active->buildIndex() : 0;
    auto op = Engine::SceneManager::LoadSceneAsync(index, Engine::LoadSceneMode::Single);
    // The load replaces this scene, which ends this routine with it.
    while (!op->isDone) co_await Engine::Wait::NextFrame();
}

void GameManager::CbOnAddBooster(BoosterType type) {
    if (!session.HasBoosterHandler()) return;
    // The investor is always let through: it has landed and waits for its answer.
    if (type != BoosterType::Investor && !session.CanAddBooster(type)) return;
    UI::UiHUD* hud = refUIHolder ? refUIHolder->GetUI<UI::UiHUD>(UI::UiType::HUD) : nullptr;
    if (hud && hud->gameObject()->activeSelf() && hud->isActiveAndEnabled())
        hud->AddBooster(type);
    else
        session.GetBoosterHandler().AddIntoLineupBooster(type);
}

void GameManager::OnHelicopterlanded() {
    session.OnHelicopterlanded();
}

// ---- saving and loading ----

bool GameManager::CanSave() const {
    return session.HasMasterLoader() && loadPhase != LoadPhase::Loading && !travelSaved;
}

void GameManager::SaveGameData(bool isIntentionalSave, std::function<void(bool)> cbOnLocalSave,
                               std::optional<int64_t> stampTicks) {
    if (!CanSave()) {
        Engine::Log::Info("Save skipped: no game has been loaded yet");
        if (cbOnLocalSave) cbOnLocalSave(false);
        return;
    }
    try {
        auto& config = session.MasterLoader().PlayerGameConfig();
        config.SetLastPlayedTime(stampTicks ? *stampTicks : Engine::WallClock::NowTicks());
        config.MarkPlayedUntil(config.LastPlayedTime());
        config.IncreaseSaveAttemptCount();
        ProceedToLocalSave(&session.MasterLoader(), [this, cb = std::move(cbOnLocalSave)](bool ok) {
            OnLocalSaveResult(ok);
            if (cb) cb(ok);
        });
        auto* gps = Services::GooglePlayServices::Instance();
        if (isIntentionalSave && gps && gps->IsUserAuthenticated())
            gps->WriteScore(session.MasterLoader());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Game Error! ") + e.what());
    }
}

void GameManager::OnLocalSaveResult(bool ok) {
    if (ok) {
        if (saveFailing) Engine::Log::Info("The game is saved again");
        saveFailing = false;
        return;
    }
    // The player hears of it once per run of failures; the autosave keeps trying.
    if (saveFailing) return;
    saveFailing = true;
    const auto writes = Arch::Save::GameBinarySaveManager::WritesOf(SaveLoad::KEYS::KEY_MASYER_LOADER);
    if (refUIHolder) refUIHolder->ShowSaveFailedPopup(writes.lastError);
}

void GameManager::ProceedToLocalSave(SaveLoad::MasterLoader* loader, std::function<void(bool)> cb) {
    if (!loader) return;
    Arch::Save::GameBinarySaveManager::SaveGame(loader, SaveLoad::KEYS::KEY_MASYER_LOADER,
                                                [cb](bool ok) {
                                                    if (cb) cb(ok);
                                                });
}

SaveLoad::SaveLimits GameManager::LimitsOfDesign() const {
    SaveLoad::SaveLimits limits;
    limits.nowTicks = Engine::WallClock::NowTicks();
    // Takes stack double income up to a bound; no saved campaign ends further ahead of its save.
    limits.longestCampaignTicks = GameSession::LongestStackTicks();
    if (!stateController) return limits;
    if (const auto* upgrades = stateController->DepartmentUpgradeScriptable()) {
        for (const auto& holder : upgrades->JsonDataFileList()) {
            auto table = Arch::Json::JsonReader::LoadJson<Hospital::Json::DepartmentUpgrades>(
                holder.textAssetFile.text);
            if (table && !table->upgradable_contents.empty())
                limits.departmentMaxLevel[holder.departmentType] =
                    std::max(1, table->upgradable_contents.back().level);
        }
    }
    if (const auto* hospital = stateController->HospitalJsonDataScriptable()) {
        if (auto parking = Arch::Json::JsonReader::LoadJson<Hospital::Json::ParkingJsonModel>(
                hospital->ParkingJson().text)) {
            if (parking->MaxUndergroundParkingSlots >= 0)
                limits.maxUndergroundSlots = parking->MaxUndergroundParkingSlots;
            // New games start at 10 to 14; each advertisement adds one up to 5 + its last level.
            limits.maxPatientsPerMin = std::max(14, 5 + parking->AdvertisementMaxPatientsPerMinute);
        }
    }
    return limits;
}

void GameManager::ClampLoaded(SaveLoad::MasterLoader& loaded, const std::string& where) const {
    auto& config = loaded.PlayerGameConfig();
    // A save from before the latest moment was kept: its last play is that moment.
    config.MarkPlayedUntil(config.LastPlayedTime());
    const int64_t latest = config.PlayedUntilTime();
    const int64_t now = Engine::WallClock::NowTicks();
    if (latest > now)
        Engine::Log::Info("The clock reads " + Engine::WallClock::Format(now) +
                          ", earlier than this game was last played (" +
                          Engine::WallClock::Format(latest) + "): time away counts from then (" +
                          where + ")");
    for (const std::string& note : SaveLoad::ClampToDesign(loaded, LimitsOfDesign()))
        Engine::Log::Warning(note + " (" + where + ")");
}

void GameManager::LoadGameData() {
    auto local = LoadLocalSavedGame<SaveLoad::MasterLoader>(SaveLoad::KEYS::KEY_MASYER_LOADER);
    if (local) ClampLoaded(*local, "local save");
    session.SetMasterLoader(local ? std::make_unique<SaveLoad::MasterLoader>(std::move(*local))
                                  : nullptr);
    SessionFlags& flags = Flags();
    const bool skipCloud = flags.SkipCloudReadOnce;
    flags.SkipCloudReadOnce = false;
    cloudPending = !flags.PLAY_OFFLINE && !flags.TraveledToNewDestination && !skipCloud;
    if (cloudPending) StartRoutine(ReadFromCloud());
    StartRoutine(PostLoadValidation());
}

Engine::Routine GameManager::PostLoadValidation() {
    if (!session.HasMasterLoader()) {
        auto fresh = std::make_unique<SaveLoad::MasterLoader>(Engine::Random::Range(10, 15));
        if (Flags().SkipTutorialForNewGames)
            fresh->PlayerGameConfig().SetFtueType(FTUE::FTUEType::FTUE_FINISHED);
        session.SetMasterLoader(std::move(fresh));
        Engine::Log::Info("New game created");
    }
    // The hospital is built from the game the cloud choice settles on; a slow answer is given
    // a while on the splash screen, and one later than that rebuilds the scene if it wins.
    const int64_t waitUntil =
        Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(kCloudWaitBeforeBuildSeconds);
    while (cloudPending && Engine::Time::TimeMicros() < waitUntil)
        co_await Engine::Wait::NextFrame();
    if (cloudPending)
        Engine::Log::Info("Cloud saved game: no answer yet, the hospital is built from the local game");
    loadPhase = LoadPhase::Loaded;
    if (refUIHolder) refUIHolder->ReloadPlayerScoreInHeaderUI();
    co_await Engine::Wait::EndOfFrame();
    stateController->ChangeSubState(SubStates::PrestigeSceneLoad);
}

Engine::Routine GameManager::ReadFromCloud() {
    auto state = std::make_shared<CloudRead>();
    cloudRead = state;
    auto* gps = Services::GooglePlayServices::Instance();
    if (!gps) {
        OnCloudAnswer(nullptr);
        co_return;
    }
    // The answer is decided in the frame it arrives; nothing of it is held over.
    gps->ReadFromGoogleCloud([this, state](std::optional<SaveLoad::MasterLoader> copy) {
        if (state->closed || state->answered) return;  // after the time-out, or the scene went
        state->answered = true;
        OnCloudAnswer(copy ? std::make_unique<SaveLoad::MasterLoader>(std::move(*copy)) : nullptr);
    });
    int polls = 0;  // timeoutTime = polls x 0.1 s, counted whole so 30 s is exact
    while (!state->answered && !state->closed) {
        co_await Engine::Wait::Seconds(0.1);
        if (++polls >= 300 && !state->answered) {
            state->closed = true;
            cloudPending = false;
            Engine::Log::Info("Cloud saved game: no answer in 30 s, the game in memory stays");
        }
    }
}

void GameManager::OnCloudAnswer(std::unique_ptr<SaveLoad::MasterLoader> cloud) {
    cloudPending = false;
    if (loadPhase != LoadPhase::Loaded) {
        OverrideCloudSaveOnLocalSave(std::move(cloud));
        return;
    }
    if (!cloud || !session.HasMasterLoader()) return;
    ClampLoaded(*cloud, "cloud copy");
    const int cloudCount = cloud->PlayerGameConfig().SaveAttempt();
    const int localCount = session.MasterLoader().PlayerGameConfig().SaveAttempt();
    if (cloudCount < localCount) return;
    // The hospital on screen was built from the other copy: swapping the game under it would
    // leave the scene (and any open panel) showing the old one. The winner becomes the local
    // file and the scene is built again from it.
    Engine::Log::Info("Cloud saved game taken after the hospital was built (save " +
                      std::to_string(cloudCount) + " over local " + std::to_string(localCount) +
                      "): rebuilding the hospital");
    bool written = false;
    ProceedToLocalSave(cloud.get(), [&written](bool ok) { written = ok; });
    if (!written) {
        Engine::Log::Error("Game Error! The cloud saved game could not be written; the game in memory stays");
        return;
    }
    Flags().SkipCloudReadOnce = true;
    isPurposefullyRestarting = true;
    StartRoutine(RelaodScene());
}

void GameManager::OverrideCloudSaveOnLocalSave(std::unique_ptr<SaveLoad::MasterLoader> cloud) {
    if (!cloud) return;
    ClampLoaded(*cloud, "cloud copy");
    if (!session.HasMasterLoader()) {
        session.SetMasterLoader(std::move(cloud));
        Engine::Log::Info("Cloud saved game taken (no local game)");
        return;
    }
    const int cloudCount = cloud->PlayerGameConfig().SaveAttempt();
    const int localCount = session.MasterLoader().PlayerGameConfig().SaveAttempt();
    if (cloudCount >= localCount) {
        session.SetMasterLoader(std::move(cloud));
        Engine::Log::Info("Cloud saved game taken (save " + std::to_string(cloudCount) +
                          " over local " + std::to_string(localCount) + ")");
    }
}

void GameManager::OnGameFocused(bool hasFocus) {
    try {
        // Before the game is loaded there is nothing to save and nothing to come back to.
        if (loadPhase == LoadPhase::Loading || !session.HasMasterLoader()) {
            if (!hasFocus) Engine::Log::Info("Save skipped: no game has been loaded yet");
            return;
        }
        if (hasFocus) {
            const auto* data = stateController ? stateController->HospitalJsonDataScriptable() : nullptr;
            const double threshold = data ? data->WelcomeBackRewardMinTimeInMinute() : 3.0;
            if (!isPurposefullyRestarting && session.PlayerGameReponTime() >= threshold) {
                // The window sleeps while unfocused, so the focus-lost save holds everything.
                // A host that kept the hospital running meanwhile has earned more: that is
                // written first (the reload skips the save of its teardown), keeping the time of
                // the last save as the start of the absence so that the welcome back pays it.
                if (Engine::Time::frameCount() != focusLostFrame) {
                    const int64_t absenceStart =
                        session.MasterLoader().PlayerGameConfig().LastPlayedTime();
                    SaveGameData(false, {}, absenceStart);
                }
                isPurposefullyRestarting = true;
                StartRoutine(RelaodScene());
            }
        } else {
            // Paying an offer still on screen saves the game; it is saved once either way.
            const bool paid = session.OfflineEarnings().IsPending() && session.CollectOfflineEarnings();
            if (!paid) SaveGameData(false);
            focusLostFrame = Engine::Time::frameCount();
        }
    } catch (...) {
        Engine::Log::Info("Excepetion occured in while loading back");
    }
}

// ---- periodic routines ----

void GameManager::InitiateBoosterUpdate() {
    session.ScheduleBoosterUpdate();
}

}  // namespace Management
