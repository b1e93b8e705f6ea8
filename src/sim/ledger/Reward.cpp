/*
 * Records a due reward before paying it, then calls the save callback, if one is set, so that one
 * save can cover both; listeners hear of it last.
 */
#include "sim/ledger/Reward.h"

#include "sim/ledger/Wallet.h"

namespace Management::Economy {

Rewards::Rewards(Wallet& w, std::function<void()> s) : wallet(w), save(std::move(s)) {}

Grant Rewards::Run(RewardAction& action) {
    Grant g = action.Query();
    if (!g.CanGrant()) return g;
    action.Apply(g);
    const MoneySource source = action.Source();
    if (g.cash > LargeNumber(0.0)) wallet.Earn(g.cash, source);
    if (g.gems != 0) wallet.EarnGems(g.gems, source);
    if (save) save();
    OnRewarded.Raise(source);
    return g;
}

}  // namespace Management::Economy
