/*
 * Names the three kinds of place a vehicle's slot can lie in, with explicit integer values and an
 * enum table entry for each name.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Parking {

// Where a vehicle's slot lies.
enum class ParkingArea : int32_t {
    GroundedParkingCar = 0,
    UndergroundParkingCar = 1,
    Bus_Stand = 2,
};

}  // namespace Management::Parking

#define WARDLY_PA(X) WARDLY_ENUM_ENTRY(Management::Parking::ParkingArea, X)
WARDLY_ENUM_TABLE(Management::Parking::ParkingArea, WARDLY_PA(GroundedParkingCar),
                  WARDLY_PA(UndergroundParkingCar), WARDLY_PA(Bus_Stand))
#undef WARDLY_PA
