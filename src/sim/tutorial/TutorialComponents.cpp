/*
 * Makes the tutorial manager creatable by name through the component registry; a function-local
 * flag turns every later call into a no-op.
 */
#include "sim/tutorial/TutorialComponents.h"

#include "platform/ComponentRegistry.h"
#include "sim/tutorial/FTUEManager.h"

namespace Management::FTUE {

void RegisterTutorialComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<FTUEManager>("FTUEManager");
}

}  // namespace Management::FTUE
