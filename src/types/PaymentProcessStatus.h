/*
 * Numbers the three stages of a payment, with NONE as zero, so a value-initialised status reads as
 * no payment started, and registers their names.
 */
#pragma once
#include <cstdint>

#include "base/EnumNames.h"

namespace Management::Hospital {

enum class PaymentProcessStatus : int32_t {
    NONE = 0,
    PAYMENT_IN_PROGESS = 1,
    PAYMENT_FINISHED = 2
};

}  // namespace Management::Hospital

#define WARDLY_PPS(X) WARDLY_ENUM_ENTRY(Management::Hospital::PaymentProcessStatus, X)
WARDLY_ENUM_TABLE(Management::Hospital::PaymentProcessStatus, WARDLY_PPS(NONE),
                  WARDLY_PPS(PAYMENT_IN_PROGESS), WARDLY_PPS(PAYMENT_FINISHED))
#undef WARDLY_PPS
