#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/UIRect.h"

namespace Management::vfx {

// The names drawn over the hospital (rooms, the parking, the bus stop). Several objects of one
// room may carry a name (its sign, the closed shutter); the room shows one label. A label never
// covers the HUD or an open panel, stays whole inside the screen, and is dropped rather than
// drawn over another one.
struct WorldLabel {
    uintptr_t room = 0;  // labels with the same non-zero room are one label
    std::string text;
    Engine::Vector2 anchor;  // screen point the label stands on (its bottom middle)
};

// One label per room, at the first one's anchor; the room's other distinct texts follow its
// first, joined with " - " ("Dentist - Coming soon"). Order is kept.
std::vector<WorldLabel> MergeRoomLabels(const std::vector<WorldLabel>& labels);

struct PlacedLabel {
    size_t index = 0;  // into the labels given
    Engine::UIRectF box;
};

struct LabelLayout {
    float screenW = 0, screenH = 0;
    float margin = 4;  // kept free along the screen's edges
    // How far the anchor may lie outside the screen and the label still be pulled in.
    float reach = 24;
    std::vector<Engine::UIRectF> blocked;  // the HUD's and panels' rectangles
};

// Boxes of `sizes[i]` (label i's width and height) placed above their anchors, pulled inside the
// screen; a label whose anchor is well outside, or whose box would touch a blocked rectangle or
// an earlier placed label, is left out.
std::vector<PlacedLabel> PlaceLabels(const std::vector<WorldLabel>& labels,
                                     const std::vector<Engine::Vector2>& sizes,
                                     const LabelLayout& layout);

}  // namespace Management::vfx
