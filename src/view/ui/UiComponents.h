#pragma once

namespace Management::UI {

// Component types of the screens and popups, for the scene data (with the widget, input and
// effect types they are built from). Registered once however often it is called.
void RegisterUiComponents();

}  // namespace Management::UI
