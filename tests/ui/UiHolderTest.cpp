// The screen holder's rules (which screen may open from which, the back key, swipe to close,
// the open and close animations), hold-to-repeat, the popups and the cash header, pressed and
// read with no window.
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "view/ui/PopupContainer.h"
#include "types/Config.h"
#include "view/input/PlayerInputManager.h"
#include "persistence/PlayerScoreModel.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/UIAnimator.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/World.h"
#include "view/ui/PopupGeneric.h"
#include "view/ui/UINotificationHUDButton.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiPlayerIncomeTab.h"

using Management::SaveLoad::ScoreSetUp;

using namespace Management::UI;
using Engine::GameObject;
using nlohmann::json;
using Arr = json::array_t;

namespace {

// Builds a small scene with one holder and its screens, and starts each test on the HUD. Parking
// is the only screen with an animator, so the tests about open and close timing use it.
class HolderTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // HoldToRepeatTest writes this setting, so it is cleared here to keep one test's value
        // from reaching the next.
        Engine::PlayerPrefs::DeleteKey(Management::Config::SETTING_RANGE_UPGRADE);
        // Makes a full-size screen that starts inactive, so it becomes visible only when the
        // holder shows it. The rect is always component 0 and the UiCoreHolder component 1, and
        // extra components follow; the Parking changes below rely on that order.
        auto screen = [](const std::string& name, const std::string& type, Arr extra = {},
                         Arr children = {}) {
            Arr comps{Rect(0, 0, 1, 1), Comp("UiCoreHolder", {{"uiType", type}})};
            for (auto& c : extra) comps.push_back(c);
            json o = Obj(name, comps, children);
            o["active"] = false;
            return o;
        };
        json hud = Obj(
            "HUD",
            Arr{Rect(0, 0, 1, 1),
                Comp("UiHUD", {{"uiType", "HUD"}, {"refs", {{"uiNotificationButton", "Note"}}}})},
            Arr{Obj(
                "Note",
                Arr{Rect(0, 0, 0, 0, 0, 0, 50, 50), Image(), Comp("UIButton"), Comp("UI_Button"),
                    Comp("UINotificationHUDButton",
                         {{"refs", {{"txtNotificationCount", "Count"}}}})},
                Arr{Obj("Count", Arr{Rect(0, 0, 1, 1), Comp("UIText")})})});
        hud["active"] = false;
        // Unlike the other screens built so far, the header is left active, because the holder is
        // expected to keep it on whatever else is open.
        json header = Obj(
            "Header",
            Arr{Rect(0, 0, 1, 1), Comp("UiPlayerIncomeTab", {{"uiType", "Player_Score_Header"},
                                                             {"refs",
                                                              {{"txtPlayerIncome", "Cash"},
                                                               {"txtDiamond", "Gems"},
                                                               {"txtPerMinIncome", "Income"}}}})},
            Arr{Obj("Cash", Arr{Comp("UIText")}), Obj("Gems", Arr{Comp("UIText")}),
                Obj("Income", Arr{Comp("UIText")})});
        json button = Obj("Btn", Arr{Rect(0, 0, 0, 0, 100, 100, 300, 160), Image(),
                                     Comp("UIButton"), Comp("UI_Button")});
        json parking = screen("Parking", "Parking", Arr{Comp("UIAnimator")}, Arr{button});
        parking["components"][0] = Rect(0, 0, 1, 1);
        // The path "." refers to the screen's own object, where the UIAnimator was added.
        parking["components"][1]["refs"] = {{"anim", "."}};
        // The scene deliberately has no screen of type Setting, which the test of missing screens
        // needs.
        root = Build(
            Obj("Holder",
                Arr{Rect(0, 0, 1, 1), Canvas(),
                    Comp("UiHolder", {{"popupContainer", {{"GENERIC_POPUP", "PopupGeneric"}}}})},
                Arr{header, hud, parking, screen("Reception", "Reception"),
                    screen("HireAdmin", "Hire_Admin"), screen("FTUE", "FTUE"),
                    Obj("Utilities",
                        Arr{Rect(0, 0, 1, 1), Comp("UiUtilities", {{"uiType", "Utilities"}})})}));
        holder = root->GetComponent<UiHolder>();
        // The holder is set up without a game context, and before the first ShowUi, so these tests
        // cover screen rules only.
        holder->Initilize(nullptr);
        holder->ShowUi(UiType::HUD, false, false, false, false);
    }
    void TearDown() override {
        WidgetTest::TearDown();
    }
    // Reads the object's own flag, not that of its parents, so an object can count as shown inside
    // a hidden screen.
    bool Shown(const std::string& name) { return root->Find(name)->activeSelf(); }
    UiCoreHolder* Screen(UiType t) { return holder->GetUI<UiCoreHolder>(t); }

    GameObject* root = nullptr;
    UiHolder* holder = nullptr;
};

