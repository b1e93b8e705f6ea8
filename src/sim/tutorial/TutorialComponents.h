#pragma once

namespace Management::FTUE {

// Component types of the tutorial, for the scene data.
// Registered once however often it is called.
void RegisterTutorialComponents();

}  // namespace Management::FTUE
