/*
 * Registers the input component classes under string names, so renaming a string here would break
 * scene data that uses it; a static flag turns later calls into no-ops.
 */
#include "view/input/InputComponents.h"

#include "platform/ComponentRegistry.h"
#include "view/input/OrthoCamera.h"
#include "view/input/PlayerInputManager.h"
#include "view/input/TapCollider.h"

namespace Management {

void RegisterInputComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<PlayerInputManager>("PlayerInputManager");
    ComponentRegistry::Register<OrthoCamera>("OrthoCamera");
    ComponentRegistry::Register<TapCollider>("TapCollider");
}

}  // namespace Management
