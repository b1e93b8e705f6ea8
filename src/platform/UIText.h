#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/UIColor.h"

namespace Engine {

// A label. The size is in layout units; long texts wrap inside the rectangle when `wrap` is set.
class UIText : public Component {
  public:
    enum class Align { Left, Center, Right };

    std::string text;
    float fontSize = 20.f;
    UIColor color = {0.1f, 0.12f, 0.16f, 1.f};
    Align align = Align::Center;
    bool bold = false;
    bool wrap = false;

    void SetText(std::string t) { text = std::move(t); }
    void LoadFields(const nlohmann::json& fields) override;
};

}  // namespace Engine
