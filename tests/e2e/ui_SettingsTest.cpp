// The settings screen, the promo-code popup and the review prompt in the real game with no
// window: switches that flip, broadcast, report and are remembered after a restart; sign-out
// that forgets the silent sign-in; each promo code once per saved game, paid through the
// wallet; the review question after a department purchase, never again once answered.
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "GameBootFixture.h"
#include "sim/ledger/Wallet.h"
#include "persistence/PromoCode.h"
#include "data/DesignerData.h"
#include "data/PromoCodeList.h"
#include "data/GameAudioScriptable.h"
#include "platform/Application.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/PlayGames.h"
#include "platform/UIInputField.h"
#include "services/Analytics.h"
#include "sim/ledger/Purchase.h"
#include "types/Config.h"
#include "view/presentation/GameAudioManager.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/PopupPromocode.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "view/ui/Ui_Setting.h"
#include "view/ui/ReviewPrompt.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

using Management::UI::PopupPromocode;
using Management::UI::Ui_Setting;
using Management::UI::UiType;
using Management::Config;
namespace Economy = Management::Economy;

namespace {

// Shared ground for the settings tests. The sign-in session and the preferences are static and
// outlive the host, so they are reset around each test as well as the game itself. Screens are
// driven mostly through their button handlers, followed by some running time for the UI to settle.
class SettingsTest : public GameBootTest {
  protected:
    // The base runs first because it sets up the folder from which the preferences are then
    // reloaded.
    void SetUp() override {
        GameBootTest::SetUp();
        Engine::PlayGames::ResetSession();
        Engine::PlayerPrefs::Reload();  // this test's own config folder
    }
    // The base is torn down first and the session reset last, so that no sign-in carries over to
    // the next test.
    void TearDown() override {
        GameBootTest::TearDown();
        Engine::PlayGames::ResetSession();
    }
    void Start(bool signedIn) {
        // The earlier sign-in has to be on record before Boot, which is when the game tries to
        // sign in silently.
        if (signedIn) SignedInBefore();
        Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
        Boot();
        ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        RunSeconds(0.5);
        holder = host->FindUiHolder();
        ASSERT_NE(holder, nullptr);
    }
    // Acts like closing and reopening the program: the host goes, the session is forgotten and the
    // preferences are read from disk again. Start gets false so that no sign-in record is added.
    // Pointers from before, such as a Ui_Setting, are dead afterwards.
    void Restart() {
        host.reset();
        Engine::PlayGames::ResetSession();
        Engine::PlayerPrefs::Reload();
        Start(false);
    }
    Ui_Setting* OpenSettings() {
        holder->GetUI<Management::UI::UiHUD>(UiType::HUD)->CnOnSettingBtnClicked();
        RunSeconds(0.5);
        // EXPECT and not ASSERT, because the function returns a value. Where the screen failed to
        // open, the caller still gets a pointer, which may be null.
        EXPECT_EQ(holder->CurrActiveUI(), UiType::Setting);
        return holder->GetUI<Ui_Setting>(UiType::Setting);
    }
    // Goes through the settings screen as the player does. The result can be null if the popup did
    // not open, so callers check it.
    PopupPromocode* OpenPromo() {
        OpenSettings()->CbOnPrmocodeBtnClicked();
        RunSeconds(0.5);
        return holder->PromocodePopup();
    }
    // Types a code, applies it and returns the message shown. The field must be empty and usable
    // again after a refusal as well as a success, which lets one popup take several codes in a
    // row.
    std::string Apply(PopupPromocode* popup, const std::string& code) {
        popup->InputField()->SetText(code);
        popup->CbOnPromocodeApplyClicked();
        EXPECT_EQ(popup->InputField()->Text(), "") << "the entry is cleared";
        EXPECT_TRUE(popup->InputField()->interactable);
        return popup->ConsoleOutput();
    }
    Management::Audio::GameAudioManager* Audio() const { return holder->GameAudio(); }
    Management::SaveLoad::PromoCode& Used() { return Game()->Session().MasterLoader().PromoCode(); }
    LargeNumber Cash() { return Game()->Session().Wallet().Cash(); }
    // The sum booked under promo codes. The ledger has no entry before the first one, and that
    // reads as zero.
    LargeNumber PromoEarnings() {
        const auto& earned = Game()->Session().Wallet().GetLedger().earned;
        auto it = earned.find(Economy::MoneySource::PROMO_CODE);
        return it == earned.end() ? LargeNumber() : it->second;
    }

