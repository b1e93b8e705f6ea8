// The player bot and its gems: it buys mega upgrades by tapping the screen's buttons, the ones
// whose next level is worth the most cash a minute for their gems, and keeps the gems of the
// welcome back's double only when that double would be worth more.
#include <string>

#include "GameBootFixture.h"
#include "game/bot/BotMegaUpgrades.h"
#include "game/bot/BotStrategy.h"
#include "game/bot/PlayerBot.h"
#include "platform/UIEventSystem.h"
#include "platform/UIScreen.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/HospitalInvariants.h"
#include "sim/hospital/HospitalManager.h"
#include "view/input/GestureInput.h"

namespace {

using Management::Bot::BotMegaUpgrades;
using Management::Economy::MoneySource;
using Management::Economy::PurchaseKind;
using Management::GestureInput;
using Management::Scriptable::MegaUpgradeTypes;

class BotMegaUpgradesTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        Engine::UIScreen::SetSize(1280, 720);
        GestureInput::Main().Reset();
        Engine::UIEventSystem::Get().Reset();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Boot();
        host->SetBeforeFrame([this] {
            bot.Tick();
            GestureInput::Main().BeginFrame();
        });
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    }
    static Management::Bot::PlayerBot::Options Buying() {
        Management::Bot::PlayerBot::Options o;
        o.buyMegaUpgrades = true;
        return o;
    }
    int Levels() {
        int total = 0;
        for (int v = 0; v <= static_cast<int>(MegaUpgradeTypes::PATIENTS_ON_BUS); ++v)
            total += Game()->Session().GetMegaUpgradeLevelByType(static_cast<MegaUpgradeTypes>(v));
        return total;
    }
    Management::Bot::PlayerBot bot{Buying()};
};

TEST_F(BotMegaUpgradesTest, BuysLevelsThatPayByTapsAndThroughTheWallet) {
    RunSeconds(5 * 60);  // it spends some cash on the clinic first: the research then pays
    Game()->Session().Wallet().EarnGems(120, MoneySource::REWARD);
    RunSeconds(10 * 60);
    const auto& ledger = Game()->Session().Wallet().GetLedger();
    EXPECT_GE(Levels(), 2);
    EXPECT_EQ(bot.MegaUpgradesBought(), Levels());  // each level came from one of its taps
    ASSERT_TRUE(ledger.gemsSpent.count(PurchaseKind::MEGA_UPGRADE));
    EXPECT_EQ(ledger.purchases.at(PurchaseKind::MEGA_UPGRADE), Levels());
    EXPECT_EQ(Game()->Session().Wallet().Gems(), ledger.ExpectedGems());
    // Nothing that does nothing: the four upgrades not for sale stay at 0.
    for (auto t : {MegaUpgradeTypes::INVESTOR_MARKETING, MegaUpgradeTypes::TAX_BENIFITS,
                   MegaUpgradeTypes::MEGA_ADVERTISING, MegaUpgradeTypes::SANITISATION_RnD})
        EXPECT_EQ(Game()->Session().GetMegaUpgradeLevelByType(t), 0);
    auto* hm = Controller()->HospitalManager();
    const auto v = Management::Hospital::HospitalInvariants::Check(*hm, Game()->Session().Wallet(), Game()->Session().People());
    EXPECT_TRUE(v.empty()) << (v.empty() ? "" : v.front());
}

TEST_F(BotMegaUpgradesTest, RanksWhatItCanAffordFirstAndValuesOnlyWhatChangesItsGame) {
    RunSeconds(5 * 60);
    Management::Bot::BotStrategy strategy(*Controller());
    auto ranked = BotMegaUpgrades::Rank(*Controller(), strategy, 5);
    ASSERT_FALSE(ranked.empty());
    const int gems = Game()->Session().Wallet().Gems();
    bool seenUnaffordable = false;
    for (const auto& p : ranked) {
        EXPECT_GT(p.gainPerMin, 0) << Engine::EnumName(p.type);
        if (p.gems > gems) seenUnaffordable = true;
        else EXPECT_FALSE(seenUnaffordable) << "an affordable one after one it cannot pay for";
        // Nothing for sale that does nothing, and no research of a clinic it has not opened.
        EXPECT_NE(p.type, MegaUpgradeTypes::TAX_BENIFITS);
        EXPECT_NE(p.type, MegaUpgradeTypes::SURGERY_RnD);
    }
    bool ent = false;
    for (const auto& p : ranked) ent |= p.type == MegaUpgradeTypes::ENT_RnD;
    EXPECT_TRUE(ent);
}

TEST(BotMegaUpgradesKeep, KeepsTheDoublesGemsOnlyWhenTheDoubleIsWorthMore) {
    struct Case {
        double gainPerMin, incomePerMin;
        int keep;
    };
    const Case cases[] = {{100, 10000, 20}, {1000, 10000, 0}, {0, 1, 20}, {50, 0, 0}};
    for (const auto& c : cases) {
        BotMegaUpgrades::Pick best{MegaUpgradeTypes::ENT_RnD, 5, c.gainPerMin};
        EXPECT_EQ(BotMegaUpgrades::GemsToKeep(20, best, c.incomePerMin), c.keep)
            << c.gainPerMin << " " << c.incomePerMin;
    }
}

}  // namespace
