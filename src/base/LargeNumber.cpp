#include "base/LargeNumber.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "base/Diagnostics.h"

namespace {

// Powers of ten as written literals, so each one is the correctly rounded double.
constexpr double kPow10[] = {
    1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,
    1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,
    1e26,  1e27,  1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,
    1e39,  1e40,  1e41,  1e42,  1e43,  1e44,  1e45,  1e46,  1e47,  1e48,  1e49,  1e50,  1e51,
    1e52,  1e53,  1e54,  1e55,  1e56,  1e57,  1e58,  1e59,  1e60,  1e61,  1e62,  1e63,  1e64,
    1e65,  1e66,  1e67,  1e68,  1e69,  1e70,  1e71,  1e72,  1e73,  1e74,  1e75,  1e76,  1e77,
    1e78,  1e79,  1e80,  1e81,  1e82,  1e83,  1e84,  1e85,  1e86,  1e87,  1e88,  1e89,  1e90,
    1e91,  1e92,  1e93,  1e94,  1e95,  1e96,  1e97,  1e98,  1e99,  1e100, 1e101, 1e102, 1e103,
    1e104, 1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116,
    1e117, 1e118, 1e119, 1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129,
    1e130, 1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142,
    1e143, 1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151, 1e152, 1e153, 1e154, 1e155,
    1e156, 1e157, 1e158, 1e159, 1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168,
    1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179, 1e180, 1e181,
    1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191, 1e192, 1e193, 1e194,
    1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207,
    1e208, 1e209, 1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220,
    1e221, 1e222, 1e223, 1e224, 1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231, 1e232, 1e233,
    1e234, 1e235, 1e236, 1e237, 1e238, 1e239, 1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246,
    1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254, 1e255, 1e256, 1e257, 1e258, 1e259,
    1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271, 1e272,
    1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284, 1e285,
    1e286, 1e287, 1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298,
    1e299, 1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308,
};
constexpr double kNegPow10[] = {
    1e-0,   1e-1,   1e-2,   1e-3,   1e-4,   1e-5,   1e-6,   1e-7,   1e-8,   1e-9,   1e-10,  1e-11,
    1e-12,  1e-13,  1e-14,  1e-15,  1e-16,  1e-17,  1e-18,  1e-19,  1e-20,  1e-21,  1e-22,  1e-23,
    1e-24,  1e-25,  1e-26,  1e-27,  1e-28,  1e-29,  1e-30,  1e-31,  1e-32,  1e-33,  1e-34,  1e-35,
    1e-36,  1e-37,  1e-38,  1e-39,  1e-40,  1e-41,  1e-42,  1e-43,  1e-44,  1e-45,  1e-46,  1e-47,
    1e-48,  1e-49,  1e-50,  1e-51,  1e-52,  1e-53,  1e-54,  1e-55,  1e-56,  1e-57,  1e-58,  1e-59,
    1e-60,  1e-61,  1e-62,  1e-63,  1e-64,  1e-65,  1e-66,  1e-67,  1e-68,  1e-69,  1e-70,  1e-71,
    1e-72,  1e-73,  1e-74,  1e-75,  1e-76,  1e-77,  1e-78,  1e-79,  1e-80,  1e-81,  1e-82,  1e-83,
    1e-84,  1e-85,  1e-86,  1e-87,  1e-88,  1e-89,  1e-90,  1e-91,  1e-92,  1e-93,  1e-94,  1e-95,
    1e-96,  1e-97,  1e-98,  1e-99,  1e-100, 1e-101, 1e-102, 1e-103, 1e-104, 1e-105, 1e-106, 1e-107,
    1e-108, 1e-109, 1e-110, 1e-111, 1e-112, 1e-113, 1e-114, 1e-115, 1e-116, 1e-117, 1e-118, 1e-119,
    1e-120, 1e-121, 1e-122, 1e-123, 1e-124, 1e-125, 1e-126, 1e-127, 1e-128, 1e-129, 1e-130, 1e-131,
    1e-132, 1e-133, 1e-134, 1e-135, 1e-136, 1e-137, 1e-138, 1e-139, 1e-140, 1e-141, 1e-142, 1e-143,
    1e-144, 1e-145, 1e-146, 1e-147, 1e-148, 1e-149, 1e-150, 1e-151, 1e-152, 1e-153, 1e-154, 1e-155,
    1e-156, 1e-157, 1e-158, 1e-159, 1e-160, 1e-161, 1e-162, 1e-163, 1e-164, 1e-165, 1e-166, 1e-167,
    1e-168, 1e-169, 1e-170, 1e-171, 1e-172, 1e-173, 1e-174, 1e-175, 1e-176, 1e-177, 1e-178, 1e-179,
    1e-180, 1e-181, 1e-182, 1e-183, 1e-184, 1e-185, 1e-186, 1e-187, 1e-188, 1e-189, 1e-190, 1e-191,
    1e-192, 1e-193, 1e-194, 1e-195, 1e-196, 1e-197, 1e-198, 1e-199, 1e-200, 1e-201, 1e-202, 1e-203,
    1e-204, 1e-205, 1e-206, 1e-207, 1e-208, 1e-209, 1e-210, 1e-211, 1e-212, 1e-213, 1e-214, 1e-215,
    1e-216, 1e-217, 1e-218, 1e-219, 1e-220, 1e-221, 1e-222, 1e-223, 1e-224, 1e-225, 1e-226, 1e-227,
    1e-228, 1e-229, 1e-230, 1e-231, 1e-232, 1e-233, 1e-234, 1e-235, 1e-236, 1e-237, 1e-238, 1e-239,
    1e-240, 1e-241, 1e-242, 1e-243, 1e-244, 1e-245, 1e-246, 1e-247, 1e-248, 1e-249, 1e-250, 1e-251,
    1e-252, 1e-253, 1e-254, 1e-255, 1e-256, 1e-257, 1e-258, 1e-259, 1e-260, 1e-261, 1e-262, 1e-263,
    1e-264, 1e-265, 1e-266, 1e-267, 1e-268, 1e-269, 1e-270, 1e-271, 1e-272, 1e-273, 1e-274, 1e-275,
    1e-276, 1e-277, 1e-278, 1e-279, 1e-280, 1e-281, 1e-282, 1e-283, 1e-284, 1e-285, 1e-286, 1e-287,
    1e-288, 1e-289, 1e-290, 1e-291, 1e-292, 1e-293, 1e-294, 1e-295, 1e-296, 1e-297, 1e-298, 1e-299,
    1e-300, 1e-301, 1e-302, 1e-303, 1e-304, 1e-305, 1e-306, 1e-307, 1e-308,
};
constexpr int kMaxTablePower = 308;

// Past this gap the smaller addend lies below the last digit a double mantissa can hold.
constexpr uint64_t kMaxSignificantGap = 17;
// Sums are kept to this many digits after the larger mantissa's first one.
constexpr uint64_t kSumDigits = 14;
constexpr int64_t kMaxExponent = std::numeric_limits<int64_t>::max();
// The relative step of a double's last bit (2^-52).
constexpr double kDoubleStep = std::numeric_limits<double>::epsilon();
// The largest mantissa with 15 significant digits: the saturated value prints without a carry.
constexpr double kSaturatedMantissa = 9.99999999999999;
// Up to this power |mantissa|^n < 10^307 fits in a double, so the mantissa can be raised with
// plain double products (no decimal renormalisation, so exact results such as 2^10 stay exact).
constexpr uint64_t kDirectPowLimit = 307;
// Digit strings up to this length convert exactly through one integer and one division.
constexpr int kFastDigits = 15;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

LargeNumber Raw(double mantissa, int64_t exponent) {
    LargeNumber r;
    r.mantissa = mantissa;
    r.exponent = exponent;
    return r;
}

// Amounts that outgrow the exponent stop at the largest value instead of wrapping round.
LargeNumber Saturated(bool negative) {
    return Raw(negative ? -kSaturatedMantissa : kSaturatedMantissa, kMaxExponent);
}

// m * 10^k; exact scaling for |k| <= 22, one rounding per table step beyond that.
double ScaleByPow10(double m, int64_t k) {
    while (k > kMaxTablePower) {
        m *= kPow10[kMaxTablePower];
        k -= kMaxTablePower;
    }
    while (k < -kMaxTablePower) {
        m /= kPow10[kMaxTablePower];
        k += kMaxTablePower;
    }
    return k >= 0 ? m * kPow10[k] : m / kPow10[-k];
}

// floor(log10(a)) for a finite, positive, normal double, read from its binary exponent.
int DecimalExponent(double a) {
    const int binary = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7ff) - 1023;
    // floor(binary * log10(2)): the true exponent or one below it.
    const int k = (binary * 78913) >> 18;
    const int next = k + 1;  // in [-307, 308] for normal doubles
    const double bound = next >= 0 ? kPow10[next] : kNegPow10[-next];
    return k + (a >= bound ? 1 : 0);
}

