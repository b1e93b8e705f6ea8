// The double-income campaign in the real game: takes add 30 minutes each and are saved at once,
// the HUD counts down, every sixth take pays gems and starts the daily countdown, and a restart
// resumes the time left.
#include <string>

#include "GameBootFixture.h"
#include "base/LargeNumberUtils.h"
#include "platform/PlayerPrefs.h"
#include "view/ui/UiPlayerIncomeTab.h"
#include "platform/UIButton.h"
#include "services/AdvertisementManager.h"
#include "sim/actions/BoosterPurchases.h"
#include "sim/ledger/Wallet.h"
#include "view/ui/AdCountdownManager.h"
#include "view/ui/UI2XTimer.h"
#include "view/ui/UiBoosterTimer.h"
#include "view/ui/UI_AdCampaign.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "persistence/PlayerScoreModel.h"

using Engine::WallClock;
using Management::UI::UI_AdCampaign;
using Management::UI::UiType;

namespace {

// The tests call BootToPlay themselves, because some must write a save first; holder and screen
// are null until then.
class AdCampaignTest : public GameBootTest {
  protected:
    void BootToPlay() {
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        RunSeconds(0.5);
        holder = host->FindUiHolder();
        screen = holder->GetUI<UI_AdCampaign>(UiType::Ad_Campaign);
        ASSERT_NE(screen, nullptr);
    }
    void OpenScreen() {
        holder->GetUI<Management::UI::UiHUD>(UiType::HUD)->CbOnAdCampaignClicked();
        ASSERT_TRUE(screen->gameObject()->activeSelf());
        RunSeconds(1.2);
    }
    // Needs the screen to be open. A failed ASSERT leaves this helper but not the test that called
    // it.
    void Take() {
        ASSERT_TRUE(screen->BtnGet()->interactable());
        screen->BtnGet()->Button()->Click();
        RunSeconds(1.2);  // the bar's animation makes the button tappable again
    }
    // Reads the end time from the save instead of the running game, which shows that a take was
    // written out at once.
    int64_t SavedEnd() { return ReadLocal()->PlayerScoreModel().GetAdCampaignDateTime(); }
    Management::UI::UI2XTimer* HudTimer() {
        return Engine::World::Get().FindObjectOfType<Management::UI::UI2XTimer>(true);
    }

    Management::UI::UiHolder* holder = nullptr;
    UI_AdCampaign* screen = nullptr;
};

TEST_F(AdCampaignTest, TwoTakesGiveAnHourOfDoubleIncomeSavedAtOnceAndShownOnTheHud) {
    BootToPlay();
    const LargeNumber single = Game()->Session().IncomePerMin();
    OpenScreen();
    Take();
    Take();
    EXPECT_TRUE(Game()->Session().IsAdCampaignRunning());
    EXPECT_EQ(Game()->Session().IncomeMultiplyer(), 2);
    EXPECT_NEAR(Game()->Session().DoubleIncomeSecondsLeft(), 3600, 3);
    EXPECT_NEAR(double(SavedEnd() - WallClock::NowTicks()) / WallClock::TicksPerSecond, 3600, 3);
    EXPECT_EQ(Game()->Session().IncomePerMin(), single * 2.0);
    EXPECT_EQ(holder->PlayerIncomeTab()->PerMinIncomeText(),
              Management::LargeNumberUtils::ToMesureString(single * 2.0, true) + "/Min");
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().AdCampaignAdsWatchCount(), 2);
    EXPECT_NEAR(screen->SliderValue(), 0.2f, 1e-4);
    EXPECT_EQ(screen->HighlightedSteps(), 2);
    holder->ShowUi(UiType::HUD, false, false, false, false);
    RunSeconds(1.1);
    ASSERT_NE(HudTimer(), nullptr);
    EXPECT_TRUE(HudTimer()->ChipShown());
    EXPECT_EQ(HudTimer()->TimerText().rfind("59:", 0), 0u) << HudTimer()->TimerText();
}

TEST_F(AdCampaignTest, ATakeWithTenMinutesLeftEndsFortyMinutesFromNow) {
    BootToPlay();
    Game()->Session().MasterLoader().PlayerScoreModel().SetAdCampaignDateTime(
        WallClock::NowTicks() + 10 * WallClock::TicksPerMinute);
    Game()->Session().ScheduleAdCampaign(10);
    RunSeconds(0.2);
    OpenScreen();
    Take();
    EXPECT_NEAR(Game()->Session().DoubleIncomeSecondsLeft(), 40 * 60, 3);
    EXPECT_NEAR(double(SavedEnd() - WallClock::NowTicks()) / WallClock::TicksPerSecond, 40 * 60, 3);
}

