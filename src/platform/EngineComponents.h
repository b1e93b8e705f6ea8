#pragma once

namespace Engine {

// Component types of the engine itself (visuals and the widget model), for the scene data.
// Registered once however often it is called.
void RegisterEngineComponents();

}  // namespace Engine
