/*
 * Reads the description of a drawn shape from scene data, including its colour from hexadecimal
 * text. Absent fields keep their present values.
 */
#include "platform/Visual.h"

#include <nlohmann/json.hpp>

#include "platform/SceneLoader.h"

namespace Engine {

uint32_t Visual::ParseColor(const std::string& text, uint32_t fallback) {
    std::string t = text;
    if (!t.empty() && t[0] == '#') t = t.substr(1);
    // Exactly six digits are needed after the optional '#', so short forms and forms with alpha
    // give the fallback.
    if (t.size() != 6) return fallback;
    uint32_t v = 0;
    for (char c : t) {
        // Each digit moves the earlier ones up four bits: "1A" gives 1, then 16 + 10 = 26.
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<uint32_t>(c - 'A' + 10);
        else
            return fallback;
    }
    return v;
}

void Visual::LoadFields(const nlohmann::json& f) {
    static const std::pair<const char*, Shape> kShapes[] = {
        {"box", Shape::Box},   {"figure", Shape::Figure}, {"cylinder", Shape::Cylinder},
        {"plane", Shape::Plane}, {"road", Shape::Road},   {"marker", Shape::Marker}};
    if (auto it = f.find("shape"); it != f.end() && it->is_string()) {
        // An unknown name matches nothing and leaves the shape as it was.
        for (auto& [name, s] : kShapes)
            if (*it == name) shape = s;
    }
    size = SceneFields::Vec3(f, "size", size);
    if (auto it = f.find("color"); it != f.end() && it->is_string())
        color = ParseColor(it->get<std::string>(), color);
    label = SceneFields::String(f, "label", label);
    visible = SceneFields::Bool(f, "visible", visible);
}

}  // namespace Engine
