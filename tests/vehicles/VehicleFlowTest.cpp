// Cars through the real roads and lot: the spawn loop's rate, slot assignment, the queue outside
// the gate, pooling, the underground parking, family members, the bus and the restore.
#include <set>

#include "VehicleSceneFixture.h"
#include "persistence/MasterLoader.h"
#include "data/HospitalJsonDataScriptable.h"
#include "services/GameNotificationHandler.h"
#include "sim/progression/BoosterHandler.h"
#include "platform/Random.h"
#include "persistence/MegaUpgradeSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "types/NotificationType.h"

using namespace VehicleTest;
using Engine::Vector3;
using Management::Car::Bus;
using Management::Car::CarBase;
using Management::Car::CarType;
using Management::Parking::ParkingSlot;
using State = CarBase::CarState;

namespace {

class VehicleFlowTest : public VehicleSceneTest {
  protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        BuildScene();
    }
    // Parks a car in every unlocked ground slot and leaves the drivers inside.
    void FillGround() {
        // With automatic return off, a slot stays taken until a test calls ReturnDriver itself.
        patients.autoReturn = false;
        int unlocked = 0;
        for (auto* s : GroundSlots()) unlocked += s->isUnlocked;
        // This expects an empty lot: each spawn must get a slot of its own, or the wait below
        // never reaches the full number.
        for (int i = 0; i < unlocked; ++i) gm->Session().Fleet().SpawnCar(sc, false);
        ASSERT_TRUE(RunUntil([&] { return CountInState(State::SPAWN_PATIENT) == unlocked; }, 60));
    }
    // The counter runs on across cases, so tests that start the loop repeatedly compare it with an
    // earlier reading.
    int Attempts() const { return gm->Session().Fleet().CarSpawnAttempts(); }
};

TEST_F(VehicleFlowTest, TheSpawnLoopWaitsSixtyDivRatePlusOneSeconds) {
    struct Case {
        // The division is whole-number: 60 / 14 is 4, plus 1 gives 5, and 60 / 61 is 0, plus 1
        // gives 1. A rate of 0 must also give 1 instead of dividing by zero.
        int rate, wait;
    } cases[] = {{10, 7}, {14, 5}, {61, 1}, {0, 1}, {30, 3}};
    for (auto c : cases) {
        gm->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin = c.rate;
        const int before = Attempts();
        auto handle = gm->StartRoutine(gm->Session().Fleet().InitiateCarSpawinning(sc));
        // Time stops 0.05 s before the attempt is due and then 0.05 s after it, which also shows
        // that the loop waits before its first attempt. Two further waits bring the total to
        // three.
        Run(c.wait - 0.05);
        EXPECT_EQ(Attempts(), before) << "rate " << c.rate;
        Run(0.1);
        EXPECT_EQ(Attempts(), before + 1) << "rate " << c.rate;
        Run(2.0 * c.wait);
        EXPECT_EQ(Attempts(), before + 3) << "rate " << c.rate;
        // A loop left running would add its own attempts to the next case.
        gm->StopRoutine(handle);
    }
}

TEST_F(VehicleFlowTest, AnUpgradedRateTakesEffectAtTheNextInterval) {
    gm->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin = 10;
    gm->StartRoutine(gm->Session().Fleet().InitiateCarSpawinning(sc));
    Run(3);
    gm->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin =
        14;  // 5 s from the next wait on
    // At rate 10 the first wait is 7 s, and the change comes at 3 s. The attempt still falls at 7
    // s, so a wait already begun is not shortened. The next falls at 12 s; the old rate would have
    // put it at 14 s.
    Run(4.05);
    EXPECT_EQ(Attempts(), 1);
    Run(5);
    EXPECT_EQ(Attempts(), 2);
}

