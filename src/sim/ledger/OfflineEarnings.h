#pragma once
#include <cstdint>
#include <string>

#include "base/LargeNumber.h"
#include "sim/ledger/Purchase.h"

namespace Management::Economy {

class Wallet;

// What the hospital earned while the game was closed, offered once per load and paid once.
// The amount is the minutes away (up to the cap) times the income per minute. A clock that
// reads earlier than the last save pays nothing and takes nothing; a clock far ahead pays the
// cap at most. Every decision is written to the log.
class OfflineEarnings {
public:
    enum class Decision { None, Counted, Capped, ClockBehind };

    // Sizes the offer; replaces any earlier one that was not paid.
    void Offer(double minutesAway, const LargeNumber& incomePerMin, double capMinutes);

    bool IsOffered() const { return offered; }
    bool IsPaid() const { return paid; }
    bool IsPending() const { return offered && !paid; }
    Decision GetDecision() const { return decision; }
    double MinutesAway() const { return minutesAway; }
    double MinutesCounted() const { return minutesCounted; }
    int Multiplier() const { return multiplier; }
    // The amount to be paid (or paid), multiplier included.
    LargeNumber Amount() const { return baseAmount * multiplier; }
    bool CanMultiply() const { return IsPending() && multiplier == 1 && !Amount().IsZero(); }
    void ApplyMultiplier(int factor);

    // Pays the amount into the wallet, once; false (nothing paid) when nothing is pending.
    bool Collect(Wallet& wallet);

private:
    bool offered = false;
    bool paid = false;
    Decision decision = Decision::None;
    double minutesAway = 0;
    double minutesCounted = 0;
    LargeNumber baseAmount;
    int multiplier = 1;
};

// Doubles the pending offline earnings for gems.
class DoubleOfflineEarnings : public PurchaseAction {
public:
    DoubleOfflineEarnings(OfflineEarnings& earnings, int64_t gemCost)
        : earnings(earnings), gemCost(gemCost) {}
    PurchaseKind Kind() const override { return PurchaseKind::MULTIPLIER; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;

private:
    OfflineEarnings& earnings;
    int64_t gemCost;
};

}  // namespace Management::Economy
