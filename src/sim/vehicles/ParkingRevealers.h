#pragma once
#include <functional>
#include <vector>

#include "types/ParkingRevealIndex.h"

namespace Engine {
class GameObject;
}

namespace Management::Parking {

// Runs the parking revealers on these objects for a stage: each shows or hides its object when
// its condition names the stage.
void RevealParkingObjects(const std::vector<Engine::GameObject*>& objects,
                          ParkingRevealIndex index);

}  // namespace Management::Parking
