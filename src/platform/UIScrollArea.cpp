/*
 * Keeps a scroll offset in layout units and turns pointer, wheel and frame updates into changes of
 * it. All of them go through SetOffset, which holds locked axes at zero and reports the normalised
 * position when the offset changes. Dragging may leave the valid range; once it ends, Update eases
 * the offset back. The range comes from the sizes stored by the last layout pass.
 */
#include "platform/UIScrollArea.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/UIRect.h"

namespace Engine {

UIScrollArea::UIScrollArea() {
    wantsUpdate_ = true;
}

Vector2 UIScrollArea::Hidden() const {
    auto* self = GetComponent<UIRect>();
    auto* c = content ? content->GetComponent<UIRect>() : nullptr;
    // Without both rectangles nothing counts as hidden, so the offset's valid range is just zero.
    if (!self || !c || self->computedScale <= 0) return {0, 0};
    float s = self->computedScale;
    // Pixels back to layout units: content 1600 high in a view 600 high at scale 2 hides 500.
    return {std::max(0.f, (c->computed.w - self->computed.w) / s),
            std::max(0.f, (c->computed.h - self->computed.h) / s)};
}

Vector2 UIScrollArea::NormalizedPosition() const {
    Vector2 hidden = Hidden();
    // The minimum span keeps the ratio usable when the content fits: with nothing hidden and a
    // span of 100, an offset of -50 gives y 1.5.
    float spanX = std::max(hidden.x, minSpan), spanY = std::max(hidden.y, minSpan);
    return {offset.x / spanX, 1.f - offset.y / spanY};
}

void UIScrollArea::SetOffset(Vector2 o) {
    if (!horizontal) o.x = 0;
    if (!vertical) o.y = 0;
    if (o == offset) return;
    offset = o;
    OnValueChanged.Raise(NormalizedPosition());
}

void UIScrollArea::Drag(Vector2 delta) {
    // The content follows the pointer, so moving down lowers the offset. It is not clamped here,
    // which allows the pull past the ends.
    SetOffset(offset - delta);
}

void UIScrollArea::Wheel(float notches) {
    Vector2 hidden = Hidden();
    Vector2 o = offset;
    // Unlike a drag, the wheel stops at the ends; positive notches move towards the top.
    o.y = Clamp(o.y - notches * wheelStep, 0.f, hidden.y);
    SetOffset(o);
}

void UIScrollArea::ScrollToTop() {
    SetOffset({offset.x, 0});
}

void UIScrollArea::Update() {
    if (dragging) return;
    Vector2 hidden = Hidden();
    Vector2 target{Clamp(offset.x, 0.f, hidden.x), Clamp(offset.y, 0.f, hidden.y)};
    if (target == offset) return;
    // Spring back over about a tenth of a second; snap when close.
    float k = 1.f - std::exp(-Time::deltaTime() / 0.1f);
    Vector2 next = offset + (target - offset) * k;
    // Easing alone only approaches the target, so within half a unit it is set exactly and the
    // events stop.
    if ((next - target).Magnitude() < 0.5f) next = target;
    SetOffset(next);
}

void UIScrollArea::LoadFields(const nlohmann::json& f) {
    vertical = SceneFields::Bool(f, "vertical", vertical);
    horizontal = SceneFields::Bool(f, "horizontal", horizontal);
    minSpan = SceneFields::Float(f, "minSpan", minSpan);
    contentPath = SceneFields::String(f, "content", contentPath);
}

void UIScrollArea::ResolveReferences() {
    if (contentPath.empty()) return;
    content = gameObject()->Find(contentPath);
    if (!content)
        Log::Error("UIScrollArea '" + gameObject()->Path() + "': no content '" + contentPath + "'");
}

}  // namespace Engine
