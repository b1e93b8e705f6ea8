// The car mover's steering rule on a lone car: legs, speeds, glide, call-back timing, reverse,
// and the gate moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "sim/vehicles/Car.h"
#include "sim/vehicles/CarMover.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"

using Engine::Vector3;
using Management::Car::Car;
using Management::Car::CarBase;
using Management::Car::CarMover;
using Management::Car::CarMoverDataContainer;
using Management::Pathfind::SpawnPointToParkingPathFinder;

namespace {

// Each test gets one car with its mover on the same object, plus a roads object whose gate events
// the mover follows. Tests start the mover's routines directly, so no spawner or parking lot is
// needed.
class CarMoverTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The values are filled in by position, so a reordered field would change the drive
        // without a compile error. The tests count on 6 units/s on the road and 2 on the parking
        // leg.
        tuning = {6, 6, 2, 3, 1.2f, 1.6f, 0.8f, 0.1f};
        auto* go = Engine::World::Get().CreateObject("Car");
        mover = go->AddComponent<CarMover>();
        mover->carMoverDataContainer = &tuning;
        car = go->AddComponent<Car>();
        // The roads of the car's game: the lone car follows their gates.
        roads = Engine::World::Get().CreateObject("Roads")->AddComponent<SpawnPointToParkingPathFinder>();
        mover->FollowGatesOf(roads);
    }
    Engine::Transform* Slot(Vector3 at, float yaw) {
        auto* go = Engine::World::Get().CreateObject("Slot");
        go->transform().localPosition = at;
        go->transform().localRotation = Engine::Quaternion::Euler(0, yaw, 0);
        return &go->transform();
    }
    // The points go in and the index returns to 0 before the routine starts, so a second drive in
    // one test begins at its own first point. A null destination makes it a drive home. The
    // arrival count is not cleared here; tests that drive repeatedly reset it or expect the
    // running total.
    void Drive(std::vector<Vector3> points, Engine::Transform* destination) {
        car->AddMovablePositions(std::move(points));
        mover->destination = destination;
        mover->moveTowardsIndex = 0;
        mover->StartRoutine(mover->OnUpdate([this] {
            ++arrivals;
            arrivalFrame = frame;
        }));
    }
    void Frame() {
        // Counted before the step, so a callback fired during the step records the number of the
        // frame it runs in.
        ++frame;
        Step();
    }

    CarMoverDataContainer tuning;
    SpawnPointToParkingPathFinder* roads = nullptr;
    CarMover* mover = nullptr;
    Car* car = nullptr;
    int arrivals = 0;
    int frame = 0, arrivalFrame = -1;
};

