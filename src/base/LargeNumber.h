#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The big-number value of every cash amount: mantissa in [1, 10) (or (-10, -1], or exactly 0)
// times 10^exponent. Values are always kept normalised; zero has exponent 0.
//
// Odd inputs never wrap or crash: NaN becomes 0 and an infinity the largest value; results whose
// exponent would leave the 64-bit range stop at the largest value (or become 0 when they shrink
// past it); division by zero and 0 raised to a negative power log an error and give 0. Sums are
// rounded to 15 digits of the larger operand, which keeps decimal amounts exact (100 - 99.5 is
// exactly 0.5).
class LargeNumber {
  public:
    double mantissa = 0.0;
    int64_t exponent = 0;

    constexpr LargeNumber() = default;
    LargeNumber(double value);   // NOLINT: implicit on purpose, amounts mix freely with doubles
    LargeNumber(float value);    // NOLINT
    LargeNumber(int value);      // NOLINT
    LargeNumber(int64_t value);  // NOLINT
    // Builds a normalised value from any mantissa/exponent pair.
    static LargeNumber FromParts(double mantissa, int64_t exponent);

    // Decimal text with optional sign and fraction ("2500", "-0.25"), optionally followed by
    // "e"/"E", an optional sign and a whole exponent ("1.5e12", "4.5E+21", "1e400").
    // Surrounding white space is allowed; anything else gives none.
    static std::optional<LargeNumber> Parse(std::string_view text);

    // Standard text: "0"; below 10^21 the double in general format with up to 15 significant
    // digits (exponent form "1.23456789012345E+15" from 10^15 and below 10^-4); from 10^21 on
    // the mantissa in that format, "E+", and the exponent.
    std::string ToString() const;
    // The standard text written into out (room for kMaxStandardTextLength chars, no terminator);
    // returns its length. For formatters that should not build a heap string per call.
    static constexpr size_t kMaxStandardTextLength = 48;
    size_t WriteStandardText(char* out) const;
    // Exact text for saves: shortest round-trip mantissa, "e", exponent ("1.5e12").
    std::string ToExactString() const;

    double ToDouble() const;  // +-inf beyond the double range
    bool IsZero() const { return mantissa == 0.0; }
    bool IsNegative() const { return mantissa < 0.0; }

    LargeNumber operator-() const;
    LargeNumber& operator+=(const LargeNumber& o);
    LargeNumber& operator-=(const LargeNumber& o);
    LargeNumber& operator*=(const LargeNumber& o);
    LargeNumber& operator/=(const LargeNumber& o);
    friend LargeNumber operator+(LargeNumber a, const LargeNumber& b) { return a += b; }
    friend LargeNumber operator-(LargeNumber a, const LargeNumber& b) { return a -= b; }
    friend LargeNumber operator*(LargeNumber a, const LargeNumber& b) { return a *= b; }
    friend LargeNumber operator/(LargeNumber a, const LargeNumber& b) { return a /= b; }
    // Fast paths for scalars (no normalisation of the scalar through LargeNumber).
    friend LargeNumber operator*(const LargeNumber& a, double b);
    friend LargeNumber operator*(double b, const LargeNumber& a) { return a * b; }
    friend LargeNumber operator*(const LargeNumber& a, int b) { return a * static_cast<double>(b); }
    friend LargeNumber operator*(int b, const LargeNumber& a) { return a * static_cast<double>(b); }

    // Normalised values have one form each, so equality is equality of the parts.
    friend bool operator==(const LargeNumber& a, const LargeNumber& b) {
        return a.mantissa == b.mantissa && a.exponent == b.exponent;
    }
    // Inline and branch-free: comparisons run on every price check.
    friend std::strong_ordering Compare(const LargeNumber& a, const LargeNumber& b) {
        const int byMantissa = (a.mantissa > b.mantissa) - (a.mantissa < b.mantissa);
        const int byExponent = (a.exponent > b.exponent) - (a.exponent < b.exponent);
        const int r = ByExponent(a, b) ? (a.mantissa > 0.0 ? byExponent : -byExponent) : byMantissa;
        return r <=> 0;
    }
    friend bool operator<(const LargeNumber& a, const LargeNumber& b) { return Less(a, b); }
    friend bool operator>(const LargeNumber& a, const LargeNumber& b) { return Less(b, a); }
    friend bool operator<=(const LargeNumber& a, const LargeNumber& b) { return !Less(b, a); }
    friend bool operator>=(const LargeNumber& a, const LargeNumber& b) { return !Less(a, b); }

    // this^power for a whole power (negative powers give fractions).
    LargeNumber Pow(int64_t power) const;
    static LargeNumber Pow(const LargeNumber& base, int64_t power) { return base.Pow(power); }
    // Largest whole value not above this (for display of whole amounts).
    LargeNumber Floor() const;

  private:
    // Only two non-zero values of one sign and different exponents are ordered by exponent
    // (reversed for negatives). Everything else is ordered by mantissa alone: equal exponents,
    // differing signs, or a zero (whose mantissa 0 sits between the two signs).
    static bool ByExponent(const LargeNumber& a, const LargeNumber& b) {
        return (a.mantissa * b.mantissa > 0.0) & (a.exponent != b.exponent);
    }
    static bool Less(const LargeNumber& a, const LargeNumber& b) {
        const bool byExponent = (a.exponent < b.exponent) != (a.mantissa < 0.0);
        return ByExponent(a, b) ? byExponent : a.mantissa < b.mantissa;
    }
};
