// A returning player's welcome back: the offline earnings offered, doubled for gems, paid once
// when the screen closes, and clock-proof under --clock-offset.
#include "GameBootFixture.h"
#include "sim/ledger/OfflineEarnings.h"
#include "sim/ledger/Wallet.h"

#include <vector>

#include "base/LargeNumberUtils.h"
#include "game/bot/PlayerBot.h"
#include "view/input/GestureInput.h"
#include "view/input/PlayerInputManager.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"
#include "view/ui/Ui_WelcomeBackScreen.h"
#include "platform/UIButton.h"
#include "platform/UIText.h"
#include "persistence/PlayerScoreModel.h"

using Management::SaveLoad::ScoreSetUp;

using Arch::Core::SubStates;
using Management::UI::UiType;
using Management::LargeNumberUtils;

namespace {

class WelcomeBackTest : public GameBootTest {
protected:
    // A returning player with cash, gems and a hospital that earns.
    void BootReturning(int64_t offsetSeconds, int gems = 0) {
        SignedInBefore();
        auto g = Game(1, gems);
        ScoreSetUp::AddCash(g.PlayerScoreModel(), LargeNumber(1000));
        WriteLocal(g);
        clockOffsetSeconds = offsetSeconds;
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
    }
    Management::UI::Ui_WelcomeBackScreen* Screen() const {
        return host->FindUiHolder()->GetUI<Management::UI::Ui_WelcomeBackScreen>(
            UiType::Welcome_Back_Screen);
    }
    LargeNumber Cash() { return Game()->Session().MasterLoader().PlayerScoreModel().TotalIncome(); }
};

}  // namespace

TEST_F(WelcomeBackTest, TenHoursAwayPaysTheEightHourCapOnceAndTheBackKeyWaitsForTheOpening) {
    BootReturning(36000);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    const LargeNumber income = Game()->Session().IncomePerMin();
    ASSERT_FALSE(income.IsZero());
    const LargeNumber offer = income * 480;
    EXPECT_EQ(Game()->Session().OfflineEarnings().Amount(), offer);
    EXPECT_EQ(screen->IncomeText()->text, LargeNumberUtils::ToMesureString(offer, true));
    EXPECT_FALSE(screen->AdminButton()->interactable());
    EXPECT_FALSE(screen->TripleButton()->interactable());  // no sponsor card service
    EXPECT_FALSE(screen->DoubleButton()->interactable());  // no gems
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Offline earnings: 600.0 min away, counted as 480.0 min"));

    // The back key during the opening animation pays nothing and leaves the screen open.
    const LargeNumber before = Cash();
    Management::PlayerInputManager::OnDeviceBackButtonClicked.Raise();
    RunSeconds(0.1);
    EXPECT_EQ(Cash(), before);
    EXPECT_TRUE(screen->gameObject()->activeSelf());

    RunSeconds(0.5);
    Management::PlayerInputManager::OnDeviceBackButtonClicked.Raise();
    screen->CloseButton()->Button()->Click();  // the same frame: still paid once
    EXPECT_EQ(Cash(), before + offer);
    RunSeconds(1.5);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(host->FindUiHolder()->CurrActiveUI(), UiType::HUD);
    EXPECT_EQ(ReadLocal()->PlayerScoreModel().TotalIncome(), Cash());  // saved with it

    auto status = host->Status(0);
    EXPECT_EQ(status["welcomeBackShown"], true);
    EXPECT_EQ(status["offlineMinutes"], 480.0);
    EXPECT_EQ(status["offlineEarnings"], LargeNumberUtils::ToMesureString(offer, true));
}

