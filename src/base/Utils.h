#pragma once
#include "base/LargeNumber.h"

namespace Management {

// Small static helpers shared by the pricing and movement code.
class Utils {
  public:
    Utils() = delete;

    // costMultiplier^level * initialCost; level 0 gives initialCost, a negative level a fraction.
    static LargeNumber CalculateCostWithMultiplier(int level, LargeNumber initialCost,
                                                   float costMultiplier);
};

}  // namespace Management
