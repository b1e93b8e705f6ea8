// Taps, holds, pans, pinches and the camera of the input manager, driven by synthetic gestures,
// and the ray cast against tap boxes.
#include <cmath>
#include <vector>

#include "game/GameManager.h"
#include "view/input/GestureInput.h"
#include "view/input/OrthoCamera.h"
#include "view/input/PlayerInputManager.h"
#include "view/input/TapCollider.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"
#include "platform/UIScreen.h"

using namespace Management;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class InputManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Tween::KillAll();
        // Drags are given in pixels, so their expected effect depends on this size: 128 pixels are
        // a tenth of the width.
        Engine::UIScreen::SetSize(1280, 720);
        camGo = Engine::World::Get().CreateObject("Camera", nullptr, scene);
        // The camera looks down at 45 degrees, and its height of 14.142 equals its horizontal
        // distance from the origin. The middle of the view therefore falls on the origin, where
        // the building stands.
        camGo->transform().SetPosition({10, 14.142f, -10});
        camGo->transform().SetEulerAngles({45, -45, 0});
        cam = camGo->AddComponent<OrthoCamera>();
        cam->orthographicSize = 10;
        auto* go = Engine::World::Get().CreateObject("Input", nullptr, scene);
        pim = go->AddComponent<PlayerInputManager>();
        pim->SetGestureInput(&in);
        pim->SetCamera(cam);
        target = Engine::World::Get().CreateObject("Building", nullptr, scene);
        auto* box = target->AddComponent<TapCollider>();
        // The box is centred one unit up, so it stands on the ground and reaches a height of 2.
        // Presses aimed at (0, 1, 0) go to its middle.
        box->size = {4, 2, 4};
        box->center = {0, 1, 0};
        Frame();  // Start: the camera's target is where it stands
    }
    void TearDown() override {
        Engine::Tween::KillAll();
        EngineTest::TearDown();
    }
    void Frame() {
        // BeginFrame comes before the step so that the manager sees the pointer, wheel and key
        // input posted since the last frame.
        in.BeginFrame();
        Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Vector2 ScreenOf(const Vector3& w) const {
        Vector3 s = cam->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    // A press held for `seconds` of frames, moving by `move` pixels over it, then released.
    void Press(double seconds, Vector2 at, Vector2 move = {0, 0}) {
        // Frames are counted at 60 a second, so 0.3 s is 18 frames. The press itself takes the
        // first of them, the loop the rest, and the release gets a frame of its own at the full
        // offset.
        int frames = int(std::lround(seconds * 60));
        in.PointerDown(GestureInput::kMouse, at);
        Frame();
        for (int i = 1; i < frames; ++i) {
            in.PointerMove(GestureInput::kMouse, at + move * (float(i) / frames));
            Frame();
        }
        in.PointerUp(GestureInput::kMouse, at + move);
        Frame();
    }

    GestureInput in;
    Engine::GameObject* camGo = nullptr;
    OrthoCamera* cam = nullptr;
    PlayerInputManager* pim = nullptr;
    Engine::GameObject* target = nullptr;
};

struct PressCase {
    double seconds;
    Vector2 move;
    bool tapped;
    bool panned;
};

class PressTest : public InputManagerTest, public ::testing::WithParamInterface<PressCase> {};

// With the default times (tap below 0.5 s, pan above 1 s).
TEST_P(PressTest, OnlyAShortPressOpensAndALongOneThatMovesPans) {
    const PressCase& c = GetParam();
    // Panning moves the camera's target, so comparing PositionFinal shows a pan without waiting
    // for the camera to catch up.
    Vector3 before = pim->PositionFinal();
    Press(c.seconds, ScreenOf({0, 1, 0}), c.move);
    EXPECT_EQ(pim->LastHit().gameObject == target, c.tapped);
    EXPECT_EQ(pim->PositionFinal() != before, c.panned);
}

// A press of 0.7 s falls between the two times and does nothing. The one of 1.5 s moves by 200
// pixels, so it pans and does not count as a tap.
INSTANTIATE_TEST_SUITE_P(Presses, PressTest,
                         ::testing::Values(PressCase{0.3, {0, 0}, true, false},
                                           PressCase{0.7, {0, 0}, false, false},
                                           PressCase{1.5, {200, 0}, false, true}));

TEST_F(InputManagerTest, ADragRightMovesTheTargetSoTheWorldFollowsTheFinger) {
    // Shortened so that the half-second press below lasts long enough to become a pan.
    pim->holdTime = 0.1f;
    Vector3 before = pim->PositionFinal();
    Press(0.5, {600, 360}, {128, 0});  // a tenth of the screen to the right
    Vector3 after = pim->PositionFinal();
    // Screen right on the ground is (+x, +z): the camera goes the other way.
    EXPECT_LT(after.x, before.x);
    EXPECT_LT(after.z, before.z);
    // The camera is turned by 45 degrees, so a purely horizontal drag shifts x and z by the same
    // amount.
    EXPECT_NEAR(after.x - before.x, after.z - before.z, 1e-3);
}

TEST_F(InputManagerTest, TwoFingersZoomWithinTheBoundsAndTheWheelToo) {
    in.PointerDown(0, {500, 360});
    in.PointerDown(1, {600, 360});
    // This frame records the starting distance of 100 pixels; without it the next one would have
    // nothing to compare the spread with.
    Frame();
    in.PointerMove(0, {450, 360});
    in.PointerMove(1, {650, 360});  // spread by 100 pixels
    Frame();
    // Growing the distance from 100 to 200 pixels takes the size from 10 to 9, or 0.01 a pixel.
    // The next move would go far below 8, where the zoom stops.
    EXPECT_NEAR(cam->orthographicSize, 9.f, 1e-4);
    in.PointerMove(1, {2000, 360});  // far beyond the closest zoom
    Frame();
    EXPECT_NEAR(cam->orthographicSize, 8.f, 1e-4);
    in.PointerUp(0, {450, 360});
    in.PointerUp(1, {2000, 360});
    Frame();
    in.Wheel(-20);
    Frame();
    // Twenty notches outwards run into the other bound, 13.
    EXPECT_NEAR(cam->orthographicSize, 13.f, 1e-4);
}

// The ground point taken hold of stays under the pointer all through a drag, whatever the zoom
// and the screen's shape (a fixed gain per screen fraction would not).
TEST_F(InputManagerTest, ADragKeepsTheGroundPointUnderThePointerAtEveryZoomAndShape) {
    struct Case {
        int w, h;
        float size;
        Vector2 from, move;
    } cases[] = {
        {1280, 720, 10, {640, 360}, {100, 0}},   {1280, 720, 8, {300, 500}, {-250, -120}},
        {1280, 720, 13, {900, 200}, {0, 300}},   {720, 1280, 10, {360, 640}, {100, 0}},
        {720, 1280, 8, {100, 1000}, {300, -600}}, {720, 1280, 13, {600, 300}, {-40, 500}},
    };
    pim->holdTime = 0.1f;
    for (const Case& c : cases) {
        Engine::UIScreen::SetSize(c.w, c.h);
        cam->orthographicSize = c.size;
        // Taken before the press, while the camera is still at rest, so it is the point the finger
        // first touches.
        auto grabbed = pim->GroundUnder(c.from);
        ASSERT_TRUE(grabbed);
        in.PointerDown(GestureInput::kMouse, c.from);
        Frame();
        const int frames = 30;
        for (int i = 1; i <= frames; ++i) {
            in.PointerMove(GestureInput::kMouse, c.from + c.move * (float(i) / frames));
            Frame();
            // The first frames are still within the hold time and do not pan. Once panning starts,
            // the movement made in those frames has to be made up too, as the comparison is with
            // the point first touched.
            if (!pim->UserPanningTheCamera()) continue;
            // Every frame of the pan, not only at its end.
            auto under = pim->GroundUnder(c.from + c.move * (float(i) / frames));
            ASSERT_TRUE(under);
            EXPECT_NEAR(under->x, grabbed->x, 1e-2) << c.w << "x" << c.h << " size " << c.size;
            EXPECT_NEAR(under->z, grabbed->z, 1e-2) << c.w << "x" << c.h << " size " << c.size;
        }
        // Without this check a drag that never became a pan would skip every comparison above and
        // still pass.
        EXPECT_TRUE(pim->UserPanningTheCamera());
        in.PointerUp(GestureInput::kMouse, c.from + c.move);
        Frame();
    }
}

// The wheel zooms towards the cursor: the ground point under it does not move.
TEST_F(InputManagerTest, TheWheelZoomsTowardsTheCursor) {
    struct Case {
        int w, h;
        Vector2 cursor;
        float notches;
    } cases[] = {
        {1280, 720, {100, 80}, 2}, {1280, 720, {1200, 650}, -3},
        {720, 1280, {650, 100}, 1}, {720, 1280, {40, 1200}, -2},
    };
    for (const Case& c : cases) {
        Engine::UIScreen::SetSize(c.w, c.h);
        // Each case starts from the same size, which leaves room for its notches on both sides.
        cam->orthographicSize = 10;
        // The pointer only hovers; no button is down, so the cursor position alone sets the centre
        // of the zoom.
        in.PointerMove(GestureInput::kMouse, c.cursor);
        Frame();
        auto before = pim->GroundUnder(c.cursor);
        in.Wheel(c.notches);
        Frame();
        // Positive notches zoom in. The straight calculation holds only while the result stays
        // between the bounds of 8 and 13.
        EXPECT_NEAR(cam->orthographicSize, 10 - c.notches * pim->wheelZoomStep, 1e-4);
        auto after = pim->GroundUnder(c.cursor);
        ASSERT_TRUE(before && after);
        EXPECT_NEAR(after->x, before->x, 1e-2) << c.cursor.x << "," << c.cursor.y;
        EXPECT_NEAR(after->z, before->z, 1e-2) << c.cursor.x << "," << c.cursor.y;
    }
}

TEST_F(InputManagerTest, HoldingTheBackKeyRaisesTheEventEveryFrame) {
    int raised = 0;
    auto token = PlayerInputManager::OnDeviceBackButtonClicked.Subscribe([&] { ++raised; });
    in.BackKey(true);
    // The key counts as held until it is reported up, so three frames raise the event three times
    // and the two after the release add nothing.
    Frames(3);
    in.BackKey(false);
    Frames(2);
    // The event is static and outlives the test, while the handler refers to the local counter, so
    // it has to be removed here.
    PlayerInputManager::OnDeviceBackButtonClicked.Unsubscribe(token);
    EXPECT_EQ(raised, 3);
}

class CameraTest : public InputManagerTest {
  protected:
    // Installs a single limit, tied to ENT, and selects it. The corner a holds the upper x and z,
    // and b the lower ones.
    void Limit(Vector3 a, Vector3 b) {
        pim->cameraLimitArr = {{{Hospital::DepartmentType::ENT}, a, b}};
        pim->FindCameraLimit(Hospital::DepartmentType::ENT);
    }
};

TEST_F(CameraTest, TheTargetIsPulledIntoTheRectangleOfTheUnlockedDepartments) {
    // Each axis is limited on its own: asking for (50, 50) gives (20, 5). In the last case,
    // capping 0 at A.x gives -5, and raising that to B.x gives 5, while z stays at 0 within its
    // range.
    struct Case {
        Vector3 a, b, asked, expected;
    } cases[] = {
        {{20, 0, 5}, {-20, 0, -30}, {50, 0, 50}, {20, 0, 5}},
        {{20, 0, 5}, {-20, 0, -30}, {-50, 0, -50}, {-20, 0, -30}},
        {{20, 0, 5}, {-20, 0, -30}, {3, 0, -4}, {3, 0, -4}},
        {{-5, 0, 5}, {5, 0, -5}, {0, 0, 0}, {5, 0, 0}},  // A.x below B.x: always B.x
    };
    for (const Case& c : cases) {
        Limit(c.a, c.b);
        pim->UpdateCameraPosition(c.asked);
        Frame();
        EXPECT_NEAR(pim->PositionFinal().x, c.expected.x, 1e-4);
        EXPECT_NEAR(pim->PositionFinal().z, c.expected.z, 1e-4);
    }
}

// The step is a tenth of what is left, not of the whole way: 10 units left gives 1, then 9 left
// gives 0.9, so x goes 10, 11, 11.9. The requested height of 0 is ignored.
TEST_F(CameraTest, TheCameraClosesATenthOfTheDistancePerFrameAtSixtyFrames) {
    pim->UpdateCameraPosition({20, 0, -10});  // 10 units along x
    Frame();
    EXPECT_NEAR(camGo->transform().position().x, 11.f, 1e-3);
    Frame();
    EXPECT_NEAR(camGo->transform().position().x, 11.9f, 1e-3);
    EXPECT_NEAR(camGo->transform().position().y, 14.142f, 1e-4);  // height never changes
}

TEST_F(CameraTest, FocusZoomsInOnTheBuildingAndTheResetReturnsAndZoomsOut) {
    pim->FocusCameraToDepartment(&target->transform());
    EXPECT_TRUE(pim->IsCameraFocusing());
    EXPECT_NEAR(pim->PositionFinal().x, 10.f, 1e-4);  // building at the origin, offset (+10, -10)
    EXPECT_NEAR(pim->PositionFinal().z, -10.f, 1e-4);
    // The zoom runs over time, and 1.1 s is enough for it to reach the closest size of 8.
    StepSeconds(1.1);
    EXPECT_NEAR(cam->orthographicSize, 8.f, 1e-4);
    // A press this long with this much movement would pan if the camera were free.
    Press(1.5, {640, 360}, {300, 0});  // no panning while focused
    EXPECT_NEAR(pim->PositionFinal().x, 10.f, 1e-4);
    pim->ResetCamera();  // what a panel's close asks for
    // The way back counts as focusing too, so the state clears only after the zoom out has
    // finished.
    EXPECT_TRUE(pim->IsCameraFocusing());
    StepSeconds(1.1);
    EXPECT_NEAR(cam->orthographicSize, 10.f, 1e-4);
    EXPECT_FALSE(pim->IsCameraFocusing());
}

TEST_F(CameraTest, ASecondFocusWithoutResetMakesTheResetReturnNearTheFirstBuilding) {
    auto* second = Engine::World::Get().CreateObject("Second", nullptr, scene);
    second->transform().SetPosition({-20, 0, 20});
    pim->FocusCameraToDepartment(&target->transform());
    StepSeconds(0.5);
    // The reset goes back to where the camera stood at the latest focus call, so this position is
    // noted just before the second one. The zoom still returns to the full 10, not to the size it
    // had at that moment.
    Vector3 midway = camGo->transform().position();
    pim->FocusCameraToDepartment(&second->transform());
    pim->ResetCamera();
    StepSeconds(3);
    EXPECT_NEAR(camGo->transform().position().x, midway.x, 1e-2);
    EXPECT_NEAR(camGo->transform().position().z, midway.z, 1e-2);
    EXPECT_NEAR(cam->orthographicSize, 10.f, 1e-4);
}

class RaycastTest : public InputManagerTest {};

TEST_F(RaycastTest, ScreenPointsAndRaysAgreeAndTheNearestActiveBoxInTheMaskIsHit) {
    Vector3 p{3, 0.5f, -2};
    Ray ray = cam->ScreenPointToRay(ScreenOf(p));
    Vector3 toP = p - ray.origin;
    // Taking away the part of toP that runs along the ray leaves the sideways distance from p to
    // the ray, which is close to 0 if both projections agree. This relies on the direction having
    // length 1.
    Vector3 off = toP - ray.direction * Vector3::Dot(toP, ray.direction);
    EXPECT_LT(off.Magnitude(), 1e-3);

    // A second box in front of the first (closer to the camera) on the same ray wins.
    auto* front = Engine::World::Get().CreateObject("Front", nullptr, scene);
    // The projection is orthographic, so each ray runs parallel to the camera's forward axis.
    // Moving 4 units back along it keeps the second box on the ray through the first one's middle.
    Vector3 toward = -cam->transform().forward();
    front->transform().SetPosition(Vector3{0, 1, 0} + toward * 4);
    front->AddComponent<TapCollider>()->size = {1, 1, 1};
    Ray r = cam->ScreenPointToRay(ScreenOf({0, 1, 0}));
    RaycastHit hit;
    // A mask of -1 has every bit set and so takes in every layer. Clearing bit 5 further down
    // leaves out the front box alone, and the ray goes through to the building.
    ASSERT_TRUE(TapCollider::Raycast(r, 100, -1, hit));
    EXPECT_EQ(hit.gameObject, front);
    front->layer = 5;
    ASSERT_TRUE(TapCollider::Raycast(r, 100, ~(1 << 5), hit));
    EXPECT_EQ(hit.gameObject, target);
    target->SetActive(false);
    EXPECT_FALSE(TapCollider::Raycast(r, 100, ~(1 << 5), hit));
    // The front box is active and in the mask here, so only the reach of 1 unit keeps the ray from
    // hitting it.
    EXPECT_FALSE(TapCollider::Raycast(r, 1, -1, hit));  // out of reach
}

TEST_F(RaycastTest, TurnedAndScaledBoxesAreHitWhereTheyAre) {
    auto* beam = Engine::World::Get().CreateObject("Beam", nullptr, scene);
    beam->transform().SetPosition({30, 0, 30});
    beam->transform().SetEulerAngles({0, 90, 0});
    beam->transform().localScale = {2, 1, 1};
    auto* box = beam->AddComponent<TapCollider>();
    // The scale doubles the length to 8, so the beam covers z from 26 to 34 but x only from 29.75
    // to 30.25. Points 3.5 away along z would be missed without the scale, and the one 3.5 away
    // along x would be hit without the turn.
    box->size = {4, 1, 0.5f};  // 8 long along its own x, which the turn points along world -z
    RaycastHit hit;
    struct Case {
        Vector3 at;
        bool hit;
    } cases[] = {{{30, 0.5f, 33.5f}, true}, {{30, 0.5f, 26.5f}, true}, {{33.5f, 0.5f, 30}, false}};
    for (const Case& c : cases) {
        // The ray starts 10 units above the point and goes straight down, so only x and z decide
        // whether it hits.
        Ray r{c.at + Vector3{0, 10, 0}, {0, -1, 0}};
        EXPECT_EQ(TapCollider::Raycast(r, 100, -1, hit) && hit.gameObject == beam, c.hit)
            << c.at.x << "," << c.at.z;
    }
}

}  // namespace
