#pragma once
#include <string>
#include <string_view>

#include "base/LargeNumber.h"
#include "base/NumberNotation.h"

namespace Management {

// The one formatter of displayed cash amounts: 999, 12.3K, 4.5B, 12.34sV. It rewrites the
// standard text of a LargeNumber; digits are cut, never rounded up.
//
// Beyond the plain rules:
// - Negative amounts are shown as "-" followed by the text of their magnitude (-1.2K), so the
//   sign never takes the place of a digit.
// - Amounts below 10^-4 (exponent texts with a negative exponent) are shortened like the plain
//   decimal they stand for, so they show "0.0".
// - Amounts above 10^339 have no unit in the table: their mantissa is shown with the "INF"
//   suffix (1.5INF).
class LargeNumberUtils {
  public:
    LargeNumberUtils() = delete;

    static constexpr int SUBTRACT_NUM = 13;
    static constexpr int OFFSET_NUM = 3;

    static std::string ToMesureString(const LargeNumber& amount, bool useAbbrivation);
    // Plain texts (amounts below 10^15): K, M, B, T with one decimal.
    static std::string GetStringMesuresThousandToMillion(std::string_view valueStr,
                                                         bool useAbbrivation);
    // Exponent texts ("1.2345E+22"): scaled to the power of one thousand at or below.
    static std::string GetStringWithMesures(std::string_view valueStr, bool useAbbrivation);
    // First digitCount characters, ".", the next character, then the unit: (12345, 2, K) -> 12.3K.
    static std::string GetFinalMesuredValue(std::string_view mainString, int digitCount,
                                            std::string_view abbrivation);
    static int GetPowerInQuestion(int power);
    // Abbreviation (or full name) of a unit; "INF" for a value with no unit.
    static std::string GetStringFromNumberNotation(NumberNotation numberNotation,
                                                   bool useAbbrivation);
};

}  // namespace Management