TEST_F(CarMoverTest, ADriveToASlotTakesTheParkingLegAfterTheSecondPointAndGlidesOnAfterTheThird) {
    Engine::Transform* slot = Slot({0, 0, 12}, 0);
    Drive({{0, 0, 4}, {0, 0, 8}, {0, 0, 12}}, slot);
    // The expected distances are built from this frame length, so it must match what one Step()
    // advances. At 6 units/s it gives about 0.1 units a frame.
    const float dt = 16667 / 1e6f;
    bool sawNormal = false, sawParking = false, sawGlide = false;
    Vector3 prev = car->transform().position();
    for (int i = 0; i < 1000 && arrivals == 0; ++i) {
        // The index and the remaining distance are read before the frame, because the frame moves
        // by the state it starts with and may itself advance the index.
        const int leg = mover->moveTowardsIndex;
        const float before = Vector3::Distance(prev, slot->position());
        Frame();
        if (arrivals) break;
        const Vector3 now = car->transform().position();
        const float moved = Vector3::Distance(prev, now);
        if (leg <= 1) {
            EXPECT_NEAR(moved, 6 * dt, 1e-3f) << "frame " << frame;
            sawNormal = true;
        } else if (leg == 2) {
            EXPECT_NEAR(moved, 2 * dt, 1e-3f) << "frame " << frame;
            sawParking = true;
        } else if (leg == 3) {
            // The glide covers a share of what is left rather than a fixed length: with 0.6 units
            // to go, one frame moves 0.6 * 2 * 0.016667, about 0.02. The car slows as it nears the
            // slot, so arrival has to be a distance limit, not an exact hit.
            EXPECT_NEAR(moved, before * 2 * dt, 1e-3f) << "frame " << frame;
            sawGlide = true;
        }
        prev = now;
    }
    // Without this check a leg that was never driven would pass, since its distance test would
    // simply not run.
    EXPECT_TRUE(sawNormal && sawParking && sawGlide);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Vector3::Distance(car->transform().position(), slot->position()), 0.1f);
    EXPECT_FALSE(mover->IsMoving());
    // Extra frames after arrival show that the routine has ended and does not call back again.
    Step(5);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CarMoverTest, ADriveHomeCallsBackTwoFramesAfterTheLastPointIsPassed) {
    Drive({{0, 0, 4}, {0, 0, 8}}, nullptr);
    int passedFrame = -1;
    for (int i = 0; i < 1000 && arrivals == 0; ++i) {
        Frame();
        // With two points, index 2 means both have been passed. Only the first frame that shows it
        // is kept, so the delay is measured from there.
        if (passedFrame < 0 && mover->moveTowardsIndex == 2) passedFrame = frame;
    }
    ASSERT_GT(passedFrame, 0);
    EXPECT_EQ(arrivalFrame, passedFrame + 2);
}

TEST_F(CarMoverTest, ADriveFollowsPointsGivenWhileItRuns) {
    // The drive keeps the point it steers at between frames; new points must replace it at
    // once, with the same index and count as before or not.
    struct Case {
        std::vector<Vector3> later;
        const char* what;
    } cases[] = {
        {{{6, 0, 6}}, "one point for one point"},
        {{{0, 0, 20}, {6, 0, 26}}, "the same first point and one more"},
    };
    for (const Case& c : cases) {
        // Position, facing and count are reset so both cases start from the same state.
        car->transform().localPosition = Vector3{};
        car->transform().localRotation = Engine::Quaternion::Identity();
        arrivals = 0;
        Drive({{0, 0, 20}}, nullptr);
        // Ten frames cover about 1 unit, so the point at z 20 is still far ahead and the mover is
        // steering at it when the list changes.
        for (int i = 0; i < 10; ++i) Frame();
        car->AddMovablePositions(c.later);
        // The nearest approach is tracked each frame because the callback comes some frames after
        // the last point is passed, so the position at arrival need not be the closest one.
        float closest = 1e9f;
        for (int i = 0; i < 1200 && arrivals == 0; ++i) {
            Frame();
            closest = std::min(closest,
                               Vector3::Distance(car->transform().position(), c.later.back()));
        }
        EXPECT_EQ(arrivals, 1) << c.what;
        EXPECT_LT(closest, tuning.cornorDistanceCheck) << c.what;
    }
}

