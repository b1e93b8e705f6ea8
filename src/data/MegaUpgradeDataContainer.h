#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "types/MegaUpgradeTypes.h"

namespace Management::Scriptable {

// The hospital-wide upgrades sold for gems: what each is called, what it does, the percentage
// one level adds and the gem price of every level.
class MegaUpgradeDataContainer {
  public:
    struct MegaUpgradeData {
        std::string title;
        MegaUpgradeTypes upgradeTypes = MegaUpgradeTypes::TAX_BENIFITS;
        std::string description;
        float value = 0;  // percent per level
        std::string icon;
        // Entry n is the price of going from level n to n + 1; its length is the top level.
        std::vector<int32_t> levelPricingArr;
        bool isInactive = false;  // shown greyed out, not for sale

        const std::string& Title() const { return title; }
        MegaUpgradeTypes UpgradeType() const { return upgradeTypes; }
        const std::string& Description() const { return description; }
        float Value() const { return value; }
        const std::string& Icon() const { return icon; }
        const std::vector<int32_t>& LevelPricingArr() const { return levelPricingArr; }
        bool IsInactive() const { return isInactive; }
        int MaxLevel() const { return static_cast<int>(levelPricingArr.size()); }
        // The gem price of the level after `level`; none at the top level (or below 0).
        std::optional<int32_t> PriceAt(int level) const;
    };

    std::vector<MegaUpgradeData> megaUpgradeDataArr;
    std::string sprInactiveBG;  // background of the rows not for sale

    const std::vector<MegaUpgradeData>& MegaUpgradeDataArr() const { return megaUpgradeDataArr; }
    const std::string& SprInactiveBG() const { return sprInactiveBG; }
    // The first entry of that type; an empty record (no levels, no value) when there is none.
    const MegaUpgradeData& GetData(MegaUpgradeTypes type) const;
    // Whether the data holds an entry of that type.
    bool Has(MegaUpgradeTypes type) const;

    static constexpr const char* AssetFileName = "mega_upgrades.json";
    // Reads data/mega_upgrades.json; none when it is missing or not a document. Entries that
    // cannot be used (unknown type, a price below 1, a second entry of a type) are reported
    // and left out; every upgrade the game knows but the data lacks is reported too.
    static std::optional<MegaUpgradeDataContainer> LoadAsset(const std::string& assetsDir,
                                                             const DataProblems& problems = {});
    static std::optional<MegaUpgradeDataContainer> FromJson(const std::string& text,
                                                            const DataProblems& problems = {});
};

}  // namespace Management::Scriptable
