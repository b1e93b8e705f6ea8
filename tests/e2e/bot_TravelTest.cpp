// The player bot travels: with a later destination's unlock value in the till it moves there by
// taps (the HUD's travel button, next until the card, travel), then plays on in the new
// hospital: it answers the arrival popup and buys its first things there.
#include <filesystem>

#include "GameBootFixture.h"
#include "game/bot/PlayerBot.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "view/input/GestureInput.h"
#include "view/ui/UiHolder.h"

namespace {

using Management::GestureInput;
using Management::Prestige::PrestigeLocationType;

class BotTravelTest : public GameBootTest {
  protected:
    void Start(bool travel) {
        FreshScreenAndInput();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        // A Village hospital with 2.5e14 in cash: the City (1e14) is affordable, the Metropolis
        // (1e17) is not.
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

TEST_F(BotTravelTest, ABotThatDoesNotTravelStaysPut) {
    Start(false);
    RunSeconds(60);
    EXPECT_EQ(Here(), PrestigeLocationType::VILLAGE);
    EXPECT_EQ(bot->Bought().count("travel"), 0u);
}

}  // namespace
