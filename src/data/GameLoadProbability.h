#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "types/GameProbabilityType.h"

namespace Management::SaveLoad {

// One designer percentage of the restore.
class GameLoadProbabilityContainer {
  public:
    GameProbabilityType probabilityType = GameProbabilityType::CAR_SPAWN_PROBABILITY;
    int32_t percentage = 0;
};

// The percentages that decide how busy a restored hospital looks.
class GameLoadProbability {
  public:
    std::vector<GameLoadProbabilityContainer> gameLoadProbability;

    // The first record of that type, or none.
    const GameLoadProbabilityContainer* Find(GameProbabilityType type) const;

    static constexpr const char* AssetFileName = "game_load_probability.json";
    static std::optional<GameLoadProbability> LoadAsset(const std::string& assetsDir, const ::Management::Scriptable::DataProblems& problems = {});
    static std::optional<GameLoadProbability> FromJson(const std::string& text, const ::Management::Scriptable::DataProblems& problems = {});
};

}  // namespace Management::SaveLoad
