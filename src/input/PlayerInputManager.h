#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace Management {

// Taps, drags and pinches on the hospital.
class PlayerInputManager : public Engine::Component {
public:
    static inline Engine::Event<> OnDeviceBackButtonClicked;
};

}  // namespace Management
