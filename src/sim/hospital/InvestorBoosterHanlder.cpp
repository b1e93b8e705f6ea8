/*
 * Runs a repeating money effect at this object for as long as the booster is active. PlayVFX
 * raises the flag and starts the routine, which loops on that flag; StopVFX ends both and resets
 * the pending reward.
 */
#include "sim/hospital/InvestorBoosterHanlder.h"

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/WorldEffects.h"
#include "sim/hospital/HospitalManager.h"

namespace Management::Hospital {

void InvestorBoosterHanlder::LoadFields(const nlohmann::json& f) {
    txtNumberHoverYPos = Engine::SceneFields::Float(f, "txtNumberHoverYPos", txtNumberHoverYPos);
    animDuration = Engine::SceneFields::Float(f, "animDuration", animDuration);
}

void InvestorBoosterHanlder::PlayVFX() {
    isBoosterActive = true;
    // Any earlier routine is stopped first, so calling this twice does not leave two loops
    // bursting at once.
    StopRoutine(popRoutine);
    popRoutine = StartRoutine(MoneyPop());
}

void InvestorBoosterHanlder::StopVFX() {
    StopRoutine(popRoutine);
    isBoosterActive = false;
    investorRewardToPay.Reset();
}

Engine::Routine InvestorBoosterHanlder::MoneyPop() {
    auto* sc = hospitalManager ? hospitalManager->StateController() : nullptr;
    WorldEffects* fx = sc ? sc->Effects() : nullptr;
    if (fx) fx->PrepareMoneyEffect(gameObject());
    while (isBoosterActive) {
        if (fx) fx->PlayMoneyEffect(gameObject(), transform().position());
        ++burstsPlayed;
        // The wait is at least 0.1 seconds, so a zero or negative animDuration cannot make the
        // loop burst without a pause.
        co_await Engine::Wait::Seconds(animDuration > 0.1f ? animDuration : 0.1f);
    }
}

}  // namespace Management::Hospital
