#pragma once
#include "types/TypesFwd.h"
#include "base/LargeNumber.h"
#include "platform/Math.h"

namespace Engine { class GameObject; }

namespace Management {

// What the simulation asks of the screen: money effects and sounds. The view implements it; a
// game without a screen has none, and the simulation runs the same.
class WorldEffects {
public:
    virtual ~WorldEffects() = default;
    // The floating amount of a payment, rising from a place in the world towards the header.
    virtual void ShowPaymentFigure(const LargeNumber& amount, const Engine::Vector3& at) = 0;
    // Readies the coin bursts of a paying place (a department or a counter).
    virtual void PrepareMoneyEffect(Engine::GameObject* place) = 0;
    // A burst of coins at the paying place.
    virtual void PlayMoneyEffect(Engine::GameObject* place, const Engine::Vector3& at) = 0;
    virtual void PlaySound(Audio::AudioType type) = 0;
};

}  // namespace Management
