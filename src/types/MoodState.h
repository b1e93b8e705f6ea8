#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Hospital::Core::Mood {

// How a doctor, cashier or patient feels; the patients' designer data gives each mood an
// emoticon and a colour. Used as BaseEntity::MoodState.
enum class MoodState : int32_t {
    NORMAL = 0,
    RELEAVED = 1,
    CONFUSED = 2,
    FRUSTRATE = 3,
    ANGRY = 4,
    SICK = 5,
};

}  // namespace Management::Hospital::Core::Mood

#define WARDLY_MOOD(X) WARDLY_ENUM_ENTRY(Management::Hospital::Core::Mood::MoodState, X)
WARDLY_ENUM_TABLE(Management::Hospital::Core::Mood::MoodState, WARDLY_MOOD(NORMAL),
                  WARDLY_MOOD(RELEAVED), WARDLY_MOOD(CONFUSED), WARDLY_MOOD(FRUSTRATE),
                  WARDLY_MOOD(ANGRY), WARDLY_MOOD(SICK))
#undef WARDLY_MOOD
