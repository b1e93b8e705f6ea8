/*
 * Checks how amounts are turned into short display text with a unit, such as 1.2K or 4.5s, and the
 * helpers that choose and attach that unit. Tables drive whole conversions through ToMesureString,
 * while a loop over the exponents 15 to 339 derives the expected unit by searching the
 * NumberNotation entries. The remaining tests call the name lookup, the digit cutting and the two
 * text paths directly, including with input that can't be converted. The tests keep no state
 * between them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/LargeNumberUtils.h"

namespace {

using Management::LargeNumberUtils;
using Management::NumberNotation;

// A parse failure is reported with its text and the test continues with a default LargeNumber. The
// unnamed namespace keeps this helper from clashing with one of the same name elsewhere.
LargeNumber P(const std::string& text) {
    const auto v = LargeNumber::Parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(LargeNumber());
}

TEST(LargeNumberUtilsTest, DisplayedAmounts) {
    struct Case {
        // Kept as text because the table goes far beyond double range, up to the largest exponent.
        const char* amount;
        // Chooses between the short unit, as in 1.2K, and its full name, as in 1.2Thousand.
        bool abbreviate;
        const char* shown;
    };
    // Digits are cut, so 1999 shows as 1.9K and not 2.0K. For 1.2345e22 the exponent drops to 21,
    // the nearest multiple of three below, which leaves 12.345 and shows 12.34s. Short text such
    // as 5.25 stays whole, while 5.256 loses its last digit. Exponent 339 is the last one with a
    // unit, and 340 already shows INF.
    const Case cases[] = {
        // Plain amounts: one decimal, K/M/B/T, cut not rounded.
        {"0", true, "0"},
        {"7", true, "7"},
        {"999", true, "999"},
        {"5.25", true, "5.25"},
        {"5.256", true, "5.2"},
        {"12.3456", true, "12.3"},
        {"0.15", true, "0.15"},
        {"123.456", true, "123"},
        {"1000", true, "1.0K"},
        {"1999", true, "1.9K"},
        {"1234.5", true, "1.2K"},
        {"98765", true, "98.7K"},
        {"999999", true, "999.9K"},
        {"1234567", true, "1.2M"},
        {"1.5e9", true, "1.5B"},
        {"1e12", true, "1.0T"},
        {"1e14", true, "100.0T"},
        {"999999999999999", true, "999.9T"},
        // Exponent amounts: scaled to the power of one thousand at or below, two decimals cut.
        {"1e15", true, "1q"},
        {"1.23456e15", true, "1.23q"},
        {"1.999e15", true, "1.99q"},
        {"1.5e15", true, "1.5q"},
        {"1.5e16", true, "15q"},
        {"1.5e17", true, "150q"},
        {"1e18", true, "1Q"},
        {"4.5e21", true, "4.5s"},
        {"1.2345e22", true, "12.34s"},
        {"1e23", true, "100s"},
        {"9.87654e63", true, "9.87V"},
        {"9.87654e64", true, "98.76V"},
        {"1e192", true, "1tvvv"},
        {"1e303", true, "1C"},
        {"5e338", true, "500DC"},
        {"1e339", true, "1UDC"},
        // Beyond the table: the mantissa with no unit of its own.
        {"1.5e340", true, "1.5INF"},
        {"2.345e1000", true, "2.34INF"},
        {"1e9223372036854775807", true, "1INF"},
        // Negative amounts: the sign in front of the magnitude's text.
        {"-5.256", true, "-5.2"},
        {"-999", true, "-999"},
        {"-1234.5", true, "-1.2K"},
        {"-123456", true, "-123.4K"},
        {"-1234567", true, "-1.2M"},
        {"-4.5e21", true, "-4.5s"},
        // Amounts below 10^-4 shorten like the decimals they are.
        {"0.00012", true, "0.0"},
        {"1e-5", true, "0.0"},
        {"-1e-5", true, "-0.0"},
        {"1e-400", true, "0.0"},
        // Full names.
        {"999", false, "999"},
        {"1234.5", false, "1.2Thousand"},
        {"1234567", false, "1.2Million"},
        {"1.5e9", false, "1.5Billion"},
        {"1e13", false, "10.0Trillion"},
        {"1.23456e15", false, "1.23QUADRILLION"},
        {"4.5e21", false, "4.5SEXTILLION"},
        {"1e192", false, "1THOUSAND VIGINTILLION VIGINTILLION VIGINTILLION"},
        {"2e69", false, "2MILLION VIGINTILLION"},
        {"1e400", false, "1INF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LargeNumberUtils::ToMesureString(P(c.amount), c.abbreviate), c.shown)
            << c.amount << (c.abbreviate ? "" : " (full names)");
}

TEST(LargeNumberUtilsTest, EveryExponentGetsTheUnitOfItsPowerOfThousand) {
    // Found by searching the name table, independently of the unit formula.
    for (int e = 15; e <= 339; ++e) {
        // Stays NONE if no entry covers the exponent, which the assertion after the search
        // reports.
        NumberNotation unit = NumberNotation::NONE;
        for (const auto& [notation, name] : Engine::EnumTable<NumberNotation>::entries) {
            const int value = static_cast<int>(notation);
            // A notation's value is its exponent plus one, and it covers three exponents: 16
            // stands for 10^15 and serves 15, 16 and 17. Value 0 is NONE and has to be skipped.
            if (value != 0 && value - 1 <= e && e < value + 2) unit = notation;
        }
        ASSERT_NE(unit, NumberNotation::NONE) << e;
        // How far the exponent lies above its unit, from 0 to 2, which is the number of zeros
        // after the 1. For exponent 17 the unit value is 16, the shift is 2 and the text is 100q.
        const int shift = e - (static_cast<int>(unit) - 1);
        const std::string want = "1" + std::string(static_cast<size_t>(shift), '0') +
                                 LargeNumberUtils::GetStringFromNumberNotation(unit, true);
        EXPECT_EQ(LargeNumberUtils::ToMesureString(LargeNumber::FromParts(1.0, e), true), want);
    }
}

TEST(LargeNumberUtilsTest, NotationNames) {
    struct Case {
        // A plain int so that the table can hold numbers that belong to no member, such as -1, 8
        // or one step past the end.
        int value;
        const char* abbreviation;
        const char* fullName;
    };
    // A number between two members, such as 8, must not fall back to the unit below it. 4 would
    // fit the steps of three but lies below the first unit, 7, and has no name here.
    const Case cases[] = {
        {7, "M", "MILLION"},
        {10, "B", "Billion"},
        {13, "T", "Trillion"},
        {19, "Q", "QUANTILLION"},
        {40, "DD", "DUODECULLION"},
        {67, "tV", "THOUSAND VIGINTILLION"},
        {163, "UDVV", "UNDECILLION VIGINTILLION VIGINTILLION"},
        {193, "tvvv", "THOUSAND VIGINTILLION VIGINTILLION VIGINTILLION"},
        {202, "tVVV", "TRILLION VIGINTILLION VIGINTILLION VIGINTILLION"},
        {226, "UDVVV", "UNDECILLION VIGINTILLION VIGINTILLION VIGINTILLION"},
        {304, "C", "CENTILLION"},
        {340, "UDC", "UNDECILLION CENTILLION"},
        // Values with no unit.
        {0, "INF", "INF"},
        {-1, "INF", "INF"},
        {8, "INF", "INF"},
        {4, "INF", "INF"},
        {343, "INF", "INF"},
        {std::numeric_limits<int>::max(), "INF", "INF"},
    };
    for (const Case& c : cases) {
        const auto n = static_cast<NumberNotation>(c.value);
        EXPECT_EQ(LargeNumberUtils::GetStringFromNumberNotation(n, true), c.abbreviation)
            << c.value;
        EXPECT_EQ(LargeNumberUtils::GetStringFromNumberNotation(n, false), c.fullName) << c.value;
    }
    // Every member but NONE has a unit, and the members run in steps of one thousand.
    int expected = 7;
    // Relies on the entries being in ascending order. A gap, a duplicate or a swapped pair breaks
    // the match with the running count.
    for (const auto& [notation, name] : Engine::EnumTable<NumberNotation>::entries) {
        if (notation == NumberNotation::NONE) continue;
        EXPECT_EQ(static_cast<int>(notation), expected) << name;
        expected += 3;
        EXPECT_NE(LargeNumberUtils::GetStringFromNumberNotation(notation, true), "INF") << name;
        // Full names are shown to users, so words must be separated by spaces and not by the
        // underscores of an identifier.
        EXPECT_EQ(LargeNumberUtils::GetStringFromNumberNotation(notation, false).find('_'),
                  std::string::npos)
            << name;
    }
    // One step past the last member, 340. A unit added at the end changes this number as well as
    // the range tested above.
    EXPECT_EQ(expected, 343);
}

TEST(LargeNumberUtilsTest, Helpers) {
    // The count says how many digits go before the point, and one more digit follows it: 12345
    // with 2 gives 12.3K. With only two digits there is none left to follow, so 12 stays whole.
    EXPECT_EQ(LargeNumberUtils::GetFinalMesuredValue("12345", 2, "K"), "12.3K");
    EXPECT_EQ(LargeNumberUtils::GetFinalMesuredValue("1000", 1, "Thousand"), "1.0Thousand");
    // Counts that would read past the text keep it whole.
    EXPECT_EQ(LargeNumberUtils::GetFinalMesuredValue("12", 2, "K"), "12K");
    EXPECT_EQ(LargeNumberUtils::GetFinalMesuredValue("5", -1, "K"), "5K");

    // Between 15 and 339 the power drops to the multiple of three at or below it, so 17 gives 15
    // and 338 gives 336. Powers outside that range, negative ones included, come back unchanged.
    const std::pair<int, int> powers[] = {{-5, -5},   {0, 0},     {14, 14},    {15, 15},
                                          {16, 15},   {17, 15},   {18, 18},    {338, 336},
                                          {339, 339}, {340, 340}, {1000, 1000}};
    for (const auto& [power, want] : powers)
        EXPECT_EQ(LargeNumberUtils::GetPowerInQuestion(power), want) << power;

    EXPECT_EQ(LargeNumberUtils::SUBTRACT_NUM, 13);
    EXPECT_EQ(LargeNumberUtils::OFFSET_NUM, 3);
}

TEST(LargeNumberUtilsTest, TextPathsTakeOddInputWithoutFailing) {
    struct Case {
        // Selects the function under test: GetStringWithMesures when true, otherwise
        // GetStringMesuresThousandToMillion.
        bool exponentPath;
        const char* text;
        const char* shown;
    };
    // Text that can't be read as a number comes back as it was, as with 1.5Ex or a lone E. The
    // exponent path takes either case of the letter and an optional plus sign, and it hands small
    // amounts to the thousands rules, so both 1E+3 and plain 1234 get a K.
    const Case cases[] = {
        {false, "", ""},
        {false, "-", "-"},
        {false, ".", "."},
        {false, "-123456", "-123.4K"},
        {false, "1234567890123456789", "1234567890123456789"},
        {true, "1.5e+16", "15q"},
        {true, "1.5E16", "15q"},
        {true, "1E+3", "1.0K"},
        {true, "1.5Ex", "1.5Ex"},
        {true, "E", "E"},
        {true, "", ""},
        {true, "1234", "1.2K"},
    };
    for (const Case& c : cases) {
        const std::string got =
            c.exponentPath ? LargeNumberUtils::GetStringWithMesures(c.text, true)
                           : LargeNumberUtils::GetStringMesuresThousandToMillion(c.text, true);
        EXPECT_EQ(got, c.shown) << c.text;
    }
}

}  // namespace
