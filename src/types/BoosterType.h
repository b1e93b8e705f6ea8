/*
 * Numbers the boosters and repeats them in a name table. VehicleFleet uses Bus_of_Patients as the
 * key of the booster entry it clears.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management {

enum class BoosterType : int32_t {
    Doctor_Time_Booster = 0,
    Cashier_Time_Booster = 1,
    Bus_of_Patients = 2,
    Investor = 3,
};

}  // namespace Management

#define WARDLY_BT(X) WARDLY_ENUM_ENTRY(Management::BoosterType, X)
WARDLY_ENUM_TABLE(Management::BoosterType, WARDLY_BT(Doctor_Time_Booster),
                  WARDLY_BT(Cashier_Time_Booster), WARDLY_BT(Bus_of_Patients), WARDLY_BT(Investor))
#undef WARDLY_BT
