/*
 * Passes a parking stage to every ParkingRevealer on the given objects; an object may carry
 * several or none, but no entry may be null.
 */
#include "sim/vehicles/ParkingRevealers.h"

#include "sim/vehicles/ParkingRevealer.h"
#include "platform/GameObject.h"

namespace Management::Parking {

void RevealParkingObjects(const std::vector<Engine::GameObject*>& objects,
                          ParkingRevealIndex index) {
    for (Engine::GameObject* go : objects)
        for (auto* r : go->GetComponents<Hospital::Revealer::ParkingRevealer>()) r->Reveal(index);
}

}  // namespace Management::Parking
