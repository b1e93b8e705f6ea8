/*
 * Turns an amount, or its decimal text, into a short display text with a unit suffix. Each text
 * entry point that shortens a whole value writes a leading minus itself and hands the bare
 * magnitude on. Plain texts are measured by their count of whole digits and take a unit up to
 * trillion, while exponent texts are parsed and take their unit from the table. Exponents below 15
 * are first written out as plain decimals, so both routes meet in the same plain rules. The
 * appending helpers add to one string owned by the caller, and the one thing shared between calls
 * is a list of full unit names, built once.
 */
#include "base/LargeNumberUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace Management {
namespace {

// One row of the unit table: the enum value the row stands for and its short suffix. The row's
// place in the table must agree with that value, because lookups work out the index instead of
// searching.
struct NotationAbbreviation {
    NumberNotation notation;
    // Copied to the output as it stands, so letter case carries meaning: "q" and "Q", or "s" and
    // "S", are different units.
    std::string_view abbreviation;
};

// In value order: entry i is the unit with value 7 + 3 * i.
constexpr NotationAbbreviation kAbbreviations[] = {
    {NumberNotation::MILLION, "M"},
    {NumberNotation::BILLION, "B"},
    {NumberNotation::TRILLION, "T"},
    {NumberNotation::QUADRILLION, "q"},
    {NumberNotation::QUANTILLION, "Q"},
    {NumberNotation::SEXTILLION, "s"},
    {NumberNotation::SEPTILLION, "S"},
    {NumberNotation::OCTILLION, "O"},
    {NumberNotation::NONILLION, "N"},
    {NumberNotation::DECILLION, "D"},
    {NumberNotation::UNDECILLION, "U"},
    {NumberNotation::DUODECULLION, "DD"},
    {NumberNotation::TREDECILLION, "TD"},
    {NumberNotation::QUATTUORDECILLION, "qD"},
    {NumberNotation::QUINDECILLION, "QD"},
    {NumberNotation::SEXDECILLION, "sD"},
    {NumberNotation::SEPTENDECILLION, "SD"},
    {NumberNotation::OCTODECILLION, "OD"},
    {NumberNotation::NOVEMDECILLION, "ND"},
    {NumberNotation::VIGINTILLION, "V"},
    {NumberNotation::THOUSAND_VIGINTILLION, "tV"},
    {NumberNotation::MILLION_VIGINTILLION, "MV"},
    {NumberNotation::BILLION_VIGINTILLION, "BV"},
    {NumberNotation::TRILLION_VIGINTILLION, "TV"},
    {NumberNotation::QUADRILLION_VIGINTILLION, "qV"},
    {NumberNotation::QUINTILLION_VIGINTILLION, "QV"},
    {NumberNotation::SEXTILLION_VIGINTILLION, "sV"},
    {NumberNotation::SEPTILLION_VIGINTILLION, "SV"},
    {NumberNotation::OCTILLION_VIGINTILLION, "OV"},
    {NumberNotation::NONILLION_VIGINTILLION, "NV"},
    {NumberNotation::DECILLION_VIGINTILLION, "DV"},
    {NumberNotation::UNDECILLION_VIGINTILLION, "UV"},
    {NumberNotation::DUODECILLION_VIGINTILLION, "DDV"},
    {NumberNotation::TREDECILLION_VIGINTILLION, "TDV"},
    {NumberNotation::QUATTUORDECILLION_VIGINTILLION, "qDV"},
    {NumberNotation::QUINDECILLION_VIGINTILLION, "QDV"},
    {NumberNotation::SEXDECILLION_VIGINTILLION, "sDV"},
    {NumberNotation::SEPTENDECILLION_VIGINTILLION, "SDV"},
    {NumberNotation::OCTODECILLION_VIGINTILLION, "ODV"},
    {NumberNotation::NOVEMDECILLION_VIGINTILLION, "NDV"},
    {NumberNotation::VIGINTILLION_VIGINTILLION, "VV"},
    {NumberNotation::THOUSAND_VIGINTILLION_VIGINTILLION, "tVV"},
    {NumberNotation::MILLION_VIGINTILLION_VIGINTILLION, "MVV"},
    {NumberNotation::BILLION_VIGINTILLION_VIGINTILLION, "BVV"},
    {NumberNotation::TRILLION_VIGINTILLION_VIGINTILLION, "TVV"},
    {NumberNotation::QUADRILLION_VIGINTILLION_VIGINTILLION, "qVV"},
    {NumberNotation::QUINTILLION_VIGINTILLION_VIGINTILLION, "QVV"},
    {NumberNotation::SEXTILLION_VIGINTILLION_VIGINTILLION, "sVV"},
    {NumberNotation::SEPTILLION_VIGINTILLION_VIGINTILLION, "SVV"},
    {NumberNotation::OCTILLION_VIGINTILLION_VIGINTILLION, "OVV"},
    {NumberNotation::NONILLION_VIGINTILLION_VIGINTILLION, "NVV"},
    {NumberNotation::DECILLION_VIGINTILLION_VIGINTILLION, "DVV"},
    {NumberNotation::UNDECILLION_VIGINTILLION_VIGINTILLION, "UDVV"},
    {NumberNotation::DUODECILLION_VIGINTILLION_VIGINTILLION, "DDVV"},
    {NumberNotation::TREDECILLION_VIGINTILLION_VIGINTILLION, "TDVV"},
    {NumberNotation::QUATTUORDECILLION_VIGINTILLION_VIGINTILLION, "qDVV"},
    {NumberNotation::QUINDECILLION_VIGINTILLION_VIGINTILLION, "QDVV"},
    {NumberNotation::SEXDECILLION_VIGINTILLION_VIGINTILLION, "sDVV"},
    {NumberNotation::SEPTENDECILLION_VIGINTILLION_VIGINTILLION, "SDVV"},
    {NumberNotation::OCTODECILLION_VIGINTILLION_VIGINTILLION, "ODVV"},
    {NumberNotation::NOVEMDECILLION_VIGINTILLION_VIGINTILLION, "NDVV"},
    {NumberNotation::VIGINTILLION_VIGINTILLION_VIGINTILLION, "VVV"},
    {NumberNotation::HOUSAND_VIGINTILLION_VIGINTILLION_VIGINTILLION, "tvvv"},
    {NumberNotation::MILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "MVVV"},
    {NumberNotation::BILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "BVVV"},
    {NumberNotation::TRILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "tVVV"},
    {NumberNotation::QUADRILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "qVVV"},
    {NumberNotation::QUINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "QVVV"},
    {NumberNotation::SEXTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "sVVV"},
    {NumberNotation::SEPTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "SVVV"},
    {NumberNotation::OCTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "OVVV"},
    {NumberNotation::NONILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "NVVV"},
    {NumberNotation::DECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "DVVV"},
    {NumberNotation::UNDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "UDVVV"},
    {NumberNotation::DUODECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "DDVVV"},
    {NumberNotation::TREDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "TVVV"},
    {NumberNotation::QUATTUORDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "qDVVV"},
    {NumberNotation::QUINDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "QDVVV"},
    {NumberNotation::SEXDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "sDVVV"},
    {NumberNotation::SEPTENDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "SDVVV"},
    {NumberNotation::OCTODECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "ODVVV"},
    {NumberNotation::NOVEMDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "NDVVV"},
    {NumberNotation::VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "VVVV"},
    {NumberNotation::THOUSAND_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "tVVVV"},
    {NumberNotation::MILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "MVVVV"},
    {NumberNotation::BILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "BVVVV"},
    {NumberNotation::TRILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "TVVVV"},
    {NumberNotation::QUADRILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "qVVVV"},
    {NumberNotation::QUINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "QVVVV"},
    {NumberNotation::SEXTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "sVVVV"},
    {NumberNotation::SEPTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "SVVVV"},
    {NumberNotation::OCTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "OVVVV"},
    {NumberNotation::NONILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "NVVVV"},
    {NumberNotation::DECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "DVVVV"},
    {NumberNotation::UNDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "UDVVVV"},
    {NumberNotation::DUODECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "DDVVVV"},
    {NumberNotation::TREDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "TDVVVV"},
    {NumberNotation::QUATTUORDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION,
     "qDVVVV"},
    {NumberNotation::QUINDECILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION_VIGINTILLION, "QDVVVV"},
    {NumberNotation::CENTILLION, "C"},
    {NumberNotation::THOUSAND_CENTILLION, "tC"},
    {NumberNotation::MILLION_CENTILLION, "MC"},
    {NumberNotation::BILLION_CENTILLION, "BC"},
    {NumberNotation::TRILLION_CENTILLION, "TC"},
    {NumberNotation::QUADRILLION_CENTILLION, "qC"},
    {NumberNotation::QUINTILLION_CENTILLION, "QC"},
    {NumberNotation::SEXTILLION_CENTILLION, "sC"},
    {NumberNotation::SEPTILLION_CENTILLION, "SC"},
    {NumberNotation::OCTILLION_CENTILLION, "OC"},
    {NumberNotation::NONILLION_CENTILLION, "NC"},
    {NumberNotation::DECILLION_CENTILLION, "DC"},
    {NumberNotation::UNDECILLION_CENTILLION, "UDC"},
};
// A unit's value is its power of ten plus one: million is 10^6 and has 7, billion is 10^9 and has
// 10. The table starts at million; thousands are handled by the plain rules.
constexpr int kFirstNotation = 7;
constexpr int kNotationStep = 3;
// Taken from the table, so the index limit and the size of the full-name list follow when rows are
// added. The largest named exponent is a separate constant and must be raised by hand together
// with the table.
constexpr int kNotationCount = static_cast<int>(std::size(kAbbreviations));
// The largest exponent the table can name (UNDECILLION_CENTILLION, 10^339).
constexpr int64_t kLargestNamedExponent = 339;
// Stands in both for a notation outside the table and for exponents above the largest named one,
// so the two cases read the same.
constexpr std::string_view kNoUnit = "INF";

// Runs at compile time. Row 0 must have value 7, row 1 value 10, row 2 value 13 and so on, with no
// gap or swap.
constexpr bool AbbreviationsInValueOrder() {
    for (int i = 0; i < kNotationCount; ++i)
        if (static_cast<int>(kAbbreviations[i].notation) != kFirstNotation + kNotationStep * i)
            return false;
    return true;
}
// A misplaced row would otherwise compile and show amounts with another unit's suffix; here it
// stops the build instead.
static_assert(AbbreviationsInValueOrder(), "unit lookup indexes the table by value");

// Index of a unit in the table, or -1 when the value has none.
int NotationIndex(NumberNotation notation) {
    const int value = static_cast<int>(notation);
    // The remainder test rejects values that fall between units: 8 gives (8 - 7) % 3 = 1, so it
    // has no index. The lower bound is tested first, which keeps negative differences out of the
    // index.
    if (value < kFirstNotation || (value - kFirstNotation) % kNotationStep != 0) return -1;
    const int index = (value - kFirstNotation) / kNotationStep;
    // The upper bound covers well-spaced values past the last row, which would otherwise index
    // beyond the table.
    return index < kNotationCount ? index : -1;
}

// Spelled-out name of a unit. Billion and trillion are written as the plain rules write them;
// other units take the enum name with spaces for underscores, apart from the one case whose text
// differs from its enumerator's spelling.
std::string FullName(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::BILLION:
            return "Billion";
        case NumberNotation::TRILLION:
            return "Trillion";
        case NumberNotation::HOUSAND_VIGINTILLION_VIGINTILLION_VIGINTILLION:
            return "THOUSAND VIGINTILLION VIGINTILLION VIGINTILLION";
        default:
            break;
    }
    std::string name = Engine::EnumName(notation);
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

// Full names in the same order as the table, so one index serves both. The list is built on the
// first call and lives until the program ends, which makes the returned reference safe to keep and
// spares later calls the name building.
const std::array<std::string, kNotationCount>& FullNames() {
    static const std::array<std::string, kNotationCount> names = [] {
        std::array<std::string, kNotationCount> out;
        for (int i = 0; i < kNotationCount; ++i) out[i] = FullName(kAbbreviations[i].notation);
        return out;
    }();
    return names;
}

// Plain loops: the texts are a few characters long, shorter than a library search's set-up.
size_t FindPoint(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '.') return i;
    return std::string_view::npos;
}

