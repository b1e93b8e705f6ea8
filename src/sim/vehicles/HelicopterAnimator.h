#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Management::Car {

class Helicopter;

// The investor's helicopter flights, played by name: "HelicoptorIncomingAnimation" flies in from
// the sky beyond the hospital and touches down on the pad (raising the landing signal),
// "HelicoptorGoingBackAnimation" lifts off and flies away, hidden at the end.
class HelicopterAnimator : public Engine::Component {
  public:
    Engine::Vector3 approachFrom{-30, 18, 30};  // start of the flight in, from the pad
    float flightSeconds = 5;

    void Play(const std::string& clip);
    const std::string& CurrentClip() const { return clip; }
    bool IsFlying() const { return flying; }

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void Awake() override;

  private:
    std::string clip;
    Engine::Vector3 pad;
    bool flying = false;
};

}  // namespace Management::Car
