// A campaign take is saved the moment it is taken, and the sixth keeps the start of the day's
// countdown in the settings, whoever taps it (the campaign screen, the player bot).
#include <gtest/gtest.h>

#include "persistence/SaveTestSupport.h"
#include "platform/PlayerPrefs.h"
#include "platform/WallClock.h"
#include "sim/actions/BoosterPurchases.h"
#include "sim/ledger/Purchase.h"
#include "sim/ledger/Wallet.h"
#include "sim/session/GameSession.h"
#include "sim/session/SessionHost.h"

namespace {

using Engine::PlayerPrefs;
using Engine::WallClock;
using Management::Economy::TakeAdCampaign;

// Stands in for the session's host: it counts the save requests, whatever their flag says, and
// ignores travel, so a test can read from saves how often the session asked for a save.
class CountingHost : public Management::SessionHost {
public:
    int saves = 0;
    void SaveAfterChange(bool) override { ++saves; }
    void TravelToAnotherDestination(Management::Prestige::PrestigeLocationType) override {}
};

class AdCampaignTakeTest : public SaveTest::TempFolderTest {
protected:
    void SetUp() override {
        // The base sets up first, then the clock is pinned, so the countdown's start can be
        // compared as an exact string.
        SaveTest::TempFolderTest::SetUp();
        // 2031-03-04 05:06:07 UTC.
        WallClock::SetManual(WallClock::FromCivil(2031, 3, 4, 5, 6, 7));
    }
    void TearDown() override {
        // The manual clock is static state, so it has to be undone here or later tests in the same
        // process would still read 2031.
        WallClock::UseSystem();
        SaveTest::TempFolderTest::TearDown();
    }
    // Declared before session, which is built with it: members are constructed in this order and
    // destroyed in reverse, so the host outlives the session.
    CountingHost host;
    Management::GameSession session{nullptr, host};
};

TEST_F(AdCampaignTakeTest, EachTakeIsSavedAtOnceAndTheSixthStartsTheCountdown) {
    struct Step {
        int take;
        int countAfter;  // the saved take count
        int gems;
        bool countdownStarted;
    };
    // Takes one to five only raise the saved count. The sixth puts it back to 0, pays 12 gems and
    // writes the countdown's start.
    const Step steps[] = {{1, 1, 0, false}, {2, 2, 0, false}, {3, 3, 0, false},
                          {4, 4, 0, false}, {5, 5, 0, false}, {6, 0, 12, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.take);
        // A new take is built on each pass, so the running number can only come from the session's
        // saved count.
        TakeAdCampaign take(session, 12, 12);
        ASSERT_TRUE(session.Purchases().Run(take).CanBuy());
        EXPECT_EQ(take.TakeCount(), s.take);
        EXPECT_EQ(host.saves, s.take);  // one save per take, nothing left for the batch
        EXPECT_FALSE(session.Purchases().HasUnsavedPurchases());
        EXPECT_EQ(session.MasterLoader().PlayerScoreModel().AdCampaignAdsWatchCount(), s.countAfter);
        EXPECT_EQ(session.Wallet().Gems(), s.gems);
        EXPECT_EQ(PlayerPrefs::HasKey("last_saved_time"), s.countdownStarted);
    }
    EXPECT_EQ(PlayerPrefs::GetString("last_saved_time"), "2031-03-04T05:06:07+00:00");
}

TEST_F(AdCampaignTakeTest, TheCountStartsAgainWhenTheDayIsOver) {
    for (int i = 0; i < 3; ++i) {
        TakeAdCampaign take(session, 12, 12);
        session.Purchases().Run(take);
    }
    // The loop above ignores the results of its runs; this stops the test if one of the three
    // takes did not count.
    ASSERT_EQ(session.MasterLoader().PlayerScoreModel().AdCampaignAdsWatchCount(), 3);
    TakeAdCampaign::StartCountAgain(session);
    EXPECT_EQ(session.MasterLoader().PlayerScoreModel().AdCampaignAdsWatchCount(), 0);
    // With the count back at 0 this take is number 1; without the restart it would be number 4.
    TakeAdCampaign next(session, 12, 12);
    session.Purchases().Run(next);
    EXPECT_EQ(next.TakeCount(), 1);
}

}  // namespace
