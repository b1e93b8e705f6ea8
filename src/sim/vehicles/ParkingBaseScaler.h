#pragma once
#include <cstdint>

#include "base/EnumNames.h"
#include "types/ParkingRevealIndex.h"

namespace Management::Parking {

// The local x scale or position a part of the lot takes at a stage.
struct ParkingBaseScaler {
    enum class UpdateType : int32_t { Scale = 0, Position = 1 };
    UpdateType updateType = UpdateType::Scale;
    ParkingRevealIndex parkingRevealIndex = ParkingRevealIndex::PARKING_1;
    float value = 0;
};

}  // namespace Management::Parking

#define WARDLY_PBS(X) WARDLY_ENUM_ENTRY(Management::Parking::ParkingBaseScaler::UpdateType, X)
WARDLY_ENUM_TABLE(Management::Parking::ParkingBaseScaler::UpdateType, WARDLY_PBS(Scale),
                  WARDLY_PBS(Position))
#undef WARDLY_PBS
