#pragma once

namespace Management {
class OrthoCamera;
}

namespace WardlyApp {

class FrontendRenderer;

// Draws the hospital through the game's camera as an isometric low-poly picture: every active
// object's visual description (floors, walls, furniture, people, cars, trees, signs) as shaded
// boxes sorted back to front, the labels of buildings, the work bubbles over doctors and
// cashiers, and the money effects.
void DrawWorld(FrontendRenderer& r, const Management::OrthoCamera& camera);

}  // namespace WardlyApp
