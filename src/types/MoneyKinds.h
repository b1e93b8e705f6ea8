/*
 * Sorts money movements into two independent sets of categories, income by source and spending by
 * kind, and gives both a name table. The two enums reuse the same numbers: 0 is CONSULTATION_FEE
 * in one and DEPARTMENT_LEVEL in the other, so a bare integer does not tell which set it belongs
 * to.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Economy {

// Where cash or gems come from: the wallet's ledger keeps a sum per source.
enum class MoneySource : int32_t {
    CONSULTATION_FEE = 0,
    TREATMENT = 1,
    PHARMACY_COIN = 2,
    REWARD = 3,
    OFFLINE_EARNINGS = 4,
    PROMO_CODE = 5,
    MISSION = 6,
    INVESTOR = 7,
};

// What the player buys: the wallet's ledger keeps a sum per kind.
enum class PurchaseKind : int32_t {
    // A new kind takes the next free number, 14, and also needs a WARDLY_PK line in the table
    // below.
    DEPARTMENT_LEVEL = 0,
    STAFF_HIRE = 1,
    STAFF_SALARY = 2,
    WAITING_SEATS = 3,
    WAITING_CHAIR = 4,
    DEPARTMENT_UNLOCK = 5,
    CASHIER_HIRE = 6,
    CASHIER_SALARY = 7,
    PARKING = 8,
    ADVERTISING = 9,
    MEGA_UPGRADE = 10,
    BOOSTER = 11,
    TRAVEL = 12,
    MULTIPLIER = 13,
};

}  // namespace Management::Economy

// The helper macro is undefined again after its table, so the short name does not reach files that
// include this header.
#define WARDLY_MS(X) WARDLY_ENUM_ENTRY(Management::Economy::MoneySource, X)
WARDLY_ENUM_TABLE(Management::Economy::MoneySource, WARDLY_MS(CONSULTATION_FEE), WARDLY_MS(TREATMENT),
                  WARDLY_MS(PHARMACY_COIN), WARDLY_MS(REWARD), WARDLY_MS(OFFLINE_EARNINGS),
                  WARDLY_MS(PROMO_CODE), WARDLY_MS(MISSION), WARDLY_MS(INVESTOR))
#undef WARDLY_MS
#define WARDLY_PK(X) WARDLY_ENUM_ENTRY(Management::Economy::PurchaseKind, X)
WARDLY_ENUM_TABLE(Management::Economy::PurchaseKind, WARDLY_PK(DEPARTMENT_LEVEL), WARDLY_PK(STAFF_HIRE),
                  WARDLY_PK(STAFF_SALARY), WARDLY_PK(WAITING_SEATS), WARDLY_PK(WAITING_CHAIR),
                  WARDLY_PK(DEPARTMENT_UNLOCK), WARDLY_PK(CASHIER_HIRE), WARDLY_PK(CASHIER_SALARY),
                  WARDLY_PK(PARKING), WARDLY_PK(ADVERTISING), WARDLY_PK(MEGA_UPGRADE),
                  WARDLY_PK(BOOSTER), WARDLY_PK(TRAVEL), WARDLY_PK(MULTIPLIER))
#undef WARDLY_PK
