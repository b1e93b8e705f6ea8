#pragma once

namespace Management {

// Registers every component type the scene data may name. Called once at start-up (static
// registration would be dropped by the linker from a static library).
void RegisterGameComponents();

}  // namespace Management
