/*
 * Turns the JSON of a save into typed values, and large numbers into JSON and back. Each read
 * looks its key up, checks the kind and assigns the target only when the value fits. The first
 * failure is sticky: later lookups then find nothing, so a caller can read all its fields in a row
 * and ask Failed() once at the end. The reader keeps a reference to the JSON object, which must
 * outlive it.
 */
#include "persistence/FieldReader.h"

#include <cmath>
#include <cstdint>

namespace Arch::Save {

nlohmann::json LargeNumberToJson(const LargeNumber& value) {
    return nlohmann::json{{"m", value.mantissa}, {"e", value.exponent}};
}

std::optional<LargeNumber> LargeNumberFromJson(const nlohmann::json& value) {
    if (value.is_string()) return LargeNumber::Parse(value.get_ref<const std::string&>());
    if (!value.is_object()) return std::nullopt;
    auto m = value.find("m");
    auto e = value.find("e");
    if (m == value.end() || e == value.end()) return std::nullopt;
    // A mantissa may be written as 5 or 5.0, but an exponent of 3.0 is refused because it is
    // stored as a floating-point value.
    if (!m->is_number() || !e->is_number_integer()) return std::nullopt;
    // Without this check an exponent of 9223372036854775808 would wrap to a negative number in the
    // signed read below.
    if (e->is_number_unsigned() && e->get<uint64_t>() > uint64_t(INT64_MAX)) return std::nullopt;
    const double mantissa = m->get<double>();
    const int64_t exponent = e->get<int64_t>();
    // Infinity and NaN would both fail the range test below and end up in FromParts.
    if (!std::isfinite(mantissa)) return std::nullopt;
    // A stored value is already normalised; keep it untouched so it comes back bit-exact.
    const double magnitude = std::fabs(mantissa);
    // For example m 2.5 with e 3 is taken as it stands, while m 25 with e 2, or m 0 with e 5, goes
    // through FromParts.
    const bool normalised =
        (mantissa == 0.0 && exponent == 0) || (magnitude >= 1.0 && magnitude < 10.0);
    if (!normalised) return LargeNumber::FromParts(mantissa, exponent);
    LargeNumber result;
    result.mantissa = mantissa;
    result.exponent = exponent;
    return result;
}

FieldReader::FieldReader(const nlohmann::json& object, std::string path, std::string* error)
    : object_(object), path_(std::move(path)), error_(error) {
    if (!object_.is_object()) Fail(path_ + " is not an object");
}

// Returns nullptr for a missing key, for null and after any failure, so callers treat all three as
// nothing to read.
const nlohmann::json* FieldReader::Find(const char* key) const {
    if (failed_ || !object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

void FieldReader::Fail(const std::string& message) {
    // Only the first message is kept, since it names the field that stopped the read.
    if (failed_) return;
    failed_ = true;
    if (error_) *error_ = message;
}

// Both limits are inclusive. An empty result means either missing or failed, and in both cases the
// callers leave their target alone.
std::optional<int64_t> FieldReader::Integer(const char* key, int64_t min, int64_t max,
                                            const char* kind) {
    const auto* v = Find(key);
    if (!v) return std::nullopt;
    const bool whole = v->is_number_integer() &&
                       !(v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(INT64_MAX));
    // The kind is tested first because get<int64_t>() throws on a text or a list. A 32-bit field
    // holding 3000000000 fails here instead of being cut down by the later cast.
    if (!whole || v->get<int64_t>() < min || v->get<int64_t>() > max) {
        Fail("field " + PathOf(key) + " is not a " + kind + " integer");
        return std::nullopt;
    }
    return v->get<int64_t>();
}

void FieldReader::Read(const char* key, int64_t& out) {
    if (auto v = Integer(key, INT64_MIN, INT64_MAX, "64-bit")) out = *v;
}

void FieldReader::Read(const char* key, int32_t& out) {
    if (auto v = Integer(key, INT32_MIN, INT32_MAX, "32-bit")) out = static_cast<int32_t>(*v);
}

void FieldReader::Read(const char* key, bool& out) {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Fail("field " + PathOf(key) + " is not true or false");
    out = v->get<bool>();
}

void FieldReader::Read(const char* key, LargeNumber& out) {
    const auto* v = Find(key);
    if (!v) return;
    auto number = LargeNumberFromJson(*v);
    if (!number) return Fail("field " + PathOf(key) + " is not a large number");
    out = *number;
}

// Does its own lookup because Find hides null: here null clears the target, while a missing key
// leaves it unchanged.
void FieldReader::Read(const char* key, std::optional<std::string>& out) {
    if (failed_ || !object_.is_object()) return;
    auto it = object_.find(key);
    if (it == object_.end()) return;
    if (it->is_null()) {
        out.reset();
        return;
    }
    if (!it->is_string()) return Fail("field " + PathOf(key) + " is not a text");
    out = it->get<std::string>();
}

// A nullptr can mean missing or wrong kind; Failed() tells them apart. The pointer refers into the
// document and is no copy.
const nlohmann::json* FieldReader::Object(const char* key) {
    const auto* v = Find(key);
    if (v && !v->is_object()) {
        Fail("field " + PathOf(key) + " is not an object");
        return nullptr;
    }
    return v;
}

const nlohmann::json* FieldReader::Array(const char* key) {
    const auto* v = Find(key);
    if (v && !v->is_array()) {
        Fail("field " + PathOf(key) + " is not a list");
        return nullptr;
    }
    return v;
}

}  // namespace Arch::Save
