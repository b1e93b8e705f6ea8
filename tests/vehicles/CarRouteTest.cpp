// Every road route of the scene driven by the car mover at the supported frame rates: the tuning
// must never let a car overshoot a point (a car that does circles it and never arrives).
#include <cmath>

#include "VehicleSceneFixture.h"

using namespace VehicleTest;
using Engine::Vector3;
using Management::Car::CarBase;
using Management::Car::CarType;
using Management::Parking::ParkingSlot;
using State = CarBase::CarState;

namespace {

class CarRouteTest : public VehicleSceneTest, public ::testing::WithParamInterface<int> {
  protected:
    // Whole division, so 144 frames per second gives 6944 microseconds. Code that keeps time must
    // add up this value and not 1 / 144.
    int64_t FrameMicros() const { return 1000000 / GetParam(); }

    // A car on `spawn` assigned to `slot`, with the path the spawner gives it.
    CarBase* SendCar(CarBase::SpawnPoint spawn, ParkingSlot* slot) {
        CarBase* car = gm->Session().Fleet().GetCar(
            sc, CarType::NORMAL_CAR, spawner->GetTransformBySpawnPoint(spawn), false);
        car->SetSpawn_Point(spawn);
        car->SetParkingInUnderground(slot->IsUndergroundParkingSlot());
        car->Initilize(sc);
        car->SetParkingSlot(slot);
        auto list = pm->GetDirectionTowoardsParking(spawn, true);
        auto approach =
            slot->GetDirectionPointTowardsThisSlot(list.back(), car->transform().position(), false);
        list.insert(list.end(), approach.begin(), approach.end());
        car->AddMovablePositions(list);
        car->MoveCarToDestination();
        return car;
    }
    static float PathLength(Vector3 from, const std::vector<Vector3>& points) {
        float len = 0;
        for (const auto& p : points) {
            len += Vector3::Distance(from, p);
            from = p;
        }
        return len;
    }
};

// A drive of length L at 6 units/s, with corners and the slow last leg, well within 2 L/6 + 8 s;
// a car that circles a point never gets there.
constexpr float kSpeed = 6;

TEST_P(CarRouteTest, EverySpawnPointReachesEverySlotAndEverySlotLeavesForAnExit) {
    BuildScene();
    LoadStage(3, 10);
    patients.autoReturn = false;
    auto* ug = handler->UndergroundParking();
    std::vector<ParkingSlot*> slots = GroundSlots();
    slots.push_back(ug->ParkingSlot());
    const int kSpawns = static_cast<int>(spawner->SpawnPoints().size());
    ASSERT_EQ(kSpawns, 5);
    for (int s = 0; s < kSpawns; ++s) {
        struct Drive {
            CarBase* car;
            ParkingSlot* slot;
            float bound;
            bool parked = false;
        };
        std::vector<Drive> drives;
        for (ParkingSlot* slot : slots) {
            CarBase* car = SendCar(static_cast<CarBase::SpawnPoint>(s), slot);
            const float len = PathLength(car->transform().position(), car->MovePositions());
            // All of them set off from the same spot: each keeps its distance behind the one
            // before, so it leaves that much later.
            const float queuedStart = static_cast<float>(drives.size()) *
                                      Management::Car::CarMover::kEntryGap / kSpeed;
            drives.push_back({car, slot, 2 * len / kSpeed + 8 + queuedStart});
        }
        double t = 0;
        const double dt = FrameMicros() / 1e6;
        size_t parked = 0;
        while (parked < drives.size() && t < 60) {
            Engine::World::Get().Step(FrameMicros());
            t += dt;
            for (auto& d : drives) {
                if (d.parked || d.car->Car_State() != State::SPAWN_PATIENT) continue;
                if (d.slot->IsUndergroundParkingSlot() && d.car->IsInactive()) continue;
                d.parked = true;
                ++parked;
                EXPECT_LE(t, d.bound) << "spawn " << s << " to " << d.slot->gameObject()->Path();
            }
            // Underground cars leave the scene once their patient is out.
            for (auto& d : drives)
                if (!d.parked && d.slot->IsUndergroundParkingSlot() && d.car->IsInactive() &&
                    !patients.drivers.empty()) {
                    d.parked = true;
                    ++parked;
                }
        }
        EXPECT_EQ(parked, drives.size()) << "spawn point " << s;
        for (auto& d : drives) {
            if (d.car->IsInactive()) continue;
            EXPECT_LT(
                Vector3::Distance(d.car->transform().position(), d.slot->transform().position()),
                0.1f + 1e-4f);
        }

        // Everyone drives home: reverse out, along the lane, out of the gate, to an exit.
        for (const auto& v : patients.drivers) ReturnDriver(v);
        patients.drivers.clear();
        t = 0;
        while (t < 60 && CountInState(State::MOVING_TOWARDS_HOME) > 0) {
            Engine::World::Get().Step(FrameMicros());
            t += dt;
        }
        EXPECT_EQ(CountInState(State::MOVING_TOWARDS_HOME), 0) << "spawn point " << s;
        EXPECT_LT(t, 30) << "spawn point " << s;
        for (auto* c : gm->Session().Fleet().CarPoolList()) EXPECT_TRUE(c->IsInactive());
        for (auto* slot : slots) {
            if (!slot->IsUndergroundParkingSlot()) {
                EXPECT_EQ(slot->CarBase(), nullptr);
            }
        }
        EXPECT_EQ(ug->CarCount(), 0);
    }
}

TEST_P(CarRouteTest, QueuedCarsMoveIntoTheSlotsThatFree) {
    BuildScene();
    patients.autoReturn = false;
    for (int i = 0; i < 6; ++i) gm->Session().Fleet().SpawnCar(sc, false);
    ASSERT_TRUE(
        RunUntil([&] { return CountInState(State::SPAWN_PATIENT) == 6; }, 40, FrameMicros()));
    for (int i = 0; i < 5; ++i) gm->Session().Fleet().SpawnCar(sc, false);
    ASSERT_EQ(Queue()->Count(), 5);
    ASSERT_TRUE(
        RunUntil([&] { return CountInState(State::STANDING_IN_QUEUE) == 5; }, 12, FrameMicros()));
    // Each driver that comes back frees a slot for the car at the front of the queue.
    for (int i = 0; i < 5; ++i) {
        ReturnDriver(patients.drivers[i]);
        ASSERT_TRUE(RunUntil([&] { return Queue()->Count() == 4 - i; }, 20, FrameMicros())) << i;
        ASSERT_TRUE(
            RunUntil([&] { return CountInState(State::SPAWN_PATIENT) == 6; }, 30, FrameMicros()))
            << i;
    }
    for (auto* slot : GroundSlots()) {
        if (!slot->isUnlocked) continue;
        ASSERT_NE(slot->CarBase(), nullptr);
        EXPECT_EQ(slot->CarBase()->ParkingSlot(), slot);
        EXPECT_LT(Vector3::Distance(slot->CarBase()->transform().position(),
                                    slot->transform().position()),
                  0.11f);
    }
    EXPECT_TRUE(
        RunUntil([&] { return CountInState(State::MOVING_TOWARDS_HOME) == 0; }, 30, FrameMicros()));
}

TEST_P(CarRouteTest, TheBusReachesItsStandAndLeavesByItsExit) {
    BuildScene();
    gm->Session().Fleet().ActivateBusOfPatientsBooster();
    ASSERT_EQ(gm->Session().Fleet().BusPoolList().size(), 1u);
    CarBase* bus = gm->Session().Fleet().BusPoolList()[0];
    ASSERT_TRUE(
        RunUntil([&] { return bus->Car_State() == State::SPAWN_PATIENT; }, 30, FrameMicros()));
    EXPECT_LT(Vector3::Distance(bus->transform().position(),
                                handler->BusParkingSlot()->transform().position()),
              0.11f);
    ASSERT_TRUE(RunUntil([&] { return bus->IsInactive(); }, 60, FrameMicros()));
    EXPECT_EQ(patients.onFoot.size(), 10u);
}

// Adds the rate to the test name, such as 30fps, so a failure shows the frame rate at which the
// tuning breaks.
INSTANTIATE_TEST_SUITE_P(FrameRates, CarRouteTest, ::testing::Values(30, 60, 144, 300),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

}  // namespace