size_t FindExponentMark(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == 'E' || s[i] == 'e') return i;
    return std::string_view::npos;
}

// Splits a leading minus sign off so the rules below only ever see a magnitude.
bool StripSign(std::string_view& s) {
    // The empty test must come first, since reading the front of an empty view is undefined. The
    // caller's view is moved past the sign, and the result tells it to write the minus itself.
    if (s.empty() || s.front() != '-') return false;
    s.remove_prefix(1);
    return true;
}

void AppendUnit(std::string& out, NumberNotation notation, bool useAbbrivation) {
    const int index = NotationIndex(notation);
    // The index is tested before it is used, because -1 would lie outside both the table and the
    // name list.
    if (index < 0)
        out += kNoUnit;
    else if (useAbbrivation)
        out += kAbbreviations[index].abbreviation;
    else
        out += FullNames()[static_cast<size_t>(index)];
}

// Puts a point after the first digitCount characters, keeps one more character and adds the unit
// with no space between. ("999999", 3, "K") gives 999.9K, as the remaining digits are dropped. A
// count of 0 gives a text that starts with the point.
void AppendFinalMesuredValue(std::string& out, std::string_view s, int digitCount,
                             std::string_view unit) {
    // Too short a text to cut: keep it whole rather than read past its end.
    if (digitCount < 0 || static_cast<size_t>(digitCount) >= s.size()) {
        // A count equal to the length also lands here, because one character after the point is
        // needed. The unit is still added.
        out += s;
        out += unit;
        return;
    }
    const auto count = static_cast<size_t>(digitCount);
    out += s.substr(0, count);
    out += '.';
    out += s[count];
    out += unit;
}

