/*
 * Reads the booster tuning from JSON and answers questions about it: random draws for the
 * investor's offers, and icon and popup lookups by booster type. LoadAsset fetches the bytes and
 * FromJson turns them into a container that starts from the defaults, so a bad value costs only
 * its own field and a bad list entry only itself. The lookups and draws then work on whatever the
 * container holds, without further checks.
 */
#include "data/BoostersTypeContainer.h"

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "platform/JsonLimits.h"
#include "platform/Random.h"

namespace Management::Scriptable {

namespace {

// Gives an empty string when the key is missing or its value is not a string. It uses find because
// operator[] on a const object must not be given a missing key.
std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const BoostersTypeContainer& BoostersTypeContainer::Defaults() {
    // Built on the first call and shared by all callers from then on, so the reference stays
    // valid.
    static const BoostersTypeContainer defaults;
    return defaults;
}

bool BoostersTypeContainer::IsInvestorGemsReward() const {
    // A probability of 15 holds for the draws 0 to 14, and a probability of 0 never holds.
    return Engine::Random::Range(0, 100) < investorGemsRewardProbability;
}

int BoostersTypeContainer::InvestorGemsRandomReward() const {
    // Each call draws anew, so a caller that shows the amount and pays it later has to keep the
    // result.
    return Engine::Random::Range(minInvestorGemsReward, maxInvestorGemsReward);
}

int BoostersTypeContainer::InvestorPaymentForNextDepartment() const {
    return Engine::Random::Range(minInvestorPaymentForDepartmentInPer,
                                 maxInvestorPaymentForDepartmentInPer);
}

std::string BoostersTypeContainer::GetBoosterSpr(BoosterType type) const {
    // The first match wins, so a second entry for the same booster has no effect; a booster
    // without an entry gets an empty name.
    for (const auto& b : boosterContainerList)
        if (b.boosterType == type) return b.boosterSpr;
    return {};
}

const BoostersTypeContainer::BoosterPopupContent* BoostersTypeContainer::GetPopupContent(
    BoosterType type) const {
    // The pointer leads into boosterPopupContentList and is valid only while this container lives
    // and the list is left unchanged.
    for (const auto& c : boosterPopupContentList)
        if (c.boosterType == type) return &c;
    return nullptr;
}

std::optional<BoostersTypeContainer> BoostersTypeContainer::FromJson(const std::string& text,
                                                                     const DataProblems& problems) {
    const std::string file = std::string("data/") + AssetFileName;
    std::string parseError;
    // A failed parse becomes a null value, which is not an object, so the one test below covers
    // both broken text and a document of the wrong kind. parseError tells the two apart in the
    // message.
    const nlohmann::json doc =
        Engine::ParseJson(text, Engine::JsonLimits::Assets(), &parseError).value_or(nlohmann::json());
    if (!doc.is_object()) {
        problems.Report(file + ": not a JSON object" +
                        (parseError.empty() ? std::string() : ": " + parseError));
        return std::nullopt;
    }
    BoostersTypeContainer d;
    // Both ends are excluded: 0 and 1e9 are refused and the default stays. The value is compared
    // as a double, before it is narrowed to float.
    auto seconds = [&](const char* key, float& field) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (it->is_number() && it->get<double>() > 0 && it->get<double>() < 1e9)
            field = it->get<float>();
        else
            problems.Report(file + ": " + key + " must be a number above 0");
    };
    seconds("boosterWaitInSec", d.boosterWaitInSec);
    seconds("showBusBoosterEveryInSec", d.showBusBoosterEveryInSec);
    seconds("boosterLifetimeInSec", d.boosterLifetimeInSec);
    seconds("showInvestorBoosterEveryInSec", d.showInvestorBoosterEveryInSec);
    // The number is tested as a 64-bit value first, so 3000000000 is refused instead of being cut
    // down to an int. A number written as 5.0 is not an integer to the JSON library and is refused
    // too.
    auto whole = [&](const char* key, int& field) {
        auto it = doc.find(key);
        if (it == doc.end()) return;
        if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= 1'000'000)
            field = static_cast<int>(it->get<int64_t>());
        else
            problems.Report(file + ": " + key + " must be a whole number from 0 to 1000000");
    };
    whole("investorGemsRewardProbability", d.investorGemsRewardProbability);
    whole("minInvestorGemsReward", d.minInvestorGemsReward);
    whole("maxInvestorGemsReward", d.maxInvestorGemsReward);
    whole("minInvestorPaymentForDepartmentInPer", d.minInvestorPaymentForDepartmentInPer);
    whole("maxInvestorPaymentForDepartmentInPer", d.maxInvestorPaymentForDepartmentInPer);
    // Compared after both ends are read, because either may still be the default: a document that
    // sets only minInvestorGemsReward to 20 is measured against the default maximum of 15 and
    // reported.
    if (d.minInvestorGemsReward > d.maxInvestorGemsReward)
        problems.Report(file + ": minInvestorGemsReward is above maxInvestorGemsReward");
    if (d.minInvestorPaymentForDepartmentInPer > d.maxInvestorPaymentForDepartmentInPer)
        problems.Report(file +
                        ": minInvestorPaymentForDepartmentInPer is above "
                        "maxInvestorPaymentForDepartmentInPer");
    // Each entry of a list names its booster; one that cannot be read is left out.
    auto entries = [&](const char* list, auto&& take) {
        auto it = doc.find(list);
        if (it == doc.end()) return;
        if (!it->is_array()) {
            problems.Report(file + ": " + list + " must be a list");
            return;
        }
        // Counted by index so that a problem line can point at the entry, for example
        // boosterContainerList[2] for the third one.
        for (size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& e = (*it)[i];
            const std::string where = file + ": " + list + "[" + std::to_string(i) + "]";
            if (!e.is_object()) {
                problems.Report(where + " is not an object");
                continue;
            }
            const std::string name = Text(e, "boosterType");
            auto type = Engine::EnumParse<BoosterType>(name);
            if (!type) {
                problems.Report(where + ": unknown booster type '" + name + "'");
                continue;
            }
            take(e, *type);
        }
    };
    entries("boosterContainerList", [&](const nlohmann::json& e, BoosterType t) {
        d.boosterContainerList.push_back({t, Text(e, "boosterSpr")});
    });
    entries("boosterPopupContentList", [&](const nlohmann::json& e, BoosterType t) {
        // The values fill BoosterPopupContent in the order its fields are declared. Five of them
        // are strings, so swapping two would still compile and show the wrong text.
        d.boosterPopupContentList.push_back({Text(e, "name"), t, Text(e, "title"),
                                             Text(e, "message"), Text(e, "icon"),
                                             Text(e, "speedUpMessage")});
    });
    return d;
}

std::optional<BoostersTypeContainer> BoostersTypeContainer::LoadAsset(
    const std::string& assetsDir, const DataProblems& problems) {
    const std::optional<std::string> bytes =
        Scriptable::AssetFiles::ReadDataFile(assetsDir, AssetFileName, problems);
    // ReadDataFile has already reported the failure.
    if (!bytes) return std::nullopt;
    return FromJson(*bytes, problems);
}

}  // namespace Management::Scriptable
