/*
 * Numbers the game's sounds and lists them again in a name table. A new sound has to be added in
 * both places, and the table stands outside the namespace, so its helper macro spells the type in
 * full and is undefined right after use.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Audio {

enum class AudioType : int32_t {
    BACKGROUND_MUSIC = 0,
    UPGRADE_BTN_CLICKED = 1,
    CASH_IN = 2,
    MENU_POP_UP = 3,
    DEPARTMENT_UNLOCKED = 4,
    REWARD = 5,
    MENU_OPEN = 6,
    MENU_CLOSE = 7,
    BUS_COMING = 8,
    ITEM_UNLOCKED = 9,
    INVESTOR = 10,
};

}  // namespace Management::Audio

#define WARDLY_AT(X) WARDLY_ENUM_ENTRY(Management::Audio::AudioType, X)
WARDLY_ENUM_TABLE(Management::Audio::AudioType, WARDLY_AT(BACKGROUND_MUSIC),
                  WARDLY_AT(UPGRADE_BTN_CLICKED), WARDLY_AT(CASH_IN), WARDLY_AT(MENU_POP_UP),
                  WARDLY_AT(DEPARTMENT_UNLOCKED), WARDLY_AT(REWARD), WARDLY_AT(MENU_OPEN),
                  WARDLY_AT(MENU_CLOSE), WARDLY_AT(BUS_COMING), WARDLY_AT(ITEM_UNLOCKED),
                  WARDLY_AT(INVESTOR))
#undef WARDLY_AT
