/*
 * Wraps an engine slider and flashes a highlight image whenever SetValue is called. The slider and
 * the image are each optional: without a slider the getters give 0 and the setters do nothing to
 * it, and without an image there is no flash.
 */
#include "view/ui/UI_Slider.h"

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/Tween.h"
#include "platform/UIImage.h"
#include "platform/UISlider.h"

namespace Management::UI {

void UI_Slider::LoadFields(const nlohmann::json& fields) {
    refs.Load(fields);
    colorfadeTime = Engine::SceneFields::Float(fields, "colorfadeTime", colorfadeTime);
}

void UI_Slider::ResolveReferences() {
    // A slider named in the scene data wins; otherwise the one on this same object is used.
    slider = refs.Has("slider") ? refs.Get<Engine::UISlider>(*this, "slider")
                                : GetComponent<Engine::UISlider>();
    imgBright = refs.Get<Engine::UIImage>(*this, "imgBright");
}

float UI_Slider::minValue() const {
    return slider ? slider->MinValue() : 0.f;
}
float UI_Slider::maxValue() const {
    return slider ? slider->MaxValue() : 0.f;
}
float UI_Slider::value() const {
    return slider ? slider->Value() : 0.f;
}
void UI_Slider::SetMinValue(float v) {
    if (slider) slider->SetMinValue(v);
}
void UI_Slider::SetMaxValue(float v) {
    if (slider) slider->SetMaxValue(v);
}

void UI_Slider::SetValue(float v) {
    if (slider) slider->SetValue(v);
    if (!imgBright) return;
    // Ends a fade still under way, so that quick updates, as in a held purchase, do not leave two
    // tweens writing the same colour.
    Engine::Tween::Kill(imgBright->gameObject(), Engine::TweenKind::Color);
    imgBright->color = Engine::UIColors::White();
    Engine::UIImage* img = imgBright;
    flash = Engine::Tween::Color(imgBright->gameObject(), Engine::UIColors::White(),
                                 Engine::UIColors::Clear(), colorfadeTime,
                                 [img](const Engine::TweenRgba& c) { img->color = c; });
}

}  // namespace Management::UI
