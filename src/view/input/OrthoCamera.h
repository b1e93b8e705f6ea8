#pragma once
#include "view/input/Ray.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace Management {

// The game's orthographic camera: what the window draws the hospital through and what taps
// are cast from. It looks along its object's forward axis; `orthographicSize` is half the
// height of the view in world units. Rays start `nearClipPlane` along the view (negative: behind
// the camera's plane, which an orthographic view may do) so a low camera still hits everything
// it shows. Screen points are window pixels with y downwards; viewport points run 0..1 with y
// upwards.
class OrthoCamera : public Engine::Component {
  public:
    float orthographicSize = 10.f;
    float nearClipPlane = -40.f;

    // The first enabled camera, or none.
    static OrthoCamera* Main() { return mainCamera; }

    Ray ScreenPointToRay(Engine::Vector2 screen) const;
    Engine::Vector2 ScreenToViewportPoint(Engine::Vector2 screen) const;
    // x, y: window pixels; z: distance in front of the camera's plane.
    Engine::Vector3 WorldToScreenPoint(const Engine::Vector3& world) const;
    float PixelsPerUnit() const;

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline OrthoCamera* mainCamera = nullptr;
};

}  // namespace Management
