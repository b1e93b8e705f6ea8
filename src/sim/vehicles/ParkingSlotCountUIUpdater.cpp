/*
 * Keeps a label's text equal to the last raised parking count. It listens only while enabled,
 * since the subscribed callback captures this object.
 */
#include "sim/vehicles/ParkingSlotCountUIUpdater.h"

#include "sim/vehicles/ParkingSlotHandler.h"

namespace Management::Parking {

void ParkingSlotCountUIUpdater::OnEnable() {
    countToken = ParkingSlotHandler::CbOnParkingCountUpdate.Subscribe(
        [this](int count) { txtParkingSlot = std::to_string(count); });
}

void ParkingSlotCountUIUpdater::OnDisable() {
    ParkingSlotHandler::CbOnParkingCountUpdate.Unsubscribe(countToken);
    countToken = 0;
}

}  // namespace Management::Parking
