/*
 * Spawns reward effects from prefabs and carries coins and gems to their counters. PlayVFX gets a
 * template from the container, instantiates it under this object, and lets Place position it, once
 * at the start and again on each tween step. LoadFields supplies the paths that ResolveReferences
 * turns into objects, so both must have run before an effect can play. The handler also schedules
 * the removal of what it spawns, so callers need not destroy the returned object.
 */
#include "view/presentation/FloatingVFXHandler.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "platform/UICanvas.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "platform/World.h"
#include "view/presentation/VFXContainer.h"

namespace Management::vfx {

using Engine::Vector2;
using Engine::Vector3;

void FloatingVFXHandler::LoadFields(const nlohmann::json& f) {
    coinPlaceholderPath = Engine::SceneFields::String(f, "coinPlaceholder", coinPlaceholderPath);
    gemsPlaceholderPath = Engine::SceneFields::String(f, "gemsPlaceholder", gemsPlaceholderPath);
    containerPath = Engine::SceneFields::String(f, "vfxContainer", containerPath);
}

void FloatingVFXHandler::ResolveReferences() {
    Engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    // An empty path counts as "not configured" and stays silent; a path that leads nowhere is
    // logged. Both give null.
    auto find = [&](const std::string& path) -> Engine::GameObject* {
        if (path.empty()) return nullptr;
        Engine::GameObject* go = scene->Find(path);
        if (!go) Engine::Log::Error("FloatingVFXHandler: no object at '" + path + "'");
        return go;
    };
    coinPlaceholder = find(coinPlaceholderPath);
    gemsPlaceholder = find(gemsPlaceholderPath);
    if (Engine::GameObject* c = find(containerPath)) container = c->GetComponent<VFXContainer>();
}

// Canvas units to screen pixels; 1 when no canvas is found above this object.
float FloatingVFXHandler::Scale() const {
    auto* canvas = GetComponentInParent<Engine::UICanvas>();
    return canvas ? canvas->ScaleFor(Engine::UIScreen::Width(), Engine::UIScreen::Height()) : 1.f;
}

Vector3 FloatingVFXHandler::ScreenPointOf(Engine::GameObject* widget) {
    auto* r = widget ? widget->GetComponent<Engine::UIRect>() : nullptr;
    // Null, or an object without a rectangle, gives the zero point.
    if (!r) return {};
    Vector2 c = r->computed.Center();
    return {c.x, c.y, 0};
}

// Centres the effect's rectangle (kept at its own size) on a screen point.
void FloatingVFXHandler::Place(Engine::GameObject* go, Vector2 p) const {
    auto* r = go->GetComponent<Engine::UIRect>();
    if (!r) return;
    float s = Scale();
    // Read before the offsets are overwritten. Both anchors then collapse to one corner, so the
    // difference of the offsets remains the size on the next call.
    Vector2 size = r->landscape.offsetMax - r->landscape.offsetMin;
    r->landscape.anchorMin = r->landscape.anchorMax = {0, 0};
    // Offsets are in canvas units, hence the division: pixel (300, 200) at scale 2 with size 40 x
    // 40 becomes min (130, 80) and max (170, 120).
    r->landscape.offsetMin = Vector2{p.x / s, p.y / s} - size * 0.5f;
    r->landscape.offsetMax = r->landscape.offsetMin + size;
    // Without this, a portrait layout could keep a position other than the one just set.
    r->portrait.reset();
}

Engine::GameObject* FloatingVFXHandler::PlayVFX(const Vector3& initialPosition, VFXType type) {
    std::string templ = container ? container->GetTemplate(type) : std::string();
    // Also covers a missing container, which makes the use of `container` further down valid.
    if (templ.empty()) return nullptr;
    Engine::GameObject* go = Engine::SceneLoader::InstantiatePrefab(templ, gameObject());
    if (!go) return nullptr;
    Vector2 from{initialPosition.x, initialPosition.y};
    Place(go, from);
    float floatTime = container->VFXFloatTime();
    Engine::GameObject* target = type == VFXType::COIN_REWARD   ? coinPlaceholder
                                 : type == VFXType::GEMS_REWARD ? gemsPlaceholder
                                                                : nullptr;
    bool flies = type == VFXType::COIN_REWARD || type == VFXType::GEMS_REWARD;
    // Coins or gems whose counter was not resolved stay where they began and are removed on the
    // same schedule as an effect that does not fly.
    if (!flies || !target) {
        Engine::World::Get().Destroy(go, floatTime + 1.0);
        return go;
    }
    // Taken once, at launch: the flight does not follow a counter that moves afterwards.
    Vector3 to3 = ScreenPointOf(target);
    Vector2 to{to3.x, to3.y};
    // Linear flight: from x = 100 to x = 500, t = 0.25 places the effect at x = 200.
    Engine::Tween::Value(go, 0.f, 1.f, floatTime, [this, go, from, to](float t) {
        Place(go, from + (to - from) * t);
    }).OnComplete([go] { Engine::World::Get().Destroy(go, 1.0); });
    return go;
}

Engine::GameObject* FloatingVFXHandler::PlayVFXOnUI(const Vector3& initialPosition, VFXType type) {
    return PlayVFX(ConvertToUICameraPosition(initialPosition), type);
}

}  // namespace Management::vfx