// Round half to even for |x| < 2^51, without a library call.
double RoundToWhole(double x) {
    constexpr double kShifter = 6755399441055744.0;  // 1.5 * 2^52
    return (x + kShifter) - kShifter;
}

// e + delta, saturating upwards and collapsing to zero downwards.
LargeNumber WithExponent(double m, int64_t e, int64_t delta) {
    int64_t out = 0;
    if (__builtin_add_overflow(e, delta, &out)) return delta > 0 ? Saturated(m < 0) : LargeNumber();
    return Raw(m, out);
}

// Brings any finite mantissa into [1, 10) and moves the exponent to match.
LargeNumber Normalised(double m, int64_t e) {
    double a = std::fabs(m);
    if (a >= 1.0 && a < 10.0) return Raw(m, e);
    if (m == 0.0 || std::isnan(m)) return LargeNumber();
    if (std::isinf(m)) return Saturated(m < 0);
    int64_t shift = 0;
    if (a < std::numeric_limits<double>::min()) {
        // Subnormal: lift it into the normal range first.
        m *= 1e300;
        a *= 1e300;
        shift = -300;
    }
    const int k = DecimalExponent(a);
    m = k >= 0 ? m / kPow10[k] : m * kPow10[-k];
    shift += k;
    // Rounding in the scaling can land a hair outside [1, 10).
    if (std::fabs(m) >= 10.0) {
        m /= 10.0;
        ++shift;
    } else if (std::fabs(m) < 1.0) {
        m *= 10.0;
        --shift;
    }
    return WithExponent(m, e, shift);
}

