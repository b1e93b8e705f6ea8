/*
 * Passes each effect of the simulation on to the scene object that shows or plays it.
 * PrepareMoneyEffect gives a place its VFXController and template; PlayMoneyEffect only looks for
 * that controller, so a place without one shows no coins.
 */
#include "view/presentation/ScreenEffects.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "view/presentation/GameAudioManager.h"
#include "view/presentation/HUDPaymentHoverVFXHandler.h"
#include "view/presentation/VFXContainer.h"
#include "view/presentation/VFXController.h"

namespace Management::vfx {

void ScreenEffects::ShowPaymentFigure(const LargeNumber& amount, const Engine::Vector3& at) {
    if (figures) figures->ShowHoverVFX(amount, at);
    const int64_t now = Engine::Time::TimeMicros();
    if (audio && now - lastCoinSoundMicros >= kCoinSoundGapMicros) {
        // Moved on only when a sound is requested, so payments inside the gap do not prolong it:
        // payments at 0, 200 and 300 ms sound at 0 and 300.
        lastCoinSoundMicros = now;
        audio->PlaySound(Audio::AudioType::CASH_IN, 0);
    }
}

void ScreenEffects::PrepareMoneyEffect(Engine::GameObject* place) {
    if (!place) return;
    auto* coins = place->GetComponent<VFXController>();
    // An existing controller is reused, so preparing a place twice does not give it two pools.
    if (!coins) coins = place->AddComponent<VFXController>();
    if (container) coins->Initilize(container->GetTemplate(VFXType::MONEY_PARTICLE));
}

void ScreenEffects::PlayMoneyEffect(Engine::GameObject* place, const Engine::Vector3& at) {
    auto* coins = place ? place->GetComponent<VFXController>() : nullptr;
    if (!coins) return;
    const float lift = container ? container->CashParticleYOffset() : 2.f;
    coins->PlayVFX({at.x, at.y + lift, at.z});
}

void ScreenEffects::PlaySound(Audio::AudioType type) {
    if (audio) audio->PlaySound(type, 0);
}

}  // namespace Management::vfx