// Shortens a magnitude's plain text (no sign).
void AppendPlain(std::string& out, std::string_view s, bool useAbbrivation) {
    const size_t point = FindPoint(s);
    if (point != std::string_view::npos) {
        // One or two whole digits: the amount needs no unit, so the fraction may stay. Up to two
        // decimals are kept as they are (12.34), while three or more are cut to one (12.345 gives
        // 12.3).
        if (point <= 2) {
            const size_t decimals = s.size() - point - 1;
            out += decimals >= 3 ? s.substr(0, point + 2) : s;
            return;
        }
        // With three or more whole digits the fraction goes, so that the length below counts whole
        // digits alone: 1234.5 becomes 1234 and then 1.2K, and 123.45 becomes 123.
        s = s.substr(0, point);
    }
    // The number of digits picks the unit, and what is left after taking away the unit's zeros is
    // the count of digits before the point: 12345678 has 8 digits, 8 - 6 = 2, giving 12.3M. Texts
    // of up to 3 or more than 15 characters pass through unchanged.
    const int n = static_cast<int>(s.size());
    if (n >= 4 && n <= 6)
        AppendFinalMesuredValue(out, s, n - 3, useAbbrivation ? "K" : "Thousand");
    else if (n >= 7 && n <= 9)
        AppendFinalMesuredValue(out, s, n - 6, useAbbrivation ? "M" : "Million");
    else if (n >= 10 && n <= 12)
        AppendFinalMesuredValue(out, s, n - 9, useAbbrivation ? "B" : "Billion");
    else if (n >= 13 && n <= 15)
        AppendFinalMesuredValue(out, s, n - 12, useAbbrivation ? "T" : "Trillion");
    else
        out += s;
}

