#pragma once
#include <cstdint>
#include <string>

#include "platform/TweenRgba.h"

namespace Engine {

// Widget colours are the same four floats a colour tween interpolates.
using UIColor = TweenRgba;

struct UIColors {
    // "#RRGGBB" or "#RRGGBBAA"; anything else gives `fallback`.
    static UIColor Parse(const std::string& text, const UIColor& fallback);
    static UIColor FromHex(uint32_t rgb, float alpha = 1.f);
    static constexpr UIColor White() { return {1, 1, 1, 1}; }
    static constexpr UIColor Clear() { return {1, 1, 1, 0}; }
};

}  // namespace Engine
