#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {

// A rectangle on the screen in pixels, y growing downwards.
struct UIRectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vector2 Center() const { return {x + w / 2, y + h / 2}; }
    UIRectF Intersect(const UIRectF& o) const;
    bool operator==(const UIRectF&) const = default;
};

// Where a widget sits inside its parent: anchors are fractions of the parent's rectangle (0,0 is
// its top-left corner), offsets are layout units added to the anchored corners. A layout unit
// is one pixel on a screen whose short side is the canvas's reference (720), so one layout
// reads the same on a 1280x720 window and on a 720x1280 phone. An optional portrait set of
// anchors replaces the landscape one on screens taller than wide.
class UIRect : public Component {
  public:
    struct Anchors {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        Vector2 offsetMin{0, 0}, offsetMax{0, 0};
    };
    Anchors landscape;
    std::optional<Anchors> portrait;

    const Anchors& For(bool portraitScreen) const {
        return portraitScreen && portrait ? *portrait : landscape;
    }
    // Places this rectangle inside `parent` with `scale` pixels per layout unit; the object's
    // uniform scale and the animation's scale it about its centre.
    UIRectF Place(const UIRectF& parent, float scale, bool portraitScreen) const;

    // Centre of the rectangle relative to its anchors' centre, in layout units (landscape set;
    // moving it moves the portrait set by the same amount).
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Stretches the right edge to a fraction of the parent (a fill bar).
    void SetAnchorMaxX(float x);

    // Written by the animation player; applied about the rectangle's centre.
    Vector2 animOffset{0, 0};  // layout units
    float animScale = 1.f;
    float animAlpha = 1.f;

    // The result of the last layout pass (pixels) and its pixels per layout unit.
    UIRectF computed;
    float computedScale = 1.f;

    void LoadFields(const nlohmann::json& fields) override;
};

}  // namespace Engine
