#pragma once
#include <vector>

#include "view/input/Ray.h"
#include "view/input/RaycastHit.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace Management {

// A box that a tap on the hospital can hit: a building, a counter, a parking unit, the
// investor. The box is `size` large around `center`, both in the object's own space, so it
// turns and scales with the object. Only active, enabled boxes are hit; the object's layer must
// be in the caster's mask.
class TapCollider : public Engine::Component {
  public:
    Engine::Vector3 center{0, 0, 0};
    Engine::Vector3 size{1, 1, 1};

    // Distance along the ray to this box, if the ray meets it within `maxDistance`.
    bool Intersect(const Ray& ray, float maxDistance, float& distance) const;

    // The nearest box hit by the ray, as the physics ray cast of the tap does.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
    static const std::vector<TapCollider*>& Enabled() { return enabledColliders; }

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::vector<TapCollider*> enabledColliders;
};

}  // namespace Management
