/*
 * Lists the kinds of game notification and registers their names, with the enum and the table kept
 * in step by hand.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::GameNotifications {

// The values are written out, so reordering the lines changes no number; a new kind takes 6 and a
// table entry.
enum class NotificationType : int32_t {
    PARKING_FULL = 0,
    CONSULTATION_QUEUE_FULL = 1,
    PHARMACY_QUEUE_FULL = 2,
    DEPARTMENT_UPGRADE_NEEDED = 3,
    PHARMACY_AUTO_CASH_GENERATED = 4,
    ADMIN_NEW_DEPARTMENT_READY_FOR_UNLOCK = 5,
};

}  // namespace Management::GameNotifications

#define WARDLY_NT(X) WARDLY_ENUM_ENTRY(Management::GameNotifications::NotificationType, X)
WARDLY_ENUM_TABLE(Management::GameNotifications::NotificationType, WARDLY_NT(PARKING_FULL),
                  WARDLY_NT(CONSULTATION_QUEUE_FULL), WARDLY_NT(PHARMACY_QUEUE_FULL),
                  WARDLY_NT(DEPARTMENT_UPGRADE_NEEDED), WARDLY_NT(PHARMACY_AUTO_CASH_GENERATED),
                  WARDLY_NT(ADMIN_NEW_DEPARTMENT_READY_FOR_UNLOCK))
#undef WARDLY_NT
