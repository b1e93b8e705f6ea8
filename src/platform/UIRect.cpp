/*
 * Computes where a widget lands in pixels from its anchors, its offsets and its animation state,
 * and reads those anchors from JSON. Place changes nothing in the widget, so the caller stores the
 * result. The setters edit the landscape anchors and, where present, the portrait ones, which
 * keeps both orientations in step.
 */
#include "platform/UIRect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Transform.h"

namespace Engine {

UIRectF UIRectF::Intersect(const UIRectF& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Rectangles that don't meet give zero width or height, never a negative one: spans 0 to 10
    // and 20 to 30 give x 20, width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

UIRectF UIRect::Place(const UIRectF& parent, float scale, bool portraitScreen) const {
    const Anchors& a = For(portraitScreen);
    // Only offsets are multiplied by the scale, as the parent is already in pixels. With a parent
    // at 0 of width 1280, both x anchors 0.5, offsets -100 and 100 and scale 1.5, the edges are
    // 490 and 790.
    float x0 = parent.x + a.anchorMin.x * parent.w + a.offsetMin.x * scale;
    float y0 = parent.y + a.anchorMin.y * parent.h + a.offsetMin.y * scale;
    float x1 = parent.x + a.anchorMax.x * parent.w + a.offsetMax.x * scale;
    float y1 = parent.y + a.anchorMax.y * parent.h + a.offsetMax.y * scale;
    UIRectF r{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    // The object's own scale (a scale tween) and the animation's, about the centre.
    float k = animScale * transform().localScale.x;
    if (k != 1.f) {
        Vector2 c = r.Center();
        r.w *= k;
        r.h *= k;
        r.x = c.x - r.w / 2;
        r.y = c.y - r.h / 2;
    }
    // Added after scaling about the centre, so the animation's scale does not stretch its own
    // movement.
    r.x += animOffset.x * scale;
    r.y += animOffset.y * scale;
    return r;
}

Vector2 UIRect::AnchoredPosition() const {
    return (landscape.offsetMin + landscape.offsetMax) * 0.5f;
}

void UIRect::SetAnchoredPosition(Vector2 p) {
    // Moving both offsets by the same difference keeps the size: offsets -50 and 50 set to
    // position 20 become -30 and 70.
    Vector2 d = p - AnchoredPosition();
    auto shift = [d](Anchors& a) {
        a.offsetMin = a.offsetMin + d;
        a.offsetMax = a.offsetMax + d;
    };
    shift(landscape);
    if (portrait) shift(*portrait);
}

void UIRect::SetAnchorMaxX(float x) {
    landscape.anchorMax.x = x;
    if (portrait) portrait->anchorMax.x = x;
}

namespace {

// Accepts only an array of exactly two numbers; otherwise `out` keeps its value, which serves as
// the default.
bool ReadVec2(const nlohmann::json& f, const char* key, Vector2& out) {
    auto it = f.find(key);
    if (it == f.end() || !it->is_array() || it->size() != 2) return false;
    if (!(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

UIRect::Anchors ReadAnchors(const nlohmann::json& f, UIRect::Anchors a) {
    ReadVec2(f, "anchorMin", a.anchorMin);
    ReadVec2(f, "anchorMax", a.anchorMax);
    ReadVec2(f, "offsetMin", a.offsetMin);
    ReadVec2(f, "offsetMax", a.offsetMax);
    return a;
}

}  // namespace

void UIRect::LoadFields(const nlohmann::json& f) {
    // Must come first: a new portrait set starts as a copy of these anchors, so the JSON need list
    // only what differs.
    landscape = ReadAnchors(f, landscape);
    if (auto it = f.find("portrait"); it != f.end() && it->is_object())
        portrait = ReadAnchors(*it, portrait.value_or(landscape));
}

}  // namespace Engine
