// Big-number parsing and the arithmetic and formatting every parsed price goes through.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "base/LargeNumber.h"
#include "base/LargeNumberUtils.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

namespace {

// The form every result must keep: zero is mantissa 0 with exponent 0, anything else has a
// mantissa of size 1 up to but not including 10, of either sign. So -2.5 passes and 15 does not.
void Check(const LargeNumber& n) {
    if (!std::isfinite(n.mantissa)) Fuzz::Violated("a mantissa is not finite");
    const double m = std::fabs(n.mantissa);
    if (!((m == 0.0 && n.exponent == 0) || (m >= 1.0 && m < 10.0)))
        Fuzz::Violated("a value is not normalised");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Two operands: the text up to the first newline and the rest.
    const size_t cut = text.find('\n');
    auto a = LargeNumber::Parse(text.substr(0, cut));
    // Without a newline both operands are the same value, which makes the subtraction below cancel
    // out.
    auto b = cut == std::string_view::npos ? a : LargeNumber::Parse(text.substr(cut + 1));
    if (!a) return 0;
    Check(*a);
    const std::string shown = a->ToString();
    auto back = LargeNumber::Parse(shown);
    // Only parsing is asked for, not an equal value.
    if (!back) Fuzz::Violated("a value's own text does not parse");
    (void)a->ToExactString();
    (void)Management::LargeNumberUtils::ToMesureString(*a, true);
    (void)Management::LargeNumberUtils::ToMesureString(*a, false);
    // A bad second operand still lets the first one be tested alone.
    if (!b) return 0;
    Check(*b);
    // Each result must be normalised again: 7 * 1.5 has to carry into the exponent.
    for (const LargeNumber& r : {*a + *b, *a - *b, *a * *b, *a * 1.5, *a * -3})
        Check(r);
    if (!b->IsZero()) Check(*a / *b);
    (void)(*a < *b);
    (void)(*a == *b);
    return 0;
}
