/*
 * Sells a closed department in two steps. Query turns down an entry that cannot be bought and
 * otherwise prices it, changing nothing; Apply opens it through the hospital manager and sets the
 * flag that CarriedOut reports.
 */
#include "sim/actions/AdminPurchases.h"
#include "services/GameNotificationHandler.h"

#include "data/DepartmentsDataForUI.h"
#include "sim/session/GameSession.h"
#include "sim/hospital/HospitalManager.h"
#include "types/NotificationType.h"

namespace Management::Economy {

Quote BuyDepartment::Query(const Wallet& wallet) const {
    if (entry.DepartmentType() == Hospital::DepartmentType::NONE) return NotOnSale("no department");
    if (hospital.IsDepartmentUnlocked(entry.DepartmentType())) return NotOnSale("already open");
    if (!hospital.IsDependentDepartmentsAlreadyUnlocked(entry.DependentDepartments()))
        return NotOnSale("needs " + entry.DependentDepartments());
    const auto price = entry.TryBuyValue();
    if (!price) return NotOnSale("no price");
    return PricedQuote(wallet, *price);
}

void BuyDepartment::Apply(const Quote&) {
    bool opened = false;
    // The flag is read straight after this call and the lambda holds a reference to a local, so
    // the answer counts only if it arrives before UnlockNewDepartment returns.
    hospital.UnlockNewDepartment(entry.DepartmentType(), [&opened](bool ok) { opened = ok; });
    done = opened;
    if (!opened) return;
    if (auto* notes = session.GetGameNotificationHandler())
        notes->RemoveNotification(
            Hospital::DepartmentType::NONE,
            GameNotifications::NotificationType::ADMIN_NEW_DEPARTMENT_READY_FOR_UNLOCK);
}

}  // namespace Management::Economy