TEST_F(VehicleFlowTest, ASpawnWithAFreeSlotSendsACarThatHoldsTheSlotButIsNotYetParked) {
    Engine::LogCapture log;
    gm->Session().Fleet().SpawnCar(sc, false);
    ASSERT_EQ(gm->Session().Fleet().CarPoolList().size(), 1u);
    CarBase* car = gm->Session().Fleet().CarPoolList()[0];
    EXPECT_EQ(car->Car_State(), State::MOVING_TOWARDS_HOSPITAL_PARKING);
    ASSERT_NE(car->ParkingSlot(), nullptr);
    // Car and slot point at each other from the moment of spawning, so no second car can be given
    // the slot during the drive.
    EXPECT_EQ(car->ParkingSlot()->CarBase(), car);
    EXPECT_FALSE(car->ParkingSlot()->IsSlotFreeForParking());
    EXPECT_EQ(handler->GetCountOfEmptyParkingSlots(), 0);  // driving: not occupied
    EXPECT_TRUE(Engine::Log::Contains("spawning car"));
    EXPECT_TRUE(Engine::Log::Contains("spawned car at ftue: False"));
    ASSERT_TRUE(RunUntil([&] { return car->Car_State() == State::SPAWN_PATIENT; }, 30));
    // Despite its name, this count goes up when a car parks: it gives the occupied slots, not the
    // vacant ones. Later checks subtract it from the unlocked slots to get the room left.
    EXPECT_EQ(handler->GetCountOfEmptyParkingSlots(), 1);
    EXPECT_EQ(patients.drivers.size(), 1u);
    EXPECT_EQ(patients.drivers[0].at, car->ParkingSlot()->ActorSpawnPoint()->position());
}

TEST_F(VehicleFlowTest, InParkingIsNeverSeenFromOutside) {
    // Short visits let cars go through the full round, including the drive home and the return to
    // the pool, within the 120 s.
    patients.visitSeconds = 5;
    std::set<State> seen;
    gm->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin = 30;
    gm->StartRoutine(gm->Session().Fleet().InitiateCarSpawinning(sc));
    Run(120, kFrame, [&] {
        for (auto* c : gm->Session().Fleet().CarPoolList()) seen.insert(c->Car_State());
    });
    // Code outside the car cannot wait for In_Parking, because sampling during the run does not
    // find it; SPAWN_PATIENT is the state to wait for.
    EXPECT_EQ(seen.count(State::In_Parking), 0u);
    EXPECT_EQ(seen.count(State::SPAWN_PATIENT), 1u);
    EXPECT_EQ(seen.count(State::MOVING_TOWARDS_HOME), 1u);
    EXPECT_EQ(seen.count(State::INACTIVE), 1u);
}

TEST_F(VehicleFlowTest, AFullLotQueuesFiveCarsAndThenOnlyRaisesTheNotification) {
    gm->InitilizeGameNotification();
    FillGround();
    using Management::GameNotifications::NotificationType;
    const auto NONE = Management::Hospital::DepartmentType::NONE;
    // Taking the last slot does not raise the notification by itself; that needs cars arriving at
    // a lot already full.
    EXPECT_FALSE(
        gm->Session().GetGameNotificationHandler()->Has(NONE, NotificationType::PARKING_FULL));
    // Read after the lot is filled, so that the growth measured below comes from queued cars
    // alone.
    const size_t pool = gm->Session().Fleet().CarPoolList().size();
    for (int i = 0; i < 5; ++i) gm->Session().Fleet().SpawnCar(sc, false);
    EXPECT_EQ(Queue()->Count(), 5);
    EXPECT_EQ(gm->Session().Fleet().CarPoolList().size(), pool + 5);
    ASSERT_TRUE(RunUntil([&] { return CountInState(State::STANDING_IN_QUEUE) == 5; }, 11));
    for (int i = 0; i < 5; ++i) {
        // A car's index in the list is also its place in the line.
        EXPECT_LT(Vector3::Distance(Queue()->carbaseList[i]->transform().position(),
                                    Queue()->PlacePosition(i)),
                  1e-3f);
        EXPECT_NEAR(Queue()->carbaseList[i]->transform().forward().x, -1.f, 1e-5f);
    }
    // With five waiting, a further attempt must neither join the queue nor leave an unused car in
    // the pool.
    for (int i = 0; i < 3; ++i) gm->Session().Fleet().SpawnCar(sc, false);
    EXPECT_EQ(Queue()->Count(), 5);
    EXPECT_EQ(gm->Session().Fleet().CarPoolList().size(), pool + 5);
    EXPECT_TRUE(
        gm->Session().GetGameNotificationHandler()->Has(NONE, NotificationType::PARKING_FULL));
    // Three refused attempts still leave a single notification, so repeats do not pile up.
    EXPECT_EQ(gm->Session().GetGameNotificationHandler()->TotalCount(), 1);
}

