/*
 * Loads an image's look from scene fields and keeps its fill amount within 0 to 1, whether it is
 * set by code or loaded.
 */
#include "platform/UIImage.h"

#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace Engine {

void UIImage::SetFillAmount(float f) {
    fillAmount = Clamp01(f);
}

void UIImage::LoadFields(const nlohmann::json& f) {
    // Text that does not parse keeps the current colour.
    color = UIColors::Parse(SceneFields::String(f, "color"), color);
    fillAmount = Clamp01(SceneFields::Float(f, "fillAmount", fillAmount));
    // An unknown method is logged and, like "none", leaves fillMethod as it was; an unknown shape
    // below is ignored without a message.
    std::string method = SceneFields::String(f, "fillMethod", "none");
    if (method == "horizontal")
        fillMethod = FillMethod::Horizontal;
    else if (method == "vertical")
        fillMethod = FillMethod::Vertical;
    else if (method == "radial")
        fillMethod = FillMethod::Radial;
    else if (method != "none")
        Log::Error("UIImage: unknown fill method '" + method + "'");
    std::string s = SceneFields::String(f, "shape", "rect");
    if (s == "rounded")
        shape = ImageShape::Rounded;
    else if (s == "circle")
        shape = ImageShape::Circle;
    sprite = SceneFields::String(f, "sprite", sprite);
    raycastTarget = SceneFields::Bool(f, "raycastTarget", raycastTarget);
}

}  // namespace Engine
