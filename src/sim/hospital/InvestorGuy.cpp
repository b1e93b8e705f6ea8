#include "sim/hospital/InvestorGuy.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Management::Hospital {

void InvestorGuy::Start() {
    dance = Engine::Random::Range(0, 100) < 50 ? "Dance1" : "Dance2";
    home = transform().position();
}

void InvestorGuy::Update() {
    clock += Engine::Time::deltaTime();
    Engine::Vector3 p = home;
    if (dance == "Dance1") {
        // Hops on the spot, two a second.
        p.y += std::fabs(std::sin(clock * 6.2832f)) * 0.35f;
        transform().SetPosition(p);
        return;
    }
    // Sways from side to side and turns.
    p.x += std::sin(clock * 3.1416f) * 0.25f;
    transform().SetPosition(p);
    transform().SetRotation(Engine::Quaternion::Euler(0, std::sin(clock * 3.1416f) * 40.f, 0));
}

}  // namespace Management::Hospital