TEST_F(VehicleFlowTest, AFreedSlotGoesToTheQueuesFirstCarAndTheRestMoveUp) {
    FillGround();
    for (int i = 0; i < 4; ++i) gm->Session().Fleet().SpawnCar(sc, false);
    ASSERT_TRUE(RunUntil([&] { return CountInState(State::STANDING_IN_QUEUE) == 4; }, 11));
    // The pointers are copied now because the list shifts once the first car leaves, after which
    // index 0 means another car.
    CarBase* first = Queue()->carbaseList[0];
    std::vector<CarBase*> rest(Queue()->carbaseList.begin() + 1, Queue()->carbaseList.end());
    ReturnDriver(patients.drivers[0]);
    ASSERT_TRUE(RunUntil([&] { return Queue()->Count() == 3; }, 10));
    EXPECT_EQ(first->Car_State(), State::MOVING_TOWARDS_HOSPITAL_PARKING);
    EXPECT_NE(first->ParkingSlot(), nullptr);
    Run(2.1);
    // Each of these cars stood at place i + 1 before and must now stand at place i.
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(Vector3::Distance(rest[i]->transform().position(), Queue()->PlacePosition(i)),
                  1e-3f)
            << i;
    ASSERT_TRUE(RunUntil([&] { return first->Car_State() == State::SPAWN_PATIENT; }, 20));

    // The lot grows while cars wait: the next attempt serves the queue instead of a new car.
    handler->UnlockNewParkingSlot(false);
    const size_t pool = gm->Session().Fleet().CarPoolList().size();
    // Three cars still wait. The attempt sends one of them to the new slot, so the queue drops to
    // 2 and the pool does not grow.
    gm->Session().Fleet().SpawnCar(sc, false);
    EXPECT_EQ(Queue()->Count(), 2);
    EXPECT_EQ(gm->Session().Fleet().CarPoolList().size(), pool);
}

TEST_F(VehicleFlowTest, AnyFreeCarIsReusedWhateverItsModelAndBusesKeepTheirOwnPool) {
    std::set<std::string> models;
    for (int i = 0; i < 40; ++i) {
        // No car is released during the loop, so each call has to make a new one; the pool size of
        // 40 checked below confirms it.
        CarBase* c = gm->Session().Fleet().GetCar(sc, CarType::NORMAL_CAR, nullptr, false);
        models.insert(c->gameObject()->name());
        c->Initilize(sc);
    }
    // The object name tells the models apart, and forty picks must bring at least two of them.
    EXPECT_GT(models.size(), 1u);
    CarBase* freed = gm->Session().Fleet().CarPoolList()[7];
    // Cars 3 and 7 are both idle afterwards, and the pool must offer 3, which comes first in its
    // list.
    gm->Session().Fleet().CarPoolList()[3]->SetAsInactive();
    freed->SetAsInactive();
    EXPECT_EQ(gm->Session().Fleet().GetCarFromPool(CarType::NORMAL_CAR),
              gm->Session().Fleet().CarPoolList()[3]);
    // Looking a car up in the pool does not claim it, so this call gets the same car 3 without
    // checking its model.
    EXPECT_EQ(gm->Session().Fleet().GetCar(sc, CarType::NORMAL_CAR, nullptr, false),
              gm->Session().Fleet().CarPoolList()[3]);
    // Car 7 is still idle, yet it must not be offered as a bus.
    EXPECT_EQ(gm->Session().Fleet().GetCarFromPool(CarType::BUS), nullptr);
    EXPECT_EQ(gm->Session().Fleet().CarPoolList().size(), 40u);
    CarBase* bus = gm->Session().Fleet().GetCar(sc, CarType::BUS, nullptr, false);
    EXPECT_NE(dynamic_cast<Bus*>(bus), nullptr);
    EXPECT_EQ(gm->Session().Fleet().BusPoolList().size(), 1u);
    EXPECT_EQ(gm->Session().Fleet().CarPoolList().size(), 40u);
}