// On a straight the drive keeps the facing it worked out while the rotation stays the same bits;
// whatever turns the car meanwhile (a hand on its rotation, a zero of the other sign, a turn of
// the object it hangs under) must steer the very next frame along the new facing.
TEST_F(CarMoverTest, ACarTurnedFromOutsideDrivesOnAlongItsNewFacingAtOnce) {
    using Engine::Quaternion;
    struct Case {
        const char* what;
        Quaternion own;      // set on the car itself
        float parentYaw;     // a turn of the object above it (0: none)
    } cases[] = {
        {"the same rotation again", Quaternion::Identity(), 0},
        {"a zero of the other sign", {-0.f, 0, -0.f, 1}, 0},
        {"a quarter turn of its own", Quaternion::Euler(0, 90, 0), 0},
        {"a slight turn of its own", Quaternion::Euler(0, 0.5f, 0), 0},
        {"a turn of the object above", Quaternion::Identity(), -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::GameObject* above = Engine::World::Get().CreateObject("Above");
        car->gameObject()->SetParent(above, false);
        car->transform().localPosition = Vector3{};
        car->transform().localRotation = Quaternion::Identity();
        arrivals = 0;
        Drive({{0, 0, 40}}, nullptr);
        // Twenty frames use about 2 of the 40 units, so no corner or end of the drive comes into
        // play during the checks.
        for (int i = 0; i < 20; ++i) Frame();  // on the straight: the facing is kept
        // Either the parent turns or the car does, not both. With a parent turn the car's own
        // rotation keeps its bits, so a mover that watched only that would miss the change.
        if (c.parentYaw != 0) above->transform().localRotation = Quaternion::Euler(0, c.parentYaw, 0);
        else car->transform().localRotation = c.own;
        // Each frame moves the car along the facing it had when the frame began.
        for (int i = 0; i < 3; ++i) {
            const Vector3 from = car->transform().position();
            const Vector3 facing = car->transform().rotation() * Vector3::Forward();
            Frame();
            const Vector3 want = from + facing * (Engine::Time::deltaTime() * tuning.moveSpeed);
            const Vector3 got = car->transform().position();
            EXPECT_NEAR(got.x, want.x, 1e-5f) << "frame " << i;
            EXPECT_NEAR(got.z, want.z, 1e-5f) << "frame " << i;
            if (c.parentYaw == 0) {  // no level above that turns: the very same bits
                // Comparing bits is stricter than comparing floats: 0 and -0 are equal as floats
                // but differ here. Under a turned parent the position passes through another
                // rotation and may round differently, hence the tolerance above for that case.
                EXPECT_EQ(std::bit_cast<uint32_t>(got.x), std::bit_cast<uint32_t>(want.x));
                EXPECT_EQ(std::bit_cast<uint32_t>(got.z), std::bit_cast<uint32_t>(want.z));
            }
        }
        // Only 23 frames of a 40-unit drive have run, so the routine is still active and would
        // steer alongside the next case's drive. The car is then taken out from under the parent
        // before the parent is destroyed.
        mover->StopAllRoutines();
        car->gameObject()->SetParent(nullptr, false);
        Engine::World::Get().Destroy(above);
    }
}

TEST_F(CarMoverTest, DrivesWithTooFewPointsStillEnd) {
    // A slot drive of one point glides on; a drive home with no points ends at once.
    Engine::Transform* slot = Slot({0, 0, 3}, 0);
    Drive({{0, 0, 3}}, slot);
    for (int i = 0; i < 600 && arrivals == 0; ++i) Frame();
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Vector3::Distance(car->transform().position(), slot->position()), 0.1f);
    // The count carries on from the first drive, so the empty drive's own callback brings it to 2.
    Drive({}, nullptr);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(arrivals, 2);
}

// The car starts at x -1.5 facing -x, backs out to the lane at x 0 and then along it towards z 3.
TEST_F(CarMoverTest, ReversingKeepsTheRearTowardsTheLastPoint) {
    car->transform().localPosition = {-1.5f, 0, 0};
    car->transform().localRotation = Engine::Quaternion::Euler(0, -90, 0);  // nosed into the slot
    car->AddMovablePositions({{0, 0, 0}, {0, 0, 3}});
    mover->moveTowardsIndex = 0;
    // Set by hand because the test starts the reverse routine itself.
    mover->isTakingReverse = true;
    mover->StartRoutine(mover->OnReverseUpdate([this] { ++arrivals; }));
    for (int i = 0; i < 600 && arrivals == 0; ++i) Frame();
    ASSERT_EQ(arrivals, 1);
    const Vector3 p = car->transform().position();
    EXPECT_LT(Vector3::Distance(p, {0, 0, 3}), 1.6f);
    // The vector runs from the last point to the car, so a dot product near 1 means the nose
    // points away from that point and the rear towards it. 0.9 allows about 26 degrees.
    EXPECT_GT(Vector3::Dot(car->transform().forward(), (p - Vector3{0, 0, 3}).Normalized()), 0.9f);
}

