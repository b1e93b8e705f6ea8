// The walks of the real scene keep clear of the walls: from every parking place (ground units of
// every stage, the underground entrance, the bus stand) and every arrival spot to the gate and
// back, and along the hall and the corridor from the gate to every clinic.
#include <string>
#include <vector>

#include "GameBootFixture.h"
#include "platform/Scene.h"
#include "platform/Visual.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/patients/ScriptedPatientArrivals.h"
#include "sim/vehicles/InHospitalPathFinder.h"
#include "sim/vehicles/ParkingSlot.h"
#include "sim/vehicles/PathPoint.h"

using Engine::Vector3;

namespace {

// A wall's footprint on the ground: its centre, its half extents along its own axes, its turn.
struct Footprint {
    std::string name;
    Vector3 centre, half;
    Engine::Quaternion rotation;
};

bool IsWall(const std::string& name) {
    return name.find("Wall") != std::string::npos || name.rfind("HallFront", 0) == 0 ||
           name.rfind("Pillar", 0) == 0;
}

std::vector<Footprint> Walls(const Engine::Scene& scene) {
    std::vector<Footprint> out;
    for (const auto& o : scene.objects()) {
        if (!IsWall(o->name())) continue;
        const auto* v = o->GetComponent<Engine::Visual>();
        if (!v) continue;
        const Vector3 s = o->transform().lossyScale();
        out.push_back({o->Path(), o->transform().position(),
                       {v->size.x * s.x / 2, 0, v->size.z * s.z / 2}, o->transform().rotation()});
    }
    return out;
}

// The first wall that the walk from a to b comes closer to than `clearance`, or "".
std::string WallOnTheWay(const std::vector<Footprint>& walls, Vector3 a, Vector3 b,
                         float clearance) {
    const float len = Vector3::Distance(a, b);
    const int steps = std::max(1, static_cast<int>(len / 0.05f));
    for (const Footprint& w : walls)
        for (int i = 0; i <= steps; ++i) {
            const Vector3 p = Vector3::Lerp(a, b, static_cast<float>(i) / steps);
            const Vector3 local = w.rotation.Inverse() * (p - w.centre);
            if (std::abs(local.x) < w.half.x + clearance && std::abs(local.z) < w.half.z + clearance)
                return w.name;
        }
    return "";
}

std::string Describe(Vector3 a, Vector3 b) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f) -> (%.2f, %.2f)", a.x, a.z, b.x, b.z);
    return text;
}

class WalkingRoutesTest : public GameBootTest {};

TEST_F(WalkingRoutesTest, EveryWalkBetweenTheLotAndTheClinicsKeepsClearOfTheWalls) {
    Engine::Paths::SetAssetsDir(WARDLY_SOURCE_ASSETS);
    Boot();
    ASSERT_TRUE(RunUntil([&] { return InSubState(Arch::Core::SubStates::IngameInit); }));
    const Engine::Scene& scene = *Controller()->gameObject()->scene();
    auto* building = Controller()->HospitalManager()->GetHospitalBuilding();
    ASSERT_NE(building, nullptr);
    const std::vector<Footprint> walls = Walls(scene);
    ASSERT_GE(walls.size(), 10u);  // the hall's, the corridor's and every clinic's

    // A patient is about half a unit wide and its walk is scattered a little: keep half a unit.
    constexpr float kClearance = 0.5f;
    struct Walk {
        std::string what;
        std::vector<Vector3> points;
    };
    std::vector<Walk> walks;
    for (const auto& o : scene.objects()) {
        const auto* slot = o->GetComponent<Management::Parking::ParkingSlot>();
        if (!slot || !slot->ActorSpawnPoint()) continue;
        const Vector3 at = slot->ActorSpawnPoint()->position();
        walks.push_back({o->Path() + " to the gate", building->GetPathTowardsHospital(at)});
        walks.push_back({"the gate to " + o->Path(), building->GetPathTowrdsCar(at)});
    }
    ASSERT_GE(walks.size(), 2u * (6 + 6 + 8 + 2));
    for (const Engine::Transform* a : Controller()->HospitalManager()->ScriptedArrivals()->arrivalPoints)
        walks.push_back({"an arrival spot to the gate", building->GetPathTowardsHospital(a->position())});
    // Inside: the gate, then the chain of path points to the farthest pair of clinics.
    Walk inside{"the gate to the last clinics", {building->EntryGate()->position()}};
    for (const auto* p : building->inHospitalpathFinder->pathPoints)
        inside.points.push_back(p->transform().position());
    walks.push_back(inside);

    for (const Walk& walk : walks) {
        ASSERT_GE(walk.points.size(), 2u) << walk.what;
        for (size_t i = 0; i + 1 < walk.points.size(); ++i) {
            const std::string wall =
                WallOnTheWay(walls, walk.points[i], walk.points[i + 1], kClearance);
            EXPECT_EQ(wall, "") << walk.what << ": the leg " << Describe(walk.points[i], walk.points[i + 1])
                                << " runs along or through " << wall;
        }
    }
}

}  // namespace
