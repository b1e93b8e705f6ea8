/*
 * Loads the designer's restore percentages and finds them by type. LoadAsset reads the file with a
 * size cap and passes the text to FromJson, which keeps the well-formed records in document order.
 * A bad record costs only itself, but a missing file or a root that is not an object yields none.
 */
#include "data/GameLoadProbability.h"
#include "platform/BoundedRead.h"
#include "platform/JsonLimits.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/JsonLimits.h"
#include "platform/SceneLoader.h"

namespace Management::SaveLoad {

// Returns a pointer into the vector, so it holds only while the list stays unchanged; callers must
// handle null, since a rejected record leaves its type without an entry.
const GameLoadProbabilityContainer* GameLoadProbability::Find(GameProbabilityType type) const {
    for (const auto& r : gameLoadProbability)
        if (r.probabilityType == type) return &r;
    return nullptr;
}

std::optional<GameLoadProbability> GameLoadProbability::FromJson(const std::string& text,
                                                const ::Management::Scriptable::DataProblems& problems) {
    std::string parseError;
    nlohmann::json j = Engine::ParseJson(text, Engine::JsonLimits::Assets(), &parseError)
                           .value_or(nlohmann::json());
    if (!j.is_object()) {
        problems.Report("Game Error!! The restore probabilities are not a JSON object");
        return std::nullopt;
    }
    GameLoadProbability out;
    for (const auto& r : Engine::SceneFields::List(j, "gameLoadProbability")) {
        auto type = Engine::EnumParse<GameProbabilityType>(Engine::SceneFields::String(r, "probabilityType", ""));
        const auto pct = r.find("percentage");
        // The end test must precede the dereference. Only JSON integers pass: 50 is kept, while
        // 50.0 and "50" are reported and skipped.
        if (!type || pct == r.end() || !pct->is_number_integer()) {
            problems.Report("Game Error!! Bad restore probability record: " + r.dump());
            continue;
        }
        out.gameLoadProbability.push_back({*type, pct->get<int32_t>()});
    }
    return out;
}

std::optional<GameLoadProbability> GameLoadProbability::LoadAsset(const std::string& assetsDir, const ::Management::Scriptable::DataProblems& problems) {
    const std::string path = assetsDir + "/data/" + AssetFileName;
    Engine::BoundedRead read = Engine::BoundedRead::File(path, Engine::JsonLimits::Assets().maxBytes);
    if (!read.ok()) {
        // A missing file gets a message with its path; any other read failure passes on the
        // reader's own error.
        problems.Report(read.status == Engine::BoundedRead::Status::Missing ? "Game Error!! Restore probabilities not found: " + path : read.error);
        return std::nullopt;
    }
    return FromJson(read.bytes, problems);
}

}  // namespace Management::SaveLoad
