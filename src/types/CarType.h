#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Car {

// Kinds of road vehicle. Only NORMAL_CAR and BUS are ever requested.
enum class CarType : int32_t {
    NORMAL_CAR = 0,
    AMBULANCE = 1,
    BUS = 2,
};

}  // namespace Management::Car

#define WARDLY_CT(X) WARDLY_ENUM_ENTRY(Management::Car::CarType, X)
WARDLY_ENUM_TABLE(Management::Car::CarType, WARDLY_CT(NORMAL_CAR), WARDLY_CT(AMBULANCE),
                  WARDLY_CT(BUS))
#undef WARDLY_CT
