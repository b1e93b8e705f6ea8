/*
 * Looks up animation parameters with find rather than the index operator, so asking for a name
 * that was never written gives 0 or false and adds no entry.
 */
#include "sim/hospital/EntityAnimator.h"

namespace Management::Hospital::Core {

int EntityAnimator::GetInteger(const std::string& name) const {
    auto it = ints.find(name);
    return it == ints.end() ? 0 : it->second;
}

bool EntityAnimator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

int EntityAnimator::TriggerCount(const std::string& name) const {
    auto it = triggers.find(name);
    return it == triggers.end() ? 0 : it->second;
}

}  // namespace Management::Hospital::Core
