/*
 * Supplies positions along the roads and moves the parking gates when the lot changes stage.
 * Loading stores only path strings and the gate moves for the stages; resolving then turns the
 * paths into transforms, so it has to run before any route is asked for. Routes are built from the
 * transforms' current positions, which means that those requested after a stage update follow the
 * moved gates, while lists handed out earlier keep the old ones.
 */
#include "sim/vehicles/SpawnPointToParkingPathFinder.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "sim/vehicles/EnumFields.h"

namespace Management::Pathfind {

namespace {

// These names are both the fields read from scene data and the keys of the path map.
// ResolveReferences looks up the same spellings, and a name absent here would yield an empty path
// there.
constexpr const char* kGateFields[] = {
    "entryGate",    "pathpointTowardsEntryGate", "exitGate", "pathpointTowardsExitGate", "busStand",
    "busStandExit", "busStandWaypoint"};

std::vector<WaypointPositionUpdate> ReadGateMoves(const nlohmann::json& fields, const char* key,
                                                  const std::string& where) {
    std::vector<WaypointPositionUpdate> out;
    auto it = fields.find(key);
    if (it == fields.end() || !it->is_array()) return out;
    for (const auto& e : *it) {
        auto stage =
            Car::ParseEnumField<Parking::ParkingRevealIndex>(e, "parkingRevealIndex", where);
        auto pos = e.find("newPosition");
        // Only a stage and a numeric first coordinate are required. A bad entry is logged and
        // skipped, and the others still load.
        if (!stage || pos == e.end() || !pos->is_array() || pos->size() < 1 ||
            !(*pos)[0].is_number()) {
            Engine::Log::Error("Game Error!! " + where +
                               ": a gate entry needs a stage and a position");
            continue;
        }
        // A missing or non-numeric y becomes 0, so [12.5] is stored as (12.5, 0). Moving a gate
        // uses x alone.
        float y = pos->size() > 1 && (*pos)[1].is_number() ? (*pos)[1].get<float>() : 0.f;
        out.push_back({*stage, {(*pos)[0].get<float>(), y}});
    }
    return out;
}

// Moves a gate and the road point beside it to x; their y and z stay.
void MoveGate(Engine::Transform* gate, Engine::Transform* beside, float x) {
    // Either transform may be null and is then skipped, so a gate without a road point beside it
    // still moves.
    for (Engine::Transform* t : {gate, beside}) {
        if (!t) continue;
        Engine::Vector3 p = t->position();
        p.x = x;
        t->SetPosition(p);
    }
}

void ApplyGateMoves(const std::vector<WaypointPositionUpdate>& moves,
                    Parking::ParkingRevealIndex stage, Engine::Transform* gate,
                    Engine::Transform* beside) {
    // All entries for the stage are applied in order, so the last one wins: x 10 followed by x 14
    // leaves the gate at 14.
    for (const auto& m : moves)
        if (m.parkingRevealIndex == stage) MoveGate(gate, beside, m.newPosition.x);
}

}  // namespace

std::vector<Engine::Transform*> SpawnPointToParkingPathFinder::GetWaypoints(
    const Engine::Transform* startingWaypoint, const Engine::Transform* endWaypoint) const {
    for (const auto& road : points)
        if (road.Contains(startingWaypoint) && road.Contains(endWaypoint))
            return road.GetRange(startingWaypoint, endWaypoint);
    return {};
}

std::vector<Engine::Vector3> SpawnPointToParkingPathFinder::getWaypointsInVector3List(
    const Engine::Transform* startingWaypoint, const Engine::Transform* endWaypoint,
    bool scatter) const {
    auto chain = GetWaypoints(startingWaypoint, endWaypoint);
    // An empty chain is reported with both end points, and a null end is named "none" so that
    // building the message does not dereference it.
    if (chain.empty()) {
        auto name = [](const Engine::Transform* t) {
            return t ? t->gameObject()->Path() : std::string("none");
        };
        Engine::Log::Error("Game Error!! No road holds both " + name(startingWaypoint) + " and " +
                           name(endWaypoint));
        return {};
    }
    auto list = ConvertTransform(chain);
    // Scattering is given the list of positions, not the road's transforms.
    if (scatter) ScatterThePositionList(list);
    return list;
}

std::vector<Engine::Vector3> SpawnPointToParkingPathFinder::GetEntryGateWaypointsFromMaingate()
    const {
    // Both points are needed; with either one unset the caller gets an empty list rather than half
    // a route.
    if (!pathpointTowardsEntryGate || !entryGate) return {};
    return {pathpointTowardsEntryGate->position(), entryGate->position()};
}

std::vector<Engine::Vector3> SpawnPointToParkingPathFinder::GetWaypointsTowardsBuspoint(
    const Engine::Vector3& currPosition) const {
    if (!busStandWaypoint) return {currPosition};
    const Engine::Vector3 bus = busStandWaypoint->position();
    // The route makes a right-angled turn: from (3, 0, 10) to a bus point at (8, 0, 2) it goes
    // through (3, 0, 2), first changing z and then x.
    return {currPosition, {currPosition.x, bus.y, bus.z}, bus};
}

void SpawnPointToParkingPathFinder::UpdateWaypointPosition(
    Parking::ParkingRevealIndex parkingRevealIndex) {
    if (entryGate) {
        // The old position is copied before the move because listeners receive both. The event is
        // raised even if the stage has no entry, in which case old and new are equal. Without a
        // gate, neither the road point beside it moves nor the event is raised.
        const Engine::Vector3 old = entryGate->position();
        ApplyGateMoves(newPositionsForEntryWaypoints, parkingRevealIndex, entryGate,
                       pathpointTowardsEntryGate);
        OnEntryGatePositionUpdated.Raise(old, entryGate->position());
    }
    if (exitGate) {
        const Engine::Vector3 old = exitGate->position();
        ApplyGateMoves(newPositionsForExitWaypoints, parkingRevealIndex, exitGate,
                       pathpointTowardsExitGate);
        OnExitGatePositionUpdated.Raise(old, exitGate->position());
    }
}

void SpawnPointToParkingPathFinder::LoadFields(const nlohmann::json& fields) {
    // The base class reads its own fields from the same data first.
    WaypointPathFinder::LoadFields(fields);
    const std::string where = "road path finder";
    if (auto it = fields.find("points"); it != fields.end() && it->is_array()) {
        for (const auto& road : *it)
            roadPaths.push_back(Engine::SceneFields::Strings(road, "points"));
    }
    for (const char* key : kGateFields) gatePaths[key] = Engine::SceneFields::String(fields, key);
    newPositionsForEntryWaypoints = ReadGateMoves(fields, "newPositionsForEntryWaypoints", where);
    newPositionsForExitWaypoints = ReadGateMoves(fields, "newPositionsForExitWaypoints", where);
}

void SpawnPointToParkingPathFinder::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    points.clear();
    // The roads are rebuilt in the order of their paths, and GetWaypoints depends on that order
    // when two roads hold the same pair of points.
    for (const auto& road : roadPaths) points.push_back({refs.Transforms("points", road)});
    auto ref = [this, &refs](const char* key) { return refs.TransformOf(key, gatePaths[key]); };
    entryGate = ref("entryGate");
    pathpointTowardsEntryGate = ref("pathpointTowardsEntryGate");
    exitGate = ref("exitGate");
    pathpointTowardsExitGate = ref("pathpointTowardsExitGate");
    busStand = ref("busStand");
    busStandExit = ref("busStandExit");
    busStandWaypoint = ref("busStandWaypoint");
}

}  // namespace Management::Pathfind
