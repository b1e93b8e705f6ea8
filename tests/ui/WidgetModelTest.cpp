// The retained widget model: layout at both screen shapes, hit-testing and the pointer rules
// of buttons, toggles, text fields, sliders and scroll areas, and the open/close animation.
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/UIAnimator.h"
#include "platform/UIButton.h"
#include "platform/UICanvas.h"
#include "platform/UIInputField.h"
#include "platform/UIScrollArea.h"
#include "platform/UISlider.h"
#include "platform/UIToggle.h"

using namespace Engine;
using nlohmann::json;

namespace {

using Arr = json::array_t;

class LayoutTest : public WidgetTest {};

TEST_F(LayoutTest, AnchorsAndOffsetsScaleWithTheShortSideAndPortraitReplacesLandscape) {
    // Rect takes anchor minimum, anchor maximum, offset minimum and offset maximum, x before y,
    // with y growing downwards. An edge lies at its anchor times the screen size plus its offset
    // times the scale, which is the short side over 720. At 1280x720 the left edge is 1280 - 560 =
    // 720 and the right one 1280 - 16 = 1264, so the width is 544.
    json rect = Rect(1, 0, 1, 1, -560, 76, -16, -16);
    // On the 720x1280 screen this block applies with the scale still 1, as the short side is again
    // 720. Both vertical anchors sit at the bottom edge: the top is 1280 - 700 = 580 and the
    // bottom 1280 - 12 = 1268, which leaves a height of 688.
    rect["portrait"] = {{"anchorMin", {0, 1}},
                        {"anchorMax", {1, 1}},
                        {"offsetMin", {12, -700}},
                        {"offsetMax", {-12, -12}}};
    GameObject* root =
        Build(Obj("Root", Arr{Canvas(), Rect(0, 0, 1, 1)}, Arr{Obj("Panel", Arr{rect})}));
    GameObject* p = root->Find("Panel");
    struct Case {
        int w, h;
        UIRectF expected;
    } cases[] = {
        {1280, 720, {1280 - 560, 76, 544, 720 - 76 - 16}},
        {1920, 1080, {1920 - 840, 114, 816, 1080 - 114 - 24}},  // 1.5 pixels per unit
        {720, 1280, {12, 1280 - 700, 720 - 24, 688}},           // the portrait block
    };
    for (const Case& c : cases) {
        // The one tree built above serves all the sizes, so scale and block have to follow the
        // screen and cannot be fixed when the widgets are built.
        UIScreen::SetSize(c.w, c.h);
        UIRectF r = RectOf(p);
        EXPECT_NEAR(r.x, c.expected.x, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(r.w, c.expected.w, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(r.h, c.expected.h, 0.01) << c.w << "x" << c.h;
    }
}

TEST_F(LayoutTest, InactiveWidgetsAreNeitherDrawnNorHitAndHigherSurfacesComeFirst) {
    GameObject* low = Build(Obj("Low", Arr{Canvas(0), Rect(0, 0, 1, 1)},
                                Arr{Obj("Btn", Arr{Rect(0, 0, 1, 1), Image(), Comp("UIButton")})}));
    GameObject* high = Build(Obj("High", Arr{Canvas(10), Rect(0, 0, 1, 1)},
                                 Arr{Obj("Cover", Arr{Rect(0, 0, 1, 1), Image()})}));
    // Cover is a bare image with no button, yet it takes the hit from the button below because its
    // canvas has the higher order.
    EXPECT_EQ(UIEventSystem::Get().HitTest({100, 100}), high->Find("Cover"));
    // The parent is switched off here, not Cover itself, so both the hit test and the built list
    // have to respect inherited visibility.
    high->SetActive(false);
    EXPECT_EQ(UIEventSystem::Get().HitTest({100, 100}), low->Find("Btn"));
    for (auto& item : UILayout::Build(1280, 720)) EXPECT_NE(item.go, high->Find("Cover"));
    low->Find("Btn")->SetActive(false);
    EXPECT_EQ(UIEventSystem::Get().HitTest({100, 100}), nullptr);
}

// Puts a button, a toggle and a text field side by side without overlap, so that a point belongs
// to one widget at most. The button's three events go into one log, which lets a test check their
// order as well as their number.
class PointerTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        root = Build(Obj(
            "Root", Arr{Canvas(), Rect(0, 0, 1, 1)},
            Arr{Obj("Btn", Arr{Rect(0, 0, 0, 0, 100, 100, 300, 160), Image(), Comp("UIButton")}),
                Obj("Toggle",
                    Arr{Rect(0, 0, 0, 0, 400, 100, 460, 160), Image(),
                        Comp("UIToggle", {{"graphic", "Mark"}})},
                    Arr{Obj("Mark", Arr{})}),
                Obj("Field", Arr{Rect(0, 0, 0, 0, 100, 300, 400, 350), Image(),
                                 Comp("UIInputField", {{"characterLimit", 4}})})}));
        button = root->Find("Btn")->GetComponent<UIButton>();
        button->OnPress.Subscribe([this] { log.push_back("press"); });
        button->OnRelease.Subscribe([this] { log.push_back("release"); });
        button->OnClick.Subscribe([this] { log.push_back("click"); });
    }
    GameObject* root = nullptr;
    UIButton* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerTest, ButtonReportsPressReleaseAndClickOnlyWhenReleasedOverIt) {
    auto& es = UIEventSystem::Get();
    EXPECT_TRUE(es.PointerDown(0, {150, 120}));
    EXPECT_TRUE(button->IsPressed());
    es.PointerUp(0, {150, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));

    log.clear();
    es.PointerDown(0, {150, 120});
    // The point (600, 500) lies outside the three widgets. The button still hears of the release,
    // because the press was its own, but a click also needs the pointer to come up over it.
    es.PointerMove(0, {600, 500});
    es.PointerUp(0, {600, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
}

TEST_F(PointerTest, DisabledButtonTakesTheTouchButReportsNothing) {
    button->SetInteractable(false);
    EXPECT_TRUE(UIEventSystem::Get().PointerDown(0, {150, 120}));  // the world does not get it
    UIEventSystem::Get().PointerUp(0, {150, 120});
    EXPECT_TRUE(log.empty());
    // A second pointer id is used, and the result is false because no widget covers the point;
    // that is how a caller learns that the press is free for something else.
    EXPECT_FALSE(UIEventSystem::Get().PointerDown(1, {900, 600}));  // empty screen area
}

TEST_F(PointerTest, AButtonHiddenWhileHeldLetsGo) {
    UIEventSystem::Get().PointerDown(0, {150, 120});
    // Hiding the button has to deliver the release by itself, before any pointer event. Otherwise
    // a listener that acts while the button is held would never be told to stop.
    root->Find("Btn")->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
    // The real release comes later and must not be reported a second time, so the log stays at two
    // entries.
    UIEventSystem::Get().PointerUp(0, {150, 120});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PointerTest, ToggleFlipsAndShowsItsMark) {
    auto* toggle = root->Find("Toggle")->GetComponent<UIToggle>();
    std::vector<bool> changes;
    toggle->OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    // The mark already follows the off state before the first tap; setting up the toggle is enough
    // to hide it.
    EXPECT_FALSE(root->Find("Toggle/Mark")->activeSelf());
    Tap({430, 130});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(root->Find("Toggle/Mark")->activeSelf());
    Tap({430, 130});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(PointerTest, TextFieldTakesTypingUpToItsLimitInCharactersAndEndsOnATapElsewhere) {
    auto* field = root->Find("Field")->GetComponent<UIInputField>();
    std::vector<std::string> ended;
    field->OnEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });
    auto& es = UIEventSystem::Get();
    // This text must be dropped, not kept for the next field that gains focus: the result below
    // starts with "a".
    es.TextInput("x");  // nothing focused yet
    Tap({200, 320});
    ASSERT_EQ(es.FocusedField(), field);
    for (const char* s : {"a", "\xC3\xA9", "b", "c", "d"}) es.TextInput(s);  // "é" is two bytes
    // The first four characters fill the limit of 4 and "d" is refused. They take five bytes, so a
    // limit counted in bytes would have stopped after "b". The literal is split because "b" and
    // "c" are hex digits and would be read as part of the escape before them.
    EXPECT_EQ(field->Text(),
              "a\xC3\xA9"
              "bc");
    // Three steps remove "c", "b" and then both bytes of "é". Removing single bytes would leave
    // half a character behind the "a".
    es.Backspace();
    es.Backspace();
    es.Backspace();
    EXPECT_EQ(field->Text(), "a");
    // Pressing is enough to end the edit, with no release needed. The listener gets the final text
    // once.
    es.PointerDown(0, {900, 600});
    EXPECT_EQ(es.FocusedField(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
}

TEST_F(WidgetTest, SliderClampsToItsRangeReportsChangesAndMovesItsFill) {
    GameObject* go =
        Build(Obj("Bar", Arr{Rect(0, 0, 0, 0, 0, 0, 200, 20), Comp("UISlider", {{"fill", "Fill"}})},
                  Arr{Obj("Fill", Arr{Rect(0, 0, 0, 1)})}));
    auto* s = go->GetComponent<UISlider>();
    auto* fill = go->Find("Fill")->GetComponent<UIRect>();
    std::vector<float> seen;
    s->OnValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    // The start value lies below 2, so narrowing the range changes it. That change is reported
    // like any other and gives the first entry in the list below.
    s->SetMinValue(2);
    s->SetMaxValue(6);
    EXPECT_EQ(s->Value(), 2);  // pulled up into the new range
    s->SetValue(5);
    s->SetValue(5);  // no change, no report
    // 40 is cut to the maximum, and listeners receive the clamped 6, not the number asked for.
    s->SetValue(40);
    EXPECT_EQ(seen, (std::vector<float>{2, 5, 6}));
    EXPECT_FLOAT_EQ(fill->landscape.anchorMax.x, 1.f);
    s->SetValue(3);
    // The fill's right anchor is the value's share of the range: (3 - 2) / (6 - 2) = 0.25.
    // Dividing by the maximum alone would give 0.5.
    EXPECT_FLOAT_EQ(fill->landscape.anchorMax.x, 0.25f);
}

// The content is 400 units high, just like the view, so there is no distance to scroll. That makes
// minSpan, 100, the divisor for the normalized value. The button fills the top 60 units of the
// content, from 100 to 160 on the screen.
class ScrollTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        root =
            Build(Obj("Root", Arr{Canvas(), Rect(0, 0, 1, 1)},
                      Arr{Obj("View",
                              Arr{Rect(0, 0, 0, 0, 100, 100, 500, 500),
                                  Comp("UIScrollArea", {{"content", "Content"}, {"minSpan", 100}})},
                              Arr{Obj("Content", Arr{Rect(0, 0, 1, 0, 0, 0, 0, 400)},
                                      Arr{Obj("Btn", Arr{Rect(0, 0, 1, 0, 0, 0, 0, 60), Image(),
                                                         Comp("UIButton")})})})}));
        view = root->Find("View")->GetComponent<UIScrollArea>();
        view->OnValueChanged.Subscribe([this](Vector2 v) { values.push_back(v); });
        root->Find("View/Content/Btn")->GetComponent<UIButton>()->OnClick.Subscribe([this] {
            ++clicks;
        });
        UILayout::Build(1280, 720);
    }
    GameObject* root = nullptr;
    UIScrollArea* view = nullptr;
    std::vector<Vector2> values;
    int clicks = 0;
};

TEST_F(ScrollTest, PullingPastTheTopRaisesTheValueAboveOneAndADragOnAButtonIsNoClick) {
    auto& es = UIEventSystem::Get();
    es.PointerDown(0, {200, 120});  // on the button
    es.PointerMove(0, {200, 200});
    es.PointerMove(0, {200, 270});  // 150 units down in all
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, 2.5f, 1e-4);  // 1 + 150 / minSpan
    es.PointerUp(0, {200, 270});
    // The button has moved with the content and now spans 250 to 310, so the pointer is still over
    // it at 270. The click is withheld because of the drag, not because of where the finger came
    // up.
    EXPECT_EQ(clicks, 0);
    // Let go, it springs back to the top.
    StepSeconds(1.0);
    EXPECT_NEAR(view->NormalizedPosition().y, 1.f, 1e-4);
    // A plain tap still clicks.
    Tap({200, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ClippedContentIsNotHitOutsideTheView) {
    auto& es = UIEventSystem::Get();
    es.PointerDown(0, {200, 120});
    es.PointerMove(0, {200, 20});  // the content moves up 100 units: the button leaves the view
    // The button now spans 0 to 60 and would contain this point, but the view begins at 100.
    // Hit-testing must apply the same clip as the view.
    EXPECT_EQ(es.HitTest({200, 30}), nullptr);
    es.PointerUp(0, {200, 20});
}

TEST_F(WidgetTest, OpenAnimationFadesAndSlidesInOverItsDuration) {
    GameObject* go = Build(Obj("Panel", Arr{Rect(0, 0, 1, 1), Comp("UIAnimator")}));
    auto* anim = go->GetComponent<UIAnimator>();
    auto* r = go->GetComponent<UIRect>();
    anim->Play("OpenUI");
    // The first pose is applied by Play itself, before any time passes, so the panel cannot flash
    // up at full alpha for a frame.
    EXPECT_FLOAT_EQ(r->animAlpha, 0.f);
    EXPECT_TRUE(anim->IsPlaying());
    StepSeconds(0.25);
    EXPECT_GT(r->animAlpha, 0.f);
    EXPECT_LT(r->animAlpha, 1.f);
    // This makes 0.55 seconds in all, past the end of the animation, which has to finish exactly
    // on full alpha and zero offset and not merely near them.
    StepSeconds(0.3);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(r->animAlpha, 1.f);
    EXPECT_FLOAT_EQ(r->animOffset.y, 0.f);
    anim->Play("CloseUI");
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(r->animAlpha, 0.f);
}

}  // namespace
