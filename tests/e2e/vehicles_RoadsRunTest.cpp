// The real game, headless, over an hour of game time: cars arrive at the rate, never share a
// slot, leave once their patient is back, the queue drains, the pools settle. And the lot bought
// up to its full size comes back slot for slot after a reload, with the underground in use.
#include <map>
#include <set>

#include "GameBootFixture.h"
#include "sim/hospital/PeopleSpawner.h"
#include "sim/vehicles/VehicleFleet.h"
#include "sim/hospital/patients/PatientBase.h"
#include "platform/Visual.h"
#include "sim/vehicles/CarBase.h"
#include "sim/vehicles/CarMover.h"
#include "vehicles/LotSnapshot.h"
#include "sim/vehicles/OutsideParkingCarQueue.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "sim/vehicles/ParkingUnit.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "sim/vehicles/UndergroundParking.h"
#include "persistence/ParkingUnitSaveModel.h"

using Management::Car::CarBase;
using State = CarBase::CarState;

namespace {

// Checks the roads' rules after every frame and counts what happened.
class RoadsWatch {
  public:
    // The watch keeps this controller pointer for its whole life, so it serves one booted game.
    // After a restart, make a new one.
    explicit RoadsWatch(Arch::Core::StateController* sc) : sc(sc) {}

    void AfterFrame(double now) {
        auto* gm = sc->GameManager();
        auto* handler = sc->ParkingManager()->ParkingSlotHandler();
        auto* queue = sc->ParkingManager()->OutsideParrkingQueue()->CarQueueHelper();
        std::map<Management::Parking::ParkingSlot*, CarBase*> holders;
        for (CarBase* car : gm->Session().Fleet().CarPoolList()) {
            const State s = car->Car_State();
            auto* slot = car->ParkingSlot();
            const bool holding =
                slot && !car->IsParkedUnderground() &&
                (s == State::MOVING_TOWARDS_HOSPITAL_PARKING || s == State::SPAWN_PATIENT);
            if (holding) {
                if (holders.count(slot)) Violation("two cars hold " + slot->gameObject()->Path());
                holders[slot] = car;
                if (slot->CarBase() != car) Violation("a slot forgot the car driving to it");
            }
            if (s == State::SPAWN_PATIENT && !car->IsParkedUnderground()) {
                if (!parkedSince.count(car)) {
                    parkedSince[car] = now;
                    ++parks;
                }
                if (Engine::Vector3::Distance(car->transform().position(),
                                              slot->transform().position()) > 0.11f)
                    Violation("a parked car is off its slot");
                if (!HasLivePatient(car)) Violation("a parked car has no patient coming back");
            } else if (parkedSince.erase(car)) {
                if (s != State::MOVING_TOWARDS_HOME && s != State::INACTIVE)
                    Violation("a parked car left its slot but not for home");
                ++departures;
            }
            if (s == State::MOVING_TOWARDS_HOME && car->IsParkedUnderground())
                undergroundOut.insert(car);
        }
        for (auto* unit : handler->parkingUnitList)
            for (auto* slot : unit->ParkingSlots())
                if (slot->CarBase() && !holders.count(slot) &&
                    slot->CarBase()->Car_State() != State::MOVING_TOWARDS_HOME)
                    Violation("a slot holds a car that is elsewhere");
        // A queued car may wait while a free slot exists only until the next spawn attempt.
        const bool freeGround = FreeGroundSlot(handler);
        if (!queue->IsQueueEmpty() && freeGround) {
            if (queueStuckSince < 0) queueStuckSince = now;
            if (now - queueStuckSince > 8) Violation("the queue waits beside a free slot");
        } else {
            queueStuckSince = -1;
        }
        auto* ug = handler->UndergroundParking();
        if (ug->CarCountCurrentlyInTheParking() > ug->CarCount() ||
            ug->CarCount() > ug->SlotCount())
            Violation("underground counters out of order");
        maxUnderground = std::max(maxUnderground, ug->CarCount());
        maxQueue = std::max(maxQueue, queue->Count());
    }

    std::vector<std::string> violations;
    // An entry lives from the first parked frame to the frame of departure, which is why parks
    // must equal departures plus the size of this map at any time between frames.
    std::map<CarBase*, double> parkedSince;
    std::set<CarBase*> undergroundOut;
    int parks = 0, departures = 0, maxUnderground = 0, maxQueue = 0;

