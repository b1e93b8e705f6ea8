// The player bot: it plays a new game through taps alone (the ledger books every purchase it
// makes, the hospital stays consistent), never presses what a player could not, chooses as a
// sensible player would, and its balance run writes a table and a plot.
#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>
#include <string>

#include "GameBootFixture.h"
#include "game/bot/BotInput.h"
#include "game/bot/BotMissions.h"
#include "game/bot/BotStrategy.h"
#include "game/bot/EconomyRecorder.h"
#include "game/bot/PlayerBot.h"
#include "platform/Scene.h"
#include "platform/UIButton.h"
#include "platform/UIEventSystem.h"
#include "platform/UIScreen.h"
#include "persistence/MasterLoader.h"
#include "persistence/HospitalDepartentSave.h"
#include "sim/hospital/Department.h"
#include "data/DepartmentUpgrades.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/progression/MissionsManager.h"
#include "view/input/GestureInput.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"
#include "persistence/HospitalDepartmentSaveModel.h"

namespace {

using Management::Bot::BotStrategy;
using Management::Hospital::DepartmentType;
using Management::Bot::Offer;
using Management::Bot::Screen;
using Management::GestureInput;

class PlayerBotTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        FreshScreenAndInput();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Boot();
        host->SetBeforeFrame([this] {
            bot.Tick();
            GestureInput::Main().BeginFrame();
        });
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    }
    Management::Bot::PlayerBot bot;
};

TEST_F(PlayerBotTest, PlaysANewGameByTapsAndGrowsTheHospitalAndItsRunIsRecorded) {
    Management::Bot::EconomyRecorder recorder;
    for (int minute = 1; minute <= 15; ++minute) {
        RunSeconds(60);
        recorder.Sample(minute, *Game());
    }
    auto* hm = Controller()->HospitalManager();
    const auto& ledger = Game()->Session().Wallet().GetLedger();
    int purchases = 0;
    for (const auto& [kind, n] : ledger.purchases) purchases += n;
    EXPECT_GT(purchases, 5);
    EXPECT_GE(bot.Taps(), purchases);  // every purchase came from a tap
    EXPECT_GE(hm->GetHospitalBuilding()->GetUnlockedDepartments().size(), 2u);  // the Dentist
    // A second doctor doubles what a clinic earns: a player hires one early.
    EXPECT_GE(bot.Bought().count("doctor") ? bot.Bought().at("doctor") : 0, 1);
    EXPECT_TRUE(ledger.Agrees(Game()->Session().Wallet().Cash()))
        << Game()->Session().Wallet().Cash().ToString() << " vs " << ledger.ExpectedCash().ToString();
    const auto v = Management::Hospital::HospitalInvariants::Check(*hm, Game()->Session().Wallet(), Game()->Session().People());
    EXPECT_TRUE(v.empty()) << (v.empty() ? "" : v.front());

    // One row a minute; the new department marked in the table and on the plot.
    ASSERT_EQ(recorder.Rows().size(), 15u);
    const std::string csv = recorder.Csv();
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 16);
    EXPECT_NE(csv.find("DENTIST"), std::string::npos);
    const std::string svg = recorder.Svg();
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("DENTIST"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
}

TEST_F(PlayerBotTest, TapsOnlyWhatAPlayerCouldPress) {
    host->SetBeforeFrame([] { GestureInput::Main().BeginFrame(); });  // the player alone
    auto* holder = host->FindUiHolder();
    auto* go = holder->gameObject()->scene()->Find("UiHolder/HUD/BtnHireAdmin");
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<Management::UI::UI_Button>();
    RunSeconds(1);
    ASSERT_TRUE(Management::Bot::BotInput::CanTap(button));
    struct Case {
        const char* name;
        std::function<void()> change, undo;
    } cases[] = {
        {"not interactable", [&] { button->SetInteractable(false); },
         [&] { button->SetInteractable(true); }},
        {"hidden", [&] { go->SetActive(false); }, [&] { go->SetActive(true); }},
        {"its screen closed", [&] { go->parent()->SetActive(false); },
         [&] { go->parent()->SetActive(true); }},
    };
    Management::Bot::BotInput input;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_FALSE(Management::Bot::BotInput::CanTap(button));
        EXPECT_FALSE(input.TapButton(button));
        c.undo();
    }
    EXPECT_EQ(input.Taps(), 0);
}

