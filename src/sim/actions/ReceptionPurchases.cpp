/*
 * Prices and carries out the two purchases of a payment desk: one more cashier and a raise. Each
 * Query refuses when the saved record is missing or a limit is reached, and otherwise quotes a
 * price; each Apply makes the change and adds its cost to the department's total investment. Staff
 * count and raises are read from the saved hospital model, so the next quote builds on what was
 * last saved.
 */
#include "sim/actions/ReceptionPurchases.h"
#include "data/DepartmentStaffHireCostReplica.h"
#include "persistence/MasterLoader.h"
#include "services/GameNotificationHandler.h"
#include "sim/hospital/PeopleSpawner.h"

#include "base/Utils.h"
#include "persistence/HospitalDepartentSave.h"
#include "platform/SceneLoader.h"
#include "sim/session/GameSession.h"
#include "sim/actions/DepartmentPurchases.h"
#include "sim/hospital/ConsulationDepartment.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/PaymentDepartment.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "types/NotificationType.h"

namespace Management::Economy {

using Scriptable::MegaUpgradeTypes;

namespace {

SaveLoad::MasterLoader& Saved(const ReceptionShop& shop) {
    return const_cast<GameSession&>(shop.session).MasterLoader();
}

// May be null when the model has nothing for this department; both Query methods test for that
// before they offer anything.
SaveLoad::HospitalDepartentSave* Record(const ReceptionShop& shop) {
    return Saved(shop).HospitalDepartmentSaveModel().GetData(shop.reception.departmentType);
}

// Whatever is not CONSULTATION_FEES gets the pharmacy's notice, so a further kind of payment desk
// would need its own case here.
GameNotifications::NotificationType QueueFullNotice(Hospital::DepartmentType type) {
    return type == Hospital::DepartmentType::CONSULTATION_FEES
               ? GameNotifications::NotificationType::CONSULTATION_QUEUE_FULL
               : GameNotifications::NotificationType::PHARMACY_QUEUE_FULL;
}

}  // namespace

int ReceptionPricing::Raises(const ReceptionShop& shop) {
    return Saved(shop).HospitalDepartmentSaveModel().GetSalaryIndex(shop.reception.departmentType);
}

LargeNumber ReceptionPricing::CashierHire(const ReceptionShop& shop) {
    const auto& table = shop.session.DepartmentStaffHireCost();
    const int staff =
        Saved(shop).HospitalDepartmentSaveModel().GetTotalStaffCount(shop.reception.departmentType);
    LargeNumber price =
        table ? table->GetStaffHireCost(shop.reception.departmentType, staff) : LargeNumber(0);
    return DepartmentPricing::Discounted(
        price, DepartmentPricing::MegaUpgradeFraction(shop.session, MegaUpgradeTypes::RECEPTION_BONUS));
}

LargeNumber ReceptionPricing::SalaryHike(const ReceptionShop& shop) {
    const auto& table = shop.reception.DepartmentUpgradeJson();
    if (!table) return LargeNumber(0);
    // With an initial cost of 100 and a multiplier of 2, the first raise costs 100 x 2^1 = 200 and
    // the second 100 x 2^2 = 400, before the discount.
    LargeNumber price = Utils::CalculateCostWithMultiplier(
        Raises(shop) + 1, LargeNumber(table->salary_hike_initial_cost),
        table->salary_hike_cost_multiply_by);
    return DepartmentPricing::Discounted(
        price, DepartmentPricing::MegaUpgradeFraction(shop.session, MegaUpgradeTypes::STAFF_BENIFITS));
}

Quote HireCashier::Query(const Wallet& wallet) const {
    if (!Record(shop)) return NotOnSale("no saved record");
    if (!shop.reception.CanAddStaff()) return NotOnSale("MAX");
    // The desk must really take one more: a free place and a template that makes a cashier.
    if (!Engine::SceneLoader::Prefab(shop.reception.cashierTemplate))
        return NotOnSale("no cashier can be placed");
    // A free hire has passed the same checks as a paid one; only its price becomes 0.
    return PricedQuote(wallet, free ? LargeNumber(0) : ReceptionPricing::CashierHire(shop));
}

// The listed price is worked out before the spawn and the save because it depends on the saved
// staff count; taken after the hire is counted, it would be the price of the following cashier.
void HireCashier::Apply(const Quote& paid) {
    // The tutorial's free hire still counts at its listed price in what the desk has cost.
    const LargeNumber invested = free ? ReceptionPricing::CashierHire(shop) : paid.price;
    // Counted and booked only once the cashier stands at the desk.
    done = shop.session.People().SpawnCashierInPaymentDepartment(
               &shop.reception, Hospital::ConsulationDepartment::PaymentCBKey()) != nullptr;
    // Leaving here books nothing and keeps done false, which CarriedOut passes on to the caller.
    if (!done) return;
    if (shop.building) shop.building->SaveGameDataWithStaffHiring(shop.reception.departmentType);
    Saved(shop).HospitalDepartmentSaveModel().UpdateTotalInvestment(shop.reception.departmentType,
                                                                    invested);
    // The new cashier opens another line, so the notice of a full queue no longer holds. The
    // session may have no handler.
    if (auto* notes = shop.session.GetGameNotificationHandler())
        notes->RemoveNotification(shop.reception.departmentType,
                                  QueueFullNotice(shop.reception.departmentType));
}

Quote RaiseCashierSalary::Query(const Wallet& wallet) const {
    const auto* record = Record(shop);
    // SalaryHike gives 0 without an upgrade document, so this check keeps a raise from being
    // offered for nothing.
    if (!record || !shop.reception.DepartmentUpgradeJson()) return NotOnSale("no saved record");
    // Tests the raises already given. With BaseDepartment's defaults of 2 percent a raise and a
    // cap of 500, index 249 gives 498 and one more is sold; index 250 gives 500 and the answer is
    // MAX.
    if (!shop.reception.IsSalaryUpgradeAvailable(record->SalaryIncreaseIndexCount()))
        return NotOnSale("MAX");
    return PricedQuote(wallet, ReceptionPricing::SalaryHike(shop));
}

// The record is used without a null check, so this may run only after Query has made an offer.
void RaiseCashierSalary::Apply(const Quote& paid) {
    Record(shop)->IncreaseSalaryIndex();
    Saved(shop).HospitalDepartmentSaveModel().UpdateTotalInvestment(shop.reception.departmentType,
                                                                    paid.price);
}

}  // namespace Management::Economy
