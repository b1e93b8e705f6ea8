#pragma once

namespace Management {

// Component types of touch input and the camera, for the scene data.
// Registered once however often it is called.
void RegisterInputComponents();

}  // namespace Management
