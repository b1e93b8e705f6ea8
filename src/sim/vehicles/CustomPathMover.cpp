/*
 * Glides its object to the first waypoint, which ResolveReferences must have looked up from the
 * loaded paths before StartMoving is called.
 */
#include "sim/vehicles/CustomPathMover.h"

#include <nlohmann/json.hpp>

#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "platform/SceneRefs.h"

namespace Management::Car {

void CustomPathMover::StartMoving() {
    if (waypoints.empty()) return;
    // The glide takes 10 seconds whatever the distance, so a farther waypoint means a faster
    // object.
    Engine::Tween::Move(gameObject(), waypoints.front()->position(), 10)
        .SetEase(Engine::Ease::Linear);
}

void CustomPathMover::LoadFields(const nlohmann::json& fields) {
    waypointPaths = Engine::SceneFields::Strings(fields, "waypoints");
}

void CustomPathMover::ResolveReferences() {
    const Engine::SceneRefs refs(*this);
    waypoints = refs.Transforms("waypoints", waypointPaths);
}

}  // namespace Management::Car
