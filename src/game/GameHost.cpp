#include "game/GameHost.h"

#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "base/LargeNumberUtils.h"
#include "game/StateController.h"
#include "sim/economy/BoosterPurchases.h"
#include "sim/hospital/HospitalComponents.h"
#include "sim/vehicles/VehicleComponents.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/PlayGames.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/UiHolder.h"

namespace Management {

GameHost::GameHost(Options o) : options(std::move(o)) {}

GameHost::~GameHost() {
    if (booted && !shutDown) Shutdown();
}

void GameHost::Boot() {
    if (!options.dataDir.empty()) {
        Engine::Paths::SetDataDir(options.dataDir);
        Engine::Paths::SetConfigDir(options.dataDir + "/config");
    }
    if (!options.assetsDir.empty()) Engine::Paths::SetAssetsDir(options.assetsDir);
    Engine::Paths::EnsureDir(Engine::Paths::DataDir());
    Engine::Settings::Reload();
    Engine::PlayerPrefs::Reload();
    Engine::Settings::SetPlayGamesAvailable(!options.offline);
    Engine::PlayGames::SetSynchronous(options.synchronousServices);
    Engine::PlayGames::ResetSession();
    if (options.manualClock) {
        int64_t start = options.startTicks ? options.startTicks : Engine::WallClock::NowTicks();
        Engine::WallClock::SetManual(start);
        Engine::WallClock::SetFollowFrames(true);
    }
    Engine::Random::InitState(options.seedGiven ? options.seed
                                                : static_cast<uint64_t>(Engine::WallClock::UtcNowTicks()));
    GameManager::SkipTutorialForNewGames = options.noTutorial;
    Engine::World::Get().Reset();
    Engine::Application::ClearQuit();
    Engine::SceneManager::ReloadBuildList();
    Engine::SceneLoader::ClearPrefabCache();
    RegisterGameComponents();
    Engine::SceneManager::LoadSceneAsync("Loader", Engine::LoadSceneMode::Single);
    signedIn = false;
    booted = true;
}

void GameHost::Step(int64_t frameMicros) {
    if (!booted || shutDown) return;
    Engine::World::Get().Step(frameMicros);
    ++frames;
    // The login popups only come before sign-in; a scene load brings a new sign-in gate.
    if (Engine::SceneManager::IsLoading()) signedIn = false;
    if (options.answerPopups && !signedIn) AnswerLoginPopups();
}

void GameHost::Run(double seconds, int fps, const std::function<void(double)>& perMinute) {
    const int64_t frame = 1'000'000 / (fps > 0 ? fps : 60);
    const int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(seconds);
    int64_t nextMinute = Engine::Time::TimeMicros() + 60'000'000;
    while (Engine::Time::TimeMicros() < end && !Engine::Application::QuitRequested()) {
        Step(frame);
        if (perMinute && Engine::Time::TimeMicros() >= nextMinute) {
            perMinute(Engine::Time::TimeSeconds());
            nextMinute += 60'000'000;
        }
    }
}

void GameHost::AnswerLoginPopups() {
    UI::UiHolder* holder = FindUiHolder();
    if (!holder) return;
    for (UI::PopUpCore* p : std::vector<UI::PopUpCore*>(holder->ActivePopups())) {
        auto* g = dynamic_cast<UI::PopupGeneric*>(p);
        if (!g || g->IsClosing()) continue;
        int button = g->txtBtn2 == "Play Offline" ? 1 : 0;
        Engine::Log::Info("Headless: answering popup \"" + g->txtBody + "\" with \"" +
                          (button == 1 ? g->txtBtn2 : g->txtBtn1) + "\"");
        g->CbOnBtnClicked(button);
    }
    const auto* sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
    signedIn = sc && sc->CurrSubState() != Arch::Core::SubStates::User_Login;
}

GameManager* GameHost::FindGameManager() const {
    return Engine::World::Get().FindObjectOfType<GameManager>(true);
}

UI::UiHolder* GameHost::FindUiHolder() const {
    return Engine::World::Get().FindObjectOfType<UI::UiHolder>(true);
}

nlohmann::json GameHost::Status(double wallSeconds) const {
    nlohmann::json s = lastStatus.is_object() ? lastStatus : nlohmann::json::object();
    if (GameManager* gm = FindGameManager(); gm && gm->HasMasterLoader()) {
        auto* sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
        auto& ml = gm->MasterLoader();
        auto& score = ml.PlayerScoreModel();
        if (sc) {
            s["subState"] = Engine::EnumName(sc->CurrSubState());
            s["state"] = Engine::EnumName(sc->CurrState());
        }
        s["cash"] = score.TotalIncome().ToString();
        s["cashText"] = LargeNumberUtils::ToMesureString(score.TotalIncome(), true);
        s["gems"] = score.DiamondCount();
        s["patientsTreated"] = score.TotalPatientTreated();
        s["saveAttempt"] = ml.PlayerGameConfig().SaveAttempt();
        s["incomePerMin"] = gm->IncomePerMin().ToString();
        s["patientsPerMin"] = ml.ParkingUnitSaveModel().patientsPerMin;
        s["carSpawnAttempts"] = gm->CarSpawnAttempts();
        nlohmann::json boosters = nlohmann::json::object();
        for (BoosterType t : BoosterHandler::kAll) {
            const auto& c = BoosterHandler::Tally()[t];
            boosters[Engine::EnumName(t)] = {{"offered", c.offered}, {"taken", c.taken},
                                             {"declined", c.declined}, {"expired", c.expired}};
        }
        s["boosters"] = boosters;
        s["doubleIncomeSecondsLeft"] = gm->DoubleIncomeSecondsLeft();
        s["campaignTakes"] = Economy::TakeAdCampaign::TakesThisRun();
        s["investorVisits"] = gm->InvestorVisits();
        s["investorPaid"] = LargeNumberUtils::ToMesureString(gm->InvestorPaid(), true);
        s["investorGems"] = gm->InvestorGems();
        Hospital::ReportHospitalStatus(s, *gm);
        Car::ReportVehicleStatus(s, *gm);
        lastStatus = s;
    }
    if (!s.contains("subState")) {
        s["subState"] = "User_Login";
        s["state"] = "PREGAME";
    }
    s["frames"] = frames;
    s["gameSeconds"] = shutDown ? finalGameSeconds : Engine::Time::TimeSeconds();
    s["wallSeconds"] = wallSeconds;
    return s;
}

void GameHost::Shutdown() {
    if (!booted || shutDown) return;
    Status(0);  // remember the last figures before the scene goes
    finalGameSeconds = Engine::Time::TimeSeconds();
    Engine::World::Get().Reset();
    // Let queued cloud writes finish: worker jobs and their main-thread answers alternate.
    for (int i = 0; i < 16; ++i) {
        Engine::PlayGames::Drain();
        if (Engine::MainThread::Pending() == 0) break;
        Engine::MainThread::Drain();
    }
    Engine::MainThread::Clear();
    shutDown = true;
    // The teardown saved the game: report the counter that is on disk now.
    if (auto saved = Arch::Save::GameBinarySaveManager::LoadGame<SaveLoad::MasterLoader>(
            SaveLoad::KEYS::KEY_MASYER_LOADER))
        lastStatus["saveAttempt"] = saved->PlayerGameConfig().SaveAttempt();
}

}  // namespace Management