// The second argument is an offset of any length, not a unit direction. A sideways part of 2e-7
// over a length of 1 still counts as facing, 1e-4 does not. An offset with no horizontal part
// gives no heading and answers false, as does a point straight behind, where the sideways part
// alone is also zero.
TEST_F(CarMoverTest, ATurnIsSkippedOnlyWhenTheCarAlreadyFacesItsPoint) {
    const Vector3 ahead{0, 0, 1};
    struct Case {
        Vector3 to;
        bool faces;
        const char* what;
    } cases[] = {
        {{0, 0, 25}, true, "straight ahead"},
        {{2e-7f, 0, 1}, true, "off by rounding"},
        {{1e-4f, 0, 1}, false, "off by a hair"},
        {{1, 0, 1}, false, "at 45 degrees"},
        {{0, 0, -5}, false, "straight behind"},
        {{0, 0, 0}, false, "on the point"},
        {{0, 1, 0}, false, "straight up"},
    };
    for (const Case& c : cases) EXPECT_EQ(CarMover::FacesAlong(ahead, c.to), c.faces) << c.what;
}

TEST_F(CarMoverTest, ACarFacingAwayFromItsPointTurnsRoundToReachIt) {
    // Straight behind the car: no sideways pull at all, yet the car must turn.
    Drive({{0, 0, -10}}, nullptr);
    for (int i = 0; i < 1200 && arrivals == 0; ++i) Frame();
    EXPECT_EQ(arrivals, 1);
    // The car began facing +z, so this shows it really came round instead of backing up to the
    // point.
    EXPECT_LT(car->transform().forward().z, -0.9f);
}

// Rounding away from zero would turn 2.5 into 3; here it becomes 2, while 3.5 becomes 4. The gate
// moves below depend on this rule for cars that stand exactly between two lines.
TEST_F(CarMoverTest, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        float in, out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {12.4f, 12}, {12.6f, 13}};
    for (auto c : cases) EXPECT_EQ(CarMover::RoundHalfToEven(c.in), c.out) << c.in;
}

// A car belongs to the old gate's line when its x rounds to it: 12.4, 12.5 and 11.5 all give 12
// and are moved, 12.6 gives 13 and stays. A moved car lands exactly on the new x, so 12.4 becomes
// 20, not 20.4. Its z is untouched.
TEST_F(CarMoverTest, AnEntryGateMoveTakesAlongCarsOnItsOldLine) {
    struct Case {
        float carX;
        float oldGate, newGate;
        float expectedX;
    } cases[] = {{12.4f, 12, 20, 20}, {12.6f, 12, 20, 12.6f}, {12.5f, 12, 20, 20},
                 {11.5f, 12, 20, 20}, {-2.5f, -2, -10, -10},  {5, 12, 20, 5}};
    for (auto c : cases) {
        car->transform().localPosition = {c.carX, 0, -21};
        // The event is handled within Raise, so the new position can be checked without running a
        // frame.
        roads->OnEntryGatePositionUpdated.Raise(Vector3{c.oldGate, 0, -21},
                                                                        Vector3{c.newGate, 0, -21});
        EXPECT_EQ(car->transform().position().x, c.expectedX) << c.carX;
        EXPECT_EQ(car->transform().position().z, -21);
    }
}

