#pragma once
#include <vector>

#include "platform/UILayout.h"

namespace WardlyApp {

class FrontendRenderer;

// Draws every screen and popup from the widget model, in the layout the event system uses for
// touches: images (plain, rounded, round, partly filled, named icons), texts and text fields,
// clipped to their scroll areas and faded by their animations. `items`: this frame's layout
// (Engine::UILayout::Build for the renderer's size).
void DrawWidgets(FrontendRenderer& r, const std::vector<Engine::UIDrawItem>& items);

}  // namespace WardlyApp
