#pragma once
#include <cstdint>

#include "base/LargeNumber.h"

namespace Management::Hospital {

// What the waiting investor pays when the offer is taken: gems, or cash when no gems.
struct InvestorReward {
    int32_t diamondReward = 0;
    LargeNumber amount;
    void Reset() {
        diamondReward = 0;
        amount = LargeNumber();
    }
};

}  // namespace Management::Hospital
