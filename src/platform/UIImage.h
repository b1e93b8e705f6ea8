#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/UIColor.h"

namespace Engine {

// A coloured rectangle (or rounded box, circle, or named icon) that can be partly filled.
class UIImage : public Component {
  public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    enum class ImageShape { Rect, Rounded, Circle };

    UIColor color = UIColors::White();
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.f;
    ImageShape shape = ImageShape::Rect;
    // Named icon drawn inside the rectangle ("coin", "gem", "star", ...); empty for none.
    std::string sprite;
    std::string overrideSprite;
    // Takes touches (and so keeps them from the world below).
    bool raycastTarget = true;

    const std::string& CurrentSprite() const {
        return overrideSprite.empty() ? sprite : overrideSprite;
    }
    void SetFillAmount(float f);
    void SetColor(const UIColor& c) { color = c; }

    void LoadFields(const nlohmann::json& fields) override;
};

}  // namespace Engine