    Management::UI::UiHolder* holder = nullptr;
};

TEST_F(SettingsTest, FirstLaunchShowsEverySwitchOnTheVersionAndTheSignInRow) {
    Start(false);
    Ui_Setting* s = OpenSettings();
    ASSERT_NE(s, nullptr);
    for (const char* b : {"btnMusic", "btnSound", "btnRangeUpgrade"})
        EXPECT_EQ(s->SwitchSprite(b), "toggle-on") << b;
    // The first launch signs in interactively (here the desktop profile answers at once).
    EXPECT_EQ(s->SwitchSprite("btnGoogleSave"), "toggle-on");
    EXPECT_EQ(s->StatusText(), "Signed in as: " + Engine::PlayGames::UserName());
    EXPECT_EQ(s->VersionText(), "Ver: " + std::string(WARDLY_VERSION));
    ASSERT_NE(Audio(), nullptr);
    EXPECT_TRUE(Audio()->BackgroundMusic()->isPlaying()) << "music plays from the start";

    // Two taps would bring an ordinary switch back to where it began. The count is still 0 here,
    // so this handler turns vertical sync off and does not turn it on again.
    s->CbOnVSyncToggle();
    s->CbOnVSyncToggle();
    EXPECT_EQ(Engine::Application::vSyncCount(), 0) << "vertical sync goes off and stays off";
    // The setting belongs to the process, not to this host, so it is put back for the tests that
    // follow.
    Engine::Application::SetVSyncCount(1);
}

TEST_F(SettingsTest, EachSwitchFlipsStoresBroadcastsAndReports) {
    Start(false);
    Ui_Setting* s = OpenSettings();
    struct Case {
        // A pointer to the handler lets the same steps run for all three switches.
        void (Ui_Setting::*tap)();
        const char* key;
        const char* button;
        const char* analytics;  // event and parameter as the log shows them
    };
    const Case cases[] = {
        {&Ui_Setting::CbOnMusicClicked, Config::SETTING_MUSIC, "btnMusic", "BACKGROUND_MUSIC music="},
        {&Ui_Setting::CbOnSoundClicked, Config::SETTING_SOUND, "btnSound", "GAME_SFX SFX="},
        {&Ui_Setting::CbOnRangeUpgradeToggle, Config::SETTING_RANGE_UPGRADE, "btnRangeUpgrade",
         "GAME_RANGE_UPGRADE Range Upgrade="},
    };
    for (const Case& c : cases) {
        // Collects the broadcast values in order, so a missing, doubled or swapped broadcast shows
        // up in one comparison.
        std::vector<int> raised;
        auto token = Ui_Setting::OnSettingUpdated.Subscribe([&](const std::map<std::string, int>& d) {
            // Each broadcast carries just the switch that changed, not the whole set. An ASSERT in
            // here leaves the callback only, and the test goes on.
            ASSERT_EQ(d.size(), 1u);
            ASSERT_EQ(d.begin()->first, c.key);
            raised.push_back(d.begin()->second);
        });
        // Created anew on each turn of the loop, so the log lines compared below belong to this
        // switch.
        Engine::LogCapture log;
        (s->*c.tap)();
        // The fallback passed is 1, so reading 0 means that the value was really stored.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(c.key, 1), 0) << c.key;
        EXPECT_EQ(s->SwitchSprite(c.button), "toggle-off") << c.key;
        (s->*c.tap)();
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(c.key, 1), 1) << c.key;
        EXPECT_EQ(s->SwitchSprite(c.button), "toggle-on") << c.key;
        // One broadcast per tap, off and then on.
        EXPECT_EQ(raised, (std::vector<int>{0, 1})) << c.key;
        const std::string prefix = std::string("Analytics: ") + c.analytics;
        // Compares the full list, so exactly two reports in this order are accepted.
        EXPECT_EQ(Engine::Log::CapturedWithPrefix(prefix),
                  (std::vector<std::string>{prefix + "OFF", prefix + "ON"}))
            << c.key;
        // The event is static and the callback refers to raised and c, which end with this turn,
        // so it must be removed before they go.
        Ui_Setting::OnSettingUpdated.Unsubscribe(token);
    }
}

