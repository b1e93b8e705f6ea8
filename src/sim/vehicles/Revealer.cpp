/*
 * Splits a textual condition into its lines and a line into key and value, and can show or hide
 * the object by the configured result. Whether a condition holds is not decided here: the
 * splitters only cut text, and ApplyResult acts without testing anything, so its caller has to
 * judge first.
 */
#include "sim/vehicles/Revealer.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Management::Hospital::Revealer {

std::pair<std::string, std::string> Revealer::DecodeTheCondition(const std::string& text) {
    const size_t eq = text.find('=');
    // A text without "=" becomes a key with an empty value.
    if (eq == std::string::npos) return {text, ""};
    return {text.substr(0, eq), text.substr(eq + 1)};
}

std::vector<std::string> Revealer::GetLinesFromCondition(const std::string& text,
                                                         bool& isAndConditionCheck) {
    // "&" is looked for first, so it decides the split when both signs occur. A text with neither
    // comes back as one line, even when empty.
    if (text.find('&') != std::string::npos) {
        isAndConditionCheck = true;
        return SplitLines(text, "&");
    }
    isAndConditionCheck = false;
    if (text.find('|') != std::string::npos) return SplitLines(text, "|");
    return {text};
}

std::vector<std::string> Revealer::SplitLines(std::string text, const std::string& op) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        size_t i = text.find(op);
        if (i == std::string::npos) {
            lines.push_back(text);
            break;
        }
        std::string piece = text.substr(0, i);
        // A parenthesis moves the cut to the first ")", so operators inside it do not split:
        // (A&B)&C is first cut to "(A", then widened to "(A&B)", leaving "&C", which becomes "C".
        if (piece.find('(') != std::string::npos) {
            const size_t close = text.find(')');
            if (close != std::string::npos) {
                piece = text.substr(0, close + 1);
                i = close + 1;
            }
        }
        std::string rest = i < text.size() ? text.substr(i) : "";
        // The operator itself (or the one after a parenthesis) is dropped once.
        if (!rest.empty() && (rest[0] == '&' || rest[0] == '|')) rest.erase(0, 1);
        lines.push_back(piece);
        text = rest;
    }
    return lines;
}

void Revealer::ApplyResult() const {
    gameObject()->SetActive(result == Result::UNHIDE);
}

void Revealer::LoadFields(const nlohmann::json& f) {
    condition = Engine::SceneFields::String(f, "condition", condition);
    if (auto it = f.find("result"); it != f.end() && it->is_string()) {
        // An unknown name is logged and the earlier result stays in force.
        if (auto r = Engine::EnumParse<Result>(it->get<std::string>()))
            result = *r;
        else
            Engine::Log::Error("Game Error!! Unknown revealer result: " + it->get<std::string>());
    }
}

}  // namespace Management::Hospital::Revealer
