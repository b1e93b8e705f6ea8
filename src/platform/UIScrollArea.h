#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace Engine {

class GameObject;
class UIRect;

// A clipped viewport over a taller (or wider) content child that the pointer drags. It may be
// pulled past its ends while held and springs back when let go. Its value is the normalised
// position: y is 1 at the top and 0 at the bottom, and goes beyond 1 while the content is
// pulled down past its top (by one per `minSpan` layout units when the content fits).
class UIScrollArea : public Component {
  public:
    UIScrollArea();

    Event<Vector2> OnValueChanged;
    bool vertical = true;
    bool horizontal = false;
    float minSpan = 100.f;
    float wheelStep = 40.f;  // layout units per wheel notch

    // How far the content is moved, in layout units (positive: scrolled towards its end).
    Vector2 Offset() const { return offset; }
    Vector2 NormalizedPosition() const;
    GameObject* Content() const { return content; }

    void BeginDrag() { dragging = true; }
    // `delta` in layout units, as the pointer moved (down and right positive).
    void Drag(Vector2 delta);
    void EndDrag() { dragging = false; }
    bool IsDragging() const { return dragging; }
    void Wheel(float notches);
    void ScrollToTop();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Update() override;

  private:
    Vector2 Hidden() const;  // scrollable length on each axis
    void SetOffset(Vector2 o);

    std::string contentPath;
    GameObject* content = nullptr;
    Vector2 offset{0, 0};
    bool dragging = false;
};

}  // namespace Engine
