/*
 * Prices and carries out what can be bought for a single department: its next level, staff, a
 * salary raise, waiting seats and the waiting chair. Each Query refuses with a reason or takes its
 * price from DepartmentPricing, which reads the department, the designer tables and the saved
 * game. Each Apply then changes the department, the saved record or both. Prices follow from the
 * current state, so a quote has to be made before its Apply; asked afterwards, the same function
 * may already price the next step.
 */
#include "sim/actions/DepartmentPurchases.h"
#include "data/DepartmentStaffHireCostReplica.h"
#include "persistence/MasterLoader.h"
#include "services/GameNotificationHandler.h"

#include "base/Utils.h"
#include "persistence/HospitalDepartentSave.h"
#include "sim/session/GameSession.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "types/NotificationType.h"

namespace Management::Economy {

using Hospital::DepartmentType;
using Scriptable::MegaUpgradeTypes;

namespace {

// `GameSession::MasterLoader` makes a game when none is held; the checks must not, so they read
// through a session that may be const.
SaveLoad::MasterLoader& Saved(const GameSession& s) {
    return const_cast<GameSession&>(s).MasterLoader();
}

// The queries refuse when this gives null. The Apply methods that use the record do not test it
// again, so they rely on a Query having passed first.
SaveLoad::HospitalDepartentSave* Record(const DepartmentShop& shop) {
    return Saved(shop.session).HospitalDepartmentSaveModel().GetData(shop.department.departmentType);
}

// Callers pass the price from the quote, so what is added is the sum after discount, not the list
// price.
void RecordInvestment(const DepartmentShop& shop, const LargeNumber& price) {
    Saved(shop.session).HospitalDepartmentSaveModel().UpdateTotalInvestment(
        shop.department.departmentType, price);
}

void ClearUpgradeNotification(const DepartmentShop& shop) {
    if (auto* n = shop.session.GetGameNotificationHandler())
        n->RemoveNotification(shop.department.departmentType,
                              GameNotifications::NotificationType::DEPARTMENT_UPGRADE_NEEDED);
}

}  // namespace

// ---- prices ----

MegaUpgradeTypes DepartmentPricing::MegaUpgradeOf(DepartmentType type) {
    // Searched from top to bottom by department. A department without a row here falls through to
    // TAX_BENIFITS and pays full price for its levels, so a new research upgrade needs its own
    // row.
    static constexpr std::pair<DepartmentType, MegaUpgradeTypes> kResearch[] = {
        {DepartmentType::ENT, MegaUpgradeTypes::ENT_RnD},
        {DepartmentType::DENTIST, MegaUpgradeTypes::DENTAL_RnD},
        {DepartmentType::SURGEON, MegaUpgradeTypes::SURGERY_RnD},
        {DepartmentType::GYNAECOLOGIST, MegaUpgradeTypes::GYNECOLOGY_RnD},
        {DepartmentType::PEDIATRICS, MegaUpgradeTypes::PEDIATRICS_RnD},
        {DepartmentType::EYE_SPECILIST, MegaUpgradeTypes::EYE_DEPARTMENT_RnD},
        {DepartmentType::ORTHOPEDICS, MegaUpgradeTypes::ORTHOPEDIC_RnD},
        {DepartmentType::PHARMASY, MegaUpgradeTypes::PHARMACY_RnD},
        {DepartmentType::NURSING, MegaUpgradeTypes::NURSING_RnD},
        {DepartmentType::IN_PATIENT, MegaUpgradeTypes::INPATIENT_RnD},
        {DepartmentType::RADIOLOGY, MegaUpgradeTypes::RADIOLOGY_RnD},
        {DepartmentType::HOUSE_KEEPING, MegaUpgradeTypes::HOUSEKEEPING_RnD},
        {DepartmentType::BLOOD_BANK, MegaUpgradeTypes::BLOOD_BANK_RnD},
        {DepartmentType::VIROLOGY, MegaUpgradeTypes::VIROLOGY_RnD},
        {DepartmentType::CASUALTY, MegaUpgradeTypes::CASUALTY_RnD},
        {DepartmentType::DIETARY, MegaUpgradeTypes::DIETARY_RnD},
    };
    for (auto [d, m] : kResearch)
        if (d == type) return m;
    return MegaUpgradeTypes::TAX_BENIFITS;  // no discount
}

float DepartmentPricing::MegaUpgradeFraction(const GameSession& session, MegaUpgradeTypes type) {
    return session.GetMegaUpgradeValueOnPercentage(type);
}

// A price of 1000 with fraction 0.25 gives 750. A fraction above 1, say 1.5, would give -500 and
// is held at 0, so a discount can never turn into a payout.
LargeNumber DepartmentPricing::Discounted(const LargeNumber& price, float fraction) {
    LargeNumber p = price - price * static_cast<double>(fraction);
    return p < LargeNumber(0) ? LargeNumber(0) : p;
}

// `level` is the level held now, not the one being bought: at level 1 the step to 2 costs nothing,
// at 2 it costs the initial cost, at 3 the formula runs with step 1 and at 5 with step 3. Without
// an upgrade table the initial cost counts as 0.
LargeNumber DepartmentPricing::NextLevel(const GameSession& session, const Hospital::Department& d,
                                         int level, float costMultiplier) {
    const double initialCost = d.DepartmentUpgradeJson() ? d.DepartmentUpgradeJson()->initital_cost : 0;
    LargeNumber price;
    if (level <= 1)
        price = LargeNumber(0);
    else if (level == 2)
        price = LargeNumber(initialCost);
    else
        price = Utils::CalculateCostWithMultiplier(level - 2, LargeNumber(initialCost), costMultiplier);
    const MegaUpgradeTypes mega = MegaUpgradeOf(d.departmentType);
    // TAX_BENIFITS stands for "no research" here, so its own value must not be applied as a
    // discount.
    if (mega != MegaUpgradeTypes::TAX_BENIFITS)
        price = Discounted(price, MegaUpgradeFraction(session, mega));
    return price;
}

LargeNumber DepartmentPricing::StaffHire(const GameSession& session, const Hospital::Department& d) {
    const auto& table = session.DepartmentStaffHireCost();
    // The price is looked up by department and current staff, so it can differ with each hire;
    // without a table it is 0.
    LargeNumber price = table ? table->GetStaffHireCost(d.departmentType, d.CurrStaff()) : LargeNumber(0);
    return Discounted(price, MegaUpgradeFraction(session, MegaUpgradeTypes::RECEPTION_BONUS));
}

LargeNumber DepartmentPricing::SalaryHike(const GameSession& session, const Hospital::Department& d) {
    if (!d.DepartmentUpgradeJson()) return LargeNumber(0);
    const auto& table = *d.DepartmentUpgradeJson();
    // The formula's step is the saved index plus one: a department with index 0 is priced at step
    // 1, one with index 3 at step 4.
    const int index = Saved(session).HospitalDepartmentSaveModel().GetSalaryIndex(d.departmentType);
    LargeNumber price = Utils::CalculateCostWithMultiplier(
        index + 1, LargeNumber(table.salary_hike_initial_cost), table.salary_hike_cost_multiply_by);
    return Discounted(price, MegaUpgradeFraction(session, MegaUpgradeTypes::STAFF_BENIFITS));
}

// Grows in a straight line with what is already unlocked, and no mega upgrade lowers it. With 4
// unlocked, a base cost of 500 and a multiplier of 2 the price is 4 * 500 * 2 = 4000; with none
// unlocked it is 0.
LargeNumber DepartmentPricing::WaitingSeats(Hospital::Department& d) {
    if (!d.DepartmentUpgradeJson()) return LargeNumber(0);
    const auto& table = *d.DepartmentUpgradeJson();
    // As a large number: the product of the seat groups, a 64-bit base and its multiplier must
    // not wrap into a negative price.
    return LargeNumber(static_cast<double>(d.GetWaitingLobby().GetUnlockedSeatCount())) *
           LargeNumber(table.waiting_lobby_unlock_initial_cost) *
           LargeNumber(table.waiting_lobby_multiply_by);
}

// A flat price from the upgrade table, with no discount; 0 when there is no table.
LargeNumber DepartmentPricing::WaitingChair(const Hospital::Department& d) {
    return LargeNumber(d.DepartmentUpgradeJson() ? d.DepartmentUpgradeJson()->extra_waiting_chair_cost
                                                 : 0.0);
}

// ---- purchases ----

Quote BuyDepartmentLevel::Query(const Wallet& wallet) const {
    const auto* record = Record(shop);
    const auto& table = shop.department.DepartmentUpgradeJson();
    if (!record || !table || table->upgradable_contents.empty())
        return NotOnSale("no saved record or upgrade table");
    const int index = shop.department.UpgradeContentIndex();
    const auto& contents = table->upgradable_contents;
    // The next entry supplies the cost multiplier, so it has to exist: with 5 entries, index 3 is
    // priced with entry 4, and index 4 is the top. A negative index is refused the same way.
    if (index < 0 || index + 1 >= static_cast<int>(contents.size())) return NotOnSale("MAX");
    // Comes after the checks above, so even a free level is refused at the top or without a
    // record.
    if (free) return PricedQuote(wallet, LargeNumber(0));
    return PricedQuote(wallet, DepartmentPricing::NextLevel(shop.session, shop.department,
                                                            record->CurrLevel(),
                                                            contents[index + 1].cost_multiplier));
}

void BuyDepartmentLevel::Apply(const Quote& paid) {
    auto* record = Record(shop);
    // The record goes first, and the level is read back from it, because both the upgrade content
    // and the income below are worked out for the new level.
    record->UpdateCurrLevel(1);
    const int level = record->CurrLevel();
    shop.department.LoadUpgradeContent(level);
    ClearUpgradeNotification(shop);
    shop.department.CalculateDepartmentIncome(level);
    RecordInvestment(shop, paid.price);
}

Quote HireDepartmentStaff::Query(const Wallet& wallet) const {
    if (!Record(shop)) return NotOnSale("no saved record");
    // Two different refusals: the staff is complete, or there is still room on paper but no doctor
    // can be placed now.
    if (shop.department.GetStaffPercentage() >= 100) return NotOnSale("MAX");
    if (!shop.department.CanHireStaff()) return NotOnSale("no doctor can be placed");
    return PricedQuote(wallet, DepartmentPricing::StaffHire(shop.session, shop.department));
}

void HireDepartmentStaff::Apply(const Quote&) {
    // Counted only once the doctor stands there.
    done = shop.department.HireStaff();
    // When the hire fails nothing is saved, and CarriedOut() answers false.
    if (!done) return;
    // The building is optional in DepartmentShop; without one the doctor is hired but this save
    // step is skipped.
    if (shop.building) shop.building->SaveGameDataWithStaffHiring(shop.department.departmentType);
}

Quote RaiseDepartmentSalary::Query(const Wallet& wallet) const {
    const auto* record = Record(shop);
    if (!record || !shop.department.DepartmentUpgradeJson()) return NotOnSale("no saved record");
    // Whether a raise is left is decided by the count in the saved record, which Apply moves on.
    if (!shop.department.IsSalaryUpgradeAvailable(record->SalaryIncreaseIndexCount()))
        return NotOnSale("MAX");
    return PricedQuote(wallet, DepartmentPricing::SalaryHike(shop.session, shop.department));
}

// Works on the saved game alone; no method of the department is called for a raise.
void RaiseDepartmentSalary::Apply(const Quote& paid) {
    Record(shop)->IncreaseSalaryIndex();
    RecordInvestment(shop, paid.price);
}

Quote UnlockWaitingSeats::Query(const Wallet& wallet) const {
    if (!Record(shop) || !shop.department.DepartmentUpgradeJson()) return NotOnSale("no saved record");
    auto& lobby = shop.department.GetWaitingLobby();
    if (lobby.GetUnlockedSeatCount() >= lobby.GetTotalSeatsCount()) return NotOnSale("MAX");
    return PricedQuote(wallet, DepartmentPricing::WaitingSeats(shop.department));
}

void UnlockWaitingSeats::Apply(const Quote& paid) {
    // The seats open before the save call, which is given only the department type and no new seat
    // count.
    shop.department.GetWaitingLobby().UnlockNewSeats();
    if (shop.building) shop.building->SaveGameDataWithWaitingSeats(shop.department.departmentType);
    ClearUpgradeNotification(shop);
    RecordInvestment(shop, paid.price);
}

Quote UnlockWaitingChair::Query(const Wallet& wallet) const {
    if (!Record(shop) || !shop.department.DepartmentUpgradeJson()) return NotOnSale("no saved record");
    if (shop.department.IsWaitingChairUnlocked()) return NotOnSale("already bought");
    return PricedQuote(wallet, DepartmentPricing::WaitingChair(shop.department));
}

void UnlockWaitingChair::Apply(const Quote&) {
    // Here the save step comes before the department is told, the reverse of the seats above.
    // Without a building only the department learns of the purchase.
    if (shop.building)
        shop.building->SaveGameDataWithWaitingChairUnlocked(shop.department.departmentType);
    shop.department.PurchasedWaitingChair();
}

}  // namespace Management::Economy
