#pragma once

namespace Management::vfx {

// Component types of the money effects and the game's audio, for the scene data.
// Registered once however often it is called.
void RegisterPresentationComponents();

}  // namespace Management::vfx
