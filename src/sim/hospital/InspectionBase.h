#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"
#include "platform/Transform.h"

namespace Management::Hospital {

// A rectangle, given as two offsets from an anchor, where turned-away patients stand.
class InspectionBase {
  public:
    Engine::Vector3 startPoint;
    Engine::Vector3 endPoint;
    Engine::Transform* transform = nullptr;

    const Engine::Vector3& StartPointPos() const { return startPoint; }
    const Engine::Vector3& EndPointPos() const { return endPoint; }
    void Initilize(Engine::Transform* anchor) { transform = anchor; }
    // A uniformly random point of the rectangle at the anchor's height (both bounds included).
    Engine::Vector3 GetRandomPosition() const;
    void LoadFields(const nlohmann::json& fields);
};

}  // namespace Management::Hospital
