#pragma once
#include <cstdint>

#include "sim/ledger/Purchase.h"
#include "types/Config.h"
#include "types/BoosterType.h"

namespace Management { class GameSession; }

namespace Management::Economy {

// Taking a booster offer: free, refused while the same time booster already runs or while no
// investor waits. Applying it grants the booster: the bus sets off, the investor pays, a time
// booster starts its minute. The offer's tap ends the batch (saved at once).
class TakeBooster : public PurchaseAction {
public:
    TakeBooster(GameSession& session, BoosterType type) : session(session), type(type) {}
    PurchaseKind Kind() const override { return PurchaseKind::BOOSTER; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;
    bool EndsBatch() const override { return true; }

private:
    GameSession& session;
    BoosterType type;
};

// One take of the double-income campaign: 30 more minutes of double income, saved at once, and
// every sixth take a handful of gems (a random count in [minGems, maxGems)). The sixth take's
// moment is kept in the settings as "last_saved_time" ("yyyy-MM-ddTHH:mm:ss+00:00", real UTC
// time however far ahead the run's clock is): the day's countdown runs from it.
class TakeAdCampaign : public PurchaseAction {
public:
    static constexpr double kMinutesPerTake = 30;
    // Double income stacks up to a day ahead (48 takes); a take beyond that adds no time.
    static constexpr double kLongestStackMinutes = Config::AD_CAMPAIGN_LONGEST_STACK_MINUTES;

    TakeAdCampaign(GameSession& session, int minGems, int maxGems)
        : session(session), minGems(minGems), maxGems(maxGems) {}
    PurchaseKind Kind() const override { return PurchaseKind::BOOSTER; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;
    bool EndsBatch() const override { return true; }

    // The day after the sixth take has passed: the takes count from the start again.
    static void StartCountAgain(GameSession& session);

    // After Apply: the take count it reached (before a gem reset) and the gems paid (0 if none).
    int TakeCount() const { return takeCount; }
    int GemsPaid() const { return gemsPaid; }

private:
    GameSession& session;
    int minGems, maxGems;
    int takeCount = 0;
    int gemsPaid = 0;
};

}  // namespace Management::Economy
