#pragma once
#include "platform/Event.h"

namespace Management::Car {

// Raised when the investor's helicopter has landed.
struct HelicopterEvents {
    static inline Engine::Event<> OnHelicopterlanded;
};

}  // namespace Management::Car
