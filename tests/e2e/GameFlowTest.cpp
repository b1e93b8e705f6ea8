// The start-up flow of the real game: sign-in gate, sub-states, loading, the cloud choice,
// saving on quit and on focus changes.
#include <filesystem>

#include "GameBootFixture.h"
#include "sim/vehicles/VehicleFleet.h"
#include <set>

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/JsonLimits.h"
#include "platform/Random.h"
#include "services/GooglePlayServices.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/UiHolder.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

using Management::SaveLoad::ScoreSetUp;

using Arch::Core::SubStates;
using Management::GameManager;

namespace {

Management::UI::PopupGeneric* OpenPopup(Management::GameHost& host) {
    auto* holder = host.FindUiHolder();
    if (!holder) return nullptr;
    for (auto* p : holder->ActivePopups())
        if (auto* g = dynamic_cast<Management::UI::PopupGeneric*>(p); g && !g->IsClosing()) return g;
    return nullptr;
}

const std::vector<std::string> kReturningPlayerStates = {
    "WARDLY: Log states: PregameLoad",     "WARDLY: Log states: PrestigeSceneLoad",
    "WARDLY: Log states: PregameInit",     "WARDLY: Log states: PregameLevelSet",
    "WARDLY: Log states: PregameUiUpdate", "WARDLY: Log states: PregameFinished",
    "WARDLY: Log states: IngameInit"};

}  // namespace

TEST_F(GameBootTest, SignedInPlayerGoesStraightToPlayWithoutInternetCheck) {
    SignedInBefore();
    WriteLocal(Game(3, 7));
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    EXPECT_EQ(StateLines(), kReturningPlayerStates);
    EXPECT_EQ(internetChecks, 0);
    EXPECT_FALSE(host->Flags().PLAY_OFFLINE);
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 7);
    EXPECT_EQ(Controller()->CurrState(), Arch::Core::State::INGAME);
}

TEST_F(GameBootTest, FirstStartCreatesANewGameAndQuittingSavesIt) {
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    EXPECT_TRUE(Engine::Log::Contains("New game created"));
    const int rate = Game()->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin;
    EXPECT_GE(rate, 10);
    EXPECT_LE(rate, 14);
    EXPECT_FALSE(std::filesystem::exists(dir + "/KEY_MASYER_LOADER.save"));
    host->Shutdown();
    auto saved = ReadLocal();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PlayerGameConfig().SaveAttempt(), 1);
    EXPECT_EQ(saved->ParkingUnitSaveModel().patientsPerMin, rate);
    EXPECT_TRUE(saved->PlayerGameConfig().Is_FTUE_Played());
}

TEST_F(GameBootTest, NewGameArrivalRatesCoverTenToFourteen) {
    std::set<int> rates;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        rates.insert(Engine::Random::Range(10, 15));
    }
    EXPECT_EQ(rates, (std::set<int>{10, 11, 12, 13, 14}));
}

TEST_F(GameBootTest, NoConnectionShowsOnlyTheNoInternetPopupAndOkChecksAgain) {
    internetUp = false;
    Boot(/*offline=*/true);
    // The loader's sign-in fails after the service's 10 s grace period; then the gate.
    ASSERT_TRUE(RunUntil([&] { return OpenPopup(*host) != nullptr; }, 15));
    auto* popup = OpenPopup(*host);
    EXPECT_EQ(popup->txtHeader, "!!ERROR!!");
    EXPECT_EQ(popup->txtBody, "Either your device is not connected with internet");
    EXPECT_EQ(popup->txtBtn1, "Ok");
    EXPECT_FALSE(popup->btn2Visible);
    EXPECT_EQ(Controller()->DispatchCount(), 0);  // User_Login fans out to nobody
    const int checks = internetChecks;
    popup->CbOnBtnClicked(0);
    ASSERT_TRUE(RunUntil([&] { return internetChecks > checks && OpenPopup(*host) != nullptr; }, 5));
    EXPECT_EQ(host->FindUiHolder()->ActivePopups().size(), 1u);
    EXPECT_EQ(StateLines(), std::vector<std::string>{"WARDLY: Log states: User_Login"});
}