// An x of 3.2 rounds to the old gate at 3 both times, so only the car's state decides whether it
// moves.
TEST_F(CarMoverTest, AnExitGateMoveTakesAlongOnlyCarsDrivingHome) {
    car->transform().localPosition = {3.2f, 0, -21};
    car->ChangeState(CarBase::CarState::STANDING_IN_QUEUE);
    roads->OnExitGatePositionUpdated.Raise(Vector3{3, 0, -21},
                                                                   Vector3{10, 0, -21});
    EXPECT_EQ(car->transform().position().x, 3.2f);

    auto* slotGo = Engine::World::Get().CreateObject("LoneSlot");
    auto* slot = slotGo->AddComponent<Management::Parking::ParkingSlot>();
    car->SetParkingSlot(slot);
    car->CarReturnToExit();  // no lane to reverse into: straight onto the (empty) way home
    ASSERT_EQ(car->Car_State(), CarBase::CarState::MOVING_TOWARDS_HOME);
    EXPECT_FALSE(mover->IsTakingReverse());
    // Put back on the old gate's line, so the second event meets the same position as the first.
    car->transform().localPosition = {3.2f, 0, -21};
    roads->OnExitGatePositionUpdated.Raise(Vector3{3, 0, -21},
                                                                   Vector3{10, 0, -21});
    EXPECT_EQ(car->transform().position().x, 10);
}

// The car stands right on the old gate's line and would be moved if it were active, so the
// unchanged x can only come from SetAsInactive.
TEST_F(CarMoverTest, AnInactiveCarNoLongerFollowsTheGates) {
    car->transform().localPosition = {3, 0, -21};
    car->SetAsInactive();
    EXPECT_TRUE(car->IsInactive());
    EXPECT_FALSE(car->gameObject()->activeSelf());
    roads->OnEntryGatePositionUpdated.Raise(Vector3{3, 0, -21},
                                                                    Vector3{10, 0, -21});
    EXPECT_EQ(car->transform().position().x, 3);
}

}  // namespace

// Who waits for whom on the way into the lot: the car behind for the car ahead, the later of
// two that meet head on, nobody for a car beside it or far away.
TEST(CarMoverGiveWay, TheCarBehindOrTheLaterOfTwoMeetingWaits) {
    using Management::Car::CarMover;
    // GivesWayTo takes the asking car first, then the other; a lower order number set off earlier.
    // When only one car has the other ahead of it, that one waits whatever the order. Order
    // decides only when both would wait: head on, or on the same spot. That way exactly one of the
    // two yields and they cannot block each other for good.
    const Vector3 east{1, 0, 0}, west{-1, 0, 0}, north{0, 0, 1};
    struct Case {
        const char* what;
        Vector3 pos, facing;
        uint64_t order;
        Vector3 other, otherFacing;
        uint64_t otherOrder;
        bool waits;
    };
    // A distance of 2.5 is within the gap and 3.2 is beyond it. The car at (2, 0, 1) lies about 27
    // degrees off the heading and still counts as ahead; the one at (0, 0, 1.5) lies at 90 degrees
    // and does not.
    const Case cases[] = {
        {"close behind the car ahead", {0, 0, 0}, east, 2, {2.5f, 0, 0}, east, 1, true},
        {"behind, even when it set off first", {0, 0, 0}, east, 1, {2.5f, 0, 0}, east, 2, true},
        {"the car ahead never waits for the one behind", {2.5f, 0, 0}, east, 1, {0, 0, 0}, east,
         2, false},
        {"ahead but beyond the gap", {0, 0, 0}, east, 2, {3.2f, 0, 0}, east, 1, false},
        {"meeting head on, set off later", {0, 0, 0}, east, 2, {2, 0, 0}, west, 1, true},
        {"meeting head on, set off first", {0, 0, 0}, east, 1, {2, 0, 0}, west, 2, false},
        {"a car turning in ahead at an angle", {0, 0, 0}, east, 2, {2, 0, 1}, north, 1, true},
        {"a car beside it", {0, 0, 0}, east, 2, {0, 0, 1.5f}, east, 1, false},
        {"on the same spot, set off later", {0, 0, 0}, east, 2, {0, 0, 0}, east, 1, true},
        {"on the same spot, set off first", {0, 0, 0}, east, 1, {0, 0, 0}, east, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CarMover::GivesWayTo(c.pos, c.facing, c.order, c.other, c.otherFacing,
                                       c.otherOrder),
                  c.waits)
            << c.what;
}
