#pragma once
#include <string>
#include <vector>

namespace Management {

// Checks the designer data of the living hospital (destinations, vehicles and their tuning,
// doctors, patients, restore chances, notification texts) and the scene files: one clear line
// per problem. Part of `wardly data check`. These are the rules on top of the loading the game
// does: entry-level rules on the documents (which need the entries' positions and names as
// written), and the scenes and prefabs built with the game's scene loader and component types,
// so that an unknown component type or a reference path that leads nowhere is a line against
// its file. The documents the catalogue holds (boosters, tutorial steps, promo codes,
// notification texts, sounds) are checked as loaded: their loaders' lines come first.
std::vector<std::string> CheckGameplayData(const std::string& assetsDir);
// Everything `wardly data check` checks: the designer data loaded once with the game's loaders
// (each loader's problem is a line), the department, staff, parking and admin tables on it, and
// the rules above.
std::vector<std::string> CheckAllData(const std::string& assetsDir);

}  // namespace Management
