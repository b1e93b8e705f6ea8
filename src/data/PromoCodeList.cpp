/*
 * Loads the redeemable codes and the cash reward, and maps a code to its position. FromJson
 * refuses a document without a code list, and LoadAsset turns that refusal into an empty list.
 */
#include "data/PromoCodeList.h"

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "platform/JsonLimits.h"

namespace Management::Scriptable {

std::optional<size_t> PromoCodeList::PositionOf(const std::string& code) const {
    for (size_t i = 0; i < Promocodes.size(); ++i)
        if (Promocodes[i] == code) return i;
    return std::nullopt;
}

std::optional<PromoCodeList> PromoCodeList::FromJson(const std::string& text,
                                                     const DataProblems& problems) {
    const std::string name = AssetFiles::DisplayName(AssetFileName);
    const nlohmann::json j =
        Engine::ParseJson(text, Engine::JsonLimits::Assets(), nullptr).value_or(nlohmann::json());
    // The order matters: indexing a const JSON object with an absent key is undefined, so contains
    // guards it.
    if (!j.is_object() || !j.contains("Promocodes") || !j["Promocodes"].is_array()) {
        problems.Report(name + ": expected an object with a \"Promocodes\" list");
        return std::nullopt;
    }
    PromoCodeList out;
    for (const auto& code : j["Promocodes"]) {
        // A rejected code leaves no gap, so later codes move up: ["", "A"] puts A at position 0,
        // where the first reward applies.
        if (!code.is_string() || code.get<std::string>().empty()) {
            problems.Report(name + ": a promo code must be a non-empty text, not " + code.dump());
            continue;
        }
        out.Promocodes.push_back(code.get<std::string>());
    }
    if (j.contains("cashReward")) {
        const auto& v = j["cashReward"];
        // Stays empty for a value that is not text, so a bare number fails the same test as
        // unreadable text or an amount of 0.
        std::optional<LargeNumber> amount;
        if (v.is_string()) amount = LargeNumber::Parse(v.get<std::string>());
        if (amount && *amount > LargeNumber(0.0))
            out.cashReward = *amount;
        else
            problems.Report(name + ": \"cashReward\" must be a positive amount written as text, not " +
                            v.dump());
    }
    return out;
}

PromoCodeList PromoCodeList::LoadAsset(const std::string& assetsDir, const DataProblems& problems) {
    const std::optional<std::string> text =
        AssetFiles::ReadText(AssetFiles::DataPath(assetsDir, AssetFileName));
    if (!text) {
        problems.Report(AssetFiles::DisplayName(AssetFileName) +
                        ": designer data file not found or unreadable");
        return {};
    }
    // The fallback has no codes but still carries the default cashReward.
    return FromJson(*text, problems).value_or(PromoCodeList{});
}

}  // namespace Management::Scriptable
