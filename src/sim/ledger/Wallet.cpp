/*
 * Moves cash and gems on the score record, books each move in the ledger under its source or kind,
 * then raises OnChanged. The record is fetched through the score callback at every use, so a
 * replaced game is picked up without rebinding the wallet. OpenBook must follow such a swap, or
 * the ledger would go on counting from the old balance.
 */
#include "sim/ledger/Wallet.h"

#include <algorithm>
#include <limits>

#include "persistence/PlayerScoreModel.h"

namespace Management::Economy {

LargeNumber Ledger::TotalEarned() const {
    LargeNumber sum;
    for (const auto& [source, amount] : earned) sum += amount;
    return sum;
}

LargeNumber Ledger::TotalSpent() const {
    LargeNumber sum;
    for (const auto& [kind, amount] : spent) sum += amount;
    return sum;
}

bool Ledger::Agrees(const LargeNumber& cash) const {
    const LargeNumber expected = ExpectedCash();
    const LargeNumber zero(0);
    // The balance is taken without its sign so that a negative one still gives a positive slack.
    // For 1e12 the slack is 1000 plus a millionth; at 0 only the millionth is left.
    const LargeNumber slack = (cash < zero ? zero - cash : cash) * 1e-9 + LargeNumber(1e-6);
    const LargeNumber gap = cash < expected ? expected - cash : cash - expected;
    return !(gap > slack);
}

int64_t Ledger::ExpectedGems() const {
    int64_t sum = openingGems;
    for (const auto& [source, gems] : gemsEarned) sum += gems;
    for (const auto& [kind, gems] : gemsSpent) sum -= gems;
    return sum;
}

Wallet::Wallet(ScoreSource s) : score(std::move(s)) {}

const LargeNumber& Wallet::Cash() const { return score().TotalIncome(); }
int32_t Wallet::Gems() const { return score().DiamondCount(); }

bool Wallet::CanPay(const LargeNumber& price) const {
    // A negative price is refused first, since deducting it would add cash.
    return !(price < LargeNumber(0)) && score().IsEnoughCash(price);
}

bool Wallet::CanPayGems(int64_t gems) const { return gems >= 0 && Gems() >= gems; }

void Wallet::Earn(const LargeNumber& amount, MoneySource source) {
    score().AddCash(SaveLoad::MoneyKey{}, amount);
    ledger.earned[source] += amount;
    ++ledger.earnings[source];
    OnChanged.Raise();
}

bool Wallet::Pay(const LargeNumber& price, PurchaseKind kind) {
    if (!CanPay(price)) return false;
    score().DeductCash(SaveLoad::MoneyKey{}, price);
    ledger.spent[kind] += price;
    ++ledger.purchases[kind];
    OnChanged.Raise();
    return true;
}

// Undoes a Pay with no check of its own, so the caller must hand in the price and kind it paid
// with, or that kind's total and count go wrong.
void Wallet::Refund(const LargeNumber& price, PurchaseKind kind) {
    score().AddCash(SaveLoad::MoneyKey{}, price);
    ledger.spent[kind] -= price;
    --ledger.purchases[kind];
    OnChanged.Raise();
}

void Wallet::EarnGems(int64_t gems, MoneySource source) {
    if (gems == 0) return;
    // A negative award takes gems back, never below zero; the count never passes 32 bits.
    const int64_t now = Gems();
    // The sum is tested against INT64_MAX before adding, because a clamp afterwards could not undo
    // a signed overflow. With 5 gems, an award of -8 gives -3, which is clamped to 0.
    const int64_t after = std::clamp<int64_t>(
        gems > 0 ? (gems > INT64_MAX - now ? INT64_MAX : now + gems) : now + gems, 0,
        std::numeric_limits<int32_t>::max());
    score().SetDiamondCount(SaveLoad::MoneyKey{}, static_cast<int32_t>(after));
    // Books the change that took place, -5 in that case and not -8, so ExpectedGems still matches
    // the count.
    ledger.gemsEarned[source] += after - now;
    OnChanged.Raise();
}

bool Wallet::PayGems(int64_t gems, PurchaseKind kind) {
    if (!CanPayGems(gems)) return false;
    // CanPayGems has shown that gems lies between 0 and the count, so the difference fits in 32
    // bits.
    score().SetDiamondCount(SaveLoad::MoneyKey{}, static_cast<int32_t>(Gems() - gems));
    ledger.gemsSpent[kind] += gems;
    ++ledger.purchases[kind];
    OnChanged.Raise();
    return true;
}

void Wallet::RefundGems(int64_t gems, PurchaseKind kind) {
    score().SetDiamondCount(SaveLoad::MoneyKey{}, static_cast<int32_t>(std::min<int64_t>(
        Gems() + gems, std::numeric_limits<int32_t>::max())));
    ledger.gemsSpent[kind] -= gems;
    --ledger.purchases[kind];
    OnChanged.Raise();
}

void Wallet::OpenBook() {
    ledger = Ledger{};
    ledger.openingCash = Cash();
    ledger.openingGems = Gems();
}

}  // namespace Management::Economy
