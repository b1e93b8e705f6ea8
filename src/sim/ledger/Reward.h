#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "base/LargeNumber.h"
#include "platform/Event.h"
#include "types/MoneyKinds.h"

namespace Management::Economy {

class Wallet;

// The answer of a reward's check: is it due, how much it pays, and why not.
struct Grant {
    bool due = false;
    LargeNumber cash;
    int64_t gems = 0;
    std::string whyNot;  // empty when due, or when refused without a reason to show

    bool CanGrant() const { return due; }
};

// Something the game gives the player (a promo code, a prize). The check changes nothing;
// Apply records that it was given. Rewards::Run is the only caller of Apply.
class RewardAction {
public:
    virtual ~RewardAction() = default;
    virtual MoneySource Source() const = 0;
    virtual Grant Query() const = 0;
    virtual void Apply(const Grant& granted) = 0;
};

// The one place rewards are given: check, record, pay through the wallet, save at once (a
// reward is never left to a later save, so it cannot be taken twice by quitting first).
class Rewards {
public:
    Rewards(Wallet& wallet, std::function<void()> save);

    // The grant the reward was decided on; nothing changed when !CanGrant().
    Grant Run(RewardAction& action);

    // Raised after every reward given.
    Engine::Event<MoneySource> OnRewarded;

private:
    Wallet& wallet;
    std::function<void()> save;
};

}  // namespace Management::Economy
