/*
 * Turns an ordered chain of path points into walks through the hospital, given as lists of
 * positions. The department lookups find the indices of a start and an end, and
 * GetPathPointFromIndex walks the chain between them in either direction, scattering every point
 * but the last. Index 0 is the exit door, so the order of the chain carries meaning. LoadFields
 * has to come before ResolveReferences, which fills the chain from the stored paths.
 */
#include "sim/vehicles/InHospitalPathFinder.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "base/EnumNames.h"
#include "sim/vehicles/PathPoint.h"

namespace Management::Pathfind {

using Hospital::DepartmentType;

Engine::Vector3 InHospitalPathFinder::GetDepartmentPointPosition(DepartmentType deaprtment) const {
    for (const PathPoint* p : pathPoints)
        if (p->Serves(deaprtment)) return p->transform().position();
    return {};
}

std::vector<Engine::Vector3> InHospitalPathFinder::GetDepartmentPointPositions(
    DepartmentType startDepartment, DepartmentType targetDepartment) const {
    // Both indices move forward until the other one is known, so the walk joins neighbouring
    // points. With A at 1 and 2 and B at 3, A to B gives 2 to 3, and B to A gives 3 to 2.
    int s = -1, t = -1;
    for (int i = 0; i < static_cast<int>(pathPoints.size()); ++i) {
        const PathPoint* p = pathPoints[i];
        // The start is tested first, so a point serving both departments counts only as the start.
        if (p->Serves(startDepartment)) {
            s = i;  // a later start point replaces an earlier one
            if (t >= 0) break;
        } else if (p->Serves(targetDepartment)) {
            t = i;
            if (s >= 0) break;
        }
    }
    if (s >= 0 && t >= 0) return GetPathPointFromIndex(s, t);
    Engine::Log::Error("GAME ERROR!!, Department: " + Engine::EnumName(startDepartment) + " or " +
                       Engine::EnumName(targetDepartment) + " is not set in the waypoint path");
    return {};
}

std::vector<Engine::Vector3> InHospitalPathFinder::GetPathPointFromIndex(int startIndex,
                                                                         int endIndex) const {
    const int n = static_cast<int>(pathPoints.size());
    if (startIndex < 0 || endIndex < 0 || startIndex >= n || endIndex >= n) {
        Engine::Log::Error("GAME ERROR!!, path point index out of range: " +
                           std::to_string(startIndex) + " to " + std::to_string(endIndex));
        return {};
    }
    std::vector<Engine::Vector3> out;
    // Equal indices skip the loop whatever the step, and the result is just the exact end
    // position.
    const int step = endIndex > startIndex ? 1 : -1;
    for (int i = startIndex; i != endIndex; i += step) {
        Engine::Vector3 p = pathPoints[i]->transform().position();
        // Separate draws for x and z, each within the scatter on either side; the height is kept.
        // From 2 to 0 the result is scattered 2, scattered 1, then exact 0.
        const float r1 = Engine::Random::Range(-scatterPatientMovement, scatterPatientMovement);
        const float r2 = Engine::Random::Range(-scatterPatientMovement, scatterPatientMovement);
        out.push_back({p.x + r1, p.y, p.z + r2});
    }
    out.push_back(pathPoints[endIndex]->transform().position());
    return out;
}

std::vector<Engine::Vector3> InHospitalPathFinder::GetPathTowardsExitDoor(
    DepartmentType startDepartment) const {
    // Searching from the far end finds the last point serving the department. If that is point 0,
    // the walk is the door position alone.
    for (int i = static_cast<int>(pathPoints.size()) - 1; i >= 0; --i)
        if (pathPoints[i]->Serves(startDepartment)) return GetPathPointFromIndex(i, 0);
    Engine::Log::Error("GAME ERROR!!, Department: " + Engine::EnumName(startDepartment) +
                       " has no way out in the waypoint path");
    return {};
}

Engine::Vector3 InHospitalPathFinder::GetHospitalExitGatePosition() const {
    // An empty chain gives the origin, which a caller cannot tell from a real position there.
    return pathPoints.empty() ? Engine::Vector3{} : pathPoints[0]->transform().position();
}

void InHospitalPathFinder::LoadFields(const nlohmann::json& fields) {
    WaypointPathFinder::LoadFields(fields);
    // The current value is passed as the default, so a scene without this field keeps it.
    scatterPatientMovement =
        Engine::SceneFields::Float(fields, "scatterPatientMovement", scatterPatientMovement);
    pathPointPaths = Engine::SceneFields::Strings(fields, "pathPoints");
}

void InHospitalPathFinder::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    // Cleared first so that resolving again does not duplicate points. A path that does not
    // resolve is left out, which moves the later points down one index.
    pathPoints.clear();
    for (const auto& path : pathPointPaths)
        if (auto* p = refs.Get<PathPoint>("pathPoints", path)) pathPoints.push_back(p);
}

}  // namespace Management::Pathfind
