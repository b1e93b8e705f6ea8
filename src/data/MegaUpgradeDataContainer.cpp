/*
 * Turns the designer's JSON into a list of upgrades and answers lookups by type and by level
 * price. LoadAsset reads the file within a size limit and hands its text to FromJson, which
 * returns nothing when the document or its list is unusable. A fault inside one entry costs less:
 * the entry is dropped, or kept with its value zeroed or its prices cleared. The result holds at
 * most one entry of a type, so the first match found by GetData and Has is also the sole one.
 */
#include "data/MegaUpgradeDataContainer.h"
#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/JsonLimits.h"
#include "platform/SceneLoader.h"

namespace Management::Scriptable {

namespace {

// Designer text can say anything: a level count or a price beyond these is a typing error.
constexpr size_t kMaxLevels = 100;
// Small enough for an int32_t, which keeps the narrowing cast of an accepted price lossless.
constexpr int64_t kMaxPrice = 1'000'000;
constexpr float kMaxValue = 1000.f;

}  // namespace

std::optional<int32_t> MegaUpgradeDataContainer::MegaUpgradeData::PriceAt(int level) const {
    // `level` is the level already reached: with prices {5, 10}, level 0 gives 5, level 1 gives 10
    // and level 2 gives none. The range test has to precede the cast, which would turn a negative
    // level into a huge index.
    if (level < 0 || level >= MaxLevel()) return std::nullopt;
    return levelPricingArr[static_cast<size_t>(level)];
}

const MegaUpgradeDataContainer::MegaUpgradeData& MegaUpgradeDataContainer::GetData(
    MegaUpgradeTypes type) const {
    for (const auto& d : megaUpgradeDataArr)
        if (d.upgradeTypes == type) return d;
    // Static because the function returns a reference that must outlive the call. The record
    // carries the default type TAX_BENIFITS, so its type does not reveal a miss; Has does.
    static const MegaUpgradeData none{};
    return none;
}

bool MegaUpgradeDataContainer::Has(MegaUpgradeTypes type) const {
    for (const auto& d : megaUpgradeDataArr)
        if (d.upgradeTypes == type) return true;
    return false;
}

std::optional<MegaUpgradeDataContainer> MegaUpgradeDataContainer::FromJson(
    const std::string& text, const DataProblems& problems) {
    std::string parseError;
    // A failed parse becomes a null value, so broken syntax and a wrong top-level type both end in
    // the check below.
    const nlohmann::json doc =
        Engine::ParseJson(text, Engine::JsonLimits::Assets(), &parseError).value_or(nlohmann::json());
    if (!doc.is_object()) {
        problems.Report("Mega upgrade data is not a JSON document" +
                        (parseError.empty() ? std::string() : ": " + parseError));
        return std::nullopt;
    }
    auto list = doc.find("megaUpgradeDataArr");
    if (list == doc.end() || !list->is_array()) {
        problems.Report("Mega upgrade data has no \"megaUpgradeDataArr\" list");
        return std::nullopt;
    }
    MegaUpgradeDataContainer out;
    out.sprInactiveBG = Engine::SceneFields::String(doc, "sprInactiveBG");
    std::set<MegaUpgradeTypes> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const std::string where = "Mega upgrade entry " + std::to_string(i);
        if (!e.is_object()) {
            problems.Report(where + " is not an object");
            continue;
        }
        MegaUpgradeData d;
        d.title = Engine::SceneFields::String(e, "title");
        const std::string typeName = Engine::SceneFields::String(e, "upgradeTypes");
        auto type = Engine::EnumParse<MegaUpgradeTypes>(typeName);
        if (!type) {
            problems.Report(where + " (" + d.title + ") has an unknown upgradeTypes \"" + typeName +
                            "\"");
            continue;
        }
        d.upgradeTypes = *type;
        // The type is claimed before value and prices are checked. A first entry with bad prices
        // therefore still wins over a correct second one, and the type is not reported as absent
        // at the end.
        if (!seen.insert(*type).second) {
            problems.Report(where + ": a second entry of " + typeName + " (the first one is used)");
            continue;
        }
        d.description = Engine::SceneFields::String(e, "description");
        d.icon = Engine::SceneFields::String(e, "icon");
        d.isInactive = Engine::SceneFields::Bool(e, "isInactive");
        auto value = e.find("value");
        // is_number must come first, since get<double> throws on a text or a list. A bad value
        // does not drop the entry; it stays with 0 percent.
        if (value == e.end() || !value->is_number() || !std::isfinite(value->get<double>()) ||
            value->get<double>() < 0 || value->get<double>() > kMaxValue) {
            problems.Report(where + " (" + typeName + "): value must be a percentage from 0 to " +
                            std::to_string(static_cast<int>(kMaxValue)));
            d.value = 0;
        } else {
            d.value = value->get<float>();
        }
        bool pricesOk = true;
        const nlohmann::json& prices = Engine::SceneFields::List(e, "levelPricingArr");
        // An empty list needs its own test because the loop below would not run and would leave
        // pricesOk true.
        if (prices.empty() || prices.size() > kMaxLevels) pricesOk = false;
        for (const auto& p : prices) {
            // The range is tested in 64 bits before narrowing, so 3000000000 is refused instead of
            // wrapping. A price written as 10.0 is refused too, being no integer in JSON.
            if (!p.is_number_integer() || p.get<int64_t>() < 1 || p.get<int64_t>() > kMaxPrice) {
                pricesOk = false;
                break;
            }
            d.levelPricingArr.push_back(static_cast<int32_t>(p.get<int64_t>()));
        }
        if (!pricesOk) {
            problems.Report(where + " (" + typeName + "): levelPricingArr must list 1 to " +
                            std::to_string(kMaxLevels) + " whole gem prices from 1 to " +
                            std::to_string(kMaxPrice) + "; it is not for sale");
            // One bad price voids the whole list: [5, 0, 20] has already stored 5 when the loop
            // stops. Without prices MaxLevel is 0 and PriceAt gives none for every level.
            d.levelPricingArr.clear();
            d.isInactive = true;
        }
        out.megaUpgradeDataArr.push_back(std::move(d));
    }
    // Covers the values from 0 up to PATIENTS_ON_BUS; a type numbered after it would not be
    // checked. A gap is reported but does not reject the data.
    for (int v = 0; v <= static_cast<int>(MegaUpgradeTypes::PATIENTS_ON_BUS); ++v) {
        const auto type = static_cast<MegaUpgradeTypes>(v);
        if (!seen.count(type))
            problems.Report("Mega upgrade data has no entry for " + Engine::EnumName(type));
    }
    return out;
}

std::optional<MegaUpgradeDataContainer> MegaUpgradeDataContainer::LoadAsset(
    const std::string& assetsDir, const DataProblems& problems) {
    const std::string path = assetsDir + "/data/" + AssetFileName;
    Engine::BoundedRead read = Engine::BoundedRead::File(path, Engine::JsonLimits::Assets().maxBytes);
    if (!read.ok()) {
        problems.Report(read.status == Engine::BoundedRead::Status::Missing ? "Mega upgrade data not found: " + path : read.error);
        return std::nullopt;
    }
    return FromJson(read.bytes, problems);
}

}  // namespace Management::Scriptable