TEST_F(WelcomeBackTest, DoublingForGemsPaysTwiceTheOfferWithoutAnotherTap) {
    BootReturning(36000, 25);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    RunSeconds(0.6);
    const LargeNumber offer = Game()->Session().OfflineEarnings().Amount();
    const LargeNumber before = Cash();
    ASSERT_TRUE(screen->DoubleButton()->interactable());
    screen->DoubleButton()->Button()->Click();
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().DiamondCount(), 5);
    EXPECT_FALSE(screen->CloseButton()->interactable());
    screen->CbOnBackBtnClicked();  // ignored while the multiplier plays
    RunSeconds(1.4);
    EXPECT_EQ(Cash(), before);
    RunSeconds(0.2);
    EXPECT_EQ(Cash(), before + offer * 2);
    EXPECT_EQ(screen->IncomeText()->text, LargeNumberUtils::ToMesureString(offer * 2, true));
    RunSeconds(1);
    EXPECT_EQ(Cash(), before + offer * 2);
    EXPECT_EQ(ReadLocal()->PlayerScoreModel().DiamondCount(), 5);
}

TEST_F(WelcomeBackTest, AClockSetBackPaysNothingAndTakesNothing) {
    BootReturning(-36000);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The loaded game's last play, ahead of the clock, counts as the time of loading, so only
    // the moments since count; one quiet line says so, no warning.
    EXPECT_LT(Game()->Session().OfflineEarnings().Amount(), LargeNumber(1));
    EXPECT_EQ(Engine::Log::CapturedWithPrefix("The clock reads ").size(), 1u);
    EXPECT_FALSE(Engine::Log::ContainsPrefix("Saved lastPlayedTime"));
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Offline earnings: 0.0 min away"));
    RunSeconds(0.6);
    const LargeNumber before = Cash();
    screen->CloseButton()->Button()->Click();
    RunSeconds(1);
    EXPECT_LT(Cash(), before + LargeNumber(1));
    EXPECT_GE(Cash(), before);
    EXPECT_GE(Cash(), LargeNumber(1000));
}

// Offline pay counts only time after the latest moment already played or paid: moving the clock
// forward and back on one folder pays each stretch of time away once.
TEST_F(WelcomeBackTest, ClockMovesOnOneFolderPayEachStretchOfTimeAwayOnce) {
    struct Case {
        const char* what;
        std::vector<int64_t> offsets;      // one start per offset, each quitting the game
        std::vector<double> minutesAway;   // counted at each start
    } cases[] = {
        {"ten hours ahead, ten hours back, then the true time", {36000, -36000, 0}, {600, 0, 0}},
        {"two hours back, then the true time", {-7200, 0}, {0, 0}},
        {"ten minutes ahead, then twenty", {600, 1200}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignedInBefore();
        auto g = Game(1, 0);
        ScoreSetUp::AddCash(g.PlayerScoreModel(), LargeNumber(1000));
        WriteLocal(g);
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            SCOPED_TRACE(i);
            clockOffsetSeconds = c.offsets[i];
            Boot();
            ASSERT_TRUE(RunUntil([&] { return InSubState(SubStates::IngameInit); }));
            EXPECT_NEAR(Game()->Session().OfflineEarnings().MinutesAway(), c.minutesAway[i], 0.2);
            host->Shutdown();
            host.reset();
        }
    }
}

TEST_F(WelcomeBackTest, AnOfferStillOnScreenWhenTheGameQuitsIsPaid) {
    BootReturning(600);
    const LargeNumber offer = Game()->Session().OfflineEarnings().Amount();
    ASSERT_FALSE(offer.IsZero());
    const LargeNumber before = Cash();
    host->Shutdown();
    EXPECT_GE(ReadLocal()->PlayerScoreModel().TotalIncome(), before + offer);
}

