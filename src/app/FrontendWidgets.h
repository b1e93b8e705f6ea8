#pragma once

namespace WardlyApp {

class FrontendRenderer;

// Draws every screen and popup from the widget model, in the layout the event system uses for
// touches: images (plain, rounded, round, partly filled, named icons), texts and text fields,
// clipped to their scroll areas and faded by their animations.
void DrawWidgets(FrontendRenderer& r);

}  // namespace WardlyApp
