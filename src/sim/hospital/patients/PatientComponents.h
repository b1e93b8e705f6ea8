#pragma once

namespace Management::Patient {

// Component types of the patients, for the scene data.
// Registered once however often it is called.
void RegisterPatientComponents();

}  // namespace Management::Patient