// Fifteen significant digits of a in [1, 10), rounded half to even on the exact binary value
// (as printf does). Returns the digits as an integer in [1e14, 1e15); carry is set when the
// rounding reached 10.
uint64_t RoundTo15Digits(double a, bool& carry) {
    constexpr double kShifter =
        6755399441055744.0;  // 1.5 * 2^52: the sum's low bits are the integer
    const double p = a * 1e14;
    const double shifted = p + kShifter;
    auto q = std::bit_cast<uint64_t>(shifted) - std::bit_cast<uint64_t>(kShifter);
    const double d = p - (shifted - kShifter);  // exact, in [-0.5, 0.5]
    if (std::fabs(d) == 0.5) {
        // A tie in the rounded product went to even; the product's rounding error decides.
        const double err = std::fma(a, 1e14, -p);
        if (d > 0 && err > 0) ++q;
        if (d < 0 && err < 0) --q;
    }
    carry = q >= 1000000000000000ULL;
    return carry ? 100000000000000ULL : q;
}

// Sixteen characters in one register: the digit text is assembled and stored in wide pieces.
__extension__ typedef unsigned __int128 TextBlock;

// ASCII digits of two four-digit groups (the first in the low half), eight characters with the
// first digit in the lowest byte (memory order). Splits into pairs and then single digits in
// parallel lanes instead of dividing digit by digit.
[[gnu::always_inline]] inline uint64_t EightDigits(uint64_t halves) {
    const uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
    const uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    const uint64_t digits = tens | ((pairs - tens * 10) << 8);
    return digits + 0x3030303030303030ULL;
}

