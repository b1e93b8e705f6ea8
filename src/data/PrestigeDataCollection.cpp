/*
 * Loads the destinations in document order and finds them by type. The unlock price is kept as
 * text and converted when UnlockValue is called, so a bad price does not stop loading and shows up
 * later in the log.
 */
#include "data/PrestigeDataCollection.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Management::Prestige {

LargeNumber PrestigeData::UnlockValue() const {
    // Empty text gives 0 silently, while unreadable text gives 0 with an error logged on each
    // call, as the result is not cached.
    if (unlockValue.empty()) return LargeNumber();
    auto v = LargeNumber::Parse(unlockValue);
    if (!v) {
        Engine::Log::Error("Destination '" + name + "' has an unlock value that is not a number: " +
                           unlockValue);
        return LargeNumber();
    }
    return *v;
}

// The result points into prestigeDataArr, so changing that vector can invalidate it.
const PrestigeDataCollection::PrestigeData* PrestigeDataCollection::GetData(
    PrestigeLocationType type) const {
    for (const auto& d : prestigeDataArr)
        if (d.prestigeLocationType == type) return &d;
    return nullptr;
}

std::optional<PrestigeDataCollection> PrestigeDataCollection::LoadAsset(const std::string& assetsDir, const ::Management::Scriptable::DataProblems& problems) {
    nlohmann::json doc;
    std::string err;
    std::string path = assetsDir + "/data/" + AssetFileName;
    if (!Engine::SceneLoader::ReadJsonFile(path, doc, &err)) {
        problems.Report("Destination data could not be read: " + err);
        return std::nullopt;
    }
    PrestigeDataCollection out;
    auto arr = doc.find("prestigeDataArr");
    if (arr == doc.end() || !arr->is_array()) {
        problems.Report("Destination data " + path + " has no \"prestigeDataArr\" list");
        return std::nullopt;
    }
    for (const auto& e : *arr) {
        // Every skipped entry moves the later ones up one place: if the second of five is dropped,
        // the third lands at index 1. This matters wherever the array position is used.
        if (!e.is_object()) continue;
        PrestigeData d;
        d.name = Engine::SceneFields::String(e, "name");
        std::string type = Engine::SceneFields::String(e, "prestigeLocationType");
        auto parsed = Engine::EnumParse<PrestigeLocationType>(type);
        if (!parsed) {
            problems.Report("Destination '" + d.name + "' has an unknown type: " + type);
            continue;
        }
        d.prestigeLocationType = *parsed;
        d.sprDestination = Engine::SceneFields::String(e, "sprDestination");
        d.profitMultiplyer = Engine::SceneFields::Int(e, "profitMultiplyer", 1);
        d.unlockValue = Engine::SceneFields::String(e, "unlockValue", "0");
        out.prestigeDataArr.push_back(std::move(d));
    }
    return out;
}

}  // namespace Management::Prestige
