/*
 * Defines the patient kinds, at present a single one, together with its name table.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Patient {

enum class PatientType : int32_t { HUMAN = 0 };

}  // namespace Management::Patient

WARDLY_ENUM_TABLE(Management::Patient::PatientType,
                  WARDLY_ENUM_ENTRY(Management::Patient::PatientType, HUMAN))