// The bot weighs a new department by the income with it added; that must be the very number a
// copy of the model holding it would give, or the bot's choices (and a seeded game) would drift.
TEST(FlowModelTest, IncomeWithAClinicMoreIsExactlyTheIncomeOfACopyHoldingIt) {
    using Management::Bot::FlowModel;
    using Clinic = FlowModel::Clinic;
    using Management::Hospital::DepartmentType;
    const Clinic added{DepartmentType::ENT, 1, 9.5, 13.0 / 3.0, 2};
    struct Case {
        const char* name;
        std::vector<Clinic> clinics;
        int cashiers;
    } cases[] = {
        {"no clinic yet", {}, 1},
        {"one grown clinic", {{DepartmentType::ENT, 3, 7.25, 1e9 / 7.0, 3}}, 2},
        {"several, the desk the narrowest", {{DepartmentType::ENT, 2, 10, 0.1, 1},
                                             {DepartmentType::NONE, 5, 4.4, 1e15 / 3.0, 5},
                                             {DepartmentType::ENT, 1, 30, 7, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowModel m;
        m.arrivalsPerMin = 23.0 / 3.0;
        m.fee = 1.0 / 3.0;
        m.cashiers = c.cashiers;
        m.clinics = c.clinics;
        FlowModel copy = m;
        copy.clinics.push_back(added);
        EXPECT_EQ(m.IncomeWith(&added), copy.Income());  // bit for bit
        EXPECT_EQ(m.IncomeWith(nullptr), m.Income());
    }
}

// A patient pays the clinic's pay once per doctor, so a second doctor doubles what a clinic
// earns even while patients, not doctors, are what it lacks.
TEST(FlowModelTest, EachDoctorAddsToWhatEveryPatientPays) {
    using Management::Bot::FlowModel;
    using Management::Hospital::DepartmentType;
    struct Case {
        const char* name;
        double arrivals;
        int doctors;
        double income;
    } cases[] = {
        {"one doctor, few patients", 3, 1, 3 * 10.0},
        {"two doctors, the same patients: twice the pay", 3, 2, 3 * 20.0},
        {"three doctors", 3, 3, 3 * 30.0},
        {"one doctor busy: capacity 6 a minute", 20, 1, 6 * 10.0},
        {"two doctors busy: twice the patients, each paying twice", 20, 2, 12 * 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlowModel m;
        m.arrivalsPerMin = c.arrivals;
        m.parkingPlaces = 1000;
        m.cashiers = 10;
        m.clinics = {{DepartmentType::ENT, c.doctors, 10, 10, 1}};
        EXPECT_DOUBLE_EQ(m.Income(), c.income);
    }
}

TEST_F(PlayerBotTest, ChoosesACheapNeedFirstThenTheSoonestPaybackAndSavesForABetterOne) {
    BotStrategy strategy(*Controller());
    auto offer = [](const char* kind, double price, double gain, bool need = false) {
        Offer o;
        o.kind = kind;
        o.price = price;
        o.gainPerMin = gain;
        o.need = need;
        return o;
    };
    struct Case {
        const char* name;
        std::vector<Offer> offers;
        double cash, income;
        std::string expected;  // empty: save up
    } cases[] = {
        {"a cheap need first", {offer("level", 10, 100), offer("parking", 40, 0, true)}, 100, 50,
         "parking"},
        {"a need dearer than half the cash waits", {offer("level", 10, 5), offer("parking", 80, 0, true)},
         100, 50, "level"},
        {"the soonest payback", {offer("level", 50, 5), offer("doctor", 60, 30)}, 100, 10, "doctor"},
        {"saving beats a slow buy now", {offer("level", 50, 1), offer("department", 200, 400)}, 100,
         100, ""},
        {"nothing worth buying", {offer("seat", 10, 0)}, 100, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(strategy.Choose(c.offers, c.cash, c.income).kind, c.expected);
    }
}

// While it saves for a move, nothing bought here outlives the move: only what pays back before
// it is bought, on its own or as the run of levels up to the next stage.
TEST_F(PlayerBotTest, WhileSavingForAMoveBuysOnlyWhatPaysBackBeforeIt) {
    BotStrategy strategy(*Controller());
    auto offer = [](const char* kind, double price, double gain, double runPrice = 0,
                    double runGain = 0, bool need = false) {
        Offer o;
        o.kind = kind;
        o.price = price;
        o.gainPerMin = gain;
        o.runPrice = runPrice;
        o.runGainPerMin = runGain;
        o.need = need;
        return o;
    };
    constexpr double kNoMove = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<Offer> offers;
        double horizon;
        std::string expected;  // empty: save up
    } cases[] = {
        {"no move ahead: a slow level is still worth it", {offer("level", 100, 1)}, kNoMove, "level"},
        {"the move comes before it pays back", {offer("level", 100, 1)}, 30, ""},
        {"it pays back just in time", {offer("level", 100, 1)}, 100, "level"},
        {"a slow level on the way to a stage that pays", {offer("level", 100, 1, 300, 20)}, 30,
         "level"},
        {"a run that pays back after the move", {offer("level", 100, 1, 3000, 20)}, 30, ""},
        {"a quick doctor instead of a slow level", {offer("level", 50, 1), offer("doctor", 90, 10)},
         30, "doctor"},
        {"a need is bought all the same", {offer("parking", 40, 0, 0, 0, true)}, 5, "parking"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(strategy.Choose(c.offers, 1000, 10, c.horizon).kind, c.expected);
    }
}

// A level below a stage is also offered as the run of levels up to that stage: their prices
// (each the stage's growth times the one before) and the pay at the stage. The level that
// itself reaches the stage needs no run.
TEST_F(PlayerBotTest, ALevelIsAlsoJudgedAsTheRunToTheNextStage) {
    auto* building = Controller()->HospitalManager()->GetHospitalBuilding();
    auto* ent = building->GetDepartment(DepartmentType::ENT);
    ASSERT_NE(ent, nullptr);
    const auto& json = *ent->DepartmentUpgradeJson();
    auto& record = *Game()->Session().MasterLoader().HospitalDepartmentSaveModel().GetData(
        DepartmentType::ENT);
    BotStrategy strategy(*Controller());
    auto entLevel = [&]() -> Offer {
        for (const Offer& o : strategy.Offers())
            if (o.kind == "level" && o.department == DepartmentType::ENT) return o;
        return {};
    };
    // Stage 2 starts at level 25 with a growth of 1.10 a level.
    ASSERT_EQ(json.upgradable_contents[2].level, 25);
    const double growth = json.upgradable_contents[2].cost_multiplier;
    record.SetCurrLevel(20);
    const Offer below = entLevel();
    ASSERT_EQ(below.kind, "level");
    double prices = 0;
    for (int n = 0; n < 5; ++n) prices += std::pow(growth, n);
    EXPECT_NEAR(below.runPrice, below.price * prices, below.price * 1e-6);
    EXPECT_GT(below.runGainPerMin, 5 * below.gainPerMin);  // the stage doubles the pay
    record.SetCurrLevel(24);
    const Offer reaching = entLevel();
    ASSERT_EQ(reaching.kind, "level");
    EXPECT_EQ(reaching.runPrice, 0);
    EXPECT_EQ(reaching.runGainPerMin, 0);
}

// While it saves for something dear, the bot still spends its small change on an upgrade that
// adds at least 1 % to the income, the soonest payback first, within the change and the cash.
TEST(PlayerBotSpareChange, BuysAnUpgradeWorthOnePercentWithinItsChangeAndWaitsOtherwise) {
    auto offer = [](const char* kind, double price, double gain) {
        Offer o;
        o.kind = kind;
        o.price = price;
        o.gainPerMin = gain;
        return o;
    };
    const std::vector<Offer> saving = {offer("level", 50, 12), offer("doctor", 90, 30),
                                       offer("seat", 5, 0), offer("department", 5000, 900)};
    struct Case {
        const char* name;
        std::vector<Offer> offers;
        double cash, budget, income;
        std::string expected;  // empty: goes on saving
    } cases[] = {
        {"the soonest payback within the change", saving, 1000, 100, 1000, "doctor"},
        {"the change covers only the cheaper one", saving, 1000, 60, 1000, "level"},
        {"the cash limits it as well", saving, 60, 500, 1000, "level"},
        {"a gain under 1 % of the income is not worth it", saving, 1000, 100, 1300, "doctor"},
        {"nothing adds 1 %", saving, 1000, 100, 3100, ""},
        {"no change set aside", saving, 1000, 0, 1000, ""},
        {"exactly 1 % is worth it", {offer("level", 50, 10)}, 1000, 100, 1000, "level"},
        {"a free offer is no purchase", {offer("level", 0, 10)}, 1000, 100, 1000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BotStrategy::ChooseWhileSaving(c.offers, c.cash, c.budget, c.income).kind, c.expected);
    }
    // The wait is the one the ordinary choice saves for: here the department, 2000 short.
    EXPECT_DOUBLE_EQ(
        BotStrategy::SavingMinutes({offer("level", 50, 1), offer("department", 3000, 1000)}, 1000, 1000),
        2.0);
    EXPECT_DOUBLE_EQ(BotStrategy::SavingMinutes({offer("level", 50, 12)}, 1000, 1000), 0.0);
}

}  // namespace

namespace {

// A new player's game with the tutorial: the bot follows the hand through the same input path
// a player's finger takes, to the recorded end of the tutorial.
class PlayerBotTutorialTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        FreshScreenAndInput();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Boot(/*offline=*/false, /*noTutorial=*/false);
        host->SetBeforeFrame([this] {
            bot.Tick();
            GestureInput::Main().BeginFrame();
        });
    }
    Management::Bot::PlayerBot bot;
};

}  // namespace

TEST_F(PlayerBotTutorialTest, FollowsTheTutorialToItsEnd) {
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::FTUE_IN_GAME_INIT); }));
    ASSERT_TRUE(RunUntil(
        [&] { return Game()->Session().MasterLoader().PlayerGameConfig().Is_FTUE_Played(); },
        1200));
    EXPECT_FALSE(Engine::Log::Contains("screen's part of the tutorial"));  // no step passed over
    for (const char* step : {"DEPARTMENT_UI_CLICK_UPGRADE", "PARKING_UPGRADE_CLICK",
                             "ADVERTISEMENT_BUTTON_CLICK", "RECEPTION_STAFF_HIRE_CLICK",
                             "HOSPITAL_ADMIN_CLOSE", "FTUE_FINISHING_INFO"})
        EXPECT_TRUE(Engine::Log::Contains(std::string("Tutorial step: ") + step)) << step;
    EXPECT_GT(bot.Taps(), 20);
    // The tutorial's free purchases are booked at no cost; the wallet still adds up.
    EXPECT_TRUE(Game()->Session().Wallet().GetLedger().Agrees(Game()->Session().Wallet().Cash()));
    EXPECT_EQ(host->Status(0)["tutorialFinished"], true);

    // Afterwards the bot plays on as usual.
    const int taps = bot.Taps();
    RunSeconds(120);
    EXPECT_GT(bot.Taps(), taps);
}