TEST_F(VehicleFlowTest, ACarMadeForAnAttemptThatFindsNoSlotGoesBackToThePoolUnseen) {
    // Every slot of the shown unit is taken; a hidden unit has an unlocked free slot, which
    // counts as free but cannot be handed out.
    for (auto* s : handler->parkingUnitList[0]->ParkingSlots())
        s->SetCarBase(reinterpret_cast<CarBase*>(1));
    handler->parkingUnitList[1]->ParkingSlots()[0]->UnlockSlot();
    // The two answers differ on purpose: the first counts the hidden unit's slot, the second can
    // only hand out slots of the shown unit. That sends the spawn past its first check and into
    // the failure tested here.
    ASSERT_TRUE(handler->IsParkingSlotEmpty());
    EXPECT_EQ(handler->GetParkingSlot(), nullptr);
    EXPECT_EQ(gm->Session().Fleet().GetCarBySpawned(sc, false), nullptr);
    // The car was made before the slot was found missing, so it stays in the pool, idle and with
    // its object switched off.
    ASSERT_EQ(gm->Session().Fleet().CarPoolList().size(), 1u);
    EXPECT_TRUE(gm->Session().Fleet().CarPoolList()[0]->IsInactive());
    EXPECT_FALSE(gm->Session().Fleet().CarPoolList()[0]->gameObject()->activeSelf());
    // The value 1 only marks a slot as taken and points to no car, so it has to go before anything
    // follows the pointer.
    for (auto* s : handler->parkingUnitList[0]->ParkingSlots()) s->SetCarBase(nullptr);
    // The next attempt reuses it.
    CarBase* car = gm->Session().Fleet().GetCarBySpawned(sc, false);
    EXPECT_EQ(car, gm->Session().Fleet().CarPoolList()[0]);
    EXPECT_EQ(gm->Session().Fleet().CarPoolList().size(), 1u);
}

TEST_F(VehicleFlowTest, MissingCarDataIsLoggedAndNothingSpawns) {
    Engine::LogCapture log;
    spawner->SetCarDataScriptable(std::nullopt);
    gm->Session().Fleet().SpawnCar(sc, false);
    EXPECT_TRUE(Engine::Log::Contains("Car is not set in the scriptable"));
    EXPECT_TRUE(gm->Session().Fleet().CarPoolList().empty());
    // The queue has its own path to a new car and reports the failure in its own words.
    gm->Session().Fleet().SpawnCarsInQueue(sc);
    EXPECT_TRUE(Engine::Log::Contains("Game Error: Unable to spawn car in the queue"));
    Management::Car::CarDataContainer empty;
    // Here the car type is listed but has no models, which is a different failure from having no
    // data at all and has its own message.
    empty.carDataList.push_back({"Cars", CarType::NORMAL_CAR, {}});
    spawner->SetCarDataScriptable(empty);
    gm->Session().Fleet().SpawnCar(sc, false);
    EXPECT_TRUE(Engine::Log::Contains("Car base is not set in the scriptable"));
    EXPECT_TRUE(gm->Session().Fleet().CarPoolList().empty());
}