TEST_F(HolderTest, ShowUiOpensPanelsOnlyFromTheHudAndAlwaysReturnsToIt) {
    struct Case {
        UiType from, asked, expected;
    } cases[] = {
        {UiType::HUD, UiType::Parking, UiType::Parking},
        {UiType::Reception, UiType::Parking, UiType::Reception},  // refused
        {UiType::Reception, UiType::HUD, UiType::HUD},
        {UiType::Reception, UiType::Hire_Admin, UiType::Hire_Admin},
        {UiType::Parking, UiType::FTUE, UiType::Parking},  // the overlay changes nothing
        {UiType::HUD, UiType::Setting, UiType::HUD},       // a screen the scene lacks
    };
    // Has to exist before the loop, since the message about the missing Setting screen is logged
    // by its last case.
    Engine::LogCapture log;
    for (const Case& c : cases) {
        // Passing through the HUD makes every starting screen reachable, because a panel is
        // refused from most others. The second case, for example, goes HUD, Reception, then asks
        // for Parking and stays on Reception.
        holder->ShowUi(UiType::HUD, false, false, false, false);
        holder->ShowUi(c.from, false, false, false, false);
        holder->ShowUi(c.asked, false, false, false, false);
        EXPECT_EQ(holder->CurrActiveUI(), c.expected)
            << Engine::EnumName(c.from) << " -> " << Engine::EnumName(c.asked);
    }
    // The loop's last case ends on the HUD, so Parking may open here without another return to it.
    holder->ShowUi(UiType::Parking, false, false, false, false);
    holder->ShowUi(UiType::FTUE, false, false, false, false);
    EXPECT_TRUE(Shown("Parking"));
    EXPECT_TRUE(Shown("FTUE"));
    EXPECT_FALSE(Shown("HUD"));
    EXPECT_TRUE(Shown("Header"));  // the cash header is never switched off
    EXPECT_TRUE(Engine::Log::Contains("ShowUi: no screen of type Setting"));
}

TEST_F(HolderTest, TheBackKeyIsIgnoredDuringTheOpenAnimationAndThenClosesToTheHud) {
    // The true argument asks for the open animation, which the fixture's own calls leave out.
    holder->ShowUi(UiType::Parking, false, true, false, false);
    auto& back = Management::PlayerInputManager::OnDeviceBackButtonClicked;
    back.Raise();  // during the 0.5 s open animation
    // Long enough for the opening and a complete close. Still being on Parking shows that the
    // early press was dropped, not kept for later.
    StepSeconds(1.2);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::Parking);
    back.Raise();
    StepSeconds(0.3);  // the close animation is playing
    // The current screen changes when the close animation ends, not when the key is pressed: still
    // Parking after 0.3 s, the HUD by 0.7 s.
    EXPECT_EQ(holder->CurrActiveUI(), UiType::Parking);
    StepSeconds(0.4);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
    EXPECT_FALSE(Shown("Parking"));
    back.Raise();  // on the HUD: nothing
    StepSeconds(1);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
}

TEST_F(HolderTest, TheTutorialsCloseLeavesNoScreenButKeepsItsOverlayAndTheHeader) {
    holder->ShowUi(UiType::Parking, false, false, false, false);
    holder->ShowUi(UiType::FTUE, false, false, false, false);
    EXPECT_TRUE(holder->IsUIOpenedDuringFTUE());
    // Unlike the back key, this does not land on the HUD: the current screen becomes NONE and the
    // HUD is off as well.
    holder->CloseAllOpenHUDInFTUE();
    EXPECT_EQ(holder->CurrActiveUI(), UiType::NONE);
    EXPECT_FALSE(Shown("Parking"));
    EXPECT_FALSE(Shown("HUD"));
    EXPECT_TRUE(Shown("FTUE"));
    EXPECT_TRUE(Shown("Header"));
    EXPECT_FALSE(holder->IsUIOpenedDuringFTUE());
    // From the tutorial's resting state a panel may open.
    holder->ShowUi(UiType::Reception, false, false, false, false);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::Reception);
}

TEST_F(HolderTest, PullingAScreenFarEnoughClosesIt) {
    holder->ShowUi(UiType::Parking, false, true, false, false);
    // Lets the 0.5 s open animation finish first, so that the pull is judged by its distance
    // alone.
    StepSeconds(0.6);
    Screen(UiType::Parking)->OnScrollValueChanged({0, 2.4f});
    // The same wait follows both pulls. It is long enough for a close to finish, so a close
    // started by 2.4 would be seen here; the limit lies above 2.4 and at most at 2.5.
    StepSeconds(1.2);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::Parking);
    Screen(UiType::Parking)->OnScrollValueChanged({0, 2.5f});
    StepSeconds(1.2);
    EXPECT_EQ(holder->CurrActiveUI(), UiType::HUD);
}

