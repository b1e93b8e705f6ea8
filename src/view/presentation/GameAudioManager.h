#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "sim/ports/iManagerBase.h"
#include "types/AudioType.h"
#include "data/GameAudioScriptable.h"

namespace Engine {
class AudioSource;
}

namespace Management::Audio {

// The background music and the one-shot sound effects, under the settings' music and sound
// switches. Each effect plays on a short-lived player of its own, so several can overlap.
class GameAudioManager : public Engine::Component, public Arch::Core::iManagerBase {
  public:
    // Takes the sound table of the context's designer data (unless one was handed over).
    void Initilize(Arch::Core::GameContext* _stateController) override;
    void UseSounds(GameAudioScriptable table) { gameAudioScriptable = std::move(table); }
    void OnStateChange(Arch::Core::GameContext*) override {}

    // Plays one effect after `playDelay` seconds (nothing while sound is switched off).
    void PlaySound(AudioType audioType, float playDelay);
    void UpdateMusic(bool isRunning);
    void OnPlayerSettingChanged(const std::map<std::string, int>& settingDict);

    bool PlaySoundEnabled() const { return playSound; }
    float MenuOpenVolumn() const { return menuOpenVolumn; }
    Engine::AudioSource* BackgroundMusic() const { return backgroundMusic; }
    const GameAudioScriptable* AudioScriptable() const {
        return gameAudioScriptable ? &*gameAudioScriptable : nullptr;
    }

    // "backgroundMusic" (path of the music player's object), "gameAudioScriptable" (the data
    // file name), "menuOpenVolumn".
    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Arch::Core::GameContext* stateController = nullptr;
    Engine::AudioSource* backgroundMusic = nullptr;
    std::string backgroundMusicPath = "BackgroundMusic";
    std::string scriptableFile = GameAudioScriptable::AssetFileName;
    std::optional<GameAudioScriptable> gameAudioScriptable;
    float menuOpenVolumn = 1.f;
    bool playSound = true;
    Engine::EventToken settingToken = 0;
};

}  // namespace Management::Audio
