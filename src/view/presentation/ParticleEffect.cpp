/*
 * Runs the clock of a coin burst and works out each coin's place from it. Play restarts the clock,
 * Update advances it until the duration is reached, and CoinPosition and Fade are computed from
 * the elapsed time, so no state is kept per coin.
 */
#include "view/presentation/ParticleEffect.h"

#include <cmath>

#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Management::vfx {

ParticleEffect::ParticleEffect() {
    wantsUpdate_ = true;
}

void ParticleEffect::Play() {
    playing = true;
    elapsed = 0;
}

void ParticleEffect::Stop() {
    playing = false;
    elapsed = 0;
}

void ParticleEffect::Update() {
    if (!playing) return;
    elapsed += Engine::Time::deltaTime();
    if (elapsed >= duration) Stop();
}

Engine::Vector3 ParticleEffect::CoinPosition(int i) const {
    // The golden angle spreads the coins evenly around the burst.
    float a = i * 2.39996323f;
    // The factor varies from 0.55 to just under 1 by index: coin 0 gets 0.55, coin 1 about 0.83.
    float out = speed * (0.55f + 0.45f * std::fmod(i * 0.618034f, 1.f));
    float t = elapsed;
    Engine::Vector3 v{std::cos(a) * out * 0.5f, speed * 1.2f, std::sin(a) * out * 0.5f};
    // With the defaults a coin starts upward at 3.6, so after one second it is 3.6 - 3.5 = 0.1
    // above its start.
    return transform().position() + v * t + Engine::Vector3{0, -0.5f * gravity * t * t, 0};
}

float ParticleEffect::Fade() const {
    return duration > 0 ? Engine::Clamp01(1.f - elapsed / duration) : 0.f;
}

void ParticleEffect::LoadFields(const nlohmann::json& f) {
    duration = Engine::SceneFields::Float(f, "duration", duration);
    count = Engine::SceneFields::Int(f, "count", count);
    speed = Engine::SceneFields::Float(f, "speed", speed);
    gravity = Engine::SceneFields::Float(f, "gravity", gravity);
}

}  // namespace Management::vfx