TEST_F(GameBootTest, FailedSignInOffersTryAgainAndPlayOffline) {
    Boot(/*offline=*/true);
    // The loader's sign-in fails, then the gate's silent one: each after the service's 10 s
    // grace period for a late sign-in.
    ASSERT_TRUE(RunUntil([&] { return OpenPopup(*host) != nullptr; }, 25));
    auto* popup = OpenPopup(*host);
    EXPECT_EQ(popup->txtBody, "Google signed in failed, try again");
    EXPECT_EQ(popup->txtBtn1, "Try again");
    EXPECT_EQ(popup->txtBtn2, "Play Offline");
    EXPECT_GE(Engine::Time::TimeSeconds(), 20.0);

    const int checks = internetChecks;
    popup->CbOnBtnClicked(0);  // "Try again": the internet check, then the sign-in again
    ASSERT_TRUE(RunUntil([&] { return OpenPopup(*host) != nullptr; }, 15));
    EXPECT_EQ(internetChecks, checks + 1);

    OpenPopup(*host)->CbOnBtnClicked(1);  // "Play Offline"
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    EXPECT_TRUE(host->Flags().PLAY_OFFLINE);
    EXPECT_FALSE(std::filesystem::exists(dir + "/cloud"));  // no cloud read while offline
    auto lines = StateLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 7, lines.end()), kReturningPlayerStates);
}

TEST_F(GameBootTest, NextStartOverwritesTheOfflineFlagWhenSignedIn) {
    // Left over from an earlier scene of the run.
    beforeBoot = [](Management::GameHost& h) { h.Flags().PLAY_OFFLINE = true; };
    SignedInBefore();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    EXPECT_FALSE(host->Flags().PLAY_OFFLINE);
}

// Which copy wins at load: the cloud one unless the local save counter is strictly higher.
struct CloudChoiceCase {
    const char* name;
    int local;  // -1: no local file
    int cloud;  // -1: no cloud copy
    int expectedGems;  // local games hold 100 + counter gems, cloud ones 200 + counter
};

class CloudChoiceTest : public GameBootTest, public ::testing::WithParamInterface<CloudChoiceCase> {};

