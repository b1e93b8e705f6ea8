#include "sim/tutorial/TutorialComponents.h"

#include "platform/ComponentRegistry.h"
#include "sim/tutorial/FTUEManager.h"

namespace Management::FTUE {

void RegisterTutorialComponents() {
    using Engine::ComponentRegistry;
    // The names are the program's, registered once: a second call finds them taken.
    if (ComponentRegistry::Has("FTUEManager")) return;
    ComponentRegistry::Register<FTUEManager>("FTUEManager");
}

}  // namespace Management::FTUE