void Store(char* p, TextBlock block) {
    std::memcpy(p, &block, sizeof(block));
}

// Decimal digits of v, at least minDigits of them.
char* WriteUnsigned(char* p, uint64_t v, int minDigits) {
    char tmp[24];
    int n = 0;
    while (v != 0 || n < minDigits) {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    while (n > 0) *p++ = tmp[--n];
    return p;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whole exponent text with optional sign; none when it does not fit in 64 bits.
std::optional<int64_t> ParseExponent(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return std::nullopt;
        const auto digit = static_cast<uint64_t>(s[i] - '0');
        if (v > (limit - digit) / 10) return std::nullopt;
        v = v * 10 + digit;
    }
    if (!negative) return static_cast<int64_t>(v);
    return v == (uint64_t{1} << 63) ? std::numeric_limits<int64_t>::min()
                                    : -static_cast<int64_t>(v);
}

// One pass over a decimal mantissa (no sign, no exponent).
struct MantissaScan {
    bool valid = false;
    bool zero = true;
    int64_t firstExponent = 0;  // decimal exponent of the first non-zero digit
    // The significant digits up to the last non-zero one, while they fit kFastDigits.
    uint64_t digits = 0;
    int digitCount = 0;
    bool fits = true;
};

MantissaScan ScanMantissa(std::string_view s) {
    MantissaScan scan;
    bool point = false;
    bool anyDigit = false;
    int64_t intLength = 0;
    int64_t leadingFracZeros = 0;
    int64_t firstIntIndex = -1;
    uint64_t running = 0;
    int runningCount = 0;
    for (const char c : s) {
        if (c == '.') {
            if (point) return scan;
            point = true;
            continue;
        }
        if (!IsDigit(c)) return scan;
        anyDigit = true;
        const int d = c - '0';
        if (scan.zero) {
            if (d == 0) {
                if (point)
                    ++leadingFracZeros;
                else
                    ++intLength;
                continue;
            }
            scan.zero = false;
            if (!point) firstIntIndex = intLength;
        }
        if (!point) ++intLength;
        if (runningCount < kFastDigits) {
            running = running * 10 + static_cast<uint64_t>(d);
            ++runningCount;
            if (d != 0) {
                scan.digits = running;
                scan.digitCount = runningCount;
            }
        } else if (d != 0) {
            scan.fits = false;
        }
    }
    scan.valid = anyDigit;
    scan.firstExponent =
        firstIntIndex >= 0 ? intLength - 1 - firstIntIndex : -(leadingFracZeros + 1);
    return scan;
}

// Correctly rounded mantissa in [1, 10] from the significant digits of s, for digit strings
// too long for the integer path.
double MantissaFromLongText(std::string_view s) {
    std::string buf;
    buf.reserve(s.size() + 1);
    for (const char c : s) {
        if (c == '.') continue;
        if (buf.empty() && c == '0') continue;
        buf += c;
        if (buf.size() == 1) buf += '.';
    }
    double m = 0.0;
    std::from_chars(buf.data(), buf.data() + buf.size(), m);
    return m;
}

// The bits of n are unpredictable, so each factor is chosen by masking its bit pattern (an
// exact select that the compiler cannot turn back into a branch).
double PowOfDouble(double m, uint64_t n) {
    const uint64_t oneBits = std::bit_cast<uint64_t>(1.0);
    double result = 1.0;
    while (true) {
        const uint64_t take = 0 - (n & 1);
        result *= std::bit_cast<double>((std::bit_cast<uint64_t>(m) & take) | (oneBits & ~take));
        n >>= 1;
        if (n == 0) return result;
        m *= m;
    }
}

LargeNumber DirectPow(const LargeNumber& base, uint64_t n, bool invert) {
    const bool negative = base.mantissa < 0.0 && (n & 1) != 0;
    int64_t e = 0;
    if (__builtin_mul_overflow(base.exponent, static_cast<int64_t>(n), &e) ||
        (invert && __builtin_sub_overflow(int64_t{0}, e, &e))) {
        const bool grows = (base.exponent > 0) != invert;
        return grows ? Saturated(negative) : LargeNumber();
    }
    const double p = PowOfDouble(base.mantissa, n);
    return Normalised(invert ? 1.0 / p : p, e);
}

}  // namespace

