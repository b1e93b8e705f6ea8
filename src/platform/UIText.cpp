/*
 * Loads a label's fields from scene data; most absent fields keep their present value.
 */
#include "platform/UIText.h"

#include "platform/SceneLoader.h"

namespace Engine {

void UIText::LoadFields(const nlohmann::json& f) {
    text = SceneFields::String(f, "text", text);
    fontSize = SceneFields::Float(f, "fontSize", fontSize);
    color = UIColors::Parse(SceneFields::String(f, "color"), color);
    std::string a = SceneFields::String(f, "align", "center");
    // Alignment is the exception: an absent or unknown word gives Center, whatever was set before.
    align = a == "left" ? Align::Left : (a == "right" ? Align::Right : Align::Center);
    bold = SceneFields::Bool(f, "bold", bold);
    wrap = SceneFields::Bool(f, "wrap", wrap);
}

}  // namespace Engine
