// Road and hospital path finders: stretches cut out of hand-laid chains, scatter, gate moves.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "sim/vehicles/InHospitalPathFinder.h"
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"
#include "sim/vehicles/PathPoint.h"
#include "types/DepartmentType.h"

using Engine::Vector3;
using Management::Hospital::DepartmentType;
using Management::Parking::ParkingRevealIndex;
using Management::Pathfind::InHospitalPathFinder;
using Management::Pathfind::PathPoint;
using Management::Pathfind::SpawnPointToParkingPathFinder;
using Management::Pathfind::WaypointPathFinder;

namespace {

// Lays small chains of named points by hand and checks which of them the road and hospital finders
// return, and in what order. The road tests build a finder and its points through this fixture;
// HospitalPathTest derives from it and holds a second finder, whose route is the order in which
// points were added. Random scatter is checked against a tolerance, while points that must stay
// put are compared exactly. Objects are created in Engine::World, and the tests only borrow
// pointers to them.
class PathFinderTest : public EngineTest {
  protected:
    Engine::Transform* Point(const char* name, Vector3 at) {
        auto* go = Engine::World::Get().CreateObject(name);
        go->transform().localPosition = at;
        return &go->transform();
    }
    SpawnPointToParkingPathFinder* Roads() {
        auto* go = Engine::World::Get().CreateObject("Roads");
        return go->AddComponent<SpawnPointToParkingPathFinder>();
    }
};

// Names make a failed comparison readable. Each entry is dereferenced, so the list must hold no
// null.
std::vector<std::string> Names(const std::vector<Engine::Transform*>& ts) {
    std::vector<std::string> out;
    for (auto* t : ts) out.push_back(t->gameObject()->name());
    return out;
}

TEST_F(PathFinderTest, RangeRunsInTravelOrderBetweenTwoPoints) {
    WaypointPathFinder::Waypoint road;
    // The points share one position, so only their identity and order tell them apart.
    for (const char* n : {"a", "b", "c", "d", "e"}) road.points.push_back(Point(n, {}));
    auto at = [&](int i) { return road.points[i]; };
    // Both ends belong to the range: 3 to 1 gives d, c, b, against the order of storage, and 2 to
    // 2 gives c alone.
    struct Case {
        int from, to;
        std::vector<std::string> expected;
    } cases[] = {
        {3, 1, {"d", "c", "b"}},
        {1, 3, {"b", "c", "d"}},
        {2, 2, {"c"}},
        {0, 4, {"a", "b", "c", "d", "e"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(road.GetRange(at(c.from), at(c.to))), c.expected) << c.from << "->" << c.to;
    // It lies at the same position as the road's points, so a match by position would wrongly find
    // it. One unknown end empties the whole range.
    Engine::Transform* elsewhere = Point("x", {});
    EXPECT_TRUE(road.GetRange(at(0), elsewhere).empty());
    EXPECT_FALSE(road.Contains(elsewhere));
    EXPECT_FALSE(WaypointPathFinder::Waypoint{}.Contains(at(0)));
}

TEST_F(PathFinderTest, TheFirstRoadHoldingBothPointsIsUsed) {
    auto* roads = Roads();
    auto* spawn = Point("spawn", {10, 0, 0});
    auto* gate = Point("gate", {0, 0, 5});
    auto* viaA = Point("viaA", {5, 0, 0});
    auto* viaB = Point("viaB", {5, 0, 9});
    // Both roads join the same ends and differ only in the middle point, which therefore shows the
    // road chosen. Asking in the opposite direction must still pick the first road.
    roads->points = {{{spawn, viaA, gate}}, {{spawn, viaB, gate}}};
    EXPECT_EQ(Names(roads->GetWaypoints(spawn, gate)),
              (std::vector<std::string>{"spawn", "viaA", "gate"}));
    EXPECT_EQ(Names(roads->GetWaypoints(gate, spawn)),
              (std::vector<std::string>{"gate", "viaA", "spawn"}));
}

TEST_F(PathFinderTest, ScatterShiftsOnlyXWithinTheOffset) {
    auto* roads = Roads();
    roads->scatterOffset = 0.4f;
    std::vector<Engine::Transform*> chain;
    // The x values are one apart and the offset is 0.4, so scattered points cannot swap places.
    for (int i = 0; i < 50; ++i) chain.push_back(Point("p", {float(i), 1.5f, -float(i)}));
    roads->points = {{chain}};
    auto list = roads->getWaypointsInVector3List(chain.front(), chain.back(), true);
    ASSERT_EQ(list.size(), chain.size());
    bool moved = false;
    for (size_t i = 0; i < list.size(); ++i) {
        // The extra 1e-5 covers float rounding when an offset is added to values as large as 49.
        EXPECT_NEAR(list[i].x, float(i), 0.4f + 1e-5f);
        EXPECT_EQ(list[i].y, 1.5f);
        EXPECT_EQ(list[i].z, -float(i));
        // One shifted point is enough, since a single random offset may happen to be zero.
        moved |= list[i].x != float(i);
    }
    EXPECT_TRUE(moved);
    auto exact = roads->getWaypointsInVector3List(chain.front(), chain.back(), false);
    EXPECT_EQ(exact.back(), chain.back()->position());
}

TEST_F(PathFinderTest, NoRoadForAPairGivesNothingAndAnErrorLine) {
    Engine::LogCapture log;
    auto* roads = Roads();
    auto* a = Point("a", {});
    auto* b = Point("b", {});
    // The only road holds a but not b, and one matching end must not count as a road.
    roads->points = {{{a}}};
    EXPECT_TRUE(roads->getWaypointsInVector3List(a, b, true).empty());
    EXPECT_TRUE(Engine::Log::ContainsPrefix("Game Error!! No road holds both"));
}

TEST_F(PathFinderTest, GatesMoveForTheirStageAndEveryStageRaisesBothEvents) {
    auto* roads = Roads();
    roads->entryGate = Point("entry", {-3, 0, -21});
    roads->pathpointTowardsEntryGate = Point("toEntry", {-3, 0, -24.5f});
    roads->exitGate = Point("exit", {3, 0, -21});
    roads->pathpointTowardsExitGate = Point("toExit", {3, 0, -23});
    // Stage 2 has an entry for the entry gate only and stage 3 for the exit gate only, so stage 1
    // matches neither list.
    roads->newPositionsForEntryWaypoints = {{ParkingRevealIndex::PARKING_2, {-10, 0}}};
    roads->newPositionsForExitWaypoints = {{ParkingRevealIndex::PARKING_3, {10, 0}}};
    std::vector<std::pair<Vector3, Vector3>> entryMoves, exitMoves;
    auto t1 = roads->OnEntryGatePositionUpdated.Subscribe(
        [&](Vector3 o, Vector3 n) {
            entryMoves.push_back({o, n});
        });
    auto t2 = roads->OnExitGatePositionUpdated.Subscribe(
        [&](Vector3 o, Vector3 n) {
            exitMoves.push_back({o, n});
        });

    roads->UpdateWaypointPosition(ParkingRevealIndex::PARKING_1);  // no entries: nothing moves
    ASSERT_EQ(entryMoves.size(), 1u);
    ASSERT_EQ(exitMoves.size(), 1u);
    // The event still comes when nothing moves, with equal old and new positions, so a listener
    // cannot take it as proof of a move.
    EXPECT_EQ(entryMoves[0].first, entryMoves[0].second);
    EXPECT_EQ(exitMoves[0].first, exitMoves[0].second);

    roads->UpdateWaypointPosition(ParkingRevealIndex::PARKING_2);
    // Only x is taken over here: the gate keeps its z of -21 and the point before it keeps -24.5.
    EXPECT_EQ(roads->entryGate->position(), Vector3(-10, 0, -21));
    EXPECT_EQ(roads->pathpointTowardsEntryGate->position(), Vector3(-10, 0, -24.5f));
    EXPECT_EQ(entryMoves[1].first, Vector3(-3, 0, -21));
    EXPECT_EQ(entryMoves[1].second, Vector3(-10, 0, -21));
    EXPECT_EQ(roads->exitGate->position(), Vector3(3, 0, -21));
    // The callbacks write to vectors local to this test, so they must be detached before those
    // vectors are destroyed.
    roads->OnEntryGatePositionUpdated.Unsubscribe(t1);
    roads->OnExitGatePositionUpdated.Unsubscribe(t2);
}

TEST_F(PathFinderTest, WalkToTheBusPointGoesAcrossThenAlong) {
    auto* roads = Roads();
    roads->busStandWaypoint = Point("bus", {-20, 0, -21.6f});
    auto walk = roads->GetWaypointsTowardsBuspoint({1, 0, -2});
    ASSERT_EQ(walk.size(), 3u);
    EXPECT_EQ(walk[0], Vector3(1, 0, -2));
    // The corner takes x from the start and z from the bus point, so each leg changes a single
    // axis.
    EXPECT_EQ(walk[1], Vector3(1, 0, -21.6f));
    EXPECT_EQ(walk[2], Vector3(-20, 0, -21.6f));
}

class HospitalPathTest : public PathFinderTest {
  protected:
    void SetUp() override {
        PathFinderTest::SetUp();
        auto* go = Engine::World::Get().CreateObject("InHospital");
        finder = go->AddComponent<InHospitalPathFinder>();
        finder->scatterPatientMovement = 0.8f;
    }
    // Call order sets a point's index, and the finder walks by index, so points must be added in
    // route order.
    void AddPoint(Vector3 at, std::vector<DepartmentType> departments) {
        auto* go = Engine::World::Get().CreateObject("PathPoint");
        go->transform().localPosition = at;
        auto* p = go->AddComponent<PathPoint>();
        p->connectingDepartments = std::move(departments);
        finder->pathPoints.push_back(p);
    }
    InHospitalPathFinder* finder = nullptr;
};

TEST_F(HospitalPathTest, TheWayOutStartsAtTheLastPointServingTheDepartment) {
    // Points 2 and 5 both serve ENT. Starting at 5 gives the six points 5 to 0; starting at 2
    // would give three.
    for (int i = 0; i < 7; ++i)
        AddPoint({0, 0, float(i * 10)}, i == 2 || i == 5 ? std::vector{DepartmentType::ENT}
                                                         : std::vector<DepartmentType>{});
    auto walk = finder->GetPathTowardsExitDoor(DepartmentType::ENT);
    ASSERT_EQ(walk.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        // Expected z runs 50, 40, 30, 20, 10. Scatter of 0.8 is far below the spacing of 10, so a
        // wrong order cannot pass.
        const float z = float((5 - i) * 10);
        EXPECT_NEAR(walk[i].z, z, 0.8f + 1e-5f);
        EXPECT_NEAR(walk[i].x, 0, 0.8f + 1e-5f);
    }
    // The last point, index 0, is the exit and is not scattered.
    EXPECT_EQ(walk.back(), Vector3(0, 0, 0));
    EXPECT_EQ(finder->GetHospitalExitGatePosition(), Vector3(0, 0, 0));
}

TEST_F(HospitalPathTest, AWalkToAnEarlierPointRunsDownwards) {
    AddPoint({0, 0, 0}, {});
    AddPoint({0, 0, 10}, {DepartmentType::DENTIST});
    AddPoint({0, 0, 20}, {});
    AddPoint({0, 0, 30}, {DepartmentType::CONSULTATION_FEES});
    auto walk = finder->GetDepartmentPointPositions(DepartmentType::CONSULTATION_FEES,
                                                    DepartmentType::DENTIST);
    ASSERT_EQ(walk.size(), 3u);
    EXPECT_NEAR(walk[0].z, 30, 0.8f + 1e-5f);
    EXPECT_NEAR(walk[1].z, 20, 0.8f + 1e-5f);
    // The destination is exact, while the start and the points between may be scattered.
    EXPECT_EQ(walk[2], Vector3(0, 0, 10));
    // Equal indices give that one point, treated as a destination and so without scatter.
    auto same = finder->GetPathPointFromIndex(1, 1);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0], Vector3(0, 0, 10));
}

TEST_F(HospitalPathTest, AMissingDepartmentIsReported) {
    Engine::LogCapture log;
    AddPoint({0, 0, 0}, {DepartmentType::ENT});
    EXPECT_TRUE(
        finder->GetDepartmentPointPositions(DepartmentType::ENT, DepartmentType::PHARMASY).empty());
    // The message names both departments, so it does not tell which one is absent; here ENT is
    // present.
    EXPECT_TRUE(Engine::Log::Contains(
        "GAME ERROR!!, Department: ENT or PHARMASY is not set in the waypoint path"));
    EXPECT_EQ(finder->GetDepartmentPointPosition(DepartmentType::PHARMASY), Vector3());
    EXPECT_TRUE(finder->GetPathTowardsExitDoor().empty());
}

}  // namespace
