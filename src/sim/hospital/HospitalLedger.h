#pragma once
#include "base/LargeNumber.h"

namespace Management::Hospital {

// What the hospital has paid into the player's cash in this scene: consultation fees and
// treatment incomes, with their counts. The status summary and the checks of a run read it.
struct HospitalLedger {
    LargeNumber feesPaid;
    LargeNumber incomePaid;
    int fees = 0;
    int treatments = 0;

    static HospitalLedger& Get() {
        static HospitalLedger ledger;
        return ledger;
    }
    static void Reset() { Get() = HospitalLedger{}; }
    void AddFee(const LargeNumber& amount) {
        feesPaid += amount;
        ++fees;
    }
    void AddIncome(const LargeNumber& amount) {
        incomePaid += amount;
        ++treatments;
    }
};

}  // namespace Management::Hospital
