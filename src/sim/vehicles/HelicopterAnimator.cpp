/*
 * Flies the helicopter in and out with tweens chosen by animation name. Both flights are worked
 * out from the pad, and the end of the incoming one raises the landing signal through the
 * Helicopter component.
 */
#include "sim/vehicles/HelicopterAnimator.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "sim/vehicles/Helicopter.h"

namespace Management::Car {

void HelicopterAnimator::LoadFields(const nlohmann::json& f) {
    approachFrom = Engine::SceneFields::Vec3(f, "approachFrom", approachFrom);
    flightSeconds = Engine::SceneFields::Float(f, "flightSeconds", flightSeconds);
}

void HelicopterAnimator::Awake() {
    // The object must stand on its landing place at this moment, since Play moves it away from
    // there.
    pad = transform().position();
}

void HelicopterAnimator::Play(const std::string& name) {
    clip = name;
    Engine::GameObject* go = gameObject();
    // Drops a flight still under way, so its completion cannot signal a landing or hide the object
    // during the new one.
    Engine::Tween::Kill(go);
    if (name == "HelicoptorIncomingAnimation") {
        go->SetActive(true);
        transform().SetPosition(pad + approachFrom);
        flying = true;
        Engine::Tween::Move(go, pad, flightSeconds).OnComplete([this] {
            flying = false;
            if (auto* h = GetComponent<Helicopter>()) h->HelicopterLanded();
        });
        return;
    }
    if (name == "HelicoptorGoingBackAnimation") {
        flying = true;
        // Leaves on the side opposite the approach, at the same height: with the pad at (10, 0, 5)
        // and approachFrom (30, 20, 0) it comes from (40, 20, 5) and goes to (-20, 20, 5).
        const Engine::Vector3 away{pad.x - approachFrom.x, pad.y + approachFrom.y,
                                   pad.z - approachFrom.z};
        Engine::Tween::Move(go, away, flightSeconds).OnComplete([this] {
            flying = false;
            transform().SetPosition(pad);
            gameObject()->SetActive(false);
        });
        return;
    }
    Engine::Log::Error("Helicopter animation not known: " + name);
}

}  // namespace Management::Car
