// The gesture input driven by synthetic events: frames, edges, fingers, the back key, and the
// router that keeps presses on widgets away from the world.
#include <gtest/gtest.h>

#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "ui/UiTestSupport.h"

using Engine::Vector2;
using Management::GestureInput;
using Management::InputRouter;
using Management::TouchPhase;

namespace {

// Mouse events carry this id. Finger ids are separate pointers, and 0 is a valid one.
constexpr int kMouse = GestureInput::kMouse;

TEST(GestureInputTest, AQuickClickIsHeldForOneFrameAndReleasedInTheNext) {
    GestureInput in;
    in.PointerDown(kMouse, {10, 20});
    in.PointerUp(kMouse, {10, 20});  // both before the frame
    // Events only collect until BeginFrame. A release that came with its press is put off by one
    // frame, so code that polls once a frame still sees the click.
    in.BeginFrame();
    EXPECT_TRUE(in.GetPrimaryDown());
    EXPECT_TRUE(in.GetPrimary());
    EXPECT_FALSE(in.GetPrimaryUp());
    in.BeginFrame();
    EXPECT_FALSE(in.GetPrimaryDown());
    EXPECT_FALSE(in.GetPrimary());  // held is false in the release frame
    EXPECT_TRUE(in.GetPrimaryUp());
    in.BeginFrame();
    EXPECT_FALSE(in.GetPrimaryUp());
}

TEST(GestureInputTest, FingersReportPhasesAndTheirMovementSinceTheLastFrame) {
    GestureInput in;
    in.PointerDown(3, {100, 100});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.PointerMove(3, {110, 100});
    in.PointerMove(3, {120, 90});
    in.PointerDown(4, {300, 300});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // Moves within a frame add up: from (100, 100) to (120, 90) is (20, -10), with the step
    // through (110, 100) not seen.
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vector2{20, -10}));
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vector2{0, 0}));
    in.PointerUp(3, {120, 90});
    in.BeginFrame();
    // A lifted finger stays listed for one frame as Ended. In the next it is gone and finger 4
    // moves from index 1 to 0, so a finger must be followed by its fingerId and not its index.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.GetPrimaryUp());  // the primary button follows the first finger
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 4);
}

TEST(GestureInputTest, TheMouseIsThePrimaryButtonOnlyWhileNoFingerTouches) {
    GestureInput in;
    in.PointerMove(kMouse, {50, 60});
    in.BeginFrame();
    EXPECT_EQ(in.PointerPosition(), (Vector2{50, 60}));
    EXPECT_EQ(in.TouchCount(), 0);  // a mouse is no finger
    // The mouse still hovers at (50, 60), but the finger's position wins.
    in.PointerDown(0, {400, 400});
    in.BeginFrame();
    EXPECT_EQ(in.PointerPosition(), (Vector2{400, 400}));
}

TEST(GestureInputTest, BackKeyIsHeldEveryFrameUntilLetGoAndATapStillLastsAFrame) {
    GestureInput in;
    in.BackKey(true);
    in.BeginFrame();
    EXPECT_TRUE(in.BackKeyHeld());
    in.BeginFrame();
    EXPECT_TRUE(in.BackKeyHeld());
    in.BackKey(false);
    in.BeginFrame();
    EXPECT_FALSE(in.BackKeyHeld());
    // Pressed and let go before the frame: the press is remembered for that one frame.
    in.BackKey(true);
    in.BackKey(false);
    in.BeginFrame();
    EXPECT_TRUE(in.BackKeyHeld());
    in.BeginFrame();
    EXPECT_FALSE(in.BackKeyHeld());
}

TEST(GestureInputTest, WheelCountsPerFrameAndLosingFocusLetsEverythingGo) {
    GestureInput in;
    in.Wheel(1);
    in.Wheel(2);
    in.PointerDown(kMouse, {1, 1});
    in.PointerDown(7, {5, 5});
    in.BackKey(true);
    in.BeginFrame();
    EXPECT_EQ(in.ScrollWheel(), 3);
    // Ends the finger as Canceled, not Ended, and lets the mouse button and back key go without
    // waiting for their own release events.
    in.CancelAll();
    in.BeginFrame();
    EXPECT_EQ(in.ScrollWheel(), 0);
    EXPECT_FALSE(in.BackKeyHeld());
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(in.IsPointerDown(kMouse));
}

class InputRouterTest : public WidgetTest {};

TEST_F(InputRouterTest, APressOnAWidgetNeverReachesTheWorld) {
    using Arr = nlohmann::json::array_t;
    Build(Obj("Root", Arr{Canvas(), Rect(0, 0, 1, 1)},
              Arr{Obj("Btn", Arr{Rect(0, 0, 0, 0, 0, 0, 200, 100), Image(), Comp("UIButton")})}));
    GestureInput gestures;
    InputRouter router(gestures);
    router.PointerDown(kMouse, {50, 50});  // on the button
    router.PointerMove(kMouse, {600, 400});
    // The press on the button gave this pointer to the widgets, and it stays theirs until
    // released, even out here beyond the 200 x 100 button.
    router.PointerUp(kMouse, {600, 400});
    gestures.BeginFrame();
    EXPECT_FALSE(gestures.GetPrimaryDown());
    // A new press decides the owner afresh, so the same pointer now reaches the gestures.
    router.PointerDown(kMouse, {600, 400});  // on the world
    gestures.BeginFrame();
    EXPECT_TRUE(gestures.GetPrimaryDown());
    EXPECT_FALSE(router.WidgetsOwn(kMouse));
}

}  // namespace
