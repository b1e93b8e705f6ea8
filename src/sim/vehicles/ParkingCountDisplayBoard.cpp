#include "sim/vehicles/ParkingCountDisplayBoard.h"

#include "platform/GameObject.h"
#include "platform/Visual.h"

namespace Management::Parking {

void ParkingCountDisplayBoard::UpdateCount(int emptySlotsCount) {
    txtParkingCount = std::to_string(emptySlotsCount);
    // The board's picture carries the text so the window shows it.
    if (auto* v = GetComponent<Engine::Visual>()) v->label = "P " + txtParkingCount;
}

}  // namespace Management::Parking
