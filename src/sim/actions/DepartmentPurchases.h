#pragma once
#include "base/LargeNumber.h"
#include "sim/ledger/Purchase.h"
#include "types/DepartmentType.h"
#include "types/MegaUpgradeTypes.h"

namespace Management {
class GameSession;
namespace Hospital { class Department; class HospitalBuilding; }
}  // namespace Management

namespace Management::Economy {

// The prices a department sells at, with the mega upgrades' discounts; the panel shows them and
// the purchases below charge them.
struct DepartmentPricing {
    // The research upgrade that discounts a department's levels (TAX_BENIFITS: none does).
    static Scriptable::MegaUpgradeTypes MegaUpgradeOf(Hospital::DepartmentType type);
    // A mega upgrade's discount as a fraction: its data value in percent times its level.
    static float MegaUpgradeFraction(const GameSession& session, Scriptable::MegaUpgradeTypes type);
    static LargeNumber Discounted(const LargeNumber& price, float fraction);

    // The price of the level after `level` (0 up to level 1, then the initial cost, then the
    // cost formula), discounted by the department's research.
    static LargeNumber NextLevel(const GameSession& session, const Hospital::Department& d,
                                 int level, float costMultiplier);
    static LargeNumber StaffHire(const GameSession& session, const Hospital::Department& d);
    static LargeNumber SalaryHike(const GameSession& session, const Hospital::Department& d);
    static LargeNumber WaitingSeats(Hospital::Department& d);
    static LargeNumber WaitingChair(const Hospital::Department& d);
};

// What every department purchase works on.
struct DepartmentShop {
    GameSession& session;
    Hospital::Department& department;
    Hospital::HospitalBuilding* building = nullptr;  // writes the purchase into the save record
};

// The next level of a department (free while the tutorial asks for it).
class BuyDepartmentLevel : public PurchaseAction {
public:
    BuyDepartmentLevel(DepartmentShop shop, bool free) : shop(shop), free(free) {}
    PurchaseKind Kind() const override { return PurchaseKind::DEPARTMENT_LEVEL; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;

private:
    DepartmentShop shop;
    bool free;
};

class HireDepartmentStaff : public PurchaseAction {
public:
    explicit HireDepartmentStaff(DepartmentShop shop) : shop(shop) {}
    PurchaseKind Kind() const override { return PurchaseKind::STAFF_HIRE; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;
    bool CarriedOut() const override { return done; }

private:
    DepartmentShop shop;
    bool done = false;
};

class RaiseDepartmentSalary : public PurchaseAction {
public:
    explicit RaiseDepartmentSalary(DepartmentShop shop) : shop(shop) {}
    PurchaseKind Kind() const override { return PurchaseKind::STAFF_SALARY; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;

private:
    DepartmentShop shop;
};

class UnlockWaitingSeats : public PurchaseAction {
public:
    explicit UnlockWaitingSeats(DepartmentShop shop) : shop(shop) {}
    PurchaseKind Kind() const override { return PurchaseKind::WAITING_SEATS; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;

private:
    DepartmentShop shop;
};

class UnlockWaitingChair : public PurchaseAction {
public:
    explicit UnlockWaitingChair(DepartmentShop shop) : shop(shop) {}
    PurchaseKind Kind() const override { return PurchaseKind::WAITING_CHAIR; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;

private:
    DepartmentShop shop;
};

}  // namespace Management::Economy
