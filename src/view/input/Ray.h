/*
 * A start point and a direction; GetPoint's distance counts world units because the direction has
 * unit length.
 */
#pragma once
#include "platform/Math.h"

namespace Management {

struct Ray {
    Engine::Vector3 origin;
    Engine::Vector3 direction;  // unit length
    Engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Management
