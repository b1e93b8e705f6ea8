#pragma once

namespace Management::UI {

// Component types of the screens, popups, input, camera and money effects, for the scene data.
void RegisterUiComponents();

}  // namespace Management::UI
