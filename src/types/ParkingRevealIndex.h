#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Parking {

// Stages of the parking lot; saved by value and named in scene conditions: never renumber.
enum class ParkingRevealIndex : int32_t {
    PARKING_1 = 0,
    PARKING_2 = 1,
    PARKING_3 = 2,
    UNDERGROUND_PARKING = 3,
};

}  // namespace Management::Parking

#define WARDLY_PRI(X) WARDLY_ENUM_ENTRY(Management::Parking::ParkingRevealIndex, X)
WARDLY_ENUM_TABLE(Management::Parking::ParkingRevealIndex, WARDLY_PRI(PARKING_1),
                  WARDLY_PRI(PARKING_2), WARDLY_PRI(PARKING_3), WARDLY_PRI(UNDERGROUND_PARKING))
#undef WARDLY_PRI
