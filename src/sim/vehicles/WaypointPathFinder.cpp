/*
 * Cuts stretches out of hand-laid roads, turns their points into world positions and shifts those
 * sideways at random. Points are matched by pointer, so two transforms at the same position still
 * count as different points.
 */
#include "sim/vehicles/WaypointPathFinder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Random.h"
#include "platform/SceneLoader.h"

namespace Management::Pathfind {

bool WaypointPathFinder::Waypoint::Contains(const Engine::Transform* node) const {
    return std::find(points.begin(), points.end(), node) != points.end();
}

std::vector<Engine::Transform*> WaypointPathFinder::Waypoint::GetRange(
    const Engine::Transform* point1, const Engine::Transform* point2) const {
    auto a = std::find(points.begin(), points.end(), point1);
    auto b = std::find(points.begin(), points.end(), point2);
    if (a == points.end() || b == points.end()) return {};
    // On a road A, B, C, D, going from B to D gives B, C, D, while D to B copies the same stretch
    // and reverses it. Equal points give that single point.
    if (a <= b) return {a, b + 1};
    std::vector<Engine::Transform*> out(b, a + 1);
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<Engine::Vector3> WaypointPathFinder::ConvertTransform(
    const std::vector<Engine::Transform*>& waypoints) {
    std::vector<Engine::Vector3> out;
    out.reserve(waypoints.size());
    for (const Engine::Transform* t : waypoints) out.push_back(t->position());
    return out;
}

void WaypointPathFinder::ScatterThePositionList(std::vector<Engine::Vector3>& positionList) const {
    // With an offset of 10, an x of 50 lands between 40 and 60.
    for (auto& p : positionList)
        p.x = Engine::Random::Range(p.x - scatterOffset, p.x + scatterOffset);
}

void WaypointPathFinder::LoadFields(const nlohmann::json& fields) {
    scatterOffset = Engine::SceneFields::Float(fields, "scatterOffset", scatterOffset);
}

}  // namespace Management::Pathfind
