/*
 * Sells the next level of a mega upgrade for gems. One check decides whether it is on sale, and
 * both the price for the screen and the quote go through it, so the two cannot disagree. Apply
 * raises the level in the saved game and reports it to analytics.
 */
#include "sim/actions/MegaUpgradePurchases.h"
#include "data/MegaUpgradeDataContainer.h"
#include "persistence/MasterLoader.h"

#include <optional>
#include <string>

#include "base/EnumNames.h"
#include "services/Analytics.h"
#include "sim/session/GameSession.h"
#include "persistence/MegaUpgradeSaveModel.h"

namespace Management::Economy {

using Scriptable::MegaUpgradeTypes;

namespace {

// Why the upgrade is not on sale, or none when it is.
std::optional<std::string> NotForSale(const GameSession& session, MegaUpgradeTypes type) {
    // The order matters: the data must be there and have this type before GetData is called, and
    // PriceAt gets a level already known not to be negative.
    const int level = session.GetMegaUpgradeLevelByType(type);
    if (level < 0) return "no such upgrade";
    const auto* data = session.MegaUpgradeData();
    if (!data || !data->Has(type)) return "no data for this upgrade";
    const auto& d = data->GetData(type);
    if (d.IsInactive()) return "not for sale yet";
    // PriceAt is asked with the level held now; no price there means there is no further level to
    // buy.
    if (!d.PriceAt(level)) return "MAX";
    return std::nullopt;
}

}  // namespace

std::optional<int32_t> BuyMegaUpgrade::NextPrice(const GameSession& session,
                                                 MegaUpgradeTypes type) {
    if (NotForSale(session, type)) return std::nullopt;
    return session.MegaUpgradeData()->GetData(type).PriceAt(session.GetMegaUpgradeLevelByType(type));
}

Quote BuyMegaUpgrade::Query(const Wallet& wallet) const {
    if (auto why = NotForSale(session, type)) return NotOnSale(*why);
    // NextPrice repeats the check that has just passed, so it holds a value when dereferenced.
    return GemQuote(wallet, *NextPrice(session, type));
}

void BuyMegaUpgrade::Apply(const Quote&) {
    auto& levels = session.MasterLoader().MegaUpgradeSaveModel();
    // Raised before the event is sent, so the level in the event is the one read after the
    // purchase.
    levels.UpdateLevel(type);
    Services::AnalyticsManager::CustomEvent(
        Services::EventStrings::MEGA_UPGRADE_UPDATE, {{"mega upgrade type", Engine::EnumName(type)},
                                {"Level", std::to_string(levels.GetLevel(type))}});
}

}  // namespace Management::Economy