// The mantissa text with its point moved right by shift places (zero-filled), cut to at most
// two decimals.
void AppendShiftedMantissa(std::string& out, std::string_view m, int shift) {
    const size_t point = FindPoint(m);
    std::string_view frac =
        point == std::string_view::npos ? std::string_view() : m.substr(point + 1);
    // Without a point the position is npos, and the whole text counts as the integer part.
    out += m.substr(0, point);
    // Each step moves one decimal over to the integer part, or writes a zero once they run out:
    // "4.5" shifted by 2 gives 450, and "1.23456" shifted by 1 gives 12.34 after the cut below.
    for (int i = 0; i < shift; ++i) {
        if (frac.empty()) {
            out += '0';
            continue;
        }
        out += frac.front();
        frac.remove_prefix(1);
    }
    // Leaving here avoids a bare point at the end when the shift has used up the decimals.
    if (frac.empty()) return;
    out += '.';
    out += frac.substr(0, 2);
}

// An exponent text below 10^15 written out as the plain decimal it stands for.
std::string ExpandSmallExponent(std::string_view m, int64_t e) {
    // The digits are joined without their point, and the point's new place is the old integer
    // length plus the exponent. "1.2345" with 3 has 1 + 3 = 4 whole digits and gives 1234.5; "1.5"
    // with 3 is filled up to 1500.
    const size_t point = FindPoint(m);
    std::string digits(m.substr(0, point));
    if (point != std::string_view::npos) digits += m.substr(point + 1);
    const int64_t intLen = static_cast<int64_t>(m.substr(0, point).size()) + e;
    if (intLen <= 0) {
        // Past a few leading zeros the shortened text no longer changes.
        const int64_t zeros = std::min<int64_t>(-intLen, 8);
        // The value is below 1 here: "1.5" with -5 has length 1 - 5 = -4 and gives 0.000015. The
        // cap keeps a hugely negative exponent from building an equally long string; the plain
        // rules cut such a text to 0.0 anyway.
        return "0." + std::string(static_cast<size_t>(zeros), '0') + digits;
    }
    const auto len = static_cast<size_t>(intLen);
    if (digits.size() <= len) return digits + std::string(len - digits.size(), '0');
    return digits.substr(0, len) + "." + digits.substr(len);
}

