#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Prestige {

// Destinations in travel order; the saved game and the destination list use these values.
enum class PrestigeLocationType : int32_t {
    VILLAGE = 0,
    CITY = 1,
    METROPOLIS = 2,
    NEW_YORK = 3,
    LONDON = 4,
    UNKNOWN = 5,
};

}  // namespace Management::Prestige

#define WARDLY_PLT(X) WARDLY_ENUM_ENTRY(Management::Prestige::PrestigeLocationType, X)
WARDLY_ENUM_TABLE(Management::Prestige::PrestigeLocationType, WARDLY_PLT(VILLAGE), WARDLY_PLT(CITY),
                  WARDLY_PLT(METROPOLIS), WARDLY_PLT(NEW_YORK), WARDLY_PLT(LONDON),
                  WARDLY_PLT(UNKNOWN))
#undef WARDLY_PLT
