#pragma once
#include "base/LargeNumber.h"
#include "sim/ledger/Purchase.h"

namespace Management {
class GameSession;
namespace Hospital { class HospitalBuilding; class PaymentDepartment; }
}  // namespace Management

namespace Management::Economy {

// What the reception's purchases work on.
struct ReceptionShop {
    GameSession& session;
    Hospital::PaymentDepartment& reception;
    Hospital::HospitalBuilding* building = nullptr;
};

// The reception's prices, with the mega upgrades' discounts.
struct ReceptionPricing {
    // The next cashier: the hire table at the current staff count, less RECEPTION_BONUS.
    static LargeNumber CashierHire(const ReceptionShop& shop);
    // The next raise: initial cost x multiplier^(raises + 1), less STAFF_BENIFITS.
    static LargeNumber SalaryHike(const ReceptionShop& shop);
    static int Raises(const ReceptionShop& shop);
};

// One more cashier at the next free desk place (with its own line); free while the tutorial
// asks for it.
class HireCashier : public PurchaseAction {
public:
    explicit HireCashier(ReceptionShop shop, bool free = false) : shop(shop), free(free) {}
    PurchaseKind Kind() const override { return PurchaseKind::CASHIER_HIRE; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;
    bool CarriedOut() const override { return done; }

private:
    ReceptionShop shop;
    bool free;
    bool done = false;
};

// A raise for the cashiers: each shortens the time a payment takes.
class RaiseCashierSalary : public PurchaseAction {
public:
    explicit RaiseCashierSalary(ReceptionShop shop) : shop(shop) {}
    PurchaseKind Kind() const override { return PurchaseKind::CASHIER_SALARY; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;

private:
    ReceptionShop shop;
};

}  // namespace Management::Economy
