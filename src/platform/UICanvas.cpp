/*
 * Keeps the shared list of enabled surfaces and works out their layout scale from the screen's
 * short side.
 */
#include "platform/UICanvas.h"

#include <algorithm>

#include "platform/SceneLoader.h"

namespace Engine {

// A 1080 by 1920 screen with a reference of 720 gives 1.5; a reference of zero or less gives 1.
float UICanvas::ScaleFor(int screenW, int screenH) const {
    float shortSide = static_cast<float>(std::min(screenW, screenH));
    return referenceShortSide > 0 ? shortSide / referenceShortSide : 1.f;
}

void UICanvas::OnEnable() {
    enabled.push_back(this);
}

void UICanvas::OnDisable() {
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

void UICanvas::LoadFields(const nlohmann::json& f) {
    sortOrder = SceneFields::Int(f, "sortOrder", sortOrder);
    planeDistance = SceneFields::Float(f, "planeDistance", planeDistance);
    referenceShortSide = SceneFields::Float(f, "referenceShortSide", referenceShortSide);
}

}  // namespace Engine
