/*
 * Runs purchases against the wallet and builds the quotes that decide them. RunOnce queries the
 * action, takes the payment, applies the action and refunds it if it was not carried out; only a
 * completed purchase is counted and announced. Saving is separate: purchases add to an unsaved
 * count that EndBatch clears with one save.
 */
#include "sim/ledger/Purchase.h"

#include "sim/ledger/Wallet.h"

namespace Management::Economy {

Quote PricedQuote(const Wallet& wallet, const LargeNumber& price) {
    Quote q;
    q.available = true;
    q.price = price;
    q.affordable = wallet.CanPay(price);
    if (!q.affordable) q.whyNot = "not enough cash";
    return q;
}

Quote GemQuote(const Wallet& wallet, int64_t gems) {
    Quote q;
    q.available = true;
    q.gems = gems;
    q.affordable = wallet.CanPayGems(gems);
    if (!q.affordable) q.whyNot = "not enough gems";
    return q;
}

Quote NotOnSale(std::string why) {
    Quote q;
    q.whyNot = std::move(why);
    return q;
}

Purchases::Purchases(Wallet& w, std::function<void()> income, std::function<void()> save)
    : wallet(w), incomeChanged(std::move(income)), saveBatch(std::move(save)) {}

Quote Purchases::Run(PurchaseAction& action) {
    const Quote q = RunOnce(action);
    if (action.EndsBatch()) EndBatch();
    return q;
}

Quote Purchases::RunOnce(PurchaseAction& action) {
    Quote q = action.Query(wallet);
    if (!q.CanBuy()) return q;
    const PurchaseKind kind = action.Kind();
    // The currency follows the quote: a positive gem count pays in gems, otherwise the cash price
    // is charged. The refund below makes the same test.
    const bool paid = q.gems > 0 ? wallet.PayGems(q.gems, kind) : wallet.Pay(q.price, kind);
    if (!paid) {
        q.affordable = false;
        q.whyNot = "payment refused";
        return q;
    }
    action.Apply(q);
    if (!action.CarriedOut()) {
        if (q.gems > 0)
            wallet.RefundGems(q.gems, kind);
        else
            wallet.Refund(q.price, kind);
        q.available = false;
        q.whyNot = "could not be carried out";
        return q;
    }
    // Counted before the callbacks, so listeners already see this purchase in Made and
    // HasUnsavedPurchases.
    ++unsaved;
    ++made;
    if (incomeChanged) incomeChanged();
    OnPurchased.Raise(kind);
    return q;
}

bool Purchases::EndBatch() {
    if (unsaved == 0) return false;
    // Cleared before saving, so an EndBatch call made from within the save finds nothing left to
    // write.
    unsaved = 0;
    if (saveBatch) saveBatch();
    return true;
}

}  // namespace Management::Economy
