/*
 * Applies the revealer's result when the first department of the type named in its condition has
 * the expected lock state; an unknown type, an absent department or a mismatch changes nothing.
 */
#include "sim/hospital/ConditionalRevealer.h"

#include <algorithm>
#include <cctype>

#include "sim/hospital/Department.h"

namespace Management::Hospital::Revealer {

void ConditionalRevealer::AnalyzeConditionAndUpdateResult(
    const std::vector<Department*>& departments) {
    auto [key, value] = DecodeTheCondition(condition);
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Anything but TRUE, in any letter case, expects a locked department, so "DENTIST=no" matches
    // a locked one.
    const bool expected = value == "TRUE";
    const auto type = Engine::EnumParse<DepartmentType>(key);
    if (!type) return;
    for (const Department* d : departments) {
        if (d->departmentType != *type) continue;
        if (d->IsUnlocked() == expected) ApplyResult();
        return;
    }
}

}  // namespace Management::Hospital::Revealer