LargeNumber::LargeNumber(double value) {
    *this = Normalised(value, 0);
}
LargeNumber::LargeNumber(float value) {
    *this = Normalised(static_cast<double>(value), 0);
}
LargeNumber::LargeNumber(int value) {
    *this = Normalised(static_cast<double>(value), 0);
}
LargeNumber::LargeNumber(int64_t value) {
    *this = Normalised(static_cast<double>(value), 0);
}

LargeNumber LargeNumber::FromParts(double mantissa, int64_t exponent) {
    return Normalised(mantissa, exponent);
}

std::optional<LargeNumber> LargeNumber::Parse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    size_t mark = 0;
    while (mark < text.size() && text[mark] != 'e' && text[mark] != 'E') ++mark;
    int64_t exponent = 0;
    if (mark < text.size()) {
        const auto parsed = ParseExponent(text.substr(mark + 1));
        if (!parsed) return std::nullopt;
        exponent = *parsed;
    }
    const std::string_view mantissaText = text.substr(0, mark);
    const MantissaScan scan = ScanMantissa(mantissaText);
    if (!scan.valid) return std::nullopt;
    if (scan.zero) return LargeNumber();
    if (__builtin_add_overflow(exponent, scan.firstExponent, &exponent)) return std::nullopt;
    // Both the digits and the power of ten are exact doubles: one correctly rounded division.
    double m = scan.fits ? static_cast<double>(scan.digits) / kPow10[scan.digitCount - 1]
                         : MantissaFromLongText(mantissaText);
    if (m >= 10.0) {
        // The digits rounded up to the next power of ten.
        m = 1.0;
        if (exponent == kMaxExponent) return std::nullopt;
        ++exponent;
    }
    return Raw(negative ? -m : m, exponent);
}

size_t LargeNumber::WriteStandardText(char* out) const {
    if (mantissa == 0.0) {
        out[0] = '0';
        return 1;
    }
    bool carry = false;
    uint64_t q = RoundTo15Digits(std::fabs(mantissa), carry);
    int64_t e = exponent;
    if (carry) {
        if (e == kMaxExponent)
            q = 999999999999999ULL;  // cannot carry past the largest exponent
        else
            ++e;
    }
    // The 15 digits in one block (the first group of eight carries a leading pad digit).
    // Four-digit groups straight from q, in parallel rather than one after the other.
    const uint64_t q4 = q / 10000;
    const uint64_t q8 = q / 100000000;
    const uint64_t q12 = q / 1000000000000;
    const uint64_t high = EightDigits(q12 | ((q8 - q12 * 10000) << 32));
    const uint64_t low = EightDigits((q4 - q8 * 10000) | ((q - q4 * 10000) << 32));
    const TextBlock digits = (high >> 8) | (static_cast<TextBlock>(low) << 56);
    // Trailing zero digits are dropped: count them from the top of each group.
    const uint64_t lowValues = low - 0x3030303030303030ULL;
    const uint64_t highValues = high - 0x3030303030303030ULL;  // never 0: q >= 10^14
    const int trailing =
        lowValues != 0 ? __builtin_clzll(lowValues) / 8 : 8 + __builtin_clzll(highValues) / 8;
    const int n = 15 - trailing;

    // Blocks are stored whole; later stores overwrite what lies past the part written so far.
    char* p = out;
    *p = '-';
    p += mantissa < 0.0 ? 1 : 0;
    if (e < 0 && e > -5) {
        // 0.0001 up to 1: leading zeros, then the digits.
        std::memcpy(p, "0.0000", 6);
        p += 2 + (-e - 1);
        Store(p, digits);
        return static_cast<size_t>(p + n - out);
    }
    // One layout for both remaining forms, chosen without a branch: whole digits (one in
    // exponent form), the fraction if any digits are left, then "E" and the exponent.
    const bool exponentForm = e >= 15 || e < 0;
    const int intLen = exponentForm ? 1 : static_cast<int>(e) + 1;
    Store(p, digits);  // digits past n are '0', as a whole part that reaches past n needs
    if (n > intLen) {
        p[intLen] = '.';
        Store(p + intLen + 1, digits >> (8 * intLen));
        p += n + 1;
    } else {
        p += intLen;
    }
    const uint64_t magnitude = e < 0 ? 0 - static_cast<uint64_t>(e) : static_cast<uint64_t>(e);
    if (magnitude >= 100) {
        *p++ = 'E';
        *p++ = e < 0 ? '-' : '+';
        p = WriteUnsigned(p, magnitude, 2);
        return static_cast<size_t>(p - out);
    }
    p[0] = 'E';
    p[1] = e < 0 ? '-' : '+';
    std::memcpy(p + 2, kDigitPairs + 2 * magnitude, 2);
    p += exponentForm ? 4 : 0;
    return static_cast<size_t>(p - out);
}

