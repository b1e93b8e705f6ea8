/*
 * Builds the table that maps sound types to loaded clips. LoadAsset reads the file's text and
 * hands it to FromJson, which checks the list and loads each clip, and GetAudioClip then searches
 * the result. A missing file or list yields no table at all, while a bad entry costs only that
 * entry.
 */
#include "view/presentation/GameAudioScriptable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"

namespace Management::Audio {

std::shared_ptr<const Engine::AudioClip> GameAudioScriptable::GetAudioClip(AudioType type) const {
    // The first entry of a type wins, even if its clip is null, so a later duplicate is never
    // reached.
    for (const AudioData& d : audioDataList)
        if (d.audioType == type) return d.audioClip;
    return nullptr;
}

std::optional<GameAudioScriptable> GameAudioScriptable::FromJson(const std::string& text,
                                                                 const std::string& assetsDir) {
    // With exceptions switched off, malformed text gives a discarded value, which fails the object
    // check below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("audioDataList") || !j["audioDataList"].is_array()) {
        Engine::Log::Error("Game Error!! The sound table has no \"audioDataList\" list");
        return std::nullopt;
    }
    GameAudioScriptable out;
    for (const auto& r : j["audioDataList"]) {
        if (!r.is_object()) continue;
        auto type = Engine::EnumParse<AudioType>(r.value("audioType", ""));
        if (!type) {
            Engine::Log::Error("Game Error!! Unknown sound type: " + r.dump());
            continue;
        }
        AudioData d;
        d.audioType = *type;
        d.clipPath = r.value("audioClip", "");
        std::string error;
        if (!d.clipPath.empty()) d.audioClip = Engine::AudioClip::Load(assetsDir + "/" + d.clipPath, &error);
        // An empty path also ends here, with no loader error to append.
        if (!d.audioClip)
            Engine::Log::Error("Game Error!! No clip for sound " + Engine::EnumName(*type) +
                               (error.empty() ? "" : ": " + error));
        // An entry without a clip is still kept; looking it up gives null, just as an unlisted
        // type does.
        out.audioDataList.push_back(std::move(d));
    }
    return out;
}

std::optional<GameAudioScriptable> GameAudioScriptable::LoadAsset(const std::string& assetsDir,
                                                                  const std::string& fileName) {
    const std::string path = assetsDir + "/data/" + fileName;
    std::ifstream in(path);
    if (!in) {
        Engine::Log::Error("Game Error!! Sound table not found: " + path);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromJson(ss.str(), assetsDir);
}

}  // namespace Management::Audio
