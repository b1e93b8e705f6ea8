/*
 * Checks how time away becomes money: an offer multiplies the minutes by the income up to a cap,
 * records which rule decided, and is then collected through the wallet or doubled for gems. The
 * tests share a score, a wallet that reads and writes it, and a log capture. An offer has to be
 * made before it is collected or doubled, and collecting it uses it up until the next offer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persistence/PlayerScoreModel.h"
#include "platform/Log.h"
#include "sim/ledger/OfflineEarnings.h"
#include "sim/ledger/Purchase.h"
#include "sim/ledger/Wallet.h"

using Management::SaveLoad::ScoreSetUp;

using Management::Economy::DoubleOfflineEarnings;
using Management::Economy::MoneySource;
using Management::Economy::OfflineEarnings;
using Management::Economy::Purchases;
using Management::Economy::Wallet;
using Decision = OfflineEarnings::Decision;

namespace {

// One row of the offer table. minutesAway may be negative or not a number, and logPrefix needs to
// match only the start of a logged line.
struct OfferCase {
    const char* name;
    double minutesAway;
    double income;
    double expected;
    Decision decision;
    const char* logPrefix;
};

class OfflineEarningsTest : public ::testing::Test {
protected:
    Management::SaveLoad::PlayerScoreModel score;
    // The wallet reaches the score through a callback, so cash and gems set directly on the score
    // by a test show up in the wallet at once. The score is declared first because the wallet
    // depends on it.
    Wallet wallet{[this]() -> Management::SaveLoad::PlayerScoreModel& { return score; }};
    Engine::LogCapture capture;
};

}  // namespace

TEST_F(OfflineEarningsTest, TheAmountIsMinutesTimesIncomeCappedAndNeverNegative) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Ten hours are 600 minutes, counted as 480, so 480 x 100 = 48000. Exactly 480 minutes pays
    // the same but is Counted, because the cap took nothing away. A time that is not a number is
    // treated like a clock set back and pays 0, while a negative income keeps the decision Counted
    // and only the amount is held at 0.
    const OfferCase cases[] = {
        {"10 h away: the 8 h cap", 600, 100, 48000, Decision::Capped, "Offline earnings: 600.0 min away, counted as 480.0"},
        {"30 min: no cap", 30, 100, 3000, Decision::Counted, "Offline earnings: 30.0 min away x "},
        {"exactly the cap", 480, 100, 48000, Decision::Counted, "Offline earnings: 480.0 min away"},
        {"clock set back 10 h", -600, 100, 0, Decision::ClockBehind, "Offline earnings: the clock reads 600.0 min before"},
        {"clock centuries ahead", 5.0e7, 100, 48000, Decision::Capped, "Offline earnings: "},
        {"an unreadable time", nan, 100, 0, Decision::ClockBehind, "Offline earnings: the clock reads"},
        {"a negative income", 30, -5, 0, Decision::Counted, "Offline earnings: 30.0 min away"},
    };
    for (const auto& c : cases) {
        // Without this, a line logged by an earlier row could satisfy a later row's prefix, above
        // all the short one that matches every offer.
        Engine::Log::ClearCaptured();
        OfflineEarnings offer;
        offer.Offer(c.minutesAway, LargeNumber(c.income), 480);
        EXPECT_EQ(offer.Amount(), LargeNumber(c.expected)) << c.name;
        EXPECT_EQ(offer.GetDecision(), c.decision) << c.name;
        EXPECT_TRUE(Engine::Log::ContainsPrefix(c.logPrefix)) << c.name;
        EXPECT_GE(offer.MinutesCounted(), 0) << c.name;
    }
}

TEST_F(OfflineEarningsTest, CollectingPaysOnceThroughTheWalletAndAClockSetBackTakesNothing) {
    ScoreSetUp::AddCash(score, LargeNumber(500));
    // The book is opened after the 500 is in place, so the ledger starts from 500 and expects 500
    // + 3000 = 3500 at the end.
    wallet.OpenBook();
    OfflineEarnings offer;
    offer.Offer(-120, LargeNumber(100), 480);
    // Collecting an offer worth 0 still succeeds, but it leaves no entry in the ledger: the count
    // of earnings below is 1, although two collections returned true.
    EXPECT_TRUE(offer.Collect(wallet));
    EXPECT_EQ(wallet.Cash(), LargeNumber(500));

    // A new offer on the same object can be collected again; the second Collect after it returns
    // false and pays nothing.
    offer.Offer(30, LargeNumber(100), 480);
    EXPECT_TRUE(offer.Collect(wallet));
    EXPECT_FALSE(offer.Collect(wallet));
    EXPECT_EQ(wallet.Cash(), LargeNumber(3500));
    EXPECT_EQ(wallet.GetLedger().earned.at(MoneySource::OFFLINE_EARNINGS), LargeNumber(3000));
    EXPECT_EQ(wallet.GetLedger().earnings.at(MoneySource::OFFLINE_EARNINGS), 1);
    EXPECT_EQ(wallet.GetLedger().ExpectedCash(), wallet.Cash());
}

TEST_F(OfflineEarningsTest, DoublingCostsGemsAndAppliesOnce) {
    Purchases purchases(wallet, {}, {});
    OfflineEarnings offer;
    offer.Offer(600, LargeNumber(100), 480);
    // One gem short of the price of 20, so the purchase is refused and the offer keeps its 48000.
    ScoreSetUp::SetDiamondCount(score, 19);
    DoubleOfflineEarnings doubling(offer, 20);
    EXPECT_FALSE(purchases.Run(doubling).CanBuy());
    EXPECT_EQ(offer.Amount(), LargeNumber(48000));

    ScoreSetUp::SetDiamondCount(score, 25);
    // The same purchase object goes through once the gems are there: 25 - 20 leaves 5, and 48000
    // doubles to 96000, past what the cap alone allows.
    EXPECT_TRUE(purchases.Run(doubling).CanBuy());
    EXPECT_EQ(offer.Amount(), LargeNumber(96000));
    EXPECT_EQ(wallet.Gems(), 5);
    EXPECT_FALSE(purchases.Run(doubling).CanBuy());  // one multiplier only
    EXPECT_EQ(wallet.Gems(), 5);

    OfflineEarnings nothing;
    nothing.Offer(-10, LargeNumber(100), 480);
    DoubleOfflineEarnings doublingNothing(nothing, 20);
    EXPECT_FALSE(purchases.Run(doublingNothing).CanBuy());  // no gems spent on zero
    EXPECT_EQ(wallet.Gems(), 5);
}
