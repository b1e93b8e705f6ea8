/*
 * Numbers the hospital's departments and repeats them in a name table, which has to be kept in
 * step with the enum.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Hospital {

// Stored in saves and designer data by value and by name: never renumber.
enum class DepartmentType : int32_t {
    ENT = 0,
    DENTIST = 1,
    SURGEON = 2,
    GYNAECOLOGIST = 3,
    PEDIATRICS = 4,
    EYE_SPECILIST = 5,
    ORTHOPEDICS = 6,
    PHARMASY = 7,
    CONSULTATION_FEES = 8,
    ADMIN = 9,
    NURSING = 10,
    STERILIZATION = 11,
    IN_PATIENT = 12,
    RADIOLOGY = 13,
    HOUSE_KEEPING = 14,
    BLOOD_BANK = 15,
    VIROLOGY = 16,
    CASUALTY = 17,
    DIETARY = 18,
    // The empty value is the last one and not 0, so a zero-initialised variable means ENT. Code
    // that wants no department has to say NONE, as the parking-full notification does.
    NONE = 19,
};

}  // namespace Management::Hospital

// The entry's text comes from the enumerator, so renaming one also changes the name that stored
// data is matched against.
#define WARDLY_DT(X) WARDLY_ENUM_ENTRY(Management::Hospital::DepartmentType, X)
WARDLY_ENUM_TABLE(Management::Hospital::DepartmentType, WARDLY_DT(ENT), WARDLY_DT(DENTIST),
                  WARDLY_DT(SURGEON), WARDLY_DT(GYNAECOLOGIST), WARDLY_DT(PEDIATRICS),
                  WARDLY_DT(EYE_SPECILIST), WARDLY_DT(ORTHOPEDICS), WARDLY_DT(PHARMASY),
                  WARDLY_DT(CONSULTATION_FEES), WARDLY_DT(ADMIN), WARDLY_DT(NURSING),
                  WARDLY_DT(STERILIZATION), WARDLY_DT(IN_PATIENT), WARDLY_DT(RADIOLOGY),
                  WARDLY_DT(HOUSE_KEEPING), WARDLY_DT(BLOOD_BANK), WARDLY_DT(VIROLOGY),
                  WARDLY_DT(CASUALTY), WARDLY_DT(DIETARY), WARDLY_DT(NONE))
#undef WARDLY_DT
