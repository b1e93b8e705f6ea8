/*
 * Draws random positions in a flat rectangle spanned by two offsets from an anchor.
 */
#include "sim/hospital/InspectionBase.h"

#include <nlohmann/json.hpp>

#include "platform/Random.h"
#include "platform/SceneLoader.h"

namespace Management::Hospital {

Engine::Vector3 InspectionBase::GetRandomPosition() const {
    const Engine::Vector3 a = transform ? transform->position() : Engine::Vector3{};
    // With the anchor at x = 10 and offsets -2 and 3, x lies between 8 and 13. The anchor's
    // rotation plays no part.
    const float x = Engine::Random::Range(a.x + startPoint.x, a.x + endPoint.x);
    const float z = Engine::Random::Range(a.z + startPoint.z, a.z + endPoint.z);
    return {x, a.y, z};
}

void InspectionBase::LoadFields(const nlohmann::json& f) {
    startPoint = Engine::SceneFields::Vec3(f, "startPoint", startPoint);
    endPoint = Engine::SceneFields::Vec3(f, "endPoint", endPoint);
}

}  // namespace Management::Hospital