struct RepeatCase {
    int rangeSetting;       // SETTING_RANGE_UPGRADE
    int expectedSlowCalls;  // calls 0.2 s apart before the fast ones
};

class HoldToRepeatTest : public HolderTest, public ::testing::WithParamInterface<RepeatCase> {};

// Frames of 10 ms: the 0.2 s steps land on frames and the default fast step (0.01 s) is one frame.
TEST_P(HoldToRepeatTest, OneAtOnceNineMoreAtFifthsThenFastWhileHeld) {
    // Written after SetUp has cleared the setting and before the repeat starts.
    Engine::PlayerPrefs::SetInt(Management::Config::SETTING_RANGE_UPGRADE, GetParam().rangeSetting);
    holder->ShowUi(UiType::Parking, false, true, false, false);
    auto* screen = Screen(UiType::Parking);
    auto* btn = root->Find("Parking/Btn")->GetComponent<UI_Button>();
    struct Call {
        double t;
        bool fast;
    };
    std::vector<Call> calls;
    const double start = Engine::Time::TimeSeconds();
    // The callback holds references to calls and start, so the repeat must end before they go out
    // of scope; disabling the button further down does that.
    screen->StartContinousUpdate(btn, [&](bool fast) {
        calls.push_back({Engine::Time::TimeSeconds() - start, fast});
    });
    // A second start while one is running must be ignored. If it were accepted, its time of -1
    // would turn up among the calls and fail the comparison with 0.2 * i.
    screen->StartContinousUpdate(btn, [&](bool) { calls.push_back({-1, false}); });  // no second
    StepSeconds(2.0, 10'000);
    // Stops the test before calls[0] to calls[9] are read from a shorter list.
    ASSERT_GE(calls.size(), 10u);
    // Twenty frames of 10 ms make up each 0.2 s step, so the times match almost exactly and the
    // tolerance covers only rounding.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(calls[i].t, 0.2 * i, 1e-6) << i;
    EXPECT_EQ(calls[9].fast, GetParam().rangeSetting == 1);  // the 10th comes 1.8 s after
    int slow = 0;
    for (auto& c : calls) slow += c.fast ? 0 : 1;
    EXPECT_EQ(slow, GetParam().expectedSlowCalls);
    // With the setting on, one per frame from 1.8 s on; off, 0.2 s steps while it is held.
    if (GetParam().rangeSetting == 1)
        EXPECT_GE(calls.size(), 25u);
    else
        EXPECT_EQ(calls.size(), 11u);
    // The repeat stops by itself once the button cannot be pressed.
    btn->SetInteractable(false);
    // The count is taken after the button is disabled, so even one further call in the next half
    // second fails the test.
    size_t n = calls.size();
    StepSeconds(0.5, 10'000);
    EXPECT_EQ(calls.size(), n);
    EXPECT_FALSE(screen->IsContinousUpdateRunning());
}

// Over 2 s with the setting at 1, the calls at 0 to 1.6 s are slow, nine of them, and those from
// 1.8 s are fast. With 0, all calls from 0 to 2.0 s are slow, which makes eleven.
INSTANTIATE_TEST_SUITE_P(Settings, HoldToRepeatTest,
                         ::testing::Values(RepeatCase{1, 9}, RepeatCase{0, 11}));

TEST_F(HolderTest, PopupsStackAboveEachOtherAndTheCounterComesBack) {
    auto open = [&] {
        auto* p = holder->GetPopupContainer().GetPopupInstance<PopupGeneric>(
            PopupType::GENERIC_POPUP, nullptr);
        p->Initilize(holder, {}, holder->UICamera());
        return p;
    };
    PopupGeneric* a = open();
    PopupGeneric* b = open();
    // Each popup raises the holder's depth counter from its base of 500 and takes the new value,
    // so a later popup sorts higher.
    EXPECT_EQ(a->SortOrder(), 501);
    EXPECT_EQ(b->SortOrder(), 502);
    EXPECT_TRUE(holder->IsPopupActive());
    // The later one is drawn (and touched) on top.
    Engine::UIEventSystem& es = Engine::UIEventSystem::Get();
    GameObject* hit = es.HitTest({640, 360});
    ASSERT_NE(hit, nullptr);
    // rfind with position 0 tests for a prefix: the object hit may be the popup itself or anything
    // inside it.
    EXPECT_TRUE(hit->Path().rfind(b->gameObject()->Path(), 0) == 0) << hit->Path();
    a->Close();
    b->Close();
    EXPECT_TRUE(holder->IsPopupActive());  // until the end of the frame
    Step();
    EXPECT_FALSE(holder->IsPopupActive());
    // Without this return to the base, the sort order would climb with every popup opened during a
    // session.
    EXPECT_EQ(holder->POPUP_DEPTH_LEVEL, 500);
}

TEST_F(HolderTest, AOneButtonPopupCentresItAndASecondErrorRequestOpensNothing) {
    holder->ShowInternetConnectionErrorPopup();
    holder->ShowInternetConnectionErrorPopup();
    ASSERT_EQ(holder->ActivePopups().size(), 1u);
    auto* p = dynamic_cast<PopupGeneric*>(holder->ActivePopups()[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtHeader, "!!ERROR!!");
    // With a single button the second one is hidden and the first is moved to x = 0, the middle of
    // its anchor, instead of staying beside an empty place.
    EXPECT_FALSE(p->Btn2()->gameObject()->activeSelf());
    auto* r = p->Btn1()->GetComponent<Engine::UIRect>();
    EXPECT_FLOAT_EQ(r->AnchoredPosition().x, 0.f);
    // The tap below uses the button's drawn position, so the popup has to come to rest first.
    StepSeconds(1);  // the open animation
    // Pressing its button, where it is drawn, closes it.
    Tap(CenterOf(p->Btn1()->gameObject()));
    // As with Close, the popup counts as active until the frame ends, so one step is needed before
    // the check.
    Step();
    EXPECT_FALSE(holder->IsPopupActive());
}

TEST_F(HolderTest, AGameButtonShowsItsHighlightAndSparkleOnlyWhileItCanBePressed) {
    GameObject* go = Build(Obj("Buy",
                               Arr{Rect(0, 0, 0, 0, 0, 0, 100, 50), Image(), Comp("UIButton"),
                                   Comp("UIAnimator", {{"autoPlay", "Pulse"}}),
                                   Comp("UI_Button", {{"refs",
                                                       {{"txtButtnon", "Label"},
                                                        {"highlighter", "Glow"},
                                                        {"spinner", "Spin"},
                                                        {"sparkleVFX", "Sparkle"},
                                                        {"anim", "."}}}})},
                               Arr{Obj("Label", Arr{Comp("UIText")}), Obj("Glow", Arr{}),
                                   Obj("Spin", Arr{}), Obj("Sparkle", Arr{})}));
    auto* b = go->GetComponent<UI_Button>();
    b->SetInteractable(true);
    b->ToggleSparkleVFX(true);
    EXPECT_TRUE(b->HighlighterShown());
    EXPECT_TRUE(b->SparkleShown());
    // Losing interactability clears the highlight and the sparkle together and also stops the
    // animator, so a disabled button does not keep pulsing.
    b->SetInteractable(false);
    EXPECT_FALSE(b->HighlighterShown());
    EXPECT_FALSE(b->SparkleShown());
    EXPECT_FALSE(go->GetComponent<Engine::UIAnimator>()->PlayerEnabled());
    b->ToggleSparkleVFX(true);  // not while it cannot be pressed
    EXPECT_FALSE(b->SparkleShown());
    b->SetText("50");
    // The spinner takes the label's place, while the text set before is kept and reappears with
    // the label.
    b->ToggleSpinner(true, false);
    EXPECT_TRUE(go->Find("Spin")->activeSelf());
    EXPECT_FALSE(go->Find("Label")->activeSelf());
    // The second argument restores interactability: the button was disabled above, and no other
    // call has enabled it since.
    b->ToggleSpinner(false, true);
    EXPECT_TRUE(go->Find("Label")->activeSelf());
    EXPECT_TRUE(b->interactable());
    EXPECT_EQ(b->Text(), "50");
}

TEST_F(HolderTest, HeaderShowsTheShortNumberFormAndTheNotificationButtonHidesAtZero) {
    Management::SaveLoad::PlayerScoreModel score;
    // 1500 is shown as 1500 / 1000 with a K, "1.5K". The diamonds are not touched, so they show
    // the new model's plain 0.
    ScoreSetUp::AddCash(score, 1500);
    holder->PlayerIncomeTab()->UpdatePlayerScore(score);
    EXPECT_EQ(holder->PlayerIncomeTab()->PlayerIncomeText(), "1.5K");
    EXPECT_EQ(holder->PlayerIncomeTab()->DiamondText(), "0");
    auto* note = holder->GetUI<UiHUD>(UiType::HUD)->NotificationButton();
    holder->UpdateNotificationCount(3);
    EXPECT_TRUE(note->gameObject()->activeSelf());
    EXPECT_EQ(note->CountText(), "3");
    // A count of zero switches off the whole button rather than showing "0".
    holder->UpdateNotificationCount(0);
    EXPECT_FALSE(note->gameObject()->activeSelf());
}

}  // namespace
