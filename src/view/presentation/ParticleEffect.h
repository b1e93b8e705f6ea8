#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace Management::vfx {

// A short burst of coins thrown up and falling back, the stand-in for a particle system: it
// plays for `duration` seconds and the window draws its coins. The spread is a fixed pattern,
// so effects never draw from the game's random numbers.
class ParticleEffect : public Engine::Component {
  public:
    ParticleEffect();

    float duration = 1.f;
    int count = 8;
    float speed = 3.f;
    float gravity = 7.f;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    float Elapsed() const { return elapsed; }
    // Where coin `i` is now, and how visible (1 at the start, 0 at the end).
    Engine::Vector3 CoinPosition(int i) const;
    float Fade() const;

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void Update() override;

  private:
    bool playing = false;
    float elapsed = 0;
};

}  // namespace Management::vfx
