#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::SaveLoad {

// Which step of the restore of a lived-in hospital a designer percentage drives.
enum class GameProbabilityType : int32_t {
    CAR_SPAWN_PROBABILITY = 0,
    PATIENT_AT_DOCTOR = 1,
    PATIENT_AT_WAITING_LOBBY = 2,
    PATIENT_AT_FARMACY_QUEUE = 3,
    PATIENT_AT_RECEPTION_QUEUE = 4,
};

}  // namespace Management::SaveLoad

#define WARDLY_GPT(X) WARDLY_ENUM_ENTRY(Management::SaveLoad::GameProbabilityType, X)
WARDLY_ENUM_TABLE(Management::SaveLoad::GameProbabilityType, WARDLY_GPT(CAR_SPAWN_PROBABILITY),
                  WARDLY_GPT(PATIENT_AT_DOCTOR), WARDLY_GPT(PATIENT_AT_WAITING_LOBBY),
                  WARDLY_GPT(PATIENT_AT_FARMACY_QUEUE), WARDLY_GPT(PATIENT_AT_RECEPTION_QUEUE))
#undef WARDLY_GPT