TEST_F(AdCampaignTest, TheSixthTakePaysGemsResetsTheCountAndStartsTheDailyCountdown) {
    BootToPlay();
    OpenScreen();
    for (int i = 0; i < 5; ++i) Take();
    EXPECT_EQ(Game()->Session().Wallet().Gems(), 0);
    EXPECT_EQ(screen->CountdownText(), "");
    EXPECT_FALSE(Management::UI::AdCountdownManager::instance->NoteShown());
    Take();
    const int gems = Game()->Session().Wallet().Gems();
    EXPECT_GE(gems, screen->minDiamondOffer);
    EXPECT_LT(gems, screen->maxDiamondOffer);
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().AdCampaignAdsWatchCount(), 0);
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().gemsEarned.at(
                  Management::Economy::MoneySource::REWARD),
              gems);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("last_saved_time"));
    ASSERT_NE(Management::UI::AdCountdownManager::instance, nullptr);
    EXPECT_TRUE(Management::UI::AdCountdownManager::instance->Incountdown());
    EXPECT_EQ(screen->CountdownText().rfind("Come back in \n23:59:5", 0), 0u) << screen->CountdownText();
    EXPECT_TRUE(screen->BtnGet()->interactable());
    // TAKE stays: the note beside the countdown says it still doubles income.
    EXPECT_TRUE(Management::UI::AdCountdownManager::instance->NoteShown());
    EXPECT_NEAR(Game()->Session().DoubleIncomeSecondsLeft(), 3 * 3600, 10);
    EXPECT_EQ(ReadLocal()->PlayerScoreModel().DiamondCount(), gems);  // saved with the take
}

TEST_F(AdCampaignTest, ARestartResumesTheTimeLeftAndAnEndInThePastIsIgnored) {
    for (int minutes : {12, -5}) {
        auto ml = Game(minutes > 0 ? 100 : 200, 0);
        ml.PlayerScoreModel().SetAdCampaignDateTime(kStart + minutes * WallClock::TicksPerMinute);
        WriteLocal(ml);
        BootToPlay();
        if (minutes > 0) {
            EXPECT_TRUE(Game()->Session().IsAdCampaignRunning());
            EXPECT_EQ(Game()->Session().IncomeMultiplyer(), 2);
            EXPECT_NEAR(Game()->Session().DoubleIncomeSecondsLeft(), minutes * 60, 15);
        } else {
            EXPECT_FALSE(Game()->Session().IsAdCampaignRunning());
            EXPECT_EQ(Game()->Session().DoubleIncomeSecondsLeft(), 0);
        }
        host.reset();
    }
}

// A restart resumes what was stacked, counted from the latest moment the game has seen: a clock
// set back neither revives a campaign that ran out nor lengthens one still running.
TEST_F(AdCampaignTest, ARestartKeepsTheStackAndAClockSetBackGivesNoMore) {
    constexpr int64_t kMin = WallClock::TicksPerMinute;
    struct Case {
        const char* what;
        int64_t lastPlayed, playedUntil, end;  // saved, from kStart
        int64_t clockOffsetSeconds;
        int64_t secondsLeft;
    } cases[] = {
        {"three takes stacked", 0, 0, 90 * kMin, 0, 90 * 60},
        {"ran out, clock set back two hours", 0, 0, -30 * kMin, -7200, 0},
        {"twenty minutes left, clock set back two hours", 0, 0, 20 * kMin, -7200, 20 * 60},
        {"ran out after a run whose clock was ahead", -120 * kMin, 0, -10 * kMin, 0, 0},
    };
    int attempt = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ml = Game(attempt += 100, 0);
        ml.PlayerGameConfig().SetLastPlayedTime(kStart + c.lastPlayed);
        if (c.playedUntil || c.lastPlayed) ml.PlayerGameConfig().MarkPlayedUntil(kStart + c.playedUntil);
        ml.PlayerScoreModel().SetAdCampaignDateTime(kStart + c.end);
        WriteLocal(ml);
        clockOffsetSeconds = c.clockOffsetSeconds;
        BootToPlay();
        EXPECT_NEAR(Game()->Session().DoubleIncomeSecondsLeft(), c.secondsLeft, 15);
        EXPECT_EQ(Game()->Session().IsAdCampaignRunning(), c.secondsLeft > 0);
        host->Shutdown();
        const int64_t savedLeft = ReadLocal()->PlayerScoreModel().GetAdCampaignDateTime() -
                                  ReadLocal()->PlayerGameConfig().LastPlayedTime();
        if (c.secondsLeft > 0) EXPECT_NEAR(savedLeft / WallClock::TicksPerSecond, c.secondsLeft, 15);
        else EXPECT_LE(savedLeft, 0);
        host.reset();
    }
}