TEST_F(SettingsTest, AStoredValueOtherThanOneCountsAsOffAndBecomesOn) {
    // Stored before Start, so the game meets the odd value at boot.
    Engine::PlayerPrefs::SetInt(Config::SETTING_SOUND, 7);
    Start(false);
    EXPECT_FALSE(Audio()->PlaySoundEnabled());
    Ui_Setting* s = OpenSettings();
    EXPECT_EQ(s->SwitchSprite("btnSound"), "toggle-off");
    s->CbOnSoundClicked();
    // Only 1 counts as on. The tap sees 7 as off and stores 1; a switch that treated any non-zero
    // value as on would have stored 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Config::SETTING_SOUND), 1);
    EXPECT_TRUE(Audio()->PlaySoundEnabled());
}

TEST_F(SettingsTest, SwitchesTurnedOffMuteAtOnceAndStayOffAfterARestart) {
    Start(false);
    Ui_Setting* s = OpenSettings();
    s->CbOnMusicClicked();
    // Checked with no frame run since the tap, so the handler itself must stop the music.
    EXPECT_FALSE(Audio()->BackgroundMusic()->isPlaying()) << "the music stops at once";
    s->CbOnSoundClicked();
    EXPECT_FALSE(Audio()->PlaySoundEnabled());
    s->CbOnRangeUpgradeToggle();

    Restart();
    EXPECT_FALSE(Audio()->BackgroundMusic()->isPlaying());
    EXPECT_FALSE(Audio()->PlaySoundEnabled());
    // The pointer is fetched again, as the screen it referred to went with the old host.
    s = OpenSettings();
    for (const char* b : {"btnMusic", "btnSound", "btnRangeUpgrade"})
        EXPECT_EQ(s->SwitchSprite(b), "toggle-off") << b;
}

TEST_F(SettingsTest, SigningOutForgetsTheSilentSignInAndSigningInAgainShowsTheName) {
    Start(true);
    ASSERT_TRUE(Engine::PlayGames::IsAuthenticated());
    Ui_Setting* s = OpenSettings();
    EXPECT_EQ(s->StatusText(), "Signed in as: Tester");
    EXPECT_EQ(s->SwitchSprite("btnGoogleSave"), "toggle-on");
    EXPECT_FALSE(s->CloudWarningsShown());

    s->CbOnGooglePlayClicked();
    EXPECT_FALSE(Engine::PlayGames::IsAuthenticated());
    // The key is removed, not set to 0, so the next start has nothing to sign in silently with.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Config::GOOGLE_SILENT_LOGIN));
    EXPECT_EQ(s->StatusText(), "SIGN INTO GOOGLEPLAY TO SAVE PROGRESS.");
    EXPECT_EQ(s->SwitchSprite("btnGoogleSave"), "toggle-off");
    EXPECT_TRUE(s->CloudWarningsShown());

    s->CbOnGooglePlayClicked();  // an interactive sign-in, answered on a later frame
    RunSeconds(0.5);
    EXPECT_TRUE(Engine::PlayGames::IsAuthenticated());
    EXPECT_EQ(s->SwitchSprite("btnGoogleSave"), "toggle-on");
    // Only the beginning is compared, because an interactive sign-in may answer with another name
    // than "Tester". With position 0, rfind looks for the text at the very start and nowhere else.
    EXPECT_EQ(s->StatusText().rfind("Signed in as: ", 0), 0u);
}

