/*
 * Identifies the popups by number and by name; UiHolder passes such a value to its popup container
 * to get an instance of the matching popup.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::UI {

enum class PopupType : int32_t {
    EXTRA_PATIENT = 0,
    TIME_BOOSTER = 1,
    GENERIC_POPUP = 2,
    // The numbering goes from 2 to 4, so these values cannot serve as gapless array indexes.
    TRAVEL_TO_NEW_DESTINATION = 4,
    MISSIONS = 5,
    PROMO_CODE = 6,
    SPONSOR_CARD = 7,  // the local advertising provider's "video"
};

}  // namespace Management::UI

#define WARDLY_PT(X) WARDLY_ENUM_ENTRY(Management::UI::PopupType, X)
WARDLY_ENUM_TABLE(Management::UI::PopupType, WARDLY_PT(EXTRA_PATIENT), WARDLY_PT(TIME_BOOSTER),
                  WARDLY_PT(GENERIC_POPUP), WARDLY_PT(TRAVEL_TO_NEW_DESTINATION),
                  WARDLY_PT(MISSIONS), WARDLY_PT(PROMO_CODE), WARDLY_PT(SPONSOR_CARD))
#undef WARDLY_PT
