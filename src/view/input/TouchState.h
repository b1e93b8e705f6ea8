#pragma once
#include "types/TouchPhase.h"
#include "platform/Math.h"

namespace Management {

// One finger in the current frame; positions in window pixels, y downwards.
struct TouchState {
    int fingerId = 0;
    Engine::Vector2 position;
    Engine::Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Management
