#pragma once
#include <nlohmann/json.hpp>

namespace Management { class GameSession; }

namespace Management::Hospital {

// Component types of the hospital, for the scene data. Registered once however often it is
// called.
void RegisterHospitalComponents();
// The hospital's figures for the headless summary.
void ReportHospitalStatus(nlohmann::json& status, GameSession& game);

}  // namespace Management::Hospital