TEST_F(VehicleFlowTest, TheTutorialCarEntersAtTheTutorialSpawnPoint) {
    Engine::LogCapture log;
    // The second argument alone selects the tutorial entry point, and it also appears in the log
    // line.
    gm->Session().Fleet().SpawnCar(sc, true);
    ASSERT_EQ(gm->Session().Fleet().CarPoolList().size(), 1u);
    EXPECT_EQ(gm->Session().Fleet().CarPoolList()[0]->Spawn_Point(),
              CarBase::SpawnPoint::FTUE_SPAWN_POINT);
    EXPECT_TRUE(Engine::Log::Contains("spawned car at ftue: True"));
}

// Starts each test with 20 ground slots occupied and 10 free places below, so the next car
// assigned must go underground. The stage is loaded before FillGround because that helper counts
// the slots unlocked at that time; slots opened later would stay free and take the cars meant for
// below. The pointer to the underground parking is read after the load as well.
class UndergroundTest : public VehicleFlowTest {
  protected:
    void SetUp() override {
        VehicleFlowTest::SetUp();
        LoadStage(3, 10);
        ug = handler->UndergroundParking();
        ASSERT_TRUE(ug->IsParkingUnlocked());
        FillGround();
    }
    Management::Parking::UndergroundParking* ug = nullptr;
};

TEST_F(UndergroundTest, WithTheGroundFullEveryCarGoesUndergroundUntilItsPlacesAreTaken) {
    for (int i = 0; i < 10; ++i) {
        ParkingSlot* s = handler->GetParkingSlot();
        // One slot object stands for all the underground places, and asking for it reserves
        // nothing. AddCar takes the place, so without that call the loop would never run out.
        ASSERT_EQ(s, ug->ParkingSlot());
        ug->AddCar();
    }
    EXPECT_EQ(handler->GetParkingSlot(), nullptr);
    EXPECT_FALSE(handler->IsParkingSlotEmpty());
}

TEST_F(UndergroundTest, AssignedCarsReservePlacesAtOnceAndCountAsInsideOnlyOnArrival) {
    CarBase* a = gm->Session().Fleet().GetCarBySpawned(sc, false);
    CarBase* b = gm->Session().Fleet().GetCarBySpawned(sc, false);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsParkedUnderground());
    // CarCount includes cars still on their way, which stops more than ten being assigned; the
    // second counter waits for arrival.
    EXPECT_EQ(ug->CarCount(), 2);
    EXPECT_EQ(ug->CarCountCurrentlyInTheParking(), 0);
    // 30 unlocked less the 20 parked on the ground gives 10. The two cars still driving change
    // nothing yet; once they arrive, the result is 30 - 22 = 8.
    EXPECT_EQ(handler->GetCountOfUnlockedParkingSlots() - handler->GetCountOfEmptyParkingSlots(),
              10);
    a->MoveCarToDestination();
    b->MoveCarToDestination();
    ASSERT_TRUE(RunUntil([&] { return a->IsInactive() && b->IsInactive(); }, 40));
    // Their drivers are out; the cars left the scene at once (no family members).
    EXPECT_EQ(patients.drivers.size(), 22u);
    // The first 20 drivers came from the ground cars, so index 20 is the first from below. It
    // carries no car, since that car has gone back to the pool and may be used again.
    EXPECT_TRUE(patients.drivers[20].underground);
    EXPECT_EQ(patients.drivers[20].car, nullptr);
    EXPECT_EQ(ug->CarCountCurrentlyInTheParking(), 2);
    EXPECT_EQ(handler->GetCountOfUnlockedParkingSlots() - handler->GetCountOfEmptyParkingSlots(),
              8);
}

