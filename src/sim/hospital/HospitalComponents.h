#pragma once
#include <nlohmann/json.hpp>

namespace Management {
class SavedGame;
namespace Economy { class Wallet; }
}  // namespace Management

namespace Management::Hospital {

class PeopleSpawner;

// Component types of the hospital, for the scene data. Registered once however often it is
// called.
void RegisterHospitalComponents();
// The hospital's figures for the headless summary.
void ReportHospitalStatus(nlohmann::json& status, SavedGame& saved, const Economy::Wallet& wallet,
                          const PeopleSpawner& people);

}  // namespace Management::Hospital
