/*
 * Decides whether a parking stage meets an object's text condition and applies the revealer's
 * result if it does; otherwise the object stays as it was.
 */
#include "sim/vehicles/ParkingRevealer.h"

#include <algorithm>
#include <cctype>

namespace Management::Hospital::Revealer {

bool ParkingRevealer::AnalyzeSingleLineCondition(const std::string& line,
                                                 Parking::ParkingRevealIndex index) {
    auto [key, value] = DecodeTheCondition(line);
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key == Engine::EnumName(index) && value == "TRUE";
}

void ParkingRevealer::Reveal(Parking::ParkingRevealIndex index) {
    bool isAnd = false;
    const auto lines = GetLinesFromCondition(condition, isAnd);
    // Needed because all_of is true for an empty list, which would apply the result without a
    // condition.
    if (lines.empty()) return;
    auto holds = [index](const std::string& l) { return AnalyzeSingleLineCondition(l, index); };
    const bool ok = isAnd ? std::all_of(lines.begin(), lines.end(), holds)
                          : std::any_of(lines.begin(), lines.end(), holds);
    if (ok) ApplyResult();
}

}  // namespace Management::Hospital::Revealer