TEST_F(UndergroundTest, AReturningDriverBringsACarOutOfTheEntranceWithoutReversing) {
    CarBase* car = gm->Session().Fleet().GetCarBySpawned(sc, false);
    car->MoveCarToDestination();
    ASSERT_TRUE(RunUntil([&] { return car->IsInactive(); }, 40));
    const size_t pool = gm->Session().Fleet().CarPoolList().size();
    // The newest driver is the one whose car went underground.
    ReturnDriver(patients.drivers.back());
    // The pooled car reappears on the entrance and drives straight out.
    CarBase* out = nullptr;
    // The ground cars are all parked with their drivers away, so only the car just brought out can
    // be heading home.
    for (auto* c : gm->Session().Fleet().CarPoolList())
        if (c->Car_State() == State::MOVING_TOWARDS_HOME) out = c;
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(gm->Session().Fleet().CarPoolList().size(), pool);
    EXPECT_FALSE(out->GetCarMover()->IsTakingReverse());
    // Both counters fall as soon as the driver returns, before the car has left the scene.
    EXPECT_EQ(ug->CarCount(), 0);
    EXPECT_EQ(ug->CarCountCurrentlyInTheParking(), 0);
    // No time has passed since the return, so the car must still be at the entrance.
    EXPECT_LT(
        Vector3::Distance(out->transform().position(), ug->ParkingSlot()->transform().position()),
        0.2f);
    ASSERT_TRUE(RunUntil([&] { return out->IsInactive(); }, 40));
}

TEST_F(UndergroundTest, FamilyMembersLeaveTwoSecondsApartAndOnlyThenTheCarGoes) {
    gm->Session().MasterLoader().MegaUpgradeSaveModel();
    // Each call raises the package by one level, so ten calls reach level 10.
    for (int i = 0; i < 10; ++i)
        gm->Session().MasterLoader().MegaUpgradeSaveModel().UpdateLevel(
            Management::Scriptable::MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE);
    UseMegaUpgradeValue(12.5f);
    CarBase* car = gm->Session().Fleet().GetCarBySpawned(sc, false);
    car->MoveCarToDestination();
    ASSERT_TRUE(RunUntil([&] { return car->Car_State() == State::SPAWN_PATIENT; }, 40));
    const double parkedAt = Engine::Time::TimeSeconds();
    // Level 10 of 12.5: the threshold falls to 0, so 12.5 x 10 x 8 / 100 = 10 always leave.
    ASSERT_TRUE(RunUntil([&] { return car->IsInactive(); }, 40));
    // Ten members at 2 s each make 20 s. The car stays in SPAWN_PATIENT until the last is out and
    // is pooled straight after.
    EXPECT_NEAR(Engine::Time::TimeSeconds() - parkedAt, 20, 0.05);
    EXPECT_EQ(patients.onFoot.size(), 10u);
}

TEST_F(VehicleFlowTest, ExtraPatientsFollowTheFamilyPackageFormula) {
    UseMegaUpgradeValue(12.5f);
    CarBase* car = gm->Session().Fleet().GetCar(sc, CarType::NORMAL_CAR, nullptr, false);
    car->Initilize(sc);
    const int p = sc->HospitalJsonDataScriptable()->MultiplePatientSpawnProbability();
    // The level is raised at the end of each pass, so the first pass tests a package that has not
    // been bought, where the result must be 0.
    for (int level = 0; level <= 6; ++level) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            // The same seed is set again before the real call, so both sides see the same draw.
            // This works only while the method's first use of the generator is this same range.
            Engine::Random::InitState(seed);
            const int a = Engine::Random::Range(0, 100);
            int expected = 0;
            if (level >= 1) {
                // Each level takes a tenth of p off the threshold: level 1 leaves 0.9 p and level
                // 5 half of it. A draw at or above the threshold brings the extra patients, so
                // higher levels make them likelier.
                const float threshold = float(p) + float(level) * -0.1f * float(p);
                // The product is cut to a whole number: at 12.5, level 3 gives 12.5 x 3 x 8 / 100
                // = 3.
                expected = threshold <= float(a) ? int(12.5f * float(level) * 8.f / 100.f) : 0;
            }
            Engine::Random::InitState(seed);
            EXPECT_EQ(car->MultiplePatientSpawnProbability(), expected) << level << " " << seed;
        }
        gm->Session().MasterLoader().MegaUpgradeSaveModel().UpdateLevel(
            Management::Scriptable::MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE);
    }
}

