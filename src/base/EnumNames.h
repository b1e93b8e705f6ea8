#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// One name table per enumeration. Specialise EnumTable<E> with WARDLY_ENUM_TABLE next to the
// enum; EnumName and EnumParse then work for it with no switch of their own.
template <class E>
struct EnumTable;

template <class E>
std::string EnumName(E value) {
    for (const auto& [v, name] : EnumTable<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumParse(std::string_view text) {
    for (const auto& [v, name] : EnumTable<E>::entries)
        if (name == text) return v;
    return std::nullopt;
}

template <class E>
bool EnumIsDefined(E value) {
    for (const auto& [v, name] : EnumTable<E>::entries)
        if (v == value) return true;
    return false;
}

template <class E>
constexpr auto EnumCount() {
    return std::size(EnumTable<E>::entries);
}

}  // namespace Engine

#define WARDLY_ENUM_ENTRY(E, X) std::pair<E, std::string_view>{E::X, #X}
// Usage (at global namespace scope):
//   WARDLY_ENUM_TABLE(Management::CarType, WARDLY_ENUM_ENTRY(Management::CarType, NORMAL_CAR), ...)
#define WARDLY_ENUM_TABLE(E, ...)                                         \
    template <>                                                           \
    struct Engine::EnumTable<E> {                                         \
        static constexpr std::pair<E, std::string_view> entries[] = {__VA_ARGS__}; \
    };
