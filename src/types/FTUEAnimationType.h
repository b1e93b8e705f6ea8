#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::FTUE {

// The tutorial doctor's animation; the value is the animator's "AnimationIndex". NONE hides him.
enum class FTUEAnimationType : int32_t {
    NONE = 0,
    IDLE = 1,
    WAVING = 2,
    POINTING_FORWARD = 3,
    TALKING_1 = 4,
    TALKING_2 = 5,
    TALKING_3 = 6,
    SCARED = 7,
};

}  // namespace Management::FTUE

#define WARDLY_FA(X) WARDLY_ENUM_ENTRY(Management::FTUE::FTUEAnimationType, X)
WARDLY_ENUM_TABLE(Management::FTUE::FTUEAnimationType, WARDLY_FA(NONE), WARDLY_FA(IDLE),
                  WARDLY_FA(WAVING), WARDLY_FA(POINTING_FORWARD), WARDLY_FA(TALKING_1),
                  WARDLY_FA(TALKING_2), WARDLY_FA(TALKING_3), WARDLY_FA(SCARED))
#undef WARDLY_FA