TEST_F(SettingsTest, PromoCodesAreRefusedWithTheirReason) {
    Start(true);
    PopupPromocode* popup = OpenPromo();
    ASSERT_NE(popup, nullptr);
    const LargeNumber cash = Cash();
    struct Case {
        const char* code;
        const char* status;
    };
    // The text must match exactly: lower case, an empty entry and a trailing space are all refused
    // like an unknown code, so the entry is neither trimmed nor converted.
    const Case cases[] = {
        {"kqfreegold", "Failed : Invalid promo code"},  // case-sensitive
        {"", "Failed : Invalid promo code"},
        {"KQFREEGOLD ", "Failed : Invalid promo code"},
        {"NOSUCHCODE", "Failed : Invalid promo code"},
    };
    for (const Case& c : cases) EXPECT_EQ(Apply(popup, c.code), c.status) << c.code;
    // Checked after all the refusals together: no cash paid and the valid code not marked as used.
    EXPECT_EQ(Cash(), cash);
    EXPECT_FALSE(Used().Is2TCoinPromocodeUsed());
}

// The codes are the game's designer data as loaded at start.
TEST_F(SettingsTest, TheCodesAreThoseOfTheLoadedDesignerData) {
    Start(true);
    PopupPromocode* popup = OpenPromo();
    ASSERT_NE(popup, nullptr);
    // Edits the live catalogue after the popup is already open, so the popup must look the codes
    // up when one is applied and not keep a copy from when it opened.
    auto& codes = *Controller()->MutableCatalogue()->promoCodeList;
    // Entry 0 is the cash code. Its position gives it its effect, not its text, so the old word
    // stops working and the new one succeeds in its place.
    codes.Promocodes[0] = "SPRINGCASH";
    EXPECT_EQ(Apply(popup, "KQFREEGOLD"), "Failed : Invalid promo code");
    EXPECT_EQ(Apply(popup, "SPRINGCASH"), "Success");
}

// The effects play the clips of the game's designer data as loaded at start.
TEST_F(SettingsTest, EffectsPlayTheClipsOfTheLoadedDesignerData) {
    using Management::Audio::AudioType;
    Start(true);
    ASSERT_NE(Audio(), nullptr);
    const auto* loaded = Controller()->Sounds(Management::Audio::GameAudioScriptable::AssetFileName);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(Audio()->AudioScriptable(), nullptr);
    // Without this check the comparison below could pass on two nulls.
    ASSERT_NE(loaded->GetAudioClip(AudioType::CASH_IN), nullptr);
    // Compares the clip pointers, so it must be the very clip of the loaded data and not an equal
    // one loaded again.
    EXPECT_EQ(Audio()->AudioScriptable()->GetAudioClip(AudioType::CASH_IN),
              loaded->GetAudioClip(AudioType::CASH_IN));
    Audio()->PlaySound(AudioType::CASH_IN, 0);
    // Playing an effect leaves a child object named after it under the audio object, and this is
    // how the test can tell without hearing it.
    EXPECT_NE(Audio()->gameObject()->Find("Sound CASH_IN"), nullptr);
}

TEST_F(SettingsTest, ASignedOutPlayerCannotRedeemEvenAValidCode) {
    Start(true);
    // The same handler signs in or out according to the current state, and Start(true) left the
    // player signed in.
    OpenSettings()->CbOnGooglePlayClicked();  // signs out
    ASSERT_FALSE(Engine::PlayGames::IsAuthenticated());
    PopupPromocode* popup = OpenPromo();
    ASSERT_NE(popup, nullptr);
    const LargeNumber cash = Cash();
    // Both codes are valid ones, so the refusal must come from the sign-in check.
    EXPECT_EQ(Apply(popup, "KQFREEGOLD"), "Failed : Player not logged in");
    EXPECT_EQ(Apply(popup, "LMJOURNEYAHEAD"), "Failed : Player not logged in");
    EXPECT_EQ(Cash(), cash);
    // A refused code is not spent: both flags stay clear, so the codes can still be used after
    // signing in.
    EXPECT_FALSE(Used().Is2TCoinPromocodeUsed());
    EXPECT_FALSE(Used().IsTravelledToCityCodeused());
}

