/*
 * Reads animation parameters by name without adding them, so a name never written gives 0 or
 * false.
 */
#include "sim/hospital/EntityAnimator.h"

namespace Management::Hospital::Core {

namespace {

template <class List>
auto Read(const List& list, std::string_view name) {
    for (const auto& p : list)
        if (p.name == name) return p.value;
    // The decltype operand is never evaluated, so front() is fine here even on an empty list.
    return decltype(list.front().value){};
}

}  // namespace

int EntityAnimator::GetInteger(std::string_view name) const { return Read(ints, name); }

bool EntityAnimator::GetBool(std::string_view name) const { return Read(bools, name); }

int EntityAnimator::TriggerCount(std::string_view name) const { return Read(triggers, name); }

}  // namespace Management::Hospital::Core
