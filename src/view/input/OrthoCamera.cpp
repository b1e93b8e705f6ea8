/*
 * Converts between window pixels, viewport points and world space for an orthographic view, and
 * tracks which camera is the main one. The conversions share PixelsPerUnit, so a change of size
 * affects rays and projected points alike.
 */
#include "view/input/OrthoCamera.h"

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/UIScreen.h"
#include "platform/World.h"

namespace Management {

using Engine::UIScreen;
using Engine::Vector2;
using Engine::Vector3;

float OrthoCamera::PixelsPerUnit() const {
    // A window 1000 pixels high with a size of 10 shows 20 units, so 50 pixels per unit. The
    // fallback avoids a division by zero.
    return orthographicSize > 0 ? UIScreen::Height() / (2.f * orthographicSize) : 1.f;
}

Vector2 OrthoCamera::ScreenToViewportPoint(Vector2 s) const {
    return {s.x / UIScreen::Width(), 1.f - s.y / UIScreen::Height()};
}

Ray OrthoCamera::ScreenPointToRay(Vector2 screen) const {
    const Engine::Transform& t = transform();
    float ppu = PixelsPerUnit();
    float x = (screen.x - UIScreen::Width() * 0.5f) / ppu;
    float y = (UIScreen::Height() * 0.5f - screen.y) / ppu;
    Vector3 f = t.forward();
    // Rays of this view are all parallel: the pixel shifts the origin, not the direction.
    Vector3 origin = t.position() + t.right() * x + t.up() * y + f * nearClipPlane;
    return {origin, f.Normalized()};
}

Vector3 OrthoCamera::WorldToScreenPoint(const Vector3& world) const {
    const Engine::Transform& t = transform();
    Vector3 d = world - t.position();
    float ppu = PixelsPerUnit();
    float x = Vector3::Dot(d, t.right()), y = Vector3::Dot(d, t.up());
    return {UIScreen::Width() * 0.5f + x * ppu, UIScreen::Height() * 0.5f - y * ppu,
            Vector3::Dot(d, t.forward())};
}

void OrthoCamera::OnEnable() {
    if (!mainCamera) mainCamera = this;
}

void OrthoCamera::OnDisable() {
    if (mainCamera != this) return;
    mainCamera = Engine::World::Get().FindObjectOfType<OrthoCamera>();
    // If the search returns the camera that is being disabled, there is no main camera.
    if (mainCamera == this) mainCamera = nullptr;
}

void OrthoCamera::LoadFields(const nlohmann::json& f) {
    orthographicSize = Engine::SceneFields::Float(f, "orthographicSize", orthographicSize);
    nearClipPlane = Engine::SceneFields::Float(f, "nearClipPlane", nearClipPlane);
}

}  // namespace Management
