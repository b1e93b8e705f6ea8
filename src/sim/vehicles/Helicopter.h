#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace Management::Car {

// The investor's helicopter; its only game logic is the touchdown signal, called by the
// landing animation and told to the event it was handed for the flight (its game's fleet's).
class Helicopter : public Engine::Component {
  public:
    void ReportLandingTo(Engine::Event<>* event) { landed = event; }
    void HelicopterLanded() {
        if (landed) landed->Raise();
    }

  private:
    Engine::Event<>* landed = nullptr;
};

}  // namespace Management::Car
