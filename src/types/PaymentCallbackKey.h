#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Hospital {

// Under which key a counter's line keeps its leave-the-line callback in the patient.
enum class PaymentCallbackKey : int32_t { PHARMACY_CALLBACK = 0, CONSULTATION_CALLKBACK = 1 };

}  // namespace Management::Hospital

#define WARDLY_PCK(X) WARDLY_ENUM_ENTRY(Management::Hospital::PaymentCallbackKey, X)
WARDLY_ENUM_TABLE(Management::Hospital::PaymentCallbackKey, WARDLY_PCK(PHARMACY_CALLBACK),
                  WARDLY_PCK(CONSULTATION_CALLKBACK))
#undef WARDLY_PCK
