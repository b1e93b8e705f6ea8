#pragma once
#include <functional>

#include "platform/Math.h"

namespace Engine { class Transform; }

namespace Management::Hospital {

// A place in a line to walk to, and what the patient calls with its transform on arrival.
class AddQueueResult {
  public:
    AddQueueResult(const Engine::Vector3& position,
                   std::function<void(Engine::Transform*)> callback)
        : position(position), funcCallback(std::move(callback)) {}

    Engine::Vector3 position;
    std::function<void(Engine::Transform*)> funcCallback;
};

}  // namespace Management::Hospital
