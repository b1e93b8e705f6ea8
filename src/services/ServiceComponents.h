#pragma once

namespace Management::Services {

// Component types of the platform services (sign-in), for the scene data.
// Registered once however often it is called.
void RegisterServiceComponents();

}  // namespace Management::Services
