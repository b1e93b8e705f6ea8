#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "base/LargeNumber.h"

namespace Arch::Save {

// LargeNumber in a save: mantissa and exponent, so every value round-trips bit for bit.
nlohmann::json LargeNumberToJson(const LargeNumber& value);

// Reads the fields of one object of a save document. A missing key (or null) leaves the target
// at its initial value, so older and partial saves load; a key of the wrong kind fails the whole
// read with a message naming the field, because a half-understood save must not be taken for a
// good one. Unknown keys are ignored.
class FieldReader {
  public:
    FieldReader(const nlohmann::json& object, std::string path, std::string* error);

    bool Failed() const { return failed_; }
    std::string PathOf(const char* key) const { return path_ + "." + key; }

    void Read(const char* key, int32_t& out);
    void Read(const char* key, int64_t& out);
    void Read(const char* key, bool& out);
    void Read(const char* key, LargeNumber& out);
    void Read(const char* key, std::optional<std::string>& out);  // null means none
    template <class E>
    requires std::is_enum_v<E>
    void ReadEnum(const char* key, E& out) {
        int32_t value = static_cast<int32_t>(out);
        Read(key, value);
        out = static_cast<E>(value);
    }
    // The nested object or array, or nullptr when missing; a value of another kind fails.
    const nlohmann::json* Object(const char* key);
    const nlohmann::json* Array(const char* key);

    void Fail(const std::string& message);

  private:
    const nlohmann::json* Find(const char* key) const;
    std::optional<int64_t> Integer(const char* key, int64_t min, int64_t max, const char* kind);
    const nlohmann::json& object_;
    std::string path_;
    std::string* error_;
    bool failed_ = false;
};

// A LargeNumber from its save form ({"m":..,"e":..} or the exact text); none when malformed.
std::optional<LargeNumber> LargeNumberFromJson(const nlohmann::json& value);

}  // namespace Arch::Save