// Shortens a magnitude's exponent text (no sign).
void AppendExponent(std::string& out, std::string_view s, bool useAbbrivation) {
    // The text must contain an exponent mark, which both callers check first. The part before it
    // is the mantissa and the part after it the exponent.
    const size_t mark = FindExponentMark(s);
    const std::string_view m = s.substr(0, mark);
    std::string_view exponentText = s.substr(mark + 1);
    // std::from_chars accepts a minus but not a plus, so the plus in "1.5E+22" has to be removed
    // before parsing.
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    int64_t e = 0;
    const auto [end, ec] =
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), e);
    // Covers an empty exponent, trailing characters and a number beyond 64 bits. The text is then
    // added unshortened, after any minus the caller has already written.
    if (ec != std::errc() || end != exponentText.data() + exponentText.size()) {
        out += s;  // not an exponent text after all
        return;
    }
    // Small and negative exponents go through the plain rules, so "1.5E3" shows the same as
    // "1500", namely 1.5K.
    if (e < 15) {
        AppendPlain(out, ExpandSmallExponent(m, e), useAbbrivation);
        return;
    }
    // Tested before the exponent is narrowed to int, so a 64-bit value cannot be cut down to a
    // wrong power. The mantissa is not shifted, as there is no unit to scale it to.
    if (e > kLargestNamedExponent) {
        AppendShiftedMantissa(out, m, 0);
        out += kNoUnit;
        return;
    }
    const int power = static_cast<int>(e);
    // The power lies in 15 to 339 here, so the shift is 0, 1 or 2 and the integer part has up to
    // three digits for a normalised mantissa. Power 22 goes down to 21, a shift of 1.
    const int shift = power - LargeNumberUtils::GetPowerInQuestion(power);
    // Gives the table value for the same power of one thousand as the shift: for power 22, 23 -
    // ((23 - 13) % 3) = 23 - 1 = 22, which is sextillion, 10^21. The two calculations must round
    // down alike, or digits and unit would disagree; "1.2345E+22" comes out as 12.34s.
    const int unit =
        (power + 1) - ((power + 1 - LargeNumberUtils::SUBTRACT_NUM) % LargeNumberUtils::OFFSET_NUM);
    AppendShiftedMantissa(out, m, shift);
    AppendUnit(out, static_cast<NumberNotation>(unit), useAbbrivation);
}

