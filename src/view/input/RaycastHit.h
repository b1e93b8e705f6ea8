/*
 * What a ray cast met; TapCollider::Raycast fills it on a hit and leaves it untouched on a miss.
 */
#pragma once
#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace Management {

class TapCollider;

struct RaycastHit {
    TapCollider* collider = nullptr;
    Engine::GameObject* gameObject = nullptr;
    Engine::Vector3 point;
    float distance = 0;
};

}  // namespace Management