TEST_P(CloudChoiceTest, PicksTheWinningCopy) {
    const auto& c = GetParam();
    SignedInBefore();
    if (c.local >= 0) WriteLocal(Game(c.local, 100 + c.local));
    if (c.cloud >= 0) WriteCloud(Game(c.cloud, 200 + c.cloud));
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    RunSeconds(1);  // the cloud answer comes in on the next poll at the latest
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().DiamondCount(), c.expectedGems)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CloudChoiceTest,
    ::testing::Values(CloudChoiceCase{"equal counters: cloud wins", 5, 5, 205},
                      CloudChoiceCase{"local one higher: local stays", 6, 5, 106},
                      CloudChoiceCase{"cloud higher: cloud wins", 5, 9, 209},
                      CloudChoiceCase{"reinstall: cloud replaces the new game", -1, 3, 203},
                      CloudChoiceCase{"no cloud copy: local stays", 4, -1, 104},
                      CloudChoiceCase{"nothing saved: a new game", -1, -1, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(GameBootTest, EverySaveCountsOnceAndIntentionalSavesWriteTheCloudWhenSignedIn) {
    SignedInBefore();
    WriteLocal(Game(10, 0));
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    RunSeconds(1);
    GameManager* gm = Game();
    const int before = gm->Session().MasterLoader().PlayerGameConfig().SaveAttempt();
    gm->Session().AddDiamonds(2.9);   // adds 2, an intentional save
    gm->Session().AddDiamonds(-0.5);  // adds 0, another one
    EXPECT_EQ(gm->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 2);
    EXPECT_EQ(gm->Session().MasterLoader().PlayerGameConfig().SaveAttempt(), before + 2);
    EXPECT_EQ(ReadLocal()->PlayerGameConfig().SaveAttempt(), before + 2);
    RunSeconds(0.2);  // the cloud write goes through open, read, commit on later frames
    ASSERT_TRUE(Engine::PlayGames::Drain());  // and the commit is written in the background
    auto cloud = Arch::Save::DeserializeFromText<Management::SaveLoad::MasterLoader>(
        *Engine::AtomicFile::Read(dir + "/cloud/KEY_MASYER_LOADER.cloudsave", Engine::JsonLimits::Save().maxBytes, nullptr));
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->PlayerScoreModel().DiamondCount(), 2);

    gm->SaveGameData(false);  // not intentional: local only
    EXPECT_EQ(ReadLocal()->PlayerGameConfig().SaveAttempt(), before + 3);
    EXPECT_EQ(Management::Services::GooglePlayServices::Instance()->CloudWritesStarted(), 2);
}

TEST_F(GameBootTest, FocusLostSavesAndALongAbsenceReloadsWithoutTeardownSave) {
    WriteLocal(Game(1, 0));
    SignedInBefore();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    Engine::Application::SetFocus(false);
    const int saved = ReadLocal()->PlayerGameConfig().SaveAttempt();
    EXPECT_EQ(saved, 2);
    // Back after less than the threshold (5 minutes in the hospital data): nothing happens.
    Engine::WallClock::Advance(4 * Engine::WallClock::TicksPerMinute);
    Engine::Application::SetFocus(true);
    RunSeconds(1);
    EXPECT_EQ(StateLines().size(), 7u);
    // Lost again, then back after exactly the threshold: the scene reloads.
    Engine::Application::SetFocus(false);
    Engine::WallClock::Advance(5 * Engine::WallClock::TicksPerMinute);
    Engine::Application::SetFocus(true);
    ASSERT_TRUE(RunUntil([&] { return StateLines().size() == 14u && InSubState(SubStates::IngameInit); }));
    // The reload did not save on teardown: the counter is the focus-lost save's.
    EXPECT_EQ(ReadLocal()->PlayerGameConfig().SaveAttempt(), 3);
    EXPECT_TRUE(host->FindUiHolder()->WelcomeScreenRequested() == false);  // no cash yet
}

TEST_F(GameBootTest, DamagedSaveIsKeptAsideAndTheGameGoesOn) {
    SignedInBefore();
    std::ofstream(dir + "/KEY_MASYER_LOADER.save") << "{ not a save";
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    EXPECT_TRUE(Engine::Log::Contains("New game created"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/KEY_MASYER_LOADER.save.damaged-1"));
    host->Shutdown();
    EXPECT_TRUE(ReadLocal().has_value());
    std::ifstream kept(dir + "/KEY_MASYER_LOADER.save.damaged-1");
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "{ not a save");
}

TEST_F(GameBootTest, UnknownDestinationLoadsTheVillage) {
    SignedInBefore();
    auto g = Game(1, 0);
    g.PlayerScoreModel().UpdatePrestigeLocation(static_cast<Management::Prestige::PrestigeLocationType>(9));
    WriteLocal(g);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    bool village = false;
    for (auto* s : Engine::World::Get().Scenes()) village |= s->name() == "Village";
    EXPECT_TRUE(village);
}

TEST_F(GameBootTest, WelcomeBackOnlyForAGameWithCash) {
    SignedInBefore();
    auto g = Game(1, 0);
    ScoreSetUp::AddCash(g.PlayerScoreModel(), LargeNumber(250));
    WriteLocal(g);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    EXPECT_TRUE(host->FindUiHolder()->WelcomeScreenRequested());
}

TEST_F(GameBootTest, SpawnLoopAttemptsACarEveryIntervalOfTheRate) {
    SignedInBefore();
    auto g = Game(1, 0);
    g.ParkingUnitSaveModel().patientsPerMin = 10;  // 60 div 10 + 1 = a car every 7 s
    WriteLocal(g);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    const int before = Game()->Session().Fleet().CarSpawnAttempts();
    RunSeconds(70);
    EXPECT_EQ(Game()->Session().Fleet().CarSpawnAttempts() - before, 10);
}
