#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Strict typed reading of designer documents. nlohmann's own conversions accept booleans as
// numbers and wrap integers that do not fit; a price that silently turns negative is worse than
// a document that is refused, so records read their keys through these helpers instead.
namespace Arch::Json {

// A value of the wrong kind or out of range, with the key path that leads to it.
class ReadError : public std::runtime_error {
  public:
    ReadError(std::string path, std::string problem);
    const std::string& Path() const { return path; }
    const std::string& Problem() const { return problem; }
    // The same error seen from the enclosing key or array index.
    ReadError Inside(const std::string& outer) const;

  private:
    std::string path;
    std::string problem;
};

[[noreturn]] void ThrowWrongType(const nlohmann::json& j, const char* expected);
[[noreturn]] void ThrowOutOfRange(const std::string& value, const std::string& target);
std::string IntegerName(int bits, bool isSigned);

void ReadValue(const nlohmann::json& j, bool& out);
void ReadValue(const nlohmann::json& j, std::string& out);
void ReadValue(const nlohmann::json& j, double& out);
void ReadValue(const nlohmann::json& j, float& out);

template <std::integral T>
requires(!std::same_as<T, bool>) void ReadValue(const nlohmann::json& j, T& out) {
    const std::string target = IntegerName(sizeof(T) * 8, std::is_signed_v<T>);
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (!std::in_range<T>(v)) ThrowOutOfRange(std::to_string(v), target);
        out = static_cast<T>(v);
        return;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (!std::in_range<T>(v)) ThrowOutOfRange(std::to_string(v), target);
        out = static_cast<T>(v);
        return;
    }
    if (!j.is_number_float()) ThrowWrongType(j, "an integer");
    // 2e9 is written as a float in JSON but is a whole number; 2.5 is not.
    const double d = j.get<double>();
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double highExclusive = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (std::trunc(d) != d) ThrowWrongType(j, "an integer");
    if (d < low || d >= highExclusive) ThrowOutOfRange(j.dump(), target);
    out = static_cast<T>(d);
}

template <class T>
void ReadValue(const nlohmann::json& j, std::vector<T>& out);

// Any other class is a record: it must be a JSON object and is filled by its from_json (found
// by argument-dependent lookup, hand-written or from NLOHMANN_DEFINE_TYPE_*).
template <class T>
requires std::is_class_v<T>
void ReadValue(const nlohmann::json& j, T& out) {
    if (!j.is_object()) ThrowWrongType(j, "an object");
    j.get_to(out);
}

template <class T>
void ReadValue(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) ThrowWrongType(j, "an array");
    std::vector<T> items;
    items.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        T item{};
        try {
            ReadValue(j[i], item);
        } catch (const ReadError& e) {
            throw e.Inside("[" + std::to_string(i) + "]");
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

// Reads `key` of a JSON object into `out`; a missing key leaves `out` as it was.
template <class T>
void ReadField(const nlohmann::json& object, const char* key, T& out) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    try {
        ReadValue(*it, out);
    } catch (const ReadError& e) {
        throw e.Inside(key);
    }
}

// For keys the documents carry but the game never reads: a value of the wrong kind leaves `out`
// as it was instead of refusing the whole document over a number nothing uses.
template <class T>
void ReadUnusedField(const nlohmann::json& object, const char* key, T& out) {
    try {
        ReadField(object, key, out);
    } catch (const ReadError&) {
    }
}

}  // namespace Arch::Json
