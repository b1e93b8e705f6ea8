#include "game/GameHost.h"
#include "sim/hospital/PeopleSpawner.h"
#include "persistence/MasterLoader.h"
#include "sim/ports/WorldEffects.h"
#include "sim/ledger/OfflineEarnings.h"
#include "services/GameNotificationHandler.h"
#include "sim/progression/BoosterHandler.h"
#include "sim/vehicles/VehicleFleet.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <bit>
#include <cmath>

#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/HostedRun.h"
#include "base/LargeNumberUtils.h"
#include "game/StateController.h"
#include "sim/actions/BoosterPurchases.h"
#include "sim/hospital/HospitalComponents.h"
#include "sim/vehicles/VehicleComponents.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"
#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Paths.h"
#include "platform/PlayGames.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/SessionTap.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "sim/progression/MissionsManager.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/input/OrthoCamera.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/UiHolder.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/patients/PatientBase.h"
#include "sim/vehicles/CarBase.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "types/MegaUpgradeTypes.h"

namespace Management {

GameHost::GameHost(Options o) : options(std::move(o)) {}

GameHost::~GameHost() {
    // A host dropped while its game runs still goes through the full Shutdown, including the
    // teardown of the world that saves the game.
    if (booted && !shutDown) Shutdown();
}

namespace {

// Why `folder` cannot hold the saves, or empty when it can: it must be (or become) a folder we
// may write into.
std::string FolderProblem(const std::string& folder) {
    // With an error_code the filesystem calls report failure through it instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
        return folder + " is not a folder";
    if (!Engine::Paths::EnsureDir(folder)) return "cannot create the folder " + folder;
    // Creating a file in a folder takes both write and search permission, hence W_OK together with
    // X_OK.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write in " + folder + ": " + std::strerror(errno);
    return {};
}

// A cloud folder that is a file can never take a copy: said once at start (the commits fail
// quietly after that, as a cloud that cannot be reached does).
void ReportCloudFolder() {
    const std::string cloud = Engine::Settings::CloudDir();
    std::error_code ec;
    if (std::filesystem::exists(cloud, ec) && !std::filesystem::is_directory(cloud, ec))
        Engine::Log::Error("The cloud copy cannot be written: " + cloud +
                           " (cloudDir) is not a folder; the game is saved on this machine only");
}

}  // namespace

bool GameHost::Boot() {
    if (booted && !shutDown) Shutdown();
    Engine::SessionTap::GameScope scope;
    booted = shutDown = false;
    bootError.clear();
    Arch::Save::GameBinarySaveManager::ForgetWrites();
    if (!options.dataDir.empty()) {
        Engine::Paths::SetDataDir(options.dataDir);
        Engine::Paths::SetConfigDir(options.dataDir + "/config");
    }
    if (!options.assetsDir.empty()) Engine::Paths::SetAssetsDir(options.assetsDir);
    const std::string dataDir = Engine::Paths::DataDir();
    dataFolderProblem = FolderProblem(dataDir);
    if (!dataFolderProblem.empty() && options.refuseUnsavableDataFolder) {
        bootError = "the game cannot be saved: " + dataFolderProblem +
                    "; give it a --data-dir that is a folder it may write in";
        Engine::Log::Error("Cannot start: " + bootError);
        return false;
    }
    if (!dataFolderProblem.empty()) {
        Engine::Log::Error("The game cannot be saved: " + dataFolderProblem +
                           "; it will keep trying while you play");
    } else if (options.lockDataFolder) {
        std::string error;
        if (!folderLock.Acquire(dataDir, &error)) {
            bootError = error;
            Engine::Log::Error("Cannot start: " + error +
                               "; close the other game first, or give this one its own --data-dir");
            return false;
        }
        // With the lock held no one else writes here: any temp file is from a write that never
        // finished (a crash, a kill, a full disk).
        for (const std::string& folder : {dataDir, Engine::Paths::ConfigDir()})
            for (const std::string& stale : Engine::AtomicFile::RemoveStaleTemps(folder))
                Engine::Log::Info("Removed " + stale + ", left by a write that never finished");
    }
    if (bootHook) bootHook();
    Engine::Settings::Reload();
    Engine::PlayerPrefs::Reload();
    ReportCloudFolder();
    Engine::Settings::SetPlayGamesAvailable(!options.offline);
    Engine::PlayGames::SetSynchronous(options.synchronousServices);
    Engine::PlayGames::ResetSession();
    const int64_t offset = options.clockOffsetSeconds * Engine::WallClock::TicksPerSecond;
    if (options.manualClock) {
        Engine::WallClock::SetSystemOffset(0);
        int64_t start = options.startTicks ? options.startTicks : Engine::WallClock::NowTicks();
        Engine::WallClock::SetManual(start + offset);
        Engine::WallClock::SetFollowFrames(true);
        // A clock started from the real one runs ahead of it with the frames; the times this run
        // saves are brought back to the real clock, so a later start does not find them ahead.
        Engine::WallClock::TrackLeadOverSystem(options.startTicks == 0);
    } else {
        Engine::WallClock::SetSystemOffset(offset);
    }
    if (options.clockOffsetSeconds != 0)
        Engine::Log::Info("Clock offset " + std::to_string(options.clockOffsetSeconds) +
                          " s: the game reads the time as " +
                          Engine::WallClock::Format(Engine::WallClock::NowTicks()));
    Engine::Random::InitState(options.seedGiven ? options.seed
                                                : static_cast<uint64_t>(Engine::WallClock::UtcNowTicks()));
    flags.SkipTutorialForNewGames = options.noTutorial;
    Engine::World::Get().Reset();
    // The scenes this host loads find its flags and tallies on an object that outlives them.
    auto* run = Engine::World::Get()
                    .CreateObject("HostedRun", nullptr, Engine::World::Get().DontDestroyScene())
                    ->AddComponent<HostedRun>();
    run->flags = &flags;
    run->tallies = &tallies;
    Engine::Application::ClearQuit();
    Engine::SceneManager::ReloadBuildList();
    Engine::SceneLoader::ClearPrefabCache();
    RegisterGameComponents();
    Engine::SceneManager::LoadSceneAsync("Loader", Engine::LoadSceneMode::Single);
    popupHolder = nullptr;
    popupHolderGone = Engine::EventSubscription<Engine::GameObject*>(
        Engine::World::Get().OnObjectDestroyed, [this](Engine::GameObject* go) {
            if (popupHolder && popupHolder->gameObject() == go) popupHolder = nullptr;
        });
    booted = true;
    return true;
}

void GameHost::Step(int64_t frameMicros) {
    if (!booted || shutDown) return;
    // Headless game time runs far ahead of the wall clock: a request on the network is waited
    // for (it has its own time limit) so the game sees its answer at the next frame, as it sees
    // every other service's.
    if (options.synchronousServices && Engine::Http::InFlight() > 0)
        Engine::Http::WaitIdle(Engine::Http::kTotalSeconds + 1.0);
    // The bot's thinking is not the game's: only what it taps enters (through the input).
    if (beforeFrame) beforeFrame();
    Engine::SessionTap::GameScope scope;
    Engine::World::Get().Step(frameMicros);
    ++frames;
    if (options.answerPopups) AnswerLoginPopups();
    Engine::SessionTap::FrameStepped(frameMicros);
}

void GameHost::Run(double seconds, int fps, const std::function<void(double)>& perMinute) {
    // Whole microseconds, rounded down: 60 frames a second gives 16666. A rate of zero or less
    // falls back to 60, which also avoids dividing by zero.
    const int64_t frame = 1'000'000 / (fps > 0 ? fps : 60);
    // Measured from the current game time, so a later Run continues where the last one stopped.
    // The final frame may pass the end by part of a frame.
    const int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(seconds);
    int64_t nextMinute = Engine::Time::TimeMicros() + 60'000'000;
    while (Engine::Time::TimeMicros() < end && !Engine::Application::QuitRequested()) {
        Step(frame);
        if (perMinute && Engine::Time::TimeMicros() >= nextMinute) {
            perMinute(Engine::Time::TimeSeconds());
            // Moves on by exactly one minute instead of restarting from the current time, so the
            // small overshoot of each frame does not add up.
            nextMinute += 60'000'000;
        }
    }
}

uint64_t GameHost::PoseHash() const {
    uint64_t hash = 0xcbf29ce484222325ull;
    GameManager* gm = FindGameManager();
    if (!gm) return hash;
    auto mix = [&hash](float v) { hash = (hash ^ std::bit_cast<uint32_t>(v)) * 0x100000001b3ull; };
    auto pose = [&mix](const Engine::Component* c) {
        const Engine::Vector3 p = c->transform().position();
        const Engine::Quaternion r = c->transform().rotation();
        for (float v : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) mix(v);
    };
    for (const Car::CarBase* c : gm->Session().Fleet().CarPoolList()) pose(c);
    for (const Car::CarBase* c : gm->Session().Fleet().BusPoolList()) pose(c);
    for (const auto* p : gm->Session().People().PatientPoolList()) pose(p);
    return hash;
}

uint64_t GameHost::StateHash() const {
    uint64_t hash = PoseHash();
    auto mix = [&hash](uint64_t v) { hash = (hash ^ v) * 0x100000001b3ull; };
    mix(Engine::Random::StateHash());
    // The view: where later taps land depends on it.
    if (const OrthoCamera* cam = OrthoCamera::Main()) {
        const Engine::Vector3 p = cam->transform().position();
        for (float v : {p.x, p.y, p.z, cam->orthographicSize}) mix(std::bit_cast<uint32_t>(v));
    }
    mix(static_cast<uint64_t>(frames));
    mix(static_cast<uint64_t>(Engine::Time::TimeMicros()));
    if (GameManager* gm = FindGameManager(); gm && gm->Session().HasMasterLoader())
        for (char ch : gm->Session().MasterLoader().PlayerScoreModel().TotalIncome().ToString())
            mix(static_cast<unsigned char>(ch));
    return hash;
}

void GameHost::AnswerLoginPopups() {
    // Looked at every frame, so the screen holder is found once and kept until its object goes
    // (searching the world for it each frame was most of a headless run's time).
    if (popupHolder && popupHolder->gameObject()->destroyed()) popupHolder = nullptr;
    if (!popupHolder) popupHolder = FindUiHolder();
    if (!popupHolder || popupHolder->ActivePopups().empty()) return;
    // Loops over a copy, because a click can close a popup and change the holder's own list during
    // the loop.
    for (UI::PopUpCore* p : std::vector<UI::PopUpCore*>(popupHolder->ActivePopups())) {
        auto* g = dynamic_cast<UI::PopupGeneric*>(p);
        // Other kinds of popup are left alone, and one that is already closing is not answered a
        // second time.
        if (!g || g->IsClosing()) continue;
        // Picks the second button only when it reads "Play Offline", and the first in every other
        // case. The choice hangs on that exact text, so rewording the button changes what a
        // headless run does.
        int button = g->txtBtn2 == "Play Offline" ? 1 : 0;
        Engine::Log::Info("Headless: answering popup \"" + g->txtBody + "\" with \"" +
                          (button == 1 ? g->txtBtn2 : g->txtBtn1) + "\"");
        g->CbOnBtnClicked(button);
    }
}

GameManager* GameHost::FindGameManager() const {
    return Engine::World::Get().FindObjectOfType<GameManager>(true);
}

UI::UiHolder* GameHost::FindUiHolder() const {
    return Engine::World::Get().FindObjectOfType<UI::UiHolder>(true);
}

namespace {

// How far the hospital has grown: departments, cashiers, what was bought since the game was
// loaded (by kind), the notices waiting.
void ReportGrowth(nlohmann::json& s, GameManager& gm, Arch::Core::StateController* sc) {
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    auto* building = hm ? hm->GetHospitalBuilding() : nullptr;
    if (building) {
        s["departmentsOpen"] = building->GetUnlockedDepartments().size();
        s["cashiers"] = building->ConsultationDepartments()
                            ? building->ConsultationDepartments()->CurrStaff()
                            : 0;
    }
    using Economy::PurchaseKind;
    const auto& bought = gm.Session().Wallet().GetLedger().purchases;
    auto count = [&](std::initializer_list<PurchaseKind> kinds) {
        int n = 0;
        for (PurchaseKind k : kinds)
            if (auto it = bought.find(k); it != bought.end()) n += it->second;
        return n;
    };
    s["purchases"] = {{"level", count({PurchaseKind::DEPARTMENT_LEVEL})},
                      {"doctor", count({PurchaseKind::STAFF_HIRE})},
                      {"salary", count({PurchaseKind::STAFF_SALARY, PurchaseKind::CASHIER_SALARY})},
                      {"seat", count({PurchaseKind::WAITING_SEATS})},
                      {"chair", count({PurchaseKind::WAITING_CHAIR})},
                      {"department", count({PurchaseKind::DEPARTMENT_UNLOCK})},
                      {"cashier", count({PurchaseKind::CASHIER_HIRE})},
                      {"parking", count({PurchaseKind::PARKING})},
                      {"advert", count({PurchaseKind::ADVERTISING})}};
    auto* notes = gm.Session().GetGameNotificationHandler();
    s["notificationsPending"] = notes ? notes->TotalCount() : 0;
}

}  // namespace

nlohmann::json GameHost::Status(double wallSeconds) const {
    nlohmann::json s = lastStatus.is_object() ? lastStatus : nlohmann::json::object();
    if (GameManager* gm = FindGameManager(); gm && gm->Session().HasMasterLoader()) {
        auto* sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
        auto& ml = gm->Session().MasterLoader();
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
        s["incomePerMin"] = gm->Session().IncomePerMin().ToString();
        s["patientsPerMin"] = ml.ParkingUnitSaveModel().patientsPerMin;
        s["destination"] = Engine::EnumName(score.CurrentPrestigeLocation());
        s["travels"] = ml.PlayerGameConfig().TravelCount();
        s["carSpawnAttempts"] = gm->Session().Fleet().CarSpawnAttempts();
        nlohmann::json boosters = nlohmann::json::object();
        for (BoosterType t : BoosterHandler::kAll) {
            const auto it = tallies.boosters.find(t);
            const RunTallies::Counts c =
                it != tallies.boosters.end() ? it->second : RunTallies::Counts{};
            boosters[Engine::EnumName(t)] = {{"offered", c.offered}, {"taken", c.taken},
                                             {"declined", c.declined}, {"expired", c.expired}};
        }
        s["boosters"] = boosters;
        s["doubleIncomeSecondsLeft"] = gm->Session().DoubleIncomeSecondsLeft();
        s["campaignTakes"] = tallies.campaignTakes;
        s["investorVisits"] = gm->Session().InvestorVisits();
        s["investorPaid"] = LargeNumberUtils::ToMesureString(gm->Session().InvestorPaid(), true);
        s["investorGems"] = gm->Session().InvestorGems();
        nlohmann::json megaLevels = nlohmann::json::object();
        for (int v = 0; v <= static_cast<int>(Scriptable::MegaUpgradeTypes::PATIENTS_ON_BUS); ++v) {
            const auto type = static_cast<Scriptable::MegaUpgradeTypes>(v);
            megaLevels[Engine::EnumName(type)] = gm->Session().GetMegaUpgradeLevelByType(type);
        }
        s["megaUpgradeLevels"] = megaLevels;
        if (auto* ftue = sc ? sc->FTUEManager() : nullptr)
            s["tutorialStep"] = Engine::EnumName(ftue->CurrentFTUEType());
        s["tutorialFinished"] = ml.PlayerGameConfig().Is_FTUE_Played();
        const auto& offline = gm->Session().OfflineEarnings();
        s["welcomeBackShown"] = offline.IsOffered();
        s["offlineMinutes"] = std::round(offline.MinutesCounted() * 100) / 100;
        s["offlineEarnings"] = LargeNumberUtils::ToMesureString(offline.Amount(), true);
        s["offlineEarningsPaid"] = offline.IsPaid();
        Hospital::ReportHospitalStatus(s, gm->Session(), gm->Session().Wallet(),
                                       gm->Session().People());
        ReportGrowth(s, *gm, sc);
        Car::ReportVehicleStatus(s, gm->Session().Fleet());
        if (auto* missions = sc ? sc->MissionManager() : nullptr) {
            s["missionIndex"] = missions->CurrentMissionIndex();
            s["missionId"] = missions->CurrentMissionID();
        }
        const auto& completed = score.CompletedMissionIds();
        s["missionsCompleted"] = completed ? static_cast<int>(completed->size()) : 0;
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
    Engine::SessionTap::GameScope scope;
    // A replay hands the game the answers that came while it quit.
    Engine::SessionTap::QueueTrailingAnswers();
    Status(0);  // remember the last figures before the scene goes
    finalGameSeconds = Engine::Time::TimeSeconds();
    Engine::World::Get().Reset();
    // Let queued cloud writes finish: worker jobs and their main-thread answers alternate.
    // A cloud folder that never answers (a stalled synced folder) gets a bounded wait, then the
    // game quits without it: the local save is already on disk.
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::duration<double>(Engine::PlayGames::kLongestDrainSeconds);
    for (int i = 0; i < 16; ++i) {
        const double left =
            std::chrono::duration<double>(giveUp - std::chrono::steady_clock::now()).count();
        if (!Engine::PlayGames::Drain(left > 0 ? left : 0)) {
            Engine::Log::Error("The cloud folder did not answer within " +
                               std::to_string(static_cast<int>(Engine::PlayGames::kLongestDrainSeconds)) +
                               " s; quitting without waiting for it");
            break;
        }
        if (Engine::MainThread::Pending() == 0) break;
        Engine::MainThread::Drain();
    }
    // No request may outlive the game: cancel what is still on the network and join it.
    Engine::Http::Shutdown();
    Engine::MainThread::Clear();
    shutDown = true;
    folderLock.Release();
    // The teardown saved the game: report the counter that is on disk now.
    if (auto saved = Arch::Save::GameBinarySaveManager::LoadGame<SaveLoad::MasterLoader>(
            SaveLoad::KEYS::KEY_MASYER_LOADER))
    {
        lastStatus["saveAttempt"] = saved->PlayerGameConfig().SaveAttempt();
        // The closing save paid an offer still on screen: report the cash it left on disk.
        if (lastStatus.value("welcomeBackShown", false) &&
            !lastStatus.value("offlineEarningsPaid", true)) {
            const LargeNumber cash = saved->PlayerScoreModel().TotalIncome();
            lastStatus["cash"] = cash.ToString();
            lastStatus["cashText"] = LargeNumberUtils::ToMesureString(cash, true);
            lastStatus["offlineEarningsPaid"] = true;
        }
    }
}

}  // namespace Management