std::string LargeNumber::ToString() const {
    // Written straight into the string: copying it from a stack buffer would read back the
    // wide stores just made, which stalls.
    std::string text(kMaxStandardTextLength, '\0');
    text.resize(WriteStandardText(text.data()));
    return text;
}

std::string LargeNumber::ToExactString() const {
    if (mantissa == 0.0) return "0e0";
    char buf[64];
    char* p = std::to_chars(buf, buf + 32, mantissa, std::chars_format::fixed).ptr;
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof(buf), exponent).ptr;
    return std::string(buf, p);
}

double LargeNumber::ToDouble() const {
    if (mantissa == 0.0) return 0.0;
    if (exponent > 308) return std::copysign(std::numeric_limits<double>::infinity(), mantissa);
    if (exponent < -400) return 0.0;
    return ScaleByPow10(mantissa, exponent);
}

namespace {

// A double-double: hi + lo holds a product or a sum exactly (Dekker's and Knuth's error-free
// transformations, plain double operations, no wider type).
struct Exact {
    double hi, lo;
};
Exact Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}
Exact TwoProduct(double a, double b) {
    const double p = a * b;
    const Exact x = Split(a);
    const Exact y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}
Exact TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

}  // namespace

LargeNumber LargeNumber::operator-() const {
    return mantissa == 0.0 ? *this : Raw(-mantissa, exponent);
}

LargeNumber& LargeNumber::operator+=(const LargeNumber& o) {
    if (o.mantissa == 0.0) return *this;
    if (mantissa == 0.0) return *this = o;
    double big = mantissa;
    double small = o.mantissa;
    int64_t e = exponent;
    uint64_t gap = static_cast<uint64_t>(exponent) - static_cast<uint64_t>(o.exponent);
    if (o.exponent > exponent) {
        big = o.mantissa;
        small = mantissa;
        e = o.exponent;
        gap = static_cast<uint64_t>(o.exponent) - static_cast<uint64_t>(exponent);
    }
    if (gap > kMaxSignificantGap) return *this = Raw(big, e);
    // The sum is rounded to whole units of the larger value's 15th digit: the binary noise of
    // decimal mantissas (9.95 is not exact) then cancels, so 100 - 99.5 gives exactly 0.5.
    const Exact bigUnits = TwoProduct(big, kPow10[kSumDigits]);
    Exact smallUnits{};
    if (gap <= kSumDigits) {
        smallUnits = TwoProduct(small, kPow10[kSumDigits - gap]);
    } else {
        const double divisor = kPow10[gap - kSumDigits];
        const double q = small / divisor;
        const Exact back = TwoProduct(q, divisor);
        smallUnits = {q, ((small - back.hi) - back.lo) / divisor};
    }
    const Exact sum = TwoSum(bigUnits.hi, smallUnits.hi);
    double units = RoundToWhole(sum.hi);
    // That rounding is only meant for the noise, a step or two of each operand's last bit. Where
    // it would throw away more (400 paid onto 1e17 is below the 15th digit), the sum is kept as
    // far as a double holds it.
    const double lost = (sum.hi - units) + (sum.lo + bigUnits.lo + smallUnits.lo);
    const double noise = (std::fabs(bigUnits.hi) + std::fabs(smallUnits.hi)) * kDoubleStep;
    if (std::fabs(lost) > noise) units += lost;
    const double a = std::fabs(units);
    if (a >= kPow10[kSumDigits] && a < kPow10[kSumDigits + 1])
        return *this = Raw(units / kPow10[kSumDigits], e);
    if (a >= kPow10[kSumDigits + 1] && a < kPow10[kSumDigits + 2])
        return *this = WithExponent(units / kPow10[kSumDigits + 1], e, 1);
    if (units == 0.0) return *this = LargeNumber();
    // Cancellation: fewer digits are left.
    const LargeNumber n = Normalised(units, e);
    return *this = WithExponent(n.mantissa, n.exponent, -static_cast<int64_t>(kSumDigits));
}