TEST_F(SettingsTest, TheCashCodePaysOnceThroughTheWalletAndStaysUsedAfterARestart) {
    Start(true);
    PopupPromocode* popup = OpenPromo();
    ASSERT_NE(popup, nullptr);
    const LargeNumber cash = Cash();
    const int saves = Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt();
    EXPECT_EQ(Apply(popup, "KQFREEGOLD"), "Success");
    // Two trillion, the amount the flag's name gives as 2T.
    const LargeNumber reward(2'000'000'000'000.0);
    EXPECT_EQ(Cash(), cash + reward);
    EXPECT_EQ(PromoEarnings(), reward) << "booked as a promo-code earning";
    // The ledger's own reckoning must agree with the wallet, which would fail if the cash were
    // added without being booked.
    EXPECT_EQ(Game()->Session().Wallet().GetLedger().ExpectedCash(), Cash());
    EXPECT_GT(Game()->Session().MasterLoader().PlayerGameConfig().SaveAttempt(), saves)
        << "saved at once";
    auto saved = ReadLocal();
    ASSERT_TRUE(saved);
    // Read from the file at once. If the flag were kept in memory only, a restart would make the
    // code payable again.
    EXPECT_TRUE(saved->PromoCode().Is2TCoinPromocodeUsed());

    EXPECT_EQ(Apply(popup, "KQFREEGOLD"), "Failed : Promocode is already used");
    EXPECT_EQ(Cash(), cash + reward) << "the second try pays nothing";

    popup->CbOnBtnClicked(0);
    RunSeconds(1);
    host.reset();
    Engine::PlayGames::ResetSession();
    Engine::PlayerPrefs::Reload();
    // False, yet the player must be signed in: the record from the first start is still in the
    // preferences and signs in silently. Were the player signed out, the code below would be
    // refused for the wrong reason.
    Start(false);
    ASSERT_TRUE(Engine::PlayGames::IsAuthenticated());
    popup = OpenPromo();
    ASSERT_NE(popup, nullptr);
    // Taken again after the restart, because the cash may have changed between the two runs; only
    // the effect of the code is measured.
    const LargeNumber after = Cash();
    EXPECT_EQ(Apply(popup, "KQFREEGOLD"), "Failed : Promocode is already used");
    EXPECT_EQ(Cash(), after);
}

TEST_F(SettingsTest, TheCityCodeTravelsASecondLaterAndClosesThePopup) {
    Start(true);
    PopupPromocode* popup = OpenPromo();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Apply(popup, "LMJOURNEYAHEAD"), "Success");
    EXPECT_TRUE(Used().IsTravelledToCityCodeused());
    // Half of the one-second delay. The code is already marked as used, but the location has not
    // changed yet.
    RunSeconds(0.5);
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().CurrentPrestigeLocation(),
              Management::Prestige::PrestigeLocationType::VILLAGE)
        << "nothing moves within the second";
    // Waits for the file and not for the live model, so the trip must have been saved.
    ASSERT_TRUE(RunUntil([&] {
        auto saved = ReadLocal();
        return saved && saved->PlayerScoreModel().CurrentPrestigeLocation() ==
                            Management::Prestige::PrestigeLocationType::CITY;
    }, 5));
    auto saved = ReadLocal();
    EXPECT_TRUE(saved->PromoCode().IsTravelledToCityCodeused()) << "the use travels along";
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }, 30));
    // The City has brought a new start of the in-game state, so the holder is looked up again and
    // not trusted from before.
    holder = host->FindUiHolder();
    EXPECT_EQ(holder->PromocodePopup(), nullptr);
    EXPECT_EQ(Game()->Session().MasterLoader().PlayerScoreModel().CurrentPrestigeLocation(),
              Management::Prestige::PrestigeLocationType::CITY);
}

