#pragma once

namespace Engine {

// A colour as four floats (0 … 1), the value a colour tween interpolates.
struct TweenRgba {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const TweenRgba&) const = default;
};

}  // namespace Engine
