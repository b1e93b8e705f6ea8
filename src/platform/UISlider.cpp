/*
 * Keeps a number within a range and mirrors it in the width of a fill rectangle. The setters for
 * the value and for either limit all go through Apply, which clamps, stores, redraws the fill and
 * then reports a change. Loading stores the fields directly, without events.
 */
#include "platform/UISlider.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/UIRect.h"

namespace Engine {

float UISlider::NormalizedValue() const {
    // An empty range would divide by zero; it shows as an empty bar.
    if (maxValue == minValue) return 0.f;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void UISlider::SetMinValue(float v) {
    minValue = v;
    Apply(value, true);
}

void UISlider::SetMaxValue(float v) {
    maxValue = v;
    Apply(value, true);
}

void UISlider::SetValue(float v) {
    Apply(v, true);
}

void UISlider::Apply(float v, bool notify) {
    // The minimum wins while the range is momentarily reversed (the minimum set first).
    float clamped = v < minValue ? minValue : (v > maxValue ? maxValue : v);
    if (wholeNumbers) clamped = std::round(clamped);
    bool changed = clamped != value;
    value = clamped;
    // Runs even if the value is unchanged, as a limit may have moved: value 5 in 0 to 10 fills
    // half, but in 0 to 20 a quarter.
    UpdateFill();
    if (changed && notify) OnValueChanged.Raise(value);
}

void UISlider::UpdateFill() {
    if (fill) fill->SetAnchorMaxX(NormalizedValue());
}

void UISlider::LoadFields(const nlohmann::json& f) {
    minValue = SceneFields::Float(f, "minValue", minValue);
    maxValue = SceneFields::Float(f, "maxValue", maxValue);
    value = SceneFields::Float(f, "value", value);
    interactable = SceneFields::Bool(f, "interactable", interactable);
    wholeNumbers = SceneFields::Bool(f, "wholeNumbers", wholeNumbers);
    fillPath = SceneFields::String(f, "fill", fillPath);
}

void UISlider::ResolveReferences() {
    if (fillPath.empty()) return;
    GameObject* go = gameObject()->Find(fillPath);
    fill = go ? go->GetComponent<UIRect>() : nullptr;
    if (!fill) Log::Error("UISlider '" + gameObject()->Path() + "': no fill '" + fillPath + "'");
    // Brings the fill in line with the loaded value without raising an event.
    Apply(value, false);
}

}  // namespace Engine
