#pragma once
#include "platform/Transform.h"

namespace Management::Hospital {

// Where one staff member stands, and whether the place is still free.
class StaffPosition {
  public:
    StaffPosition() = default;
    explicit StaffPosition(Engine::Transform* t) : transform(t) {}
    Engine::Transform* transform = nullptr;
    bool isPositionAvailable = true;
};

}  // namespace Management::Hospital
