#pragma once

namespace Management {

// Component types of the missions, for the scene data.
// Registered once however often it is called.
void RegisterProgressionComponents();

}  // namespace Management