namespace {

// The bot works through the mission chain by taps: it claims each completed mission from the
// HUD's button, collects the pharmacy's coin, and buys toward the current mission.
TEST_F(PlayerBotTest, ClaimsMissionsByTapsAndKeepsTheChainMoving) {
    RunSeconds(1200);
    auto* missions = Controller()->MissionManager();
    const int done = missions->CompletedCount();
    EXPECT_GE(done, 6);  // up to the pharmacy's first two takings
    EXPECT_EQ(bot.Bought().count("mission") ? bot.Bought().at("mission") : 0, done);
    EXPECT_GE(bot.Bought().count("pharmacyCollect") ? bot.Bought().at("pharmacyCollect") : 0, 2);
    const auto& ledger = Game()->Session().Wallet().GetLedger();
    EXPECT_GT(ledger.earned.count(Management::Economy::MoneySource::MISSION), 0u);
    EXPECT_GT(ledger.gemsEarned.count(Management::Economy::MoneySource::MISSION), 0u);
    EXPECT_TRUE(ledger.Agrees(Game()->Session().Wallet().Cash()));
    const auto& order = missions->Missions()->MissionDataArr();
    const auto& claimed =
        *Game()->Session().MasterLoader().PlayerScoreModel().CompletedMissionIds();
    for (int i = 0; i < done; ++i) EXPECT_EQ(claimed[i], order[i].missionId);  // in play order
    EXPECT_EQ(missions->CurrentMissionID(), order[done].missionId);
}

// A current mission that asks for something the bot can buy raises that offer's worth.
TEST(BotMissions, AMissionRewardIsWorthItsShareOfTheIncome) {
    using Management::Bot::GemsAsCash;
    using Management::Bot::RewardAsGain;
    EXPECT_DOUBLE_EQ(RewardAsGain(100, 100, 30), 30);   // as large as the price: the income again
    EXPECT_DOUBLE_EQ(RewardAsGain(1000, 100, 30), 300);
    EXPECT_DOUBLE_EQ(RewardAsGain(0, 100, 30), 0);
    EXPECT_DOUBLE_EQ(GemsAsCash(5, 60), 300);           // a gem is a minute of income
}

}  // namespace

// A player who cannot sign in: the bot answers the failed sign-in with "Play Offline", by a tap,
// and plays (nothing else answers the popup here, as in a window).
TEST_F(GameBootTest, ThePlayerBotPlaysOfflineWhenTheSignInFails) {
    FreshScreenAndInput();
    Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    Management::Bot::PlayerBot bot;
    Boot(/*offline=*/true);
    host->SetBeforeFrame([&bot] {
        bot.Tick();
        GestureInput::Main().BeginFrame();
    });
    EXPECT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }, 60));
    EXPECT_TRUE(host->Flags().PLAY_OFFLINE);
    EXPECT_GE(bot.Taps(), 1);
    GestureInput::Main().Reset();
}
