#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "types/VFXType.h"

namespace Arch::Core {
class GameContext;
}

namespace Management::vfx {

class VFXContainer;

// Rewards that fly to the header: coins to the cash counter, gems to the gems counter, and the
// burst of a new upgrade tier, drawn on their own surface above the screens. Positions are
// screen pixels (the widgets' space), so a point on a panel or on the header can be used as is.
class FloatingVFXHandler : public Engine::Component {
  public:
    // Creates the effect at `initialPosition`; coins and gems fly to their counter over the
    // container's float time and are destroyed 1 s after they land; the tier burst stays and
    // is destroyed as long after it began.
    Engine::GameObject* PlayVFX(const Engine::Vector3& initialPosition, VFXType vfxType);
    Engine::GameObject* PlayVFXOnUI(const Engine::Vector3& initialPosition, VFXType vfxType);
    // Screen points and the effects' space are the same here.
    Engine::Vector3 ConvertToUICameraPosition(const Engine::Vector3& uiPosition) const {
        return uiPosition;
    }
    void SetStateController(Arch::Core::GameContext* sc) { stateController = sc; }
    // The screen point of a widget object (its rectangle's centre in the last layout).
    static Engine::Vector3 ScreenPointOf(Engine::GameObject* widget);

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    void Place(Engine::GameObject* go, Engine::Vector2 screenPoint) const;
    float Scale() const;

    std::string coinPlaceholderPath, gemsPlaceholderPath, containerPath;
    Engine::GameObject* coinPlaceholder = nullptr;
    Engine::GameObject* gemsPlaceholder = nullptr;
    VFXContainer* container = nullptr;
    Arch::Core::GameContext* stateController = nullptr;
};

}  // namespace Management::vfx
