#pragma once
#include "sim/iManagerBase.h"
#include "platform/Component.h"
#include "types/AudioType.h"

namespace Management::Audio {

// Music and sound effects.
class GameAudioManager : public Engine::Component, public Arch::Core::iManagerBase {
public:
    void Initilize(Arch::Core::GameContext* _stateController) override {
        stateController = _stateController;
    }
    void OnStateChange(Arch::Core::GameContext*) override {}
    // Plays one effect after `playDelay` seconds; the clips arrive with the audio, until then
    // the request is only counted.
    void PlaySound(AudioType audioType, float playDelay) {
        (void)playDelay;
        lastRequested = audioType;
        ++requests;
    }
    int SoundRequests() const { return requests; }
    AudioType LastRequested() const { return lastRequested; }

private:
    int requests = 0;
    AudioType lastRequested = AudioType::BACKGROUND_MUSIC;
    Arch::Core::GameContext* stateController = nullptr;
};

}  // namespace Management::Audio
