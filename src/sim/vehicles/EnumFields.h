#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "base/EnumNames.h"
#include "platform/Log.h"

namespace Management::Car {

// An enumeration member named in designer data; a wrong name is logged with where it was met.
template <class E>
std::optional<E> ParseEnumField(const nlohmann::json& fields, const char* key,
                                const std::string& where) {
    auto it = fields.find(key);
    if (it == fields.end()) return std::nullopt;
    if (it->is_number_integer()) {
        E v = static_cast<E>(it->get<int>());
        if (Engine::EnumIsDefined(v)) return v;
    } else if (it->is_string()) {
        if (auto v = Engine::EnumParse<E>(it->get<std::string>())) return v;
    }
    Engine::Log::Error("Game Error!! " + where + ": '" + it->dump() + "' is not a valid " + key);
    return std::nullopt;
}

}  // namespace Management::Car