TEST_F(VehicleFlowTest, TheBusLetsTenPassengersOutOverTwentySecondsThenLeaves) {
    // Held by reference, so the later checks see the booster change from locked to available
    // again.
    auto& boosters = gm->Session().GetBoosterHandler().BoosterUnlockDictonary();
    gm->Session().Fleet().ActivateBusOfPatientsBooster();
    CarBase* bus = gm->Session().Fleet().BusPoolList().at(0);
    EXPECT_TRUE(sc->Flags().IS_BUS_IN_THE_SCENE);
    EXPECT_FALSE(boosters[Management::BoosterType::Bus_of_Patients]);
    EXPECT_EQ(bus->Spawn_Point(), CarBase::SpawnPoint::SPAWN_POINT_1);
    // While it is in, every car leaving takes exit 0.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(spawner->GetRandomExitPoint(), spawner->exitPoints[0]);
    ASSERT_TRUE(RunUntil([&] { return bus->Car_State() == State::SPAWN_PATIENT; }, 30));
    const double arrived = Engine::Time::TimeSeconds();
    std::vector<double> times;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Notes the time at which each new passenger is first seen. That can trail the real
            // moment by one step, hence the tolerance of 0.05 s below.
            while (times.size() < patients.onFoot.size())
                times.push_back(Engine::Time::TimeSeconds() - arrived);
            return bus->Car_State() == State::MOVING_TOWARDS_HOME;
        },
        30));
    ASSERT_EQ(times.size(), 10u);
    // The first passenger also waits 2 s, so ten of them take 20 s and not 18 s.
    EXPECT_NEAR(times.front(), 2, 0.05);
    EXPECT_NEAR(times.back(), 20, 0.05);
    // The flag, the booster and the bus slot are all released when the bus starts for home, not
    // when it has left the scene.
    EXPECT_FALSE(sc->Flags().IS_BUS_IN_THE_SCENE);
    EXPECT_TRUE(boosters[Management::BoosterType::Bus_of_Patients]);
    EXPECT_EQ(handler->BusParkingSlot()->CarBase(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return bus->IsInactive(); }, 40));
    std::set<Engine::Transform*> exits;
    // With the bus gone the exit is random again. If the three exits are equally likely, the
    // chance that sixty draws miss one is below one in a billion.
    for (int i = 0; i < 60; ++i) exits.insert(spawner->GetRandomExitPoint());
    EXPECT_EQ(exits.size(), 3u);
}

TEST_F(VehicleFlowTest, PatientsOnBusLevelTwoBringsTwenty) {
    for (int i = 0; i < 2; ++i)
        gm->Session().MasterLoader().MegaUpgradeSaveModel().UpdateLevel(
            Management::Scriptable::MegaUpgradeTypes::PATIENTS_ON_BUS);
    gm->Session().Fleet().ActivateBusOfPatientsBooster();
    CarBase* bus = gm->Session().Fleet().BusPoolList().at(0);
    // Twenty passengers at 2 s each need 40 s on top of the drive, so the limit is longer than in
    // the test with ten.
    ASSERT_TRUE(RunUntil([&] { return bus->Car_State() == State::MOVING_TOWARDS_HOME; }, 80));
    EXPECT_EQ(patients.onFoot.size(), 20u);
}

