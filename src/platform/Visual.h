#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Engine {

// What the window draws for an object: a simple shape with a size, a colour and a label. The
// game never reads it; it only describes the picture.
class Visual : public Component {
public:
    enum class Shape { Box, Figure, Cylinder, Plane, Road, Marker };
    Shape shape = Shape::Box;
    Vector3 size{1, 1, 1};
    uint32_t color = 0xB0B0B0;  // 0xRRGGBB
    std::string label;
    bool visible = true;

    void LoadFields(const nlohmann::json& fields) override;
    static uint32_t ParseColor(const std::string& text, uint32_t fallback);
};

}  // namespace Engine
