#pragma once
#include <cstdint>

#include "types/ParkingRevealIndex.h"

namespace Management::Parking {

// How many of a unit's still-locked slots a stage unlocks.
struct UnlockSlotsForParking {
    ParkingRevealIndex parkingRevealIndex = ParkingRevealIndex::PARKING_1;
    int32_t slotsToUnlock = 0;
};

}  // namespace Management::Parking