TEST_F(VehicleFlowTest, ACarLeavingWhileTheBusStandsTakesExitZero) {
    // The visit must end while the bus is still unloading, which takes 20 s; otherwise the exit
    // would be random.
    patients.visitSeconds = 1;
    gm->Session().Fleet().SpawnCar(sc, false);
    CarBase* car = gm->Session().Fleet().CarPoolList().at(0);
    gm->Session().Fleet().ActivateBusOfPatientsBooster();
    // The car first backs out of its slot. The wait runs until that is over, so that the positions
    // read below belong to the way out.
    ASSERT_TRUE(RunUntil(
        [&] {
            return car->Car_State() == State::MOVING_TOWARDS_HOME &&
                   !car->GetCarMover()->IsTakingReverse();
        },
        40));
    EXPECT_TRUE(sc->Flags().IS_BUS_IN_THE_SCENE);
    EXPECT_LT(Vector3::Distance(car->MovePositions().back(), spawner->exitPoints[0]->position()),
              0.5f);
}

TEST_F(VehicleFlowTest, TheRestoreParksACarInEveryPlaceAtFullChanceAndNoneAtNoChance) {
    arrivals.carSpawnChance = false;
    auto none = pm->ExamineAndLoadGame(sc);
    // The count gives the places considered, not the cars made, so it is 6 even with an empty
    // list. As nothing was parked, the second restore starts from an empty lot.
    EXPECT_EQ(none.carCount, 6);
    EXPECT_TRUE(none.carList.empty());
    arrivals.carSpawnChance = true;
    auto all = pm->ExamineAndLoadGame(sc);
    EXPECT_EQ(all.carCount, 6);
    ASSERT_EQ(all.carList.size(), 6u);
    // Collects the slots without repeats; six entries prove that no two cars share one.
    std::set<ParkingSlot*> slots;
    for (CarBase* c : all.carList) {
        EXPECT_EQ(c->Car_State(), State::SPAWN_PATIENT);
        EXPECT_EQ(c->ParkingSlot()->CarBase(), c);
        // Restored cars are set directly on their slots and do not drive in, so no simulated time
        // is needed here.
        EXPECT_EQ(c->transform().position(), c->ParkingSlot()->transform().position());
        slots.insert(c->ParkingSlot());
    }
    EXPECT_EQ(slots.size(), 6u);
    EXPECT_TRUE(patients.drivers.empty());  // restored patients are made by the game manager
    EXPECT_EQ(handler->GetCountOfEmptyParkingSlots(), 6);
}

TEST_F(VehicleFlowTest, ARestoredUndergroundCarCountsTwiceAndLeavesTheSceneAtOnce) {
    LoadStage(3, 10);
    arrivals.carSpawnChance = true;
    auto restored = pm->ExamineAndLoadGame(sc);
    // 20 ground slots and 10 underground places.
    EXPECT_EQ(restored.carCount, 30);
    ASSERT_EQ(restored.carList.size(), 30u);
    auto* ug = handler->UndergroundParking();
    EXPECT_EQ(ug->CarCount(), 10);
    // A restored car is already inside, so it must raise both counters; otherwise its later
    // departure would lower one that never rose.
    EXPECT_EQ(ug->CarCountCurrentlyInTheParking(), 10);
    // This step clears the underground cars from the scene. The 20 ground cars must stay active,
    // so exactly 10 become idle.
    gm->Session().Fleet().PreloadInactiveUndergroundCars(sc, restored.carList);
    int inactive = 0;
    for (CarBase* c : restored.carList) inactive += c->IsInactive();
    EXPECT_EQ(inactive, 10);
    // A restored underground patient coming back sends a car home, freeing its place.
    PatientStandIn::Visit underground;
    underground.underground = true;
    // The visit names no car, so the underground flag alone has to lead to a car being brought
    // out.
    ReturnDriver(underground);
    EXPECT_EQ(ug->CarCount(), 9);
    EXPECT_EQ(ug->CarCountCurrentlyInTheParking(), 9);
}

}  // namespace
