#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Management::Hospital {

// The investor figure standing on the helipad: it picks one of its two dances when it starts
// and keeps dancing until it is sent away.
class InvestorGuy : public Engine::Component {
  public:
    InvestorGuy() { wantsUpdate_ = true; }
    const std::string& CurrentDance() const { return dance; }

  protected:
    void Start() override;
    void Update() override;

  private:
    std::string dance;
    Engine::Vector3 home;
    float clock = 0;
};

}  // namespace Management::Hospital
