#pragma once
#include <optional>
#include "types/TypesFwd.h"


namespace Management {

// What the bought mega upgrades add, as the hospital and the vehicles apply them.
class MegaUpgradeValues {
public:
    virtual ~MegaUpgradeValues() = default;
    // The saved level of the upgrade; -1 for a value outside the table.
    virtual int GetMegaUpgradeLevelByType(Scriptable::MegaUpgradeTypes type) const = 0;
    // Its data value / 100 x its level (0.15 for value 5 at level 3); 0 without data.
    virtual float GetMegaUpgradeValueOnPercentage(Scriptable::MegaUpgradeTypes type) const = 0;
    // The upgrade's data value (percent per level); none when its data cannot be read.
    virtual std::optional<float> MegaUpgradeValue(Scriptable::MegaUpgradeTypes type) const = 0;
};

}  // namespace Management
