#include "base/Utils.h"

namespace Management {

LargeNumber Utils::CalculateCostWithMultiplier(int level, LargeNumber initialCost,
                                               float costMultiplier) {
    // The multiplier is taken at its exact float value, as designers' data stores it.
    return LargeNumber(costMultiplier).Pow(level) * initialCost;
}

}  // namespace Management
