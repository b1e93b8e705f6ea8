/*
 * Converts hexadecimal colour text and packed integers into float colours, with Parse handing its
 * six colour digits to FromHex.
 */
#include "platform/UIColor.h"

#include <cctype>

namespace Engine {

UIColor UIColors::FromHex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

UIColor UIColors::Parse(const std::string& text, const UIColor& fallback) {
    if (text.size() != 7 && text.size() != 9) return fallback;
    if (text[0] != '#') return fallback;
    // Checked up front because stoul throws when it finds no digits and stops quietly at a bad
    // one.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return fallback;
    uint32_t v = static_cast<uint32_t>(std::stoul(text.substr(1, 6), nullptr, 16));
    float a = text.size() == 9 ? std::stoul(text.substr(7, 2), nullptr, 16) / 255.f : 1.f;
    return FromHex(v, a);
}

}  // namespace Engine
