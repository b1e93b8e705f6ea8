/*
 * Builds the table that maps sound types to loaded audio clips. LoadAsset reads the chosen file
 * and FromJson loads each clip while walking the list, so lookups later touch no disk. An unknown
 * type drops its entry, whereas a clip that fails to load leaves the entry in place with a null
 * clip.
 */
#include "data/GameAudioScriptable.h"

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "platform/JsonLimits.h"

namespace Management::Audio {

// The search stops at the first entry of the type even if its clip is null, so a later duplicate
// with a working clip is not reached. A null result therefore means either no entry or no clip.
std::shared_ptr<const Engine::AudioClip> GameAudioScriptable::GetAudioClip(AudioType type) const {
    for (const AudioData& d : audioDataList)
        if (d.audioType == type) return d.audioClip;
    return nullptr;
}

std::optional<GameAudioScriptable> GameAudioScriptable::FromJson(
    const std::string& text, const std::string& assetsDir, const Scriptable::DataProblems& problems) {
    const nlohmann::json j =
        Engine::ParseJson(text, Engine::JsonLimits::Assets(), nullptr).value_or(nlohmann::json());
    if (!j.is_object() || !j.contains("audioDataList") || !j["audioDataList"].is_array()) {
        problems.Report("data/" + std::string(AssetFileName) + ": no \"audioDataList\" list");
        return std::nullopt;
    }
    GameAudioScriptable out;
    const std::string name = "data/" + std::string(AssetFileName);
    for (const auto& r : j["audioDataList"]) {
        // Gives an empty string for an absent key, a non-string value or an entry that is not an
        // object, so the checks below need no exceptions.
        const auto field = [&r](const char* key) {
            auto it = r.is_object() ? r.find(key) : r.end();
            return it != r.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        auto type = Engine::EnumParse<AudioType>(field("audioType"));
        if (!type) {
            problems.Report(name + ": unknown sound type in " + r.dump());
            continue;
        }
        AudioData d;
        d.audioType = *type;
        d.clipPath = field("audioClip");
        std::string error;
        // Clips live inside the assets folder; a path that climbs out of it is refused.
        const bool inside = !d.clipPath.empty() && d.clipPath.front() != '/' &&
                            d.clipPath.find("..") == std::string::npos;
        // A refused path skips the load and leaves `error` empty, so the report then names the
        // sound without a reason.
        if (inside) d.audioClip = Engine::AudioClip::Load(assetsDir + "/" + d.clipPath, &error);
        if (!d.audioClip)
            problems.Report(name + ": no clip for sound " + Engine::EnumName(*type) +
                            (error.empty() ? "" : ": " + error));
        out.audioDataList.push_back(std::move(d));
    }
    return out;
}

std::optional<GameAudioScriptable> GameAudioScriptable::LoadAsset(
    const std::string& assetsDir, const std::string& fileName,
    const Scriptable::DataProblems& problems) {
    const std::optional<std::string> bytes =
        Scriptable::AssetFiles::ReadDataFile(assetsDir, fileName, problems);
    if (!bytes) return std::nullopt;
    return FromJson(*bytes, assetsDir, problems);
}

}  // namespace Management::Audio
