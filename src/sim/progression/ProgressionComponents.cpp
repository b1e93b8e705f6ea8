#include "sim/progression/ProgressionComponents.h"

#include "platform/ComponentRegistry.h"
#include "sim/progression/MissionsManager.h"

namespace Management {

void RegisterProgressionComponents() {
    using Engine::ComponentRegistry;
    // The names are the program's, registered once: a second call finds them taken.
    if (ComponentRegistry::Has("MissionsManager")) return;
    ComponentRegistry::Register<MissionsManager>("MissionsManager");
}

}  // namespace Management
