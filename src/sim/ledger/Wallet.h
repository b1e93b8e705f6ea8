#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "base/LargeNumber.h"
#include "platform/Event.h"
#include "types/MoneyKinds.h"

namespace Management::SaveLoad { class PlayerScoreModel; }

namespace Management::Economy {

// Every amount the wallet moved since the game in memory was loaded, by source and by kind.
// Cash now = opening cash + earned - spent, always (the end-to-end runs check it).
struct Ledger {
    LargeNumber openingCash;
    int64_t openingGems = 0;
    std::map<MoneySource, LargeNumber> earned;
    std::map<PurchaseKind, LargeNumber> spent;
    std::map<MoneySource, int64_t> gemsEarned;
    std::map<PurchaseKind, int64_t> gemsSpent;
    std::map<MoneySource, int> earnings;  // how many payments of each source
    std::map<PurchaseKind, int> purchases;

    LargeNumber TotalEarned() const;
    LargeNumber TotalSpent() const;
    LargeNumber ExpectedCash() const { return openingCash + TotalEarned() - TotalSpent(); }
    // Whether a cash balance is the expected one, up to the rounding of sums taken in another
    // order (a billionth of the balance, and a millionth of a coin).
    bool Agrees(const LargeNumber& cash) const;
    int64_t ExpectedGems() const;
};

// The one way cash and gems change. It works on the saved game's score record, so what it holds
// is what is saved; it keeps the ledger and raises OnChanged after every change.
class Wallet {
public:
    using ScoreSource = std::function<SaveLoad::PlayerScoreModel&()>;
    explicit Wallet(ScoreSource score);

    const LargeNumber& Cash() const;
    int32_t Gems() const;
    bool CanPay(const LargeNumber& price) const;
    bool CanPayGems(int64_t gems) const;

    void Earn(const LargeNumber& amount, MoneySource source);
    // False, with nothing changed, when the cash is short or the price is negative.
    bool Pay(const LargeNumber& price, PurchaseKind kind);
    // Gems are counted in 32 bits: an award is clamped so the count never wraps; a negative one
    // takes gems back down to zero at most.
    void EarnGems(int64_t gems, MoneySource source);
    bool PayGems(int64_t gems, PurchaseKind kind);
    // Gives back a payment whose purchase could not be carried out; the ledger forgets it.
    void Refund(const LargeNumber& price, PurchaseKind kind);
    void RefundGems(int64_t gems, PurchaseKind kind);

    const Ledger& GetLedger() const { return ledger; }
    // The game in memory was replaced (loaded, taken from the cloud, a new game): the ledger
    // starts again from its balance.
    void OpenBook();

    // Raised after every change of cash or gems (the header refreshes on it).
    Engine::Event<> OnChanged;

private:
    ScoreSource score;
    Ledger ledger;
};

}  // namespace Management::Economy
