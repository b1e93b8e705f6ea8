/*
 * Numbers the kinds of doctor and repeats them in a name table. The values match DepartmentType
 * for 0 to 6 and for IN_PATIENT, but not elsewhere.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Doctor {

enum class DoctorType : int32_t {
    ENT = 0,
    DENTIST = 1,
    SURGEON = 2,
    GYNAECOLOGIST = 3,
    PEDIATRICS = 4,
    EYE_SPECILIST = 5,
    ORTHOPEDICS = 6,
    // NURSING is 7 here and 10 in DepartmentType, where 7 is PHARMASY, so a cast between the two
    // enums gives the wrong entry. Matching by name fails as well for spellings such as DIETRY and
    // DIETARY.
    NURSING = 7,
    RADIOLOGY_SPECIALIST = 8,
    BLOOD_BANK = 9,
    VIROLOGY_SPECIALIST = 10,
    CASUALTY = 11,
    IN_PATIENT = 12,
    DIETRY = 13,
    STERILIZATION = 14,
    HOUSE_KEEPING = 15,
    NONE = 16,
};

}  // namespace Management::Doctor

#define WARDLY_DOC(X) WARDLY_ENUM_ENTRY(Management::Doctor::DoctorType, X)
WARDLY_ENUM_TABLE(Management::Doctor::DoctorType, WARDLY_DOC(ENT), WARDLY_DOC(DENTIST),
                  WARDLY_DOC(SURGEON), WARDLY_DOC(GYNAECOLOGIST), WARDLY_DOC(PEDIATRICS),
                  WARDLY_DOC(EYE_SPECILIST), WARDLY_DOC(ORTHOPEDICS), WARDLY_DOC(NURSING),
                  WARDLY_DOC(RADIOLOGY_SPECIALIST), WARDLY_DOC(BLOOD_BANK),
                  WARDLY_DOC(VIROLOGY_SPECIALIST), WARDLY_DOC(CASUALTY), WARDLY_DOC(IN_PATIENT),
                  WARDLY_DOC(DIETRY), WARDLY_DOC(STERILIZATION), WARDLY_DOC(HOUSE_KEEPING),
                  WARDLY_DOC(NONE))
#undef WARDLY_DOC
