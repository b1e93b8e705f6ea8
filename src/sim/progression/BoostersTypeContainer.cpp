/*
 * Reads the booster tuning from JSON, answers lookups in it and draws the investor's random
 * rewards. Shared and MutableShared return one cached object, filled on first use by reading the
 * file and passing its text through Parse. Parse starts from the defaults and overwrites what the
 * document supplies, collecting complaints instead of stopping at the first one. ClearShared
 * empties the cache, which makes references obtained earlier invalid and lets the next call read
 * the file again.
 */
#include "sim/progression/BoostersTypeContainer.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"

namespace Management::Scriptable {

namespace {
// A function static is built on first use, so the cache does not depend on the order in which
// other globals are set up.
std::unique_ptr<BoostersTypeContainer>& Cache() {
    static std::unique_ptr<BoostersTypeContainer> cache;
    return cache;
}

// A missing key and a value that is not a string both give empty text, so callers need no type
// check.
std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An entry without a type name takes the same path as an unknown name: it yields nothing and is
// reported under the name of its list. The problems pointer may be null.
std::optional<BoosterType> TypeOf(const nlohmann::json& o, std::vector<std::string>* problems,
                                  const char* list) {
    const std::string name = Text(o, "boosterType");
    auto t = Engine::EnumParse<BoosterType>(name);
    if (!t && problems)
        problems->push_back(std::string(list) + ": unknown booster type '" + name + "'");
    return t;
}
}  // namespace

bool BoostersTypeContainer::IsInvestorGemsReward() const {
    // The setting is a percentage: at 15, the draws 0 to 14 out of 0 to 99 give gems.
    return Engine::Random::Range(0, 100) < investorGemsRewardProbability;
}

int BoostersTypeContainer::InvestorGemsRandomReward() const {
    return Engine::Random::Range(minInvestorGemsReward, maxInvestorGemsReward);
}

int BoostersTypeContainer::InvestorPaymentForNextDepartment() const {
    return Engine::Random::Range(minInvestorPaymentForDepartmentInPer,
                                 maxInvestorPaymentForDepartmentInPer);
}

// The first entry of the type wins; without one the result is empty.
std::string BoostersTypeContainer::GetBoosterSpr(BoosterType type) const {
    for (const auto& b : boosterContainerList)
        if (b.boosterType == type) return b.boosterSpr;
    return {};
}

// The pointer leads into the list itself, so it lasts only while the list is unchanged and this
// object lives. Null means there is no text for the type.
const BoostersTypeContainer::BoosterPopupContent* BoostersTypeContainer::GetPopupContent(
    BoosterType type) const {
    for (const auto& c : boosterPopupContentList)
        if (c.boosterType == type) return &c;
    return nullptr;
}

std::optional<BoostersTypeContainer> BoostersTypeContainer::Parse(
    const std::string& text, std::vector<std::string>* problems) {
    // The last argument turns exceptions off; bad text comes back as a discarded value, which the
    // next line tests.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (problems) problems->push_back("not a JSON object");
        return std::nullopt;
    }
    BoostersTypeContainer d;
    using Engine::SceneFields;
    // A missing key yields the default, which is above 0 and so passes without complaint. A value
    // of 0 or -5 is reported and the default stays.
    auto seconds = [&](const char* key, float& field) {
        const float v = SceneFields::Float(doc, key, field);
        if (v > 0) {
            field = v;
        } else if (problems) {
            problems->push_back(std::string(key) + " must be above 0");
        }
    };
    seconds("boosterWaitInSec", d.boosterWaitInSec);
    seconds("showBusBoosterEveryInSec", d.showBusBoosterEveryInSec);
    seconds("boosterLifetimeInSec", d.boosterLifetimeInSec);
    seconds("showInvestorBoosterEveryInSec", d.showInvestorBoosterEveryInSec);
    d.investorGemsRewardProbability =
        SceneFields::Int(doc, "investorGemsRewardProbability", d.investorGemsRewardProbability);
    d.minInvestorGemsReward = SceneFields::Int(doc, "minInvestorGemsReward", d.minInvestorGemsReward);
    d.maxInvestorGemsReward = SceneFields::Int(doc, "maxInvestorGemsReward", d.maxInvestorGemsReward);
    d.minInvestorPaymentForDepartmentInPer = SceneFields::Int(
        doc, "minInvestorPaymentForDepartmentInPer", d.minInvestorPaymentForDepartmentInPer);
    d.maxInvestorPaymentForDepartmentInPer = SceneFields::Int(
        doc, "maxInvestorPaymentForDepartmentInPer", d.maxInvestorPaymentForDepartmentInPer);
    // A reversed range is only reported; both numbers are kept as read.
    if (d.minInvestorGemsReward > d.maxInvestorGemsReward && problems)
        problems->push_back("minInvestorGemsReward is above maxInvestorGemsReward");
    if (d.minInvestorPaymentForDepartmentInPer > d.maxInvestorPaymentForDepartmentInPer && problems)
        problems->push_back(
            "minInvestorPaymentForDepartmentInPer is above maxInvestorPaymentForDepartmentInPer");
    // A missing list, or one that is not an array, leaves the list empty and is not reported.
    if (auto it = doc.find("boosterContainerList"); it != doc.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            auto t = TypeOf(e, problems, "boosterContainerList");
            if (t) d.boosterContainerList.push_back({*t, Text(e, "boosterSpr")});
        }
    }
    if (auto it = doc.find("boosterPopupContentList"); it != doc.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            auto t = TypeOf(e, problems, "boosterPopupContentList");
            if (!t) continue;
            // Filled by position, so this order must follow the field order of
            // BoosterPopupContent.
            d.boosterPopupContentList.push_back({Text(e, "name"), *t, Text(e, "title"),
                                                 Text(e, "message"), Text(e, "icon"),
                                                 Text(e, "speedUpMessage")});
        }
    }
    return d;
}

const BoostersTypeContainer& BoostersTypeContainer::Shared() { return MutableShared(); }

BoostersTypeContainer& BoostersTypeContainer::MutableShared() {
    auto& cache = Cache();
    if (cache) return *cache;
    const std::string path = Engine::Paths::AssetsDir() + "/data/boosters.json";
    nlohmann::json doc;
    std::string error;
    std::optional<BoostersTypeContainer> loaded;
    if (Engine::SceneLoader::ReadJsonFile(path, doc, &error)) {
        std::vector<std::string> problems;
        // Parse takes text, so the document is written out again and parsed a second time.
        // Problems in single entries do not discard the rest.
        loaded = Parse(doc.dump(), &problems);
        for (const auto& p : problems) Engine::Log::Error("Game Error!! data/boosters.json: " + p);
    } else {
        Engine::Log::Error("Game Error!! Booster data could not be read: " + error);
    }
    // Defaults are cached too after a failed read, so the file is not tried again, nor the error
    // logged again, until ClearShared.
    cache = std::make_unique<BoostersTypeContainer>(loaded ? *loaded : BoostersTypeContainer{});
    return *cache;
}

void BoostersTypeContainer::ClearShared() { Cache().reset(); }

}  // namespace Management::Scriptable
