/*
 * Runs the looping choice between music on and off and plays one-shot effects, both governed by
 * saved player settings. LoadFields stores a path and a table name; ResolveReferences turns the
 * path into the music player, and Initilize fetches the sound table and applies the saved
 * switches. Initilize therefore needs the references resolved first, or the music does not start.
 * While the component is enabled, setting updates reach the same two switches.
 */
#include "view/presentation/GameAudioManager.h"

#include <nlohmann/json.hpp>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneRefs.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"
#include "sim/ports/GameContext.h"
#include "types/Config.h"
#include "view/ui/Ui_Setting.h"

namespace Management::Audio {

void GameAudioManager::LoadFields(const nlohmann::json& f) {
    backgroundMusicPath = Engine::SceneFields::String(f, "backgroundMusic", backgroundMusicPath);
    scriptableFile = Engine::SceneFields::String(f, "gameAudioScriptable", scriptableFile);
    menuOpenVolumn = Engine::SceneFields::Float(f, "menuOpenVolumn", menuOpenVolumn);
}

void GameAudioManager::ResolveReferences() {
    // The music player is below the manager's own object ("BackgroundMusic" is
    // "./BackgroundMusic" to the resolver).
    const Engine::SceneRefs refs(*this);
    backgroundMusic = nullptr;
    // Without a path the music player stays null, which UpdateMusic accepts by doing nothing;
    // effects still work.
    if (backgroundMusicPath.empty()) {
        refs.NotSet("backgroundMusic");
        return;
    }
    backgroundMusic = refs.Get<Engine::AudioSource>("backgroundMusic", "./" + backgroundMusicPath);
}

void GameAudioManager::OnEnable() {
    settingToken = UI::Ui_Setting::OnSettingUpdated.Subscribe(
        [this](const std::map<std::string, int>& d) { OnPlayerSettingChanged(d); });
}

void GameAudioManager::OnDisable() {
    UI::Ui_Setting::OnSettingUpdated.Unsubscribe(settingToken);
    settingToken = 0;
}

void GameAudioManager::Initilize(Arch::Core::GameContext* _stateController) {
    stateController = _stateController;
    // A table already held, from UseSounds or an earlier call, is kept. With a null context the
    // settings below are still applied, but no table is loaded.
    if (!gameAudioScriptable && _stateController)
        if (const GameAudioScriptable* table = _stateController->Sounds(scriptableFile))
            gameAudioScriptable = *table;
    // A setting that was never saved counts as on.
    UpdateMusic(Engine::PlayerPrefs::GetInt(Config::SETTING_MUSIC, 1) == 1);
    playSound = Engine::PlayerPrefs::GetInt(Config::SETTING_SOUND, 1) == 1;
}

void GameAudioManager::UpdateMusic(bool isRunning) {
    if (!backgroundMusic) return;
    // Acting only on a real change keeps running music from being started again when a settings
    // update repeats the same value.
    if (isRunning && !backgroundMusic->isPlaying())
        backgroundMusic->Play();
    else if (!isRunning && backgroundMusic->isPlaying())
        backgroundMusic->Stop();
}

void GameAudioManager::PlaySound(AudioType audioType, float playDelay) {
    if (!playSound) return;
    auto clip = gameAudioScriptable ? gameAudioScriptable->GetAudioClip(audioType) : nullptr;
    if (!clip) return;
    // The player is a child of this object so that OnPlayerSettingChanged can find it and stop it.
    Engine::GameObject* player =
        Engine::World::Get().CreateObject("Sound " + Engine::EnumName(audioType), gameObject());
    auto* source = player->AddComponent<Engine::AudioSource>();
    source->clip = clip;
    if (audioType == AudioType::MENU_POP_UP) source->SetVolume(menuOpenVolumn);
    source->PlayDelayed(playDelay);
    // Removal counts from the start of the sound, not from the request, so a delayed effect is
    // heard in full.
    const double delay = playDelay > 0 ? playDelay : 0.0;
    // With a delay of 0.5 s and a 2 s clip the player is destroyed after 3.5 s; a negative delay
    // counts as 0 here.
    Engine::World::Get().Destroy(player, delay + clip->length() + 1.0);
}

void GameAudioManager::OnPlayerSettingChanged(const std::map<std::string, int>& settingDict) {
    if (auto it = settingDict.find(Config::SETTING_MUSIC); it != settingDict.end())
        UpdateMusic(it->second == 1);
    // A key absent from the update leaves its switch as it was.
    if (auto it = settingDict.find(Config::SETTING_SOUND); it != settingDict.end()) {
        playSound = it->second == 1;
        // Switching sound off silences the effects already playing too.
        if (!playSound)
            for (Engine::GameObject* child : gameObject()->children())
                if (auto* s = child->GetComponent<Engine::AudioSource>(); s && s != backgroundMusic)
                    s->Stop();
    }
}

}  // namespace Management::Audio
