#pragma once
#include <map>
#include <string>

#include "platform/Component.h"
#include "types/VFXType.h"

namespace Management::vfx {

// Designer data of the money effects: the template (prefab) of each effect type, how far above
// a payment the coins burst, and how long a reward flies to the header.
class VFXContainer : public Engine::Component {
  public:
    std::map<VFXType, std::string> vfxAssetHolderArr;
    float cashParticleYOffset = 2.f;
    float vfxFloatTime = 1.f;

    float CashParticleYOffset() const { return cashParticleYOffset; }
    float VFXFloatTime() const { return vfxFloatTime; }
    // The template of that type; empty (and logged) when the data has none.
    std::string GetTemplate(VFXType type) const;

    void LoadFields(const nlohmann::json& fields) override;
};

}  // namespace Management::vfx