  private:
    bool HasLivePatient(CarBase* car) const {
        for (auto* p : sc->GameManager()->Session().People().PatientPoolList())
            if (!p->IsInactive() && p->CarBaseOf() == car) return true;
        return false;
    }
    static bool FreeGroundSlot(Management::Parking::ParkingSlotHandler* handler) {
        for (auto* unit : handler->parkingUnitList)
            if (unit->gameObject()->activeInHierarchy() && unit->IsParkingSlotEmpty()) return true;
        return false;
    }
    void Violation(const std::string& what) {
        if (violations.size() < 20) violations.push_back(what);
    }

    Arch::Core::StateController* sc;
    double queueStuckSince = -1;
};

// Whether two cars' footprints (boxes on the ground, each along its own facing) overlap.
bool FootprintsOverlap(const CarBase* a, const CarBase* b) {
    struct Box {
        Engine::Vector3 c, f, r;  // centre, forward and right unit axes on the ground
        float hl, hw;             // half length, half width
    };
    const auto box = [](const CarBase* car) {
        const auto* v = car->GetComponent<Engine::Visual>();
        const Engine::Vector3 size = v ? v->size : Engine::Vector3{0.9f, 0.75f, 1.8f};
        Engine::Vector3 f = car->transform().forward();
        f.y = 0;
        f = f.Normalized();
        return Box{car->transform().position(), f, {f.z, 0, -f.x}, size.z / 2, size.x / 2};
    };
    const Box p = box(a), q = box(b);
    const Engine::Vector3 d = q.c - p.c;
    // Separating axes: the two boxes' own axes.
    for (const Engine::Vector3& axis : {p.f, p.r, q.f, q.r}) {
        const auto reach = [&axis](const Box& x) {
            return x.hl * std::abs(Engine::Vector3::Dot(x.f, axis)) +
                   x.hw * std::abs(Engine::Vector3::Dot(x.r, axis));
        };
        if (std::abs(Engine::Vector3::Dot(d, axis)) >= reach(p) + reach(q)) return false;
    }
    return true;
}

class RoadsRunTest : public GameBootTest {
  protected:
    // Both boots of a test use the same dir, so the second one loads what the first one saved. The
    // check is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a
    // value.
    Management::GameHost& BootGame() {
        auto o = Management::GameHost::Options::Headless(dir, 42);
        o.assetsDir = WARDLY_SOURCE_ASSETS;
        o.startTicks = kStart;
        host = std::make_unique<Management::GameHost>(o);
        host->Boot();
        EXPECT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
        return *host;
    }
    // The loop ends by game time, not real time, so it relies on Step moving the clock. Sixty
    // seconds take about 3,600 steps, and the rules are checked after each one.
    void Watch(RoadsWatch& watch, double seconds) {
        const int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(seconds);
        while (Engine::Time::TimeMicros() < end) {
            host->Step(16667);
            watch.AfterFrame(Engine::Time::TimeSeconds());
        }
    }
    Management::Parking::ParkingSlotHandler* Handler() const {
        return Controller()->ParkingManager()->ParkingSlotHandler();
    }
};

TEST_F(RoadsRunTest, AnHourOfCarsKeepsEveryRuleOfTheRoad) {
    BootGame();
    auto* gm = Game();
    RoadsWatch watch(Controller());
    const int rate = gm->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin;
    const int interval = 60 / rate + 1;
    const double start = Engine::Time::TimeSeconds();
    const int attemptsAtStart = gm->Session().Fleet().CarSpawnAttempts();
    Watch(watch, 1800);
    const size_t poolAtHalf = gm->Session().Fleet().CarPoolList().size();
    Watch(watch, 1800);
    const double elapsed = Engine::Time::TimeSeconds() - start;
    EXPECT_TRUE(watch.violations.empty()) << watch.violations.front();
    // One attempt per interval, give or take the one under way at either end.
    EXPECT_NEAR(gm->Session().Fleet().CarSpawnAttempts() - attemptsAtStart, elapsed / interval,
                1.5);
    EXPECT_GT(watch.parks, 200);
    // Every car that parked has left, or still waits for a patient who is inside.
    EXPECT_EQ(watch.parks, watch.departures + static_cast<int>(watch.parkedSince.size()));
    EXPECT_LE(gm->Session().Fleet().CarPoolList().size(), poolAtHalf + 1);
    EXPECT_LE(gm->Session().Fleet().CarPoolList().size(),
              6u + 5u + 6u);                            // lot, queue and a few on the road
    EXPECT_GT(watch.maxQueue, 0);                       // the small lot of a new game does fill up
}

TEST_F(RoadsRunTest, TheLotBoughtToFullSizeComesBackSlotForSlotAndUsesTheUnderground) {
    BootGame();
    RoadsWatch watch(Controller());
    Watch(watch, 60);
    for (int i = 0; i < 6; ++i) {
        Handler()->UnlockNewParkingSlot(false);
        Game()->SaveGameData(true);
        Watch(watch, 20);
    }
    EXPECT_EQ(Handler()->GetCountOfUnlockedParkingSlots(), 60);
    // The snapshot reads the live scene, so it has to be taken before the shutdown. It is compared
    // only after that game is gone.
    const auto before =
        VehicleTest::LotSnapshot(Controller()->gameObject()->scene(), Handler(),
                                 Controller()->ParkingManager()->WaypointPathFinder());
    host->Shutdown();
    host.reset();

    BootGame();
    const auto after =
        VehicleTest::LotSnapshot(Controller()->gameObject()->scene(), Handler(),
                                 Controller()->ParkingManager()->WaypointPathFinder());
    EXPECT_EQ(after, before);

    // The first watch still points to the controller and cars of the destroyed game, so the
    // reloaded one needs its own.
    RoadsWatch again(Controller());
    Watch(again, 1200);
    EXPECT_TRUE(again.violations.empty()) << again.violations.front();
    EXPECT_GT(again.maxUnderground, 0);
    EXPECT_FALSE(again.undergroundOut.empty());  // a returning patient brought a car out
}

TEST_F(RoadsRunTest, CarsHeadingForTheLotKeepApartAndNoneWaitsForEver) {
    BootGame();
    // Buy the lot up to its third stage, so cars turn into three lanes from two directions.
    Handler()->UnlockNewParkingSlot(false);
    Handler()->UnlockNewParkingSlot(false);
    auto* gm = Game();
    const int attemptsAtStart = gm->Session().Fleet().CarSpawnAttempts();
    std::map<CarBase*, std::pair<Engine::Vector3, double>> stillSince;
    double longestWait = 0;
    int overlaps = 0, frames = 0, closePairs = 0;
    std::string firstOverlap;
    const double start = Engine::Time::TimeSeconds();
    const int64_t end = Engine::Time::TimeMicros() + Engine::Time::SecondsToMicros(1200);
    while (Engine::Time::TimeMicros() < end) {
        host->Step(16667);
        ++frames;
        const double now = Engine::Time::TimeSeconds();
        std::vector<CarBase*> entering;
        for (CarBase* car : gm->Session().Fleet().CarPoolList())
            if (car->Car_State() == State::MOVING_TOWARDS_HOSPITAL_PARKING &&
                car->GetCarMover()->IsMoving())
                entering.push_back(car);
        for (size_t i = 0; i < entering.size(); ++i)
            for (size_t j = i + 1; j < entering.size(); ++j) {
                const float d = Engine::Vector3::Distance(entering[i]->transform().position(),
                                                          entering[j]->transform().position());
                if (d < 4.0f) ++closePairs;
                if (FootprintsOverlap(entering[i], entering[j])) {
                    if (overlaps++ == 0)
                        firstOverlap = "at " + std::to_string(now - start) + " s, " +
                                       std::to_string(d) + " apart";
                }
            }
        // How long each car on its way to the lot has stood still in a row.
        std::map<CarBase*, std::pair<Engine::Vector3, double>> next;
        for (CarBase* car : entering) {
            const Engine::Vector3 p = car->transform().position();
            auto it = stillSince.find(car);
            double since = now;
            if (it != stillSince.end() && Engine::Vector3::Distance(it->second.first, p) < 1e-4f)
                since = it->second.second;
            next[car] = {p, since};
            longestWait = std::max(longestWait, now - since);
        }
        stillSince = std::move(next);
    }
    EXPECT_EQ(overlaps, 0) << firstOverlap;
    EXPECT_GT(closePairs, 0);  // cars did come close to one another on the way in
    // Waits are short: a car gives way for a moment, never for long.
    EXPECT_LT(longestWait, Management::Car::CarMover::kLongestGiveWay);
    // The arrivals keep their rate: one attempt per interval.
    const int rate = gm->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin;
    EXPECT_NEAR(gm->Session().Fleet().CarSpawnAttempts() - attemptsAtStart,
                (Engine::Time::TimeSeconds() - start) / (60 / rate + 1), 1.5);
}

}  // namespace
