#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management {

// What a mission measures. Stored by name in the mission data: never renumber.
enum class MissionTargetEnum : int32_t {
    UPGRADE = 0,
    BUILD = 1,
    ATTEND_PATIENTS = 2,
    COLLECT_MONEY = 3,
    PARKING_UPGRADE = 4,
    EARN = 5,
    BUILD_HOSPITAL = 6,
};

}  // namespace Management

#define WARDLY_MT(X) WARDLY_ENUM_ENTRY(Management::MissionTargetEnum, X)
WARDLY_ENUM_TABLE(Management::MissionTargetEnum, WARDLY_MT(UPGRADE), WARDLY_MT(BUILD),
                  WARDLY_MT(ATTEND_PATIENTS), WARDLY_MT(COLLECT_MONEY),
                  WARDLY_MT(PARKING_UPGRADE), WARDLY_MT(EARN), WARDLY_MT(BUILD_HOSPITAL))
#undef WARDLY_MT