// Stands for the admin panel's department purchase.
class BuyDepartment : public Economy::PurchaseAction {
  public:
    // The review question reacts to this kind of purchase, so the test needs no admin panel.
    Economy::PurchaseKind Kind() const override { return Economy::PurchaseKind::DEPARTMENT_UNLOCK; }
    Economy::Quote Query(const Economy::Wallet& wallet) const override {
        // A price of zero can be paid from any starting cash, so Run succeeds without setting up
        // money first.
        return Economy::PricedQuote(wallet, LargeNumber(0.0));
    }
    // Nothing to do: the tests need the purchase to be reported, not a department to change.
    void Apply(const Economy::Quote&) override {}
};

TEST_F(SettingsTest, TheReviewQuestionFollowsADepartmentPurchaseUntilAnswered) {
    Start(false);
    OpenSettings();
    holder->CloseAllAndOpenHUD(false);
    EXPECT_EQ(holder->ReviewPopup(), nullptr) << "closing without a purchase never asks";

    OpenSettings();
    BuyDepartment buy;
    // Bought while the settings are open, then closed to the HUD. The question depends on both:
    // the same closing without a purchase, just above, brought nothing.
    ASSERT_TRUE(Game()->Session().Purchases().Run(buy).CanBuy());
    holder->CloseAllAndOpenHUD(false);
    RunSeconds(2);  // the main view left alone for a moment
    Management::UI::PopupGeneric* prompt = holder->ReviewPopup();
    ASSERT_NE(prompt, nullptr);
    // Showing the question does not count as an answer. The preference changes only when a button
    // is pressed, below.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Config::REVIEW_THE_GAME, 0), 0);
    prompt->CbOnBtnClicked(1);  // "Not really"
    RunSeconds(0.5);
    EXPECT_EQ(holder->ReviewPopup(), nullptr);
    // A "Not really" is remembered just like a yes.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Config::REVIEW_THE_GAME, 0), 1);

    OpenSettings();
    // The same kind of purchase and the same wait as before, so the stored answer is the one thing
    // that differs.
    ASSERT_TRUE(Game()->Session().Purchases().Run(buy).CanBuy());
    holder->CloseAllAndOpenHUD(false);
    RunSeconds(2);
    EXPECT_EQ(holder->ReviewPopup(), nullptr) << "answered once: never asked again";
}

// The question a purchase brings waits: not while a finger is down (the player is tapping
// something), not over another screen, only after the main view has been calm for a moment.
TEST_F(SettingsTest, TheReviewQuestionNeverOpensUnderAFingerOrOverAnotherScreen) {
    Start(false);
    OpenSettings();
    BuyDepartment buy;
    ASSERT_TRUE(Game()->Session().Purchases().Run(buy).CanBuy());
    using Management::GestureInput;
    // Pressed before the screen closes, so the HUD comes up with the finger already down.
    Management::InputRouter::Main().PointerDown(GestureInput::kMouse, {640, 360});
    holder->CloseAllAndOpenHUD(false);
    // Longer than the 120 frames that are enough at the end of this test, so it is the finger that
    // holds the question back and not a short wait.
    Frames(180);
    EXPECT_EQ(holder->ReviewPopup(), nullptr) << "a finger is down";
    Management::InputRouter::Main().PointerUp(GestureInput::kMouse, {640, 360});
    // Letting go does not open it at once: the calm has to last, and 30 frames are too few.
    Frames(30);
    EXPECT_EQ(holder->ReviewPopup(), nullptr) << "just let go";
    OpenSettings();  // another screen opens before the moment passes
    Frames(180);
    EXPECT_EQ(holder->ReviewPopup(), nullptr) << "over the settings";
    holder->CloseAllAndOpenHUD(false);
    Frames(120);
    // The purchase was made before all these interruptions and no other followed, so the question
    // was kept waiting and not dropped.
    ASSERT_NE(holder->ReviewPopup(), nullptr) << "the main view, calm";
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
}

