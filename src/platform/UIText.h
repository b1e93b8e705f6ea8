#pragma once
#include <algorithm>
#include <string>
#include <string_view>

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
    // While a text types itself out: how many of its bytes show (all by default). The whole
    // text is laid out first, so a word being typed already sits on the line it ends on.
    size_t revealBytes = std::string::npos;

    void SetText(std::string t) {
        text = std::move(t);
        revealBytes = std::string::npos;
    }
    std::string_view ShownText() const {
        return std::string_view(text).substr(0, std::min(revealBytes, text.size()));
    }
    void LoadFields(const nlohmann::json& fields) override;
};

}  // namespace Engine