// A headless run's clock follows its frames, far ahead of the real one: what it saves is brought
// back to the real clock, so a later start (a window) finds no time of it in the future.
TEST_F(AdCampaignTest, AHeadlessRunLeavesNoSavedTimeAheadOfTheRealClock) {
    startTicks = 0;  // the manual clock starts from the real one, as a run's does
    BootToPlay();
    OpenScreen();
    Take();
    RunSeconds(600);  // ten minutes of game in well under a second
    const int64_t left = Game()->Session().DoubleIncomeSecondsLeft();
    ASSERT_GT(left, 15 * 60);
    host->Shutdown();
    host.reset();
    WallClock::UseSystem();
    const int64_t realNow = WallClock::NowTicks();
    auto saved = ReadLocal();
    ASSERT_TRUE(saved.has_value());
    EXPECT_LE(saved->PlayerGameConfig().LastPlayedTime(), realNow);
    EXPECT_LE(saved->PlayerGameConfig().PlayedUntilTime(), realNow);
    // The campaign keeps the time it had left, from the real clock.
    const int64_t savedLeft = (saved->PlayerScoreModel().GetAdCampaignDateTime() - realNow) /
                              WallClock::TicksPerSecond;
    EXPECT_NEAR(savedLeft, left, 30);
}

TEST_F(AdCampaignTest, TheCampaignEndsByItselfAndTheHudChipHides) {
    BootToPlay();
    Game()->Session().ScheduleAdCampaign(0.05);  // three seconds
    RunSeconds(1.5);
    ASSERT_NE(HudTimer(), nullptr);
    EXPECT_TRUE(HudTimer()->ChipShown());
    RunSeconds(3);
    EXPECT_FALSE(Game()->Session().IsAdCampaignRunning());
    EXPECT_EQ(Game()->Session().IncomeMultiplyer(), 1);
    EXPECT_FALSE(HudTimer()->ChipShown());
}

TEST(AdCampaignTexts, CountdownsAndStoredTimesAreReadAndWrittenAsDesigned) {
    using Management::UI::AdCountdownManager;
    using Management::UI::UI2XTimer;
    // Every countdown on screen has two digits per field (the chip once read "29:5").
    struct Case {
        int64_t seconds;
        const char* chip;   // the HUD's double-income chip and the booster chips
        const char* hours;  // the campaign screen and the 24-hour countdown
    };
    for (const Case& c : {Case{3909, "01:05:09", "01:05:09"}, Case{1745, "29:05", "00:29:05"},
                          Case{65, "01:05", "00:01:05"}, Case{9, "00:09", "00:00:09"},
                          Case{0, "00:00", "00:00:00"}, Case{-4, "00:00", "00:00:00"},
                          Case{86399, "23:59:59", "23:59:59"},
                          Case{360000, "100:00:00", "100:00:00"}}) {
        EXPECT_EQ(UI2XTimer::Format(c.seconds), c.chip) << c.seconds;
        EXPECT_EQ(Management::UI::UiBoosterTimer::Format(c.seconds), c.chip) << c.seconds;
        EXPECT_EQ(AdCountdownManager::FormatLeft(c.seconds), c.hours) << c.seconds;
    }
    const int64_t t = WallClock::FromCivil(2026, 3, 4, 5, 6, 7);
    EXPECT_EQ(AdCountdownManager::ParseStoredTime("2026-03-04T05:06:07+00:00"), t);
    EXPECT_EQ(AdCountdownManager::ParseStoredTime("2026-03-04T07:06:07+02:00"), t);
    for (const char* bad : {"", "yesterday", "2026-13-04T05:06:07+00:00", "2026-03-04T05:06:07",
                            "2026-03-04T05:06:07+00:00 trailing", "9999999-03-04T05:06:07+00:00"})
        EXPECT_FALSE(AdCountdownManager::ParseStoredTime(bad).has_value()) << bad;
}

}  // namespace
