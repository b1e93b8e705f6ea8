#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "base/LargeNumber.h"
#include "platform/Event.h"
#include "types/MoneyKinds.h"

namespace Management::Economy {

class Wallet;

// The answer of a purchase's check: can it be bought, at what price, and why not.
struct Quote {
    bool available = false;   // on sale at all (not at its last step, its records present)
    bool affordable = false;  // the wallet holds the price
    LargeNumber price;        // cash
    int64_t gems = 0;         // gems, for purchases paid in gems
    std::string whyNot;       // empty when it can be bought now

    bool CanBuy() const { return available && affordable; }
};

// One thing a player can buy. The check changes nothing; Apply changes the game once the
// wallet has paid (records, the world). A purchase that could not be carried out after all
// says so through CarriedOut, and is refunded. Purchases::Run is the only caller of Apply.
class PurchaseAction {
public:
    virtual ~PurchaseAction() = default;
    virtual PurchaseKind Kind() const = 0;
    virtual Quote Query(const Wallet& wallet) const = 0;
    virtual void Apply(const Quote& paid) = 0;
    virtual bool CarriedOut() const { return true; }
    // A purchase taken on its own (one tap, no panel around it) ends its batch: the save follows
    // at once, bought or not.
    virtual bool EndsBatch() const { return false; }
};

// Helper for the checks: fills `affordable` and `whyNot` from the wallet.
Quote PricedQuote(const Wallet& wallet, const LargeNumber& price);
Quote GemQuote(const Wallet& wallet, int64_t gems);
Quote NotOnSale(std::string why);

// The one place purchases happen: check, pay through the wallet, apply, recompute the income,
// raise OnPurchased. The save follows when the batch ends (a panel closes), as one write.
class Purchases {
public:
    Purchases(Wallet& wallet, std::function<void()> incomeChanged,
              std::function<void()> saveBatch);

    // The quote the purchase was decided on; nothing changed when !CanBuy().
    Quote Run(PurchaseAction& action);
    // How many purchases have been carried out so far (never counts down): a panel compares it
    // with its value when it opened to tell whether anything was bought meanwhile.
    int64_t Made() const { return made; }
    bool HasUnsavedPurchases() const { return unsaved > 0; }
    // Saves once if anything was bought since the last batch ended; true when it did.
    bool EndBatch();

    // Raised after every purchase carried out.
    Engine::Event<PurchaseKind> OnPurchased;

private:
    Quote RunOnce(PurchaseAction& action);

    Wallet& wallet;
    std::function<void()> incomeChanged;
    std::function<void()> saveBatch;
    int unsaved = 0;
    int64_t made = 0;
};

}  // namespace Management::Economy
