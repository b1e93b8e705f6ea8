/*
 * Pins down LargeNumber, a decimal mantissa with a 64-bit exponent, from construction through
 * text, parsing, arithmetic, powers and comparison to the price formula built on it. Tables
 * written by hand cover the edges: zero, NaN, infinity and both ends of the exponent range. Random
 * tests compare results with long double arithmetic, or with printf for text. The helpers carry
 * the shared rules: one parses literals, one checks the normal form, and one compares with a
 * reference within an error relative to a scale the caller picks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/LargeNumber.h"
#include "base/Utils.h"
#include "platform/Log.h"

namespace {

constexpr int64_t kMaxExp = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinExp = std::numeric_limits<int64_t>::min();

// For text the test takes to be valid. A failed parse marks the test as failed and goes on with
// zero, so one bad literal does not end the run through an empty optional.
LargeNumber P(const std::string& text) {
    const auto v = LargeNumber::Parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(LargeNumber());
}

// Usable only while the power fits a long double; past that pow gives infinity or zero and a
// comparison says nothing. Callers therefore keep exponents in narrow ranges such as -2000 to
// 2000.
long double Ref(const LargeNumber& v) {
    return static_cast<long double>(v.mantissa) *
           std::pow(10.0L, static_cast<long double>(v.exponent));
}

// The normal form gives each value one representation: a non-zero mantissa has a size from 1 to
// below 10, and zero has exponent 0 and no minus sign. So 0.05 with exponent -3 has to be held as
// 5 with exponent -5.
void ExpectNormalised(const LargeNumber& v) {
    if (v.mantissa == 0.0) {
        EXPECT_EQ(v.exponent, 0);
        EXPECT_FALSE(std::signbit(v.mantissa));
        return;
    }
    EXPECT_GE(std::fabs(v.mantissa), 1.0) << v.ToExactString();
    EXPECT_LT(std::fabs(v.mantissa), 10.0) << v.ToExactString();
}

// The scale is not always the wanted value: a sum that cancels to almost nothing still carries the
// rounding error of its operands. With the default, a scale of 1000 allows an error of 4e-12.
void ExpectClose(const LargeNumber& got, long double want, long double scale, const char* what,
                 long double relative = 4e-15L) {
    const long double tolerance = relative * scale;
    // "At most" rather than "less than", so an exact zero passes when the scale, and with it the
    // tolerance, is zero; a random factor of 0 leads there.
    EXPECT_LE(std::fabs(Ref(got) - want), tolerance)
        << what << ": got " << got.ToExactString() << " want " << static_cast<double>(want);
}

// The fixed seed makes a failure repeatable with the same build. Another compiler or standard
// library may draw other values, and an extra draw shifts all that follow it in a test.
struct Randoms {
    std::mt19937_64 rng{20240611};
    // Sizes start at 1, so zero is not drawn and the random divisions need no guard. The value is
    // already in normal form, so the exponent drawn with it stays as it is.
    double Mantissa() {
        const double m = std::uniform_real_distribution<double>(1.0, 10.0)(rng);
        return Bool() ? -m : m;
    }
    int64_t Int(int64_t lo, int64_t hi) {
        return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
    }
    bool Bool() { return (rng() & 1) != 0; }
    LargeNumber Value(int64_t minExp, int64_t maxExp) {
        return LargeNumber::FromParts(Mantissa(), Int(minExp, maxExp));
    }
};

// ---------------------------------------------------------------------------------------------
// Construction and normalisation

TEST(LargeNumberTest, ConstructionNormalisesEveryKindOfScalar) {
    struct Case {
        LargeNumber value;
        double mantissa;
        int64_t exponent;
    };
    // The shift of the mantissa goes into the exponent: 1234 with exponent 10 becomes 1.234 with
    // 10 + 3 = 13. Zero drops both its sign and a given exponent, and NaN becomes zero. The
    // smallest double, written 5e-324, really holds about 4.94e-324, hence its long mantissa.
    const Case cases[] = {
        {LargeNumber(0.0), 0.0, 0},
        {LargeNumber(-0.0), 0.0, 0},
        {LargeNumber(1234.5), 1.2345, 3},
        {LargeNumber(-0.25), -2.5, -1},
        {LargeNumber(0.1), 1.0, -1},
        {LargeNumber(1e-5), 1.0, -5},
        {LargeNumber(1e300), 1.0, 300},
        {LargeNumber(5e-324), 4.9406564584124654, -324},
        {LargeNumber(1.5f), 1.5, 0},
        {LargeNumber(1000), 1.0, 3},
        {LargeNumber(-7), -7.0, 0},
        {LargeNumber(int64_t{9007199254740992}), 9.007199254740992, 15},
        {LargeNumber::FromParts(1234.0, 10), 1.234, 13},
        {LargeNumber::FromParts(0.05, -3), 5.0, -5},
        {LargeNumber::FromParts(0.0, 99), 0.0, 0},
        {LargeNumber(std::numeric_limits<double>::quiet_NaN()), 0.0, 0},
    };
    for (const Case& c : cases) {
        // The mantissa may be a few double steps off, since scaling by powers of ten rounds; the
        // exponent has to be exact.
        EXPECT_DOUBLE_EQ(c.value.mantissa, c.mantissa) << c.value.ToExactString();
        EXPECT_EQ(c.value.exponent, c.exponent) << c.value.ToExactString();
        ExpectNormalised(c.value);
    }
    // Infinity stands for "too big": it becomes the largest value, not garbage.
    const LargeNumber inf(std::numeric_limits<double>::infinity());
    EXPECT_EQ(inf.exponent, kMaxExp);
    // 1e400 lies above the largest double, about 1.8e308, so this tells a saturated value from one
    // merely cut to the double range.
    EXPECT_GT(inf, P("1e400"));
    EXPECT_LT(LargeNumber(-std::numeric_limits<double>::infinity()), P("-1e400"));
}

TEST(LargeNumberTest, NormalisationFindsTheDecimalExponentOfEveryPowerOfTwo) {
    // From the smallest subnormal to the highest power of two in a double. For 2^10 = 1024 the
    // logarithm is 3.01 and the exponent 3; for 2^-1 it is -0.30 and the floor gives -1, as in
    // 5e-1. Apart from 2^0 no power of two is a power of ten, so rounding in the logarithm does
    // not decide a case.
    for (int b = -1074; b <= 1023; ++b) {
        const double v = std::ldexp(1.0, b);
        const LargeNumber n(v);
        ExpectNormalised(n);
        EXPECT_EQ(n.exponent,
                  static_cast<int64_t>(std::floor(std::log10(static_cast<long double>(v)))))
            << "2^" << b;
    }
}

// ---------------------------------------------------------------------------------------------
// Standard text

TEST(LargeNumberTest, StandardTextExamples) {
    struct Case {
        LargeNumber value;
        const char* text;
    };
    // Text keeps 15 significant digits. 0.1 + 0.2 is 0.30000000000000004 as a double, and the
    // stray 4 lies past them, so "0.3" comes out; 9007199254740992 has 16 digits and loses its
    // last.
    const Case cases[] = {
        {LargeNumber(0), "0"},
        {LargeNumber(999), "999"},
        {LargeNumber(5.25), "5.25"},
        {LargeNumber(12.3456), "12.3456"},
        {LargeNumber(1234.5), "1234.5"},
        {LargeNumber(1e14), "100000000000000"},
        {LargeNumber(999999999999999.0), "999999999999999"},
        {LargeNumber(1e15), "1E+15"},
        {LargeNumber(1.23456e15), "1.23456E+15"},
        {LargeNumber(1.23456789012345e15), "1.23456789012345E+15"},
        {LargeNumber(9007199254740992.0), "9.00719925474099E+15"},
        {LargeNumber(1e20), "1E+20"},
        {LargeNumber(4.5e21), "4.5E+21"},
        {LargeNumber(1e100), "1E+100"},
        {LargeNumber(1e-5), "1E-05"},
        {LargeNumber(1.5e-7), "1.5E-07"},
        {LargeNumber(0.0001), "0.0001"},
        {LargeNumber(0.1 + 0.2), "0.3"},
        {LargeNumber(-1234.5), "-1234.5"},
        {LargeNumber(-4.5e21), "-4.5E+21"},
        {LargeNumber(-1e-5), "-1E-05"},
        // Rounding to 15 digits can carry into the next power of ten.
        {LargeNumber(999999999999999.9), "1E+15"},
        {LargeNumber::FromParts(9.9999999999999999, 30), "1E+31"},
        {P("1e400"), "1E+400"},
        {P("-2.5e-300"), "-2.5E-300"},
        {P("1.234567890123456789e1000"), "1.23456789012346E+1000"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text) << c.value.ToExactString();
}

TEST(LargeNumberTest, StandardTextMatchesPrintfGeneralFormatForDoubles) {
    // Values with at most 15 significant digits sit on the 15-digit grid, so the exact text is
    // what C's %.15G prints for the double (the same rules: exponent form from 10^15 and below
    // 10^-4, two exponent digits at least).
    Randoms r;
    for (int i = 0; i < 20000; ++i) {
        const int64_t digits = r.Int(1, 999999999999999);
        const int scale = static_cast<int>(r.Int(-30, 30));
        const std::string text =
            std::to_string(r.Bool() ? -digits : digits) + "e" + std::to_string(scale);
        // Both routes start from the same decimal text: one parses it directly, the other goes
        // through the nearest double, which is also what printf gets.
        const double d = std::stod(text);
        char want[64];
        std::snprintf(want, sizeof(want), "%.15G", d);
        EXPECT_EQ(P(text).ToString(), want) << text;
        EXPECT_EQ(LargeNumber(d).ToString(), want) << text;
    }
}

TEST(LargeNumberTest, StandardTextBeyondDoubleRangeKeepsAllFifteenDigits) {
    Randoms r;
    for (int i = 0; i < 2000; ++i) {
        // The lower bound gives exactly 15 digits with a non-zero first one, so the first digit
        // can stand before the point and the written exponent needs no shift.
        std::string digits = std::to_string(r.Int(100000000000000, 999999999999999));
        // From 21 up the exponent form is certain and the exponent has two digits or more, so the
        // expected text needs no padding.
        const int64_t exponent = r.Int(21, kMaxExp / 2);
        const std::string text =
            digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        // Built by hand, as printf cannot reach these exponents. Trailing zeros are gone by now:
        // 123000000000000 with exponent 40 gives 1.23E+40, and a single remaining digit gets no
        // point.
        std::string want = digits.substr(0, 1);
        if (digits.size() > 1) want += "." + digits.substr(1);
        want += "E+" + std::to_string(exponent);
        EXPECT_EQ(P(text).ToString(), want);
    }
}

// ---------------------------------------------------------------------------------------------
// Parsing

TEST(LargeNumberTest, ParseTable) {
    struct Case {
        std::string text;
        bool valid;
        double mantissa;
        int64_t exponent;
    };
    const std::string many9(400, '9');
    // The written exponent and the place of the first non-zero digit add up: 123e-2 gives 2 - 2 =
    // 0, and 25 behind 3000 zeros after the point gives -3001. Blanks are allowed around a number
    // but not inside it. The exponent limit holds for zero too, so 0e99999999999999999999 is
    // refused.
    const Case cases[] = {
        {"1e400", true, 1.0, 400},
        {"-2.5e-300", true, -2.5, -300},
        {"  7 ", true, 7.0, 0},
        {"\t2500\n", true, 2.5, 3},
        {"-0.25", true, -2.5, -1},
        {"+5", true, 5.0, 0},
        {".5", true, 5.0, -1},
        {"5.", true, 5.0, 0},
        {"0.000123", true, 1.23, -4},
        {"00012.5000", true, 1.25, 1},
        {"4.5E+21", true, 4.5, 21},
        {"1.5e12", true, 1.5, 12},
        {"1e-0005", true, 1.0, -5},
        {"123e-2", true, 1.23, 0},
        {"-0", true, 0.0, 0},
        {"0.000e5", true, 0.0, 0},
        {"1" + std::string(5000, '0'), true, 1.0, 5000},
        {"0." + std::string(3000, '0') + "25", true, 2.5, -3001},
        {many9, true, 1.0, 400},  // rounds up into the next power of ten
        {"1e9223372036854775807", true, 1.0, kMaxExp},
        {"1e-9223372036854775808", true, 1.0, kMinExp},
        {"", false, 0, 0},
        {"   ", false, 0, 0},
        {"1e", false, 0, 0},
        {"e5", false, 0, 0},
        {"1e+", false, 0, 0},
        {"abc", false, 0, 0},
        {"1.2.3", false, 0, 0},
        {".", false, 0, 0},
        {"-", false, 0, 0},
        {"--5", false, 0, 0},
        {"- 5", false, 0, 0},
        {"1 e5", false, 0, 0},
        {"1e5x", false, 0, 0},
        {"1e5.5", false, 0, 0},
        {"1,000", false, 0, 0},
        {"0x10", false, 0, 0},
        {"inf", false, 0, 0},
        {"nan", false, 0, 0},
        {"1e1e1", false, 0, 0},
        // Exponents beyond 64 bits, written or reached through the digits, are refused.
        {"1e9223372036854775808", false, 0, 0},
        {"1e-9223372036854775809", false, 0, 0},
        {"1e99999999999999999999", false, 0, 0},
        {"0e99999999999999999999", false, 0, 0},
        {"10e9223372036854775807", false, 0, 0},
        {"0.1e-9223372036854775808", false, 0, 0},
        {"9.99999999999999999e9223372036854775807", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto v = LargeNumber::Parse(c.text);
        // Some texts run to thousands of characters, so only the start goes into a failure
        // message.
        const std::string shown = c.text.substr(0, 40);
        ASSERT_EQ(v.has_value(), c.valid) << shown;
        if (!v) continue;
        // Compared exactly, not within a few steps: parsing has to give the same double as the
        // compiler gives for the literal.
        EXPECT_EQ(v->mantissa, c.mantissa) << shown;
        EXPECT_EQ(v->exponent, c.exponent) << shown;
        ExpectNormalised(*v);
    }
}

TEST(LargeNumberTest, ParseRoundsLongDigitStringsCorrectly) {
    // 1 + 2^-53 lies exactly between two doubles: the tie goes to even, and a far-away non-zero
    // digit breaks the tie upwards. Cutting the digits short would lose that digit.
    const std::string tie = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(P(tie).mantissa, 1.0);
    // The deciding 1 stands more than 500 digits behind the point, so a parser that stops at a
    // shorter fixed length would give 1.0 here.
    EXPECT_EQ(P(tie + std::string(500, '0') + "1").mantissa, std::nextafter(1.0, 2.0));
    EXPECT_EQ(P("12345678901234567890123456789").mantissa, 1.2345678901234567890123456789);
    // 29 digits before the point make the exponent 28.
    EXPECT_EQ(P("12345678901234567890123456789").exponent, 28);
}

TEST(LargeNumberTest, ExactTextRoundTripsThroughParse) {
    Randoms r;
    for (int i = 0; i < 20000; ++i) {
        const double m = r.Mantissa();
        // Exponents come from the whole 64-bit range. Fifteen digits do not identify a double, so
        // the exact text has to carry as many as the mantissa needs, up to 17.
        const LargeNumber v = LargeNumber::FromParts(m, r.Int(kMinExp, kMaxExp));
        const std::string text = v.ToExactString();
        const auto back = LargeNumber::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, v) << text;
        EXPECT_EQ(back->mantissa, v.mantissa) << text;  // bit for bit, not just ==
    }
    EXPECT_EQ(LargeNumber(0).ToExactString(), "0e0");
    EXPECT_EQ(LargeNumber(1.5e12).ToExactString(), "1.5e12");
    EXPECT_EQ(P("-2.5e-300").ToExactString(), "-2.5e-300");
    EXPECT_EQ(P("1e400").ToExactString(), "1e400");
    // The standard text of a value reads back as that value (to its 15 digits).
    EXPECT_EQ(P(P("4.5e21").ToString()), P("4.5e21"));
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

TEST(LargeNumberTest, ArithmeticMatchesLongDoubleReference) {
    // long double reaches 10^4932, so it is a valid reference for exponents well inside that.
    Randoms r;
    for (int i = 0; i < 20000; ++i) {
        const LargeNumber a = r.Value(-2000, 2000);
        // Up to 20 orders apart, so the draws cover operands whose digits overlap as well as gaps
        // at which the smaller one no longer counts.
        const int64_t gap = r.Int(0, 20);
        const LargeNumber b = LargeNumber::FromParts(r.Mantissa(), a.exponent - gap);
        const long double ra = Ref(a);
        const long double rb = Ref(b);
        // With a gap of 0 the second operand can be the larger one, so the scale is not simply the
        // first.
        const long double larger = std::max(std::fabs(ra), std::fabs(rb));

        const LargeNumber sum = a + b;
        const LargeNumber diff = a - b;
        ExpectNormalised(sum);
        ExpectNormalised(diff);
        // Sums keep 15 digits of the larger operand, so the error scales with the operands
        // (also under cancellation).
        ExpectClose(sum, ra + rb, larger, "add", 6e-15L);
        ExpectClose(diff, ra - rb, larger, "subtract", 6e-15L);
        EXPECT_EQ(b + a, sum);

        // Both exponents stay within 2000 of zero, so products and quotients stay near 10^4000 at
        // the most and the reference does not overflow.
        const LargeNumber c = r.Value(-2000, 2000);
        const long double rc = Ref(c);
        const LargeNumber product = a * c;
        const LargeNumber quotient = a / c;
        ExpectNormalised(product);
        ExpectNormalised(quotient);
        ExpectClose(product, ra * rc, std::fabs(ra * rc), "multiply");
        ExpectClose(quotient, ra / rc, std::fabs(ra / rc), "divide");

        // The range includes 0 and negative factors.
        const int k = static_cast<int>(r.Int(-100000, 100000));
        // The power stops at 300 so the factor itself still fits a double; the result, up to about
        // 10^2301, does not.
        const double d = r.Mantissa() * std::pow(10.0, static_cast<double>(r.Int(-300, 300)));
        ExpectClose(a * k, ra * k, std::fabs(ra * k), "multiply int");
        ExpectClose(k * a, ra * k, std::fabs(ra * k), "multiply int swapped");
        ExpectClose(a * d, ra * d, std::fabs(ra * d), "multiply double");
        ExpectNormalised(a * d);
    }
}

TEST(LargeNumberTest, AdditionEdgeCases) {
    const LargeNumber big = P("1.5e40");
    // More than 17 orders apart the smaller value is below the last digit: the larger comes back.
    EXPECT_EQ(big + P("9.9e22"), big);
    EXPECT_EQ(P("9.9e22") + big, big);
    EXPECT_EQ(big - P("9.9e22"), big);
    // Here the gap is 15 orders: 9.9e-15 onto a mantissa of 1.5 is still some 44 double steps, so
    // the sum has to change.
    EXPECT_NE(big + P("9.9e25"), big);
    EXPECT_EQ(P("1e400") + P("-1e400"), LargeNumber());
    // Full cancellation has to reset the exponent as well, or this zero would differ from a
    // default one.
    EXPECT_EQ((P("1e400") - P("1e400")).exponent, 0);
    EXPECT_EQ(big + LargeNumber(), big);
    EXPECT_EQ(LargeNumber() + big, big);
    EXPECT_EQ(LargeNumber() - big, -big);
    // The mantissas add up to 10, which has to carry into the exponent.
    EXPECT_EQ(LargeNumber(9.5) + LargeNumber(0.5), LargeNumber(10));
    EXPECT_EQ(LargeNumber(12.3) + LargeNumber(45.6), LargeNumber(57.9));
    // The result falls four orders, from exponent 3 to -1, and the digits left after the
    // cancellation still have to come out as exactly 1.
    EXPECT_EQ(LargeNumber(1000) - LargeNumber(999.9), LargeNumber::FromParts(1.0, -1));
    // Decimal mantissas are binary fractions (9.95 is not exact); sums round that noise away.
    EXPECT_EQ(LargeNumber(100) - LargeNumber(99.5), LargeNumber(0.5));
    EXPECT_EQ(-LargeNumber(), LargeNumber());
    // Flipping the sign of a floating-point zero gives -0.0, which the normal form does not allow.
    EXPECT_FALSE((-LargeNumber()).IsNegative());
    // Exponents at opposite ends of the range: their gap does not fit in 64 bits.
    const LargeNumber huge = LargeNumber::FromParts(2.0, kMaxExp);
    const LargeNumber tiny = LargeNumber::FromParts(3.0, kMinExp);
    EXPECT_EQ(huge + tiny, huge);
    EXPECT_EQ(tiny + huge, huge);
    // The operand that drops out is the one subtracted from, so the larger one comes back with its
    // sign turned.
    EXPECT_EQ(tiny - huge, -huge);
}

// A small payment onto a large balance counts as far as a double holds the sum: 400 onto 1e17
// is not dropped below the 15th digit, and a thousand of them add up.
TEST(LargeNumberTest, SmallAdditionsOntoALargeBalanceAreKept) {
    struct Case {
        const char* balance;
        double payment;
        int times;
        double tolerance;  // about a step of a double at the balance (16 at 1e17, 128 at 9e17)
    };
    // At 1e17 a payment of 400 is 25 double steps. A thousand of them add 400000, and the
    // tolerance of 1000 leaves one unit of error per payment.
    const Case cases[] = {
        {"1e17", 400, 1, 32},
        {"1e17", 400, 1000, 1000},
        {"9e17", 300, 1, 256},
        {"1.5e16", 3, 1, 4},
        {"1e17", -400, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.balance) + " + " + std::to_string(c.payment) + " x " +
                     std::to_string(c.times));
        LargeNumber balance = P(c.balance);
        const long double start = Ref(balance);
        for (int i = 0; i < c.times; ++i) balance += LargeNumber(c.payment);
        ExpectNormalised(balance);
        // The growth is checked, not the balance: the usual relative tolerance of 4e-15 is 400 at
        // 1e17, so a lost payment would pass unseen.
        const long double added = Ref(balance) - start;
        EXPECT_NEAR(static_cast<double>(added), c.payment * c.times, c.tolerance);
    }
}

TEST(LargeNumberTest, ExponentOverflowSaturatesAndUnderflowGoesToZero) {
    const LargeNumber top = LargeNumber::FromParts(9.0, kMaxExp);
    // 9 times 2 is 18, which would need an exponent one past the end. Each result has to stay at
    // the top exponent and not wrap round to a negative one.
    for (const LargeNumber& v :
         {top * LargeNumber(2), top * 2, top * 2.0, top + top, top * top, top / P("1e-10")}) {
        EXPECT_FALSE(v.IsNegative());
        EXPECT_EQ(v.exponent, kMaxExp);
        // The result must not fall below the operand it grew from, so the mantissa is 9 or more
        // here.
        EXPECT_GE(v, top);
        ExpectNormalised(v);
    }
    EXPECT_EQ((-top) * top, -(top * top));
    const LargeNumber bottom = LargeNumber::FromParts(1.0, kMinExp);
    // Below the lowest exponent there is no value left to hold, and a wrapped exponent would turn
    // a tiny amount into a huge one.
    EXPECT_EQ(bottom * P("1e-10"), LargeNumber());
    EXPECT_EQ(bottom * 0.5, LargeNumber());
    EXPECT_EQ(bottom / P("1e10"), LargeNumber());
    EXPECT_EQ(top.ToString(), "9E+9223372036854775807");
}

TEST(LargeNumberTest, ScalarMultiplicationEdgeCases) {
    EXPECT_EQ(LargeNumber(5) * 0.0, LargeNumber());
    EXPECT_EQ(LargeNumber() * 3, LargeNumber());
    EXPECT_EQ(LargeNumber(2) * 1000, LargeNumber(2000));
    EXPECT_EQ(LargeNumber(2) * -3, LargeNumber(-6));
    EXPECT_EQ(P("1e400") * 1e300, P("1e700"));
    // The mantissas give 5 * 2 = 10, so the exponent -700 moves up by one to -699.
    EXPECT_EQ(P("5e-400") * 2e-300, P("1e-699"));
    // NaN and infinity as factors follow the rules of construction: zero, and the largest value.
    EXPECT_EQ(P("1e10") * std::numeric_limits<double>::quiet_NaN(), LargeNumber());
    EXPECT_GT(P("1e10") * std::numeric_limits<double>::infinity(), P("1e400"));
}

TEST(LargeNumberTest, DivisionByZeroLogsAndGivesZero) {
    Engine::LogCapture capture;
    // A zero divisor gives zero and a log line, so a calculation goes on with a normal value
    // instead of an infinity.
    EXPECT_EQ(LargeNumber(5) / LargeNumber(), LargeNumber());
    EXPECT_TRUE(Engine::Log::Contains("LargeNumber: division by zero, result set to 0"));
    EXPECT_EQ(LargeNumber() / LargeNumber(5), LargeNumber());
    EXPECT_EQ(LargeNumber(1) / LargeNumber(8), LargeNumber(0.125));
}

TEST(LargeNumberTest, PowByRepeatedSquaring) {
    struct Case {
        LargeNumber base;
        int64_t power;
        LargeNumber want;
    };
    // Anything to the power 0 is 1, zero included. A negative power gives the reciprocal, 2^-2 =
    // 0.25, and an odd power keeps a minus sign. Results may leave the double range: 1e400 cubed
    // is 1e1200.
    const Case cases[] = {
        {LargeNumber(2), 10, LargeNumber(1024)},
        {LargeNumber(2), 0, LargeNumber(1)},
        {LargeNumber(0), 0, LargeNumber(1)},
        {LargeNumber(0), 5, LargeNumber()},
        {LargeNumber(2), -2, LargeNumber(0.25)},
        {LargeNumber(-2), 3, LargeNumber(-8)},
        {LargeNumber(-2), 2, LargeNumber(4)},
        {LargeNumber(1.5), 3, LargeNumber(3.375)},
        {LargeNumber(10), 400, P("1e400")},
        {LargeNumber(10), -400, P("1e-400")},
        {P("1e400"), 3, P("1e1200")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.base.Pow(c.power), c.want) << c.base.ToExactString() << "^" << c.power;
    EXPECT_EQ(LargeNumber::Pow(LargeNumber(3), 4), LargeNumber(81));

    Randoms r;
    for (int i = 0; i < 2000; ++i) {
        const double base = std::uniform_real_distribution<double>(0.5, 3.0)(r.rng);
        const auto power = static_cast<int>(r.Int(-500, 500));
        const long double want = std::pow(static_cast<long double>(base), power);
        // Rounding errors grow with the number of multiplications, so the scale is a hundred times
        // the result: 4e-13 of it is allowed instead of 4e-15.
        ExpectClose(LargeNumber(base).Pow(power), want, want * 100, "pow");
    }
}

TEST(LargeNumberTest, HugePowersStayNormalisedInsteadOfOverflowing) {
    const LargeNumber v = LargeNumber(1.5).Pow(1000000000000000000);
    ExpectNormalised(v);
    EXPECT_FALSE(v.IsNegative());
    // log10(1.5) is about 0.176, so the exponent is near 1.76e17 and fits in 64 bits. The tiny
    // error in each double is multiplied by the power, so the exponent can only be checked to a
    // relative 1e-12.
    const double wantExponent = 1e18 * std::log10(1.5);
    EXPECT_NEAR(static_cast<double>(v.exponent), wantExponent, wantExponent * 1e-12);

    // The exponent would be twice the 64-bit maximum, so the result saturates; with 0.01 it would
    // be as far below the range and becomes zero.
    const LargeNumber saturated = LargeNumber(100).Pow(kMaxExp);
    EXPECT_EQ(saturated.exponent, kMaxExp);
    EXPECT_FALSE(saturated.IsNegative());
    EXPECT_EQ(LargeNumber(0.01).Pow(kMaxExp), LargeNumber());
    EXPECT_EQ(LargeNumber(100).Pow(kMinExp), LargeNumber());
    // The lowest int64_t has no positive counterpart, so the power cannot simply be negated. The
    // true result is 2^(2^63), with a decimal exponent near 2.8e18, which still fits.
    ExpectNormalised(LargeNumber(0.5).Pow(kMinExp));
    EXPECT_GT(LargeNumber(0.5).Pow(kMinExp), P("1e1000000"));
}

TEST(LargeNumberTest, ZeroToANegativePowerLogsAndGivesZero) {
    Engine::LogCapture capture;
    // Zero to the power -1 would be 1 / 0, so it follows the rule for division by zero.
    EXPECT_EQ(LargeNumber().Pow(-1), LargeNumber());
    EXPECT_TRUE(
        Engine::Log::Contains("LargeNumber: zero raised to a negative power, result set to 0"));
}

TEST(LargeNumberTest, FloorAndToDouble) {
    struct Case {
        LargeNumber value;
        LargeNumber floor;
    };
    // Floor goes towards minus infinity, not towards zero: -5.2 gives -6. 1.5e400 has no digits
    // behind the point and comes back unchanged.
    const Case cases[] = {
        {LargeNumber(5.7), LargeNumber(5)}, {LargeNumber(-5.2), LargeNumber(-6)},
        {LargeNumber(0.3), LargeNumber(0)}, {LargeNumber(-0.3), LargeNumber(-1)},
        {LargeNumber(7), LargeNumber(7)},   {LargeNumber(123456789.9), LargeNumber(123456789)},
        {LargeNumber(0), LargeNumber(0)},   {P("1.5e400"), P("1.5e400")},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.Floor(), c.floor) << c.value.ToExactString();

    EXPECT_EQ(LargeNumber(1234.5).ToDouble(), 1234.5);
    EXPECT_EQ(LargeNumber(0).ToDouble(), 0.0);
    EXPECT_DOUBLE_EQ(P("1.5e300").ToDouble(), 1.5e300);
    // This lies below the smallest normal double, about 2.2e-308, and must come out as a
    // subnormal, not as zero.
    EXPECT_DOUBLE_EQ(P("2.5e-310").ToDouble(), 2.5e-310);
    EXPECT_EQ(P("1e309").ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(P("-1e309").ToDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(P("1e-400").ToDouble(), 0.0);
}

// ---------------------------------------------------------------------------------------------
// Comparison

TEST(LargeNumberTest, ComparisonAcrossSignsAndExponents) {
    // Strictly increasing.
    const LargeNumber ladder[] = {
        LargeNumber::FromParts(-9.0, kMaxExp),
        P("-1e400"),
        P("-1e10"),
        P("-5"),
        P("-4.9"),
        P("-1e-400"),
        LargeNumber(),
        P("1e-400"),
        P("0.5"),
        P("5"),
        P("5.0000001"),
        P("50"),
        P("1e21"),
        P("1e400"),
        LargeNumber::FromParts(9.0, kMaxExp),
    };
    const int n = static_cast<int>(std::size(ladder));
    // Each entry meets each other one in both orders, and itself. The index stands in for the
    // expected order, so a new entry has to go in at its sorted place.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const LargeNumber& a = ladder[i];
            const LargeNumber& b = ladder[j];
            EXPECT_EQ(Compare(a, b), i <=> j) << a.ToExactString() << " vs " << b.ToExactString();
            EXPECT_EQ(a < b, i < j);
            EXPECT_EQ(a > b, i > j);
            EXPECT_EQ(a <= b, i <= j);
            EXPECT_EQ(a >= b, i >= j);
            EXPECT_EQ(a == b, i == j);
        }
    }
    EXPECT_EQ(LargeNumber(-0.0), LargeNumber(0));
    EXPECT_EQ(P("1e21"), LargeNumber(1e21));
    EXPECT_EQ(P("2500"), LargeNumber(2500));
}

TEST(LargeNumberTest, ComparisonMatchesLongDoubleReference) {
    Randoms r;
    for (int i = 0; i < 20000; ++i) {
        const LargeNumber a = r.Value(-30, 30);
        // Half the pairs share an exponent, so the mantissas decide; independent draws would give
        // that in only about 1 of 61 pairs.
        const LargeNumber b =
            r.Bool() ? r.Value(-30, 30) : LargeNumber::FromParts(r.Mantissa(), a.exponent);
        EXPECT_EQ(a < b, Ref(a) < Ref(b)) << a.ToExactString() << " " << b.ToExactString();
        EXPECT_EQ(a > b, Ref(a) > Ref(b)) << a.ToExactString() << " " << b.ToExactString();
    }
}

// ---------------------------------------------------------------------------------------------
// Prices

TEST(LargeNumberTest, CostWithMultiplier) {
    using Management::Utils;
    // 1.5^3 is 3.375, and 1.5 is exact as a float, so the price can be compared exactly.
    EXPECT_EQ(Utils::CalculateCostWithMultiplier(3, LargeNumber(100), 1.5f), LargeNumber(337.5));
    // At level 0 the cost has to come back untouched, whatever its sign or size.
    for (const LargeNumber& cost : {LargeNumber(100), LargeNumber(0), P("4.5e300"), P("-7")})
        EXPECT_EQ(Utils::CalculateCostWithMultiplier(0, cost, 1.15f), cost) << cost.ToExactString();
    // Negative levels divide: 100 / 2^2 = 25.
    EXPECT_EQ(Utils::CalculateCostWithMultiplier(-2, LargeNumber(100), 2.0f), LargeNumber(25));
    // The multiplier is used at its float value.
    const long double want = 100.0L * std::pow(static_cast<long double>(1.15f), 40);
    // 1.15f is about 1.14999998. Over 40 levels that moves the price by nearly one part in a
    // million, far more than the 2e-13 allowed here, so using 1.15 as a double would fail.
    ExpectClose(Utils::CalculateCostWithMultiplier(40, LargeNumber(100), 1.15f), want, want * 50,
                "level 40");
    const LargeNumber far = Utils::CalculateCostWithMultiplier(5000, LargeNumber(100), 1.15f);
    // 5000 * 0.0607 + 2 is about 305.5, while the exponent is a whole number, hence the tolerance
    // of 1.
    EXPECT_NEAR(static_cast<double>(far.exponent), 2 + 5000 * std::log10(1.15f), 1.0);
}

}  // namespace
