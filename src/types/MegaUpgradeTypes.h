/*
 * Numbers the hospital-wide upgrades and repeats them in a name table. The type is what
 * VehicleHooks::UpgradeValue passes on to find an upgrade's value. A new entry belongs at the end
 * with the next free number, and in the table too.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Scriptable {

// Hospital-wide upgrades bought with gems. The value indexes the saved levels: never renumber.
enum class MegaUpgradeTypes : int32_t {
    // There is no NONE here, and a zero-initialised value means this upgrade, so a missing upgrade
    // has to be expressed in some other way.
    COMPULSIVE_PATIENTS = 0,
    PHARMACY_RnD = 1,
    ROBOTIC_ATTENDANTS = 2,
    FAMILY_TREATMENT_PACKAGE = 3,
    STAFF_BENIFITS = 4,
    RECEPTION_BONUS = 5,
    INVESTOR_MARKETING = 6,
    TAX_BENIFITS = 7,
    MEGA_ADVERTISING = 8,
    // The department upgrades follow an order of their own: ENT is 9 here and 0 in DepartmentType,
    // but the eye department is 11 against 5, so no fixed offset converts one to the other.
    ENT_RnD = 9,
    DENTAL_RnD = 10,
    EYE_DEPARTMENT_RnD = 11,
    GYNECOLOGY_RnD = 12,
    PEDIATRICS_RnD = 13,
    ORTHOPEDIC_RnD = 14,
    RADIOLOGY_RnD = 15,
    VIROLOGY_RnD = 16,
    NURSING_RnD = 17,
    CASUALTY_RnD = 18,
    SURGERY_RnD = 19,
    BLOOD_BANK_RnD = 20,
    SANITISATION_RnD = 21,
    INPATIENT_RnD = 22,
    HOUSEKEEPING_RnD = 23,
    DIETARY_RnD = 24,
    PATIENTS_ON_BUS = 25,
};

}  // namespace Management::Scriptable

#define WARDLY_MUT(X) WARDLY_ENUM_ENTRY(Management::Scriptable::MegaUpgradeTypes, X)
WARDLY_ENUM_TABLE(Management::Scriptable::MegaUpgradeTypes, WARDLY_MUT(COMPULSIVE_PATIENTS),
                  WARDLY_MUT(PHARMACY_RnD), WARDLY_MUT(ROBOTIC_ATTENDANTS),
                  WARDLY_MUT(FAMILY_TREATMENT_PACKAGE), WARDLY_MUT(STAFF_BENIFITS),
                  WARDLY_MUT(RECEPTION_BONUS), WARDLY_MUT(INVESTOR_MARKETING),
                  WARDLY_MUT(TAX_BENIFITS), WARDLY_MUT(MEGA_ADVERTISING), WARDLY_MUT(ENT_RnD),
                  WARDLY_MUT(DENTAL_RnD), WARDLY_MUT(EYE_DEPARTMENT_RnD),
                  WARDLY_MUT(GYNECOLOGY_RnD), WARDLY_MUT(PEDIATRICS_RnD),
                  WARDLY_MUT(ORTHOPEDIC_RnD), WARDLY_MUT(RADIOLOGY_RnD), WARDLY_MUT(VIROLOGY_RnD),
                  WARDLY_MUT(NURSING_RnD), WARDLY_MUT(CASUALTY_RnD), WARDLY_MUT(SURGERY_RnD),
                  WARDLY_MUT(BLOOD_BANK_RnD), WARDLY_MUT(SANITISATION_RnD),
                  WARDLY_MUT(INPATIENT_RnD), WARDLY_MUT(HOUSEKEEPING_RnD), WARDLY_MUT(DIETARY_RnD),
                  WARDLY_MUT(PATIENTS_ON_BUS))
#undef WARDLY_MUT
