#pragma once
#include <cstdint>

#include "sim/ports/WorldEffects.h"

namespace Management::Audio { class GameAudioManager; }

namespace Management::vfx {

class VFXContainer;
class HUDPaymentHoverVFXHandler;

// The screen's side of the simulation's effects: floating payment figures, the coin bursts of
// each paying place, and sounds. Any piece the scene lacks is simply not shown.
class ScreenEffects : public WorldEffects {
public:
    ScreenEffects(VFXContainer* container, HUDPaymentHoverVFXHandler* figures,
                  Audio::GameAudioManager* audio)
        : container(container), figures(figures), audio(audio) {}

    void ShowPaymentFigure(const LargeNumber& amount, const Engine::Vector3& at) override;
    void PrepareMoneyEffect(Engine::GameObject* place) override;
    void PlayMoneyEffect(Engine::GameObject* place, const Engine::Vector3& at) override;
    void PlaySound(Audio::AudioType type) override;

    // Coins chink on payments, but at most once in this span of game time, so a busy hospital
    // does not turn into a rattle.
    static constexpr int64_t kCoinSoundGapMicros = 250'000;

private:
    VFXContainer* container;
    HUDPaymentHoverVFXHandler* figures;
    Audio::GameAudioManager* audio;
    int64_t lastCoinSoundMicros = -kCoinSoundGapMicros;
};

}  // namespace Management::vfx
