#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Hospital {

// Which of the hospital-wide inspection rectangles a turned-away patient walks to.
enum class InspectionAreaPoint : int32_t {
    IN_FRONT_GATE_HOSPITAL = 0,
    BESIDE_LOBBY = 1,
    DEPARTMENT_SEARCH_AREA = 2,
    PHARMACY_QUEUE_IS_FULL = 3,
};

}  // namespace Management::Hospital

#define WARDLY_IAP(X) WARDLY_ENUM_ENTRY(Management::Hospital::InspectionAreaPoint, X)
WARDLY_ENUM_TABLE(Management::Hospital::InspectionAreaPoint, WARDLY_IAP(IN_FRONT_GATE_HOSPITAL),
                  WARDLY_IAP(BESIDE_LOBBY), WARDLY_IAP(DEPARTMENT_SEARCH_AREA),
                  WARDLY_IAP(PHARMACY_QUEUE_IS_FULL))
#undef WARDLY_IAP
