#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::vfx {

enum class VFXType : int32_t {
    MONEY_PARTICLE = 0,  // coins at a payment
    COIN_REWARD = 1,     // coins flying to the cash counter
    GEMS_REWARD = 2,     // gems flying to the gems counter
    ITEM_UPGRADE = 3,    // the burst of a new upgrade tier
};

}  // namespace Management::vfx

#define WARDLY_VFX(X) WARDLY_ENUM_ENTRY(Management::vfx::VFXType, X)
WARDLY_ENUM_TABLE(Management::vfx::VFXType, WARDLY_VFX(MONEY_PARTICLE), WARDLY_VFX(COIN_REWARD),
                  WARDLY_VFX(GEMS_REWARD), WARDLY_VFX(ITEM_UPGRADE))
#undef WARDLY_VFX
