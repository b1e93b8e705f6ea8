/*
 * Turns time away into a single cash offer. Offer clamps the inputs, picks a decision and fixes
 * the base amount; ApplyMultiplier may then raise it once, and Collect pays it into the wallet.
 * The offered and paid flags gate both later steps, so neither has an effect before an offer or
 * after payment. DoubleOfflineEarnings reaches the same offer as a gem purchase, checking
 * CanMultiply in its query and applying a factor of 2.
 */
#include "sim/ledger/OfflineEarnings.h"

#include <cmath>
#include <cstdio>

#include "base/LargeNumberUtils.h"
#include "platform/Log.h"
#include "sim/ledger/Wallet.h"

namespace Management::Economy {

namespace {
std::string Minutes(double m) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", m);
    return buf;
}
}  // namespace

void OfflineEarnings::Offer(double away, const LargeNumber& incomePerMin, double capMinutes) {
    offered = true;
    paid = false;
    multiplier = 1;
    minutesAway = std::isfinite(away) ? away : 0;
    // A cap that is negative, infinite or not a number becomes 0, so a bad cap pays nothing rather
    // than lifting the limit.
    const double cap = std::isfinite(capMinutes) && capMinutes > 0 ? capMinutes : 0;
    // An income below zero would take cash: an offer is never negative.
    const LargeNumber income = incomePerMin < LargeNumber(0) ? LargeNumber(0) : incomePerMin;
    // A non-finite time shares the clock-behind path, with minutesAway already set to 0 for the
    // log. Exactly at the cap counts as Counted: with a cap of 120, 120 minutes is Counted and 121
    // is Capped to 120.
    if (!std::isfinite(away) || away < 0) {
        decision = Decision::ClockBehind;
        minutesCounted = 0;
    } else if (away > cap) {
        decision = Decision::Capped;
        minutesCounted = cap;
    } else {
        decision = Decision::Counted;
        minutesCounted = away;
    }
    baseAmount = income * minutesCounted;
    const std::string amount = LargeNumberUtils::ToMesureString(baseAmount, true);
    const std::string perMin = LargeNumberUtils::ToMesureString(income, true);
    switch (decision) {
        case Decision::ClockBehind:
            Engine::Log::Info("Offline earnings: the clock reads " + Minutes(-minutesAway) +
                              " min before the last save; nothing is paid and nothing taken");
            break;
        case Decision::Capped:
            Engine::Log::Info("Offline earnings: " + Minutes(minutesAway) + " min away, counted as " +
                              Minutes(minutesCounted) + " min (the cap) x " + perMin + "/min = " +
                              amount);
            break;
        default:
            Engine::Log::Info("Offline earnings: " + Minutes(minutesAway) + " min away x " + perMin +
                              "/min = " + amount);
            break;
    }
}

void OfflineEarnings::ApplyMultiplier(int factor) {
    // CanMultiply requires a multiplier of 1, so after a factor of 2 a second call is ignored and
    // factors never stack.
    if (!CanMultiply() || factor < 1) return;
    multiplier = factor;
    Engine::Log::Info("Offline earnings: x" + std::to_string(factor) + " = " +
                      LargeNumberUtils::ToMesureString(Amount(), true));
}

bool OfflineEarnings::Collect(Wallet& wallet) {
    if (!IsPending()) return false;
    // Marked paid before the wallet is credited, so a repeated call returns false. A zero amount
    // still settles the offer and returns true, but skips the wallet.
    paid = true;
    const LargeNumber amount = Amount();
    if (!amount.IsZero()) wallet.Earn(amount, MoneySource::OFFLINE_EARNINGS);
    Engine::Log::Info("Offline earnings paid: " + LargeNumberUtils::ToMesureString(amount, true));
    return true;
}

Quote DoubleOfflineEarnings::Query(const Wallet& wallet) const {
    if (!earnings.CanMultiply()) return NotOnSale("no offline earnings to double");
    return GemQuote(wallet, gemCost);
}

void DoubleOfflineEarnings::Apply(const Quote&) { earnings.ApplyMultiplier(2); }

}  // namespace Management::Economy
