/*
 * Gives the three postures of a patient under treatment fixed numbers and a name table, so a new
 * posture has to be added in both places.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Hospital {

// The patient's posture in a treatment seat.
enum class PatientActionDuringTreatment : int32_t { STANDING = 0, SITTING = 1, LAYING = 2 };

}  // namespace Management::Hospital

#define WARDLY_PADT(X) WARDLY_ENUM_ENTRY(Management::Hospital::PatientActionDuringTreatment, X)
WARDLY_ENUM_TABLE(Management::Hospital::PatientActionDuringTreatment, WARDLY_PADT(STANDING),
                  WARDLY_PADT(SITTING), WARDLY_PADT(LAYING))
#undef WARDLY_PADT
