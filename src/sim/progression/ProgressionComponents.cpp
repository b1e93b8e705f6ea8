/*
 * Ties the name "MissionsManager" to its class in the component registry, with a static flag
 * letting only the first call register.
 */
#include "sim/progression/ProgressionComponents.h"

#include "platform/ComponentRegistry.h"
#include "sim/progression/MissionsManager.h"

namespace Management {

void RegisterProgressionComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<MissionsManager>("MissionsManager");
}

}  // namespace Management
