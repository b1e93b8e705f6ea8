/*
 * Measures a text's size and bracket depth in one pass and hands only texts within the limits to
 * the JSON parser. A refusal and a parse failure both come back as none with a reason, so callers
 * need no try block.
 */
#include "platform/JsonLimits.h"

namespace Engine {

std::optional<std::string> JsonShapeProblem(std::string_view text, const JsonLimits& limits) {
    // Tested first, so the scan below covers at most maxBytes bytes.
    if (text.size() > limits.maxBytes)
        return "the document is " + std::to_string(text.size()) + " bytes, over the limit of " +
               std::to_string(limits.maxBytes);
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside a string are not nesting. The byte after a backslash is skipped, so an
        // escaped quote does not end the string.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With maxDepth 64, the 64th open bracket passes and the 65th is refused.
                if (++depth > limits.maxDepth)
                    return "the document is nested more than " + std::to_string(limits.maxDepth) +
                           " levels deep";
                break;
            case ']':
            case '}':
                // An unbalanced closer is the parser's to report.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits,
                                        std::string* error) {
    if (auto problem = JsonShapeProblem(text, limits)) {
        // `error` may be null, and it is left untouched when parsing succeeds.
        if (error) *error = *problem;
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

}  // namespace Engine
