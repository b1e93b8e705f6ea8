// The session's view of the mega upgrades: saved levels and what they add.
#include "sim/ports/GameContext.h"
#include "data/MegaUpgradeDataContainer.h"
#include "persistence/MasterLoader.h"
#include "sim/session/GameSession.h"
#include "persistence/MegaUpgradeSaveModel.h"

namespace Management {

using Scriptable::MegaUpgradeTypes;

const Scriptable::MegaUpgradeDataContainer* GameSession::MegaUpgradeData() const {
    if (megaUpgradeDataOverride) return megaUpgradeDataOverride;
    return context ? context->MegaUpgradeDataContainer() : nullptr;
}

int GameSession::GetMegaUpgradeLevelByType(MegaUpgradeTypes type) const {
    const int value = static_cast<int>(type);
    if (value < 0 || value > static_cast<int>(MegaUpgradeTypes::PATIENTS_ON_BUS)) return -1;
    // Reading a level must not make a saved game; without one every level is 0.
    if (!masterLoader) return 0;
    return masterLoader->MegaUpgradeSaveModel().GetLevel(type);
}

std::optional<float> GameSession::MegaUpgradeValue(MegaUpgradeTypes type) const {
    const auto* data = MegaUpgradeData();
    if (!data || !data->Has(type)) return std::nullopt;
    return data->GetData(type).Value();
}

float GameSession::GetMegaUpgradeValueOnPercentage(MegaUpgradeTypes type) const {
    const int level = GetMegaUpgradeLevelByType(type);
    if (level <= 0) return 0.f;
    const auto value = MegaUpgradeValue(type);
    if (!value) return 0.f;
    return *value / 100.f * static_cast<float>(level);
}

}  // namespace Management
