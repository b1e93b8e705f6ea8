#pragma once
#include <string>
#include <vector>

#include "base/LargeNumber.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace Management::vfx {

class VFXNumberHover;

// Shows the floating payment figures from a pool that grows to the largest number shown at once.
class HUDPaymentHoverVFXHandler : public Engine::Component {
  public:
    std::string numberTemplate = "VFXNumberHover";
    float vfxYOffset = 1.f;
    float animteYUpto = 1.f;
    float animationDuration = 1.f;
    Engine::Vector3 vfxEularRotation{0, 0, 0};

    void ShowHoverVFX(const LargeNumber& amount, const Engine::Vector3& position);
    const std::vector<VFXNumberHover*>& Pool() const { return vfxNumberHoverList; }

    void LoadFields(const nlohmann::json& fields) override;

  private:
    std::vector<VFXNumberHover*> vfxNumberHoverList;
};

}  // namespace Management::vfx
