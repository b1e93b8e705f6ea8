/*
 * Registers the sign-in and advertisement component types by name; a function-local flag, set
 * before registering, makes later calls return without registering them again.
 */
#include "services/ServiceComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/AdvertisementManager.h"
#include "services/GooglePlayServices.h"

namespace Management::Services {

void RegisterServiceComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<GooglePlayServices>("GooglePlayServices");
    ComponentRegistry::Register<AdvertisementManager>("AdvertisementManager");
}

}  // namespace Management::Services
