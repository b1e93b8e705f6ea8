#pragma once
#include <string>

#include "base/LargeNumber.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace Management::vfx {

// The floating "$" figure over a payment, drawn in the world. It rises and goes back to its
// pool (inactive) when it has risen.
class VFXNumberHover : public Engine::Component {
  public:
    std::string txtAmount;

    void Animate(const LargeNumber& amount, const Engine::Vector3& originalPosition,
                 float yPosition, float duration);
    void AnimatePingPong(const LargeNumber& amount, float yPosition, float duration);
};

}  // namespace Management::vfx