TEST(ReviewPromptGate, OpensOnlyOnACalmMainView) {
    using Gate = Management::UI::ReviewPrompt::PromptGate;
    struct Case {
        const char* what;
        // The four values are, in order: finger down, main view showing, a popup open, the
        // tutorial running. Only the second may be true for the question to open.
        Gate::Now now;
        bool opens;  // after three seconds of it
    };
    const Case cases[] = {
        {"calm main view", {false, true, false, false}, true},
        {"finger down", {true, true, false, false}, false},
        {"another screen", {false, false, false, false}, false},
        {"a popup open", {false, true, true, false}, false},
        {"the tutorial", {false, true, false, true}, false},
    };
    for (const Case& c : cases) {
        Gate gate;
        bool opened = false;
        // Step is written first on purpose. With opened on the left, the || would skip the call
        // once the gate had opened. The loop covers 180 steps of 1/60 s, which is 3 seconds.
        for (int frame = 0; frame < 180; ++frame) opened = gate.Step(c.now, 1.f / 60) || opened;
        EXPECT_EQ(opened, c.opens) << c.what;
    }
    // Any touch starts the wait again.
    Gate gate;
    // 80 steps are about 1.33 seconds of calm, not yet enough to open.
    for (int frame = 0; frame < 80; ++frame) EXPECT_FALSE(gate.Step({false, true, false, false}, 1.f / 60));
    EXPECT_FALSE(gate.Step({true, true, false, false}, 1.f / 60));
    // Set back to exactly zero and not merely paused, so the 1.33 seconds gathered so far are
    // lost.
    EXPECT_EQ(gate.QuietFor(), 0.f);
}

// Reaches the same popup from the settings button, with no purchase and no calm wait, and its
// answer is stored in the same preference.
TEST_F(SettingsTest, TheRateButtonAsksEvenWithoutAPurchase) {
    Start(false);
    OpenSettings()->CbOnRateusClicked();
    RunSeconds(0.5);
    ASSERT_NE(holder->ReviewPopup(), nullptr);
    holder->ReviewPopup()->CbOnBtnClicked(0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Config::REVIEW_THE_GAME, 0), 1);
}

