#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "base/LargeNumber.h"
#include "types/PrestigeLocationType.h"

namespace Management::Prestige {

// One destination: its name, picture, income factor and the price of moving there.
class PrestigeData {
public:
    std::string name;
    PrestigeLocationType prestigeLocationType = PrestigeLocationType::VILLAGE;
    std::string sprDestination;
    int profitMultiplyer = 1;
    std::string unlockValue = "0";

    const std::string& Name() const { return name; }
    PrestigeLocationType GetPrestigeLocationType() const { return prestigeLocationType; }
    const std::string& SprDestination() const { return sprDestination; }
    int ProfitMultiplyer() const { return profitMultiplyer; }
    // 0 when the text is empty or not a number.
    LargeNumber UnlockValue() const;
};

// The five destinations, in PrestigeLocationType order (screens use the array position).
class PrestigeDataCollection {
public:
    using PrestigeData = Prestige::PrestigeData;

    std::vector<PrestigeData> prestigeDataArr;
    const std::vector<PrestigeData>& PrestigeDataArr() const { return prestigeDataArr; }
    // First entry of that type, or none.
    const PrestigeData* GetData(PrestigeLocationType type) const;

    static constexpr const char* AssetFileName = "prestige.json";
    static std::optional<PrestigeDataCollection> LoadAsset(const std::string& assetsDir, const ::Management::Scriptable::DataProblems& problems = {});
};

}  // namespace Management::Prestige
