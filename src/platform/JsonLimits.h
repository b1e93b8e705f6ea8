#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Every JSON document the game reads from disk or the cloud goes through here first. The JSON
// library dumps, compares and copies documents recursively, so a file nested a hundred thousand
// levels deep would overflow the stack long after parsing; the shape is checked on the raw bytes,
// without recursion, before anything else touches them.
struct JsonLimits {
    size_t maxBytes = 64u << 20;
    int maxDepth = 128;

    // Saves are small and shallow (five levels); anything far beyond is not a save.
    static JsonLimits Save() { return {16u << 20, 64}; }
    static JsonLimits Assets() { return {}; }
};

// Why `text` is outside the limits, or none. Linear in the text, no recursion.
std::optional<std::string> JsonShapeProblem(std::string_view text, const JsonLimits& limits);

// The parsed document, or none with the reason in `error` (too big, too deep, not JSON).
// Never throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits,
                                        std::string* error);

}  // namespace Engine
