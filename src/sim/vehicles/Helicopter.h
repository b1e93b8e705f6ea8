#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "sim/vehicles/HelicopterEvents.h"

namespace Management::Car {

// The investor's helicopter; its only game logic is the touchdown signal, called by the
// landing animation.
class Helicopter : public Engine::Component {
  public:
    static inline Engine::Event<>& OnHelicopterlanded = HelicopterEvents::OnHelicopterlanded;

    void HelicopterLanded() { OnHelicopterlanded.Raise(); }
};

}  // namespace Management::Car
