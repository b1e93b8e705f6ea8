#pragma once
#include "sim/ledger/Purchase.h"
#include "types/DepartmentType.h"

namespace Management {
class GameSession;
namespace Hospital { class HospitalManager; }
namespace UI::Admin { struct DepartmentsDataForUI; }
}  // namespace Management

namespace Management::Economy {

// A new department from the admin's catalogue: on sale while it is closed and every department
// it needs is open, at its catalogue price. Bought, it opens in the world with its doctor.
class BuyDepartment : public PurchaseAction {
public:
    BuyDepartment(GameSession& session, Hospital::HospitalManager& hospital,
                  const UI::Admin::DepartmentsDataForUI& entry)
        : session(session), hospital(hospital), entry(entry) {}
    PurchaseKind Kind() const override { return PurchaseKind::DEPARTMENT_UNLOCK; }
    Quote Query(const Wallet& wallet) const override;
    void Apply(const Quote& paid) override;
    bool CarriedOut() const override { return done; }

private:
    bool done = false;
    GameSession& session;
    Hospital::HospitalManager& hospital;
    const UI::Admin::DepartmentsDataForUI& entry;
};

}  // namespace Management::Economy
