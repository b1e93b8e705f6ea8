#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Management::vfx {

class ParticleEffect;

// The money particles of one department or counter: a pool of bursts made from one template.
// A payment takes the first burst not playing, or makes a new one; the pool never shrinks.
class VFXController : public Engine::Component {
  public:
    void Initilize(const std::string& vfxTemplate);
    void PlayVFX(const Engine::Vector3& position);
    void StopAllVFX();
    const std::vector<ParticleEffect*>& Pool() const { return vfxList; }

    void LoadFields(const nlohmann::json& fields) override;

  private:
    std::vector<ParticleEffect*> vfxList;
    std::string vfxTemplate;
};

}  // namespace Management::vfx
