#pragma once
#include <string>
#include <vector>

namespace Management {

// Checks the designer data of the living hospital (destinations, vehicles and their tuning,
// doctors, patients, restore chances, notification texts) and the scene files: one clear line
// per problem. Part of `wardly data check`.
std::vector<std::string> CheckGameplayData(const std::string& assetsDir);
// Everything `wardly data check` checks: the designer tables and the gameplay data.
std::vector<std::string> CheckAllData(const std::string& assetsDir);

}  // namespace Management