LargeNumber& LargeNumber::operator-=(const LargeNumber& o) {
    return *this += -o;
}

LargeNumber& LargeNumber::operator*=(const LargeNumber& o) {
    if (mantissa == 0.0 || o.mantissa == 0.0) return *this = LargeNumber();
    const double m = mantissa * o.mantissa;
    int64_t e = 0;
    if (__builtin_add_overflow(exponent, o.exponent, &e))
        return *this = o.exponent > 0 ? Saturated(m < 0) : LargeNumber();
    if (std::fabs(m) >= 10.0) return *this = WithExponent(m / 10.0, e, 1);
    return *this = Raw(m, e);
}

LargeNumber& LargeNumber::operator/=(const LargeNumber& o) {
    if (o.mantissa == 0.0) {
        Base::ReportError("LargeNumber: division by zero, result set to 0");
        return *this = LargeNumber();
    }
    if (mantissa == 0.0) return *this;
    const double m = mantissa / o.mantissa;
    int64_t e = 0;
    if (__builtin_sub_overflow(exponent, o.exponent, &e))
        return *this = o.exponent < 0 ? Saturated(m < 0) : LargeNumber();
    if (std::fabs(m) < 1.0) return *this = WithExponent(m * 10.0, e, -1);
    return *this = Raw(m, e);
}

LargeNumber operator*(const LargeNumber& a, double b) {
    if (a.mantissa == 0.0 || b == 0.0) return LargeNumber();
    const double m = a.mantissa * b;
    // Non-finite factors and products past the double range go the long way.
    if (!std::isfinite(m) || std::fabs(m) < std::numeric_limits<double>::min())
        return a * LargeNumber(b);
    return Normalised(m, a.exponent);
}

LargeNumber LargeNumber::Pow(int64_t power) const {
    if (power == 0) return LargeNumber(1);
    if (mantissa == 0.0) {
        if (power < 0)
            Base::ReportError("LargeNumber: zero raised to a negative power, result set to 0");
        return LargeNumber();
    }
    const bool invert = power < 0;
    const uint64_t n = invert ? 0 - static_cast<uint64_t>(power) : static_cast<uint64_t>(power);
    if (n <= kDirectPowLimit) return DirectPow(*this, n, invert);
    // Invert first so a deep negative power underflows to zero rather than dividing by it.
    LargeNumber base = invert ? LargeNumber(1) / *this : *this;
    LargeNumber result(1);
    uint64_t rest = n;
    while (true) {
        if ((rest & 1) != 0) result *= base;
        rest >>= 1;
        if (rest == 0) break;
        base *= base;
    }
    return result;
}

LargeNumber LargeNumber::Floor() const {
    if (mantissa == 0.0) return *this;
    // From 10^16 on a double mantissa holds no fractional digits.
    if (exponent >= 16) return *this;
    if (exponent < 0) return mantissa > 0.0 ? LargeNumber() : LargeNumber(-1);
    return LargeNumber(std::floor(ScaleByPow10(mantissa, exponent)));
}