TEST_F(SettingsTest, TheReportRowPacksOneArchiveWhenTappedAndShowsWhereItIs) {
    Start(false);
    RunSeconds(31);  // the first save is on disk
    Ui_Setting* s = OpenSettings();
    ASSERT_NE(s->ReportButton(), nullptr);
    EXPECT_EQ(s->ReportText().rfind("Packs this session", 0), 0u) << s->ReportText();
    // A player's tap where the row's button is drawn (a landscape window).
    FreshScreenAndInput(1280, 720);
    Click(CenterOf(s->ReportButton()));
    const std::string shown = s->ReportText();
    ASSERT_EQ(shown.rfind("Saved: ", 0), 0u) << shown;
    // Skips "Saved: ", which is 7 characters long, and leaves the path.
    const std::string path = shown.substr(7);
    EXPECT_EQ(path.rfind(dir + "/reports/wardly-report-", 0), 0u) << path;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string tar((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A tar archive is made of 512-byte blocks, so a remainder would mean it was cut short or
    // badly padded.
    EXPECT_EQ(tar.size() % 512, 0u);
    // A tar header begins with the entry's name, so the first bytes of the file give the folder
    // that everything is packed under.
    EXPECT_EQ(tar.rfind("wardly-report/", 0), 0u);
    // Tar does not compress, so entry names can be found as plain text. The save and the
    // preferences must both be inside.
    EXPECT_NE(tar.find("wardly-report/data/KEY_MASYER_LOADER.save"), std::string::npos);
    EXPECT_NE(tar.find("wardly-report/config/prefs.json"), std::string::npos);
    // And in portrait, the row is still on the panel, under the buttons.
    FreshScreenAndInput(720, 1280);
    const Engine::Vector2 at = CenterOf(s->ReportButton());
    // Screen y grows downwards here: a larger value than the rate button's means lower on the
    // panel, and the next check keeps it above the bottom edge at 1280.
    EXPECT_GT(at.y, CenterOf(holder->GetUI<Ui_Setting>(UiType::Setting)->gameObject()->Find("Panel/Buttons/BtnRateus")).y);
    EXPECT_LT(at.y, 1280.f);
}

// Support and "Love it!" open a web page; where no browser can be started the address is shown
// in a popup whose COPY button puts it on the clipboard, and the error line stays.
TEST_F(SettingsTest, AWebPageThatCannotBeOpenedIsShownWithACopyButton) {
    struct Case {
        const char* what;
        bool browserStarts;
    };
    for (const Case& c : {Case{"support", true}, Case{"support", false}, Case{"love it", true},
                          Case{"love it", false}}) {
        SCOPED_TRACE(std::string(c.what) + (c.browserStarts ? " with a browser" : " without"));
        // The two hooks below refer to these lists and outlast this turn of the loop, so they must
        // be cleared before the lists go.
        std::vector<std::string> opened, copied;
        // The return value tells the game whether a browser could be started. The address is noted
        // either way, so a failed attempt is recorded too.
        Engine::Application::SetUrlOpener([&](const std::string& url) {
            opened.push_back(url);
            return c.browserStarts;
        });
        Engine::Application::SetClipboardWriter([&](const std::string& text) {
            copied.push_back(text);
            return true;
        });
        Start(false);
        Engine::Log::ClearCaptured();
        if (std::string(c.what) == "support") {
            OpenSettings()->CbOnSupportClicked();
        } else {
            OpenSettings()->CbOnRateusClicked();
            RunSeconds(0.5);
            ASSERT_NE(holder->ReviewPopup(), nullptr);
            holder->ReviewPopup()->CbOnBtnClicked(0);  // "Love it!"
        }
        RunSeconds(0.5);
        const std::string url = std::string(c.what) == "support" ? Engine::Settings::SupportUrl()
                                                                 : Engine::Settings::ReviewUrl();
        // One attempt exactly, with the right address, whether or not it worked.
        EXPECT_EQ(opened, std::vector<std::string>{url});
        bool errorLine = false;
        for (const auto& l : capture->Lines())
            errorLine |= l.text.find("xdg-open is not available") != std::string::npos;
        // The error line must appear when the browser fails and must be absent when it starts.
        EXPECT_EQ(errorLine, !c.browserStarts);
        Management::UI::PopupGeneric* popup = holder->WebAddressPopup();
        if (c.browserStarts) {
            EXPECT_EQ(popup, nullptr);
        } else {
            ASSERT_NE(popup, nullptr);
            EXPECT_NE(popup->txtBody.find(url), std::string::npos) << popup->txtBody;
            EXPECT_EQ(popup->txtBtn1, "COPY");
            // The copy button puts the bare address on the clipboard, without the rest of the body
            // text, and closes the popup.
            popup->CbOnBtnClicked(0);
            RunSeconds(0.5);
            EXPECT_EQ(copied, std::vector<std::string>{url});
            EXPECT_EQ(holder->WebAddressPopup(), nullptr);
        }
        // The host goes first, while the hooks are still in place, and then the hooks, the session
        // and the stored answer are cleared, so the next case starts as if the player had not been
        // asked.
        host.reset();
        Engine::Application::SetUrlOpener(nullptr);
        Engine::Application::SetClipboardWriter(nullptr);
        Engine::PlayGames::ResetSession();
        Engine::PlayerPrefs::DeleteKey(Config::REVIEW_THE_GAME);
    }
}

}  // namespace