// Decides the route: a single "e" or "E" anywhere sends the text to the exponent rules.
bool HasExponent(std::string_view s) {
    return FindExponentMark(s) != std::string_view::npos;
}

}  // namespace

// The standard text goes into a stack buffer without a terminator, so the view needs the returned
// length. The view is used only within this call, and the result holds its own copy of the
// characters.
std::string LargeNumberUtils::ToMesureString(const LargeNumber& amount, bool useAbbrivation) {
    char text[LargeNumber::kMaxStandardTextLength];
    std::string_view s(text, amount.WriteStandardText(text));
    std::string out;
    if (StripSign(s)) out += '-';
    if (HasExponent(s))
        AppendExponent(out, s, useAbbrivation);
    else
        AppendPlain(out, s, useAbbrivation);
    return out;
}

// Does not look for an exponent mark, whose characters would be counted like digits; texts that
// may have one belong in GetStringWithMesures.
std::string LargeNumberUtils::GetStringMesuresThousandToMillion(std::string_view valueStr,
                                                                bool useAbbrivation) {
    std::string out;
    if (StripSign(valueStr)) out += '-';
    AppendPlain(out, valueStr, useAbbrivation);
    return out;
}

// Takes plain texts as well as exponent texts, following the same steps as ToMesureString but
// starting from a ready text.
std::string LargeNumberUtils::GetStringWithMesures(std::string_view valueStr, bool useAbbrivation) {
    std::string out;
    if (StripSign(valueStr)) out += '-';
    if (HasExponent(valueStr))
        AppendExponent(out, valueStr, useAbbrivation);
    else
        AppendPlain(out, valueStr, useAbbrivation);
    return out;
}

// The sign is not split off here, so a leading minus counts as one of the digitCount characters:
// ("-12345", 2, "K") gives -1.2K.
std::string LargeNumberUtils::GetFinalMesuredValue(std::string_view mainString, int digitCount,
                                                   std::string_view abbrivation) {
    std::string out;
    AppendFinalMesuredValue(out, mainString, digitCount, abbrivation);
    return out;
}

// Rounds a power down to a multiple of three, 23 to 21 for example. Powers below 15 and from 339
// on come back unchanged; 339 is itself a multiple of three, so the last named unit still gets a
// shift of 0.
int LargeNumberUtils::GetPowerInQuestion(int power) {
    if (power < 15 || power >= 339) return power;
    return power - power % 3;
}

// Also reaches the units below 10^15, such as million, which the exponent route never asks for.
std::string LargeNumberUtils::GetStringFromNumberNotation(NumberNotation numberNotation,
                                                          bool useAbbrivation) {
    std::string out;
    AppendUnit(out, numberNotation, useAbbrivation);
    return out;
}

}  // namespace Management
