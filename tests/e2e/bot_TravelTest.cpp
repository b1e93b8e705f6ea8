// The player bot travels: with a later destination's unlock value in the till it moves there by
// taps (the HUD's travel button, next until the card, travel), then plays on in the new
// hospital: it answers the arrival popup and buys its first things there.
#include <filesystem>

#include "GameBootFixture.h"
#include "game/bot/EconomyRecorder.h"
#include "game/bot/PlayerBot.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "view/input/GestureInput.h"
#include "view/ui/UiHolder.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

namespace {

using Management::GestureInput;
using Management::Prestige::PrestigeLocationType;

class BotTravelTest : public GameBootTest {
  protected:
    void Start(bool travel) {
        FreshScreenAndInput();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        // A Village hospital with 2.5e14 in cash: the City (1e14) is affordable, the Metropolis
        // (1e18) is not.
        std::filesystem::copy_file(WARDLY_TEST_FIXTURES "/village_before_travel.save",
                                   dir + "/KEY_MASYER_LOADER.save");
        Management::Bot::PlayerBot::Options o;
        o.travel = travel;
        bot = std::make_unique<Management::Bot::PlayerBot>(o);
        Boot();
        host->SetBeforeFrame([this] {
            bot->Tick();
            GestureInput::Main().BeginFrame();
        });
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    }
    PrestigeLocationType Here() {
        return Game()->Session().MasterLoader().PlayerScoreModel().CurrentPrestigeLocation();
    }
    std::unique_ptr<Management::Bot::PlayerBot> bot;
};

TEST_F(BotTravelTest, MovesToTheCityByTapsAndPlaysOnThere) {
    Start(true);
    // Gems held when the bot taps travel (it may claim a mission for gems first).
    ASSERT_TRUE(RunUntil([&] { return bot->Bought().count("travel") > 0; }, 120));
    const int gems = Game()->Session().Wallet().Gems();
    ASSERT_TRUE(RunUntil([&] { return Here() == PrestigeLocationType::CITY; }, 120));
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }, 30));
    EXPECT_EQ(bot->Bought().at("travel"), 1);
    // The gems came along: the City's game opened its books with them.
    EXPECT_GE(gems, 3);
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().openingGems, gems);
    // In the City: the arrival popup answered, the hospital growing again, nothing out of joint.
    RunSeconds(180);
    auto* holder = host->FindUiHolder();
    EXPECT_EQ(holder->TravelPopup(), nullptr);
    const auto& ledger = Game()->Session().Wallet().GetLedger();
    int purchases = 0;
    for (const auto& [kind, n] : ledger.purchases) purchases += n;
    EXPECT_GT(purchases, 0);
    EXPECT_TRUE(ledger.Agrees(Game()->Session().Wallet().Cash()));
    const auto v = Management::Hospital::HospitalInvariants::Check(*Controller()->HospitalManager(),
                                                                   Game()->Session().Wallet(), Game()->Session().People());
    EXPECT_TRUE(v.empty()) << (v.empty() ? "" : v.front());
    // The City pays twice the Village: no place within reach pays more, so it stays.
    EXPECT_EQ(Here(), PrestigeLocationType::CITY);
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerGameConfig().TravelCount(), 1);
}

// The balance run across a move: the new place's books start from nothing, and its minutes
// still count what it earns (they read 0 until the new books passed the old ones' total).
TEST_F(BotTravelTest, TheBalanceRunCountsTheIncomeAfterAMoveAndMarksIt) {
    Start(true);
    Management::Bot::EconomyRecorder recorder;
    ASSERT_TRUE(RunUntil([&] { return bot->Bought().count("travel") > 0; }, 120));
    recorder.Sample(1, *Game());  // the grown Village hospital has earned for a while
    ASSERT_GT(recorder.Rows().back().incomePerMin, 0);
    ASSERT_TRUE(RunUntil([&] { return Here() == PrestigeLocationType::CITY; }, 120));
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }, 30));
    RunSeconds(60);
    recorder.Sample(2, *Game());
    RunSeconds(60);
    recorder.Sample(3, *Game());
    const auto& rows = recorder.Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].moved);
    EXPECT_EQ(rows[0].destination, "VILLAGE");
    EXPECT_TRUE(rows[1].moved);
    EXPECT_EQ(rows[1].destination, "CITY");
    EXPECT_FALSE(rows[2].moved);
    EXPECT_GT(rows[1].incomePerMin, 0);
    EXPECT_GT(rows[2].incomePerMin, 0);
    EXPECT_GT(rows[2].hospitalIncome, 0);
    const auto pacing = recorder.Report();
    ASSERT_EQ(pacing.destinations.size(), 2u);
    EXPECT_EQ(pacing.destinations[1].name, "CITY");
    EXPECT_EQ(pacing.destinations[1].minute, 2);
    EXPECT_EQ(pacing.recoveryMinutesAfterMove.size(), 1u);
    EXPECT_NE(recorder.Svg().find(">CITY</text>"), std::string::npos);  // the move on the plot
}

TEST_F(BotTravelTest, ABotThatDoesNotTravelStaysPut) {
    Start(false);
    RunSeconds(60);
    EXPECT_EQ(Here(), PrestigeLocationType::VILLAGE);
    EXPECT_EQ(bot->Bought().count("travel"), 0u);
}

}  // namespace
