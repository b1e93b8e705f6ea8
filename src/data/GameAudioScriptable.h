#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "platform/AudioClip.h"
#include "types/AudioType.h"

namespace Management::Audio {

// The designer asset that gives each sound effect its clip (data/game_audio.json).
class GameAudioScriptable {
  public:
    struct AudioData {
        AudioType audioType = AudioType::BACKGROUND_MUSIC;
        std::string clipPath;  // relative to the assets folder
        std::shared_ptr<const Engine::AudioClip> audioClip;
    };
    static constexpr const char* AssetFileName = "game_audio.json";

    std::vector<AudioData> audioDataList;

    // The clip of the first entry with that type, or none.
    std::shared_ptr<const Engine::AudioClip> GetAudioClip(AudioType type) const;

    // Reads the asset and its clips from `assetsDir`; entries that cannot be read are reported
    // and kept without a clip, so the rest still play.
    static std::optional<GameAudioScriptable> LoadAsset(
        const std::string& assetsDir, const std::string& fileName = AssetFileName,
        const Scriptable::DataProblems& problems = {});
    static std::optional<GameAudioScriptable> FromJson(const std::string& text,
                                                       const std::string& assetsDir,
                                                       const Scriptable::DataProblems& problems = {});
};

}  // namespace Management::Audio
