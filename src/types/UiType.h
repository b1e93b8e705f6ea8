/*
 * Gives each screen the identity by which UiHolder finds it and decides what to show, and
 * registers the names that UiCoreHolder::LoadFields parses.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::UI {

// Assigned to screens and clickable departments in the scene data: never renumber.
enum class UiType : int32_t {
    // Has two uses: the type of a screen before its fields are loaded, and UiHolder's mark that no
    // screen has been opened yet.
    NONE = 0,
    HUD = 1,
    Hospital_Department = 2,
    Player_Score_Header = 3,
    Parking = 4,
    Admin_Department = 5,
    // UiHolder::ShowUi skips this type when it switches screens, so its visibility is left alone.
    Utilities = 6,
    Ad_Campaign = 7,
    Welcome_Back_Screen = 8,
    Hire_Admin = 9,
    Setting = 10,
    Waiting_Lobby = 11,
    FTUE = 12,
    Game_Notifications = 13,
    Prestige = 14,
    // 15 is not in use, so the values have a gap here.
    Reception = 16,
    Mega_Upgrade = 17,
};

}  // namespace Management::UI

#define WARDLY_UT(X) WARDLY_ENUM_ENTRY(Management::UI::UiType, X)
WARDLY_ENUM_TABLE(Management::UI::UiType, WARDLY_UT(NONE), WARDLY_UT(HUD),
                  WARDLY_UT(Hospital_Department), WARDLY_UT(Player_Score_Header),
                  WARDLY_UT(Parking), WARDLY_UT(Admin_Department), WARDLY_UT(Utilities),
                  WARDLY_UT(Ad_Campaign), WARDLY_UT(Welcome_Back_Screen), WARDLY_UT(Hire_Admin),
                  WARDLY_UT(Setting), WARDLY_UT(Waiting_Lobby), WARDLY_UT(FTUE),
                  WARDLY_UT(Game_Notifications), WARDLY_UT(Prestige), WARDLY_UT(Reception),
                  WARDLY_UT(Mega_Upgrade))
#undef WARDLY_UT