// Quitting or losing focus with the welcome back open pays the offer and saves once: a second
// save would rotate the backup into a copy of the game just saved.
TEST_F(WelcomeBackTest, LeavingWithTheOfferOpenPaysItAndSavesOnce) {
    const std::string key = Management::SaveLoad::KEYS::KEY_MASYER_LOADER;
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "quit" : "focus lost");
        BootReturning(600);
        ASSERT_TRUE(Game()->Session().OfflineEarnings().IsPending());
        const LargeNumber expected = Cash() + Game()->Session().OfflineEarnings().Amount();
        const int writes = Arch::Save::GameBinarySaveManager::WritesOf(key).written;
        if (quit) {
            host->Shutdown();
        } else {
            Engine::Application::SetFocus(false);
            Frames(2);
        }
        EXPECT_EQ(Arch::Save::GameBinarySaveManager::WritesOf(key).written, writes + 1);
        EXPECT_GE(ReadLocal()->PlayerScoreModel().TotalIncome(), expected);
        Engine::Application::SetFocus(true);
        host.reset();
    }
}

TEST_F(WelcomeBackTest, ASponsorCardTriplesTheOfferOnceItIsLoaded) {
    BootReturning(36000);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    const LargeNumber offer = Game()->Session().OfflineEarnings().Amount();
    const LargeNumber before = Cash();
    RunSeconds(2.5);  // the gateway has cached a video by now
    ASSERT_TRUE(screen->TripleButton()->interactable());
    EXPECT_EQ(screen->TripleButton()->Text(), "x3   Sponsor card");
    screen->TripleButton()->Button()->Click();
    RunSeconds(12);  // the card's countdown, then the multiplier's sequence
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().earned.at(
                  Management::Economy::MoneySource::OFFLINE_EARNINGS),
              offer * 3);
    EXPECT_GE(Cash(), before + offer * 3);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

// The player bot collects the welcome back by taps: the double when it has the gems, a plain
// collect otherwise, and it plays on either way.
TEST_F(WelcomeBackTest, ThePlayerBotCollectsDoublingWhenItHasTheGems) {
    struct Case {
        const char* name;
        int gems;
        int multiplier;
    } cases[] = {{"with gems", 25, 2}, {"without gems", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (host) {  // the next case starts from an empty data folder
            host->Shutdown();
            host.reset();
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
        }
        Management::Bot::PlayerBot bot;
        BootReturning(36000, c.gems);
        host->SetBeforeFrame([&bot] {
            bot.Tick();
            Management::GestureInput::Main().BeginFrame();
        });
        const LargeNumber offer = Game()->Session().OfflineEarnings().Amount();
        const LargeNumber before = Cash();
        ASSERT_TRUE(RunUntil([&] { return !Game()->Session().OfflineEarnings().IsPending(); }, 30));
        EXPECT_EQ(Cash(), before + offer * c.multiplier);
        RunSeconds(3);
        EXPECT_FALSE(Screen()->gameObject()->activeSelf());
        EXPECT_TRUE(Engine::Log::ContainsPrefix("Bot: goes for"));  // and plays on
        EXPECT_GE(bot.Taps(), 2);
        host->SetBeforeFrame(nullptr);  // the bot goes with this case
        Management::GestureInput::Main().Reset();
    }
}

// The card holds its rows without a hole: from the administrator row to the buttons there is no
// more room than between the other rows, in landscape and in portrait.
TEST_F(WelcomeBackTest, TheCardHasNoEmptyGapInEitherShape) {
    BootReturning(36000);
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    Engine::GameObject* card = screen->gameObject()->Find("Card");
    ASSERT_NE(card, nullptr);
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        Engine::UILayout::Build(w, h);
        auto box = [&](const char* name) {
            return card->Find(name)->GetComponent<Engine::UIRect>()->computed;
        };
        const Engine::UIRectF admin = box("BtnAdmin"), doubling = box("BtnDouble");
        const float scale = card->GetComponent<Engine::UIRect>()->computedScale;
        EXPECT_LE(doubling.y - (admin.y + admin.h), 60.f * scale) << w << "x" << h;
        EXPECT_GE(doubling.y - (admin.y + admin.h), 0.f) << "rows overlap at " << w << "x" << h;
    }
}
