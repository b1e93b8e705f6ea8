#include "game/bot/BotStrategy.h"
#include "data/PrestigeDataCollection.h"
#include "persistence/MasterLoader.h"
#include "services/GameNotificationHandler.h"
#include "game/bot/BotMegaUpgrades.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Utils.h"
#include "data/AdminDepartmentsScriptable.h"
#include "data/DepartmentUpgradeDataScriptable.h"
#include "data/DepartmentUpgrades.h"
#include "data/DepartmentStaffHireCostReplica.h"
#include "persistence/HospitalDepartentSave.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/actions/AdminPurchases.h"
#include "sim/actions/DepartmentPurchases.h"
#include "sim/actions/ParkingPurchases.h"
#include "sim/actions/ReceptionPurchases.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "persistence/HospitalDepartmentSaveModel.h"
#include "persistence/ParkingUnitSaveModel.h"
#include "types/NotificationType.h"

namespace Management::Bot {

using Hospital::DepartmentType;
using Notice = GameNotifications::NotificationType;

double FlowModel::CarsPerMinute(int r) {
    if (r <= 0) return 0;
    return 60.0 / static_cast<double>(60 / r + 1);
}

double FlowModel::Income() const { return IncomeWith(nullptr); }

double FlowModel::IncomeWith(const Clinic* extra) const {
    // Patients through the lot, then the desk, then shared evenly among the clinics.
    double patients = arrivalsPerMin;
    patients = std::min(patients, parkingPlaces / std::max(0.25, stayMinutes) * patientsPerCar);
    patients = std::min(patients, cashiers * 60.0 / std::max(0.1, paySeconds));
    double feeMultiplier = 1;
    for (const Clinic& c : clinics) feeMultiplier *= c.feeFactor;
    if (extra) feeMultiplier *= extra->feeFactor;
    double income = patients * fee * feeMultiplier;
    const size_t count = clinics.size() + (extra ? 1 : 0);
    if (count == 0) return income;
    const double share = patients / static_cast<double>(count);
    auto treated = [&](const Clinic& c) {
        const double capacity = c.doctors * 60.0 / std::max(0.1, c.treatSeconds);
        // Every doctor of a clinic adds to what each of its patients pays.
        income += std::min(share, capacity) * c.pay * c.doctors;
    };
    for (const Clinic& c : clinics) treated(c);
    if (extra) treated(*extra);
    return income;
}

namespace {

double D(const LargeNumber& v) {
    return v.ToDouble();
}

// The stage a level is in: the last stage whose level it has reached.
int StageOf(const Hospital::Json::DepartmentUpgrades& json, int level) {
    int k = 0;
    for (size_t i = 0; i < json.upgradable_contents.size(); ++i)
        if (json.upgradable_contents[i].level <= level) k = static_cast<int>(i);
    return k;
}

// What a new clinic is worth. At level 1 it usually pays less a patient than the clinics already
// grown, so on its own it would only thin their share out; its worth is in the cheap levels that
// follow. So it is judged with the levels bought after it: the best pay-back of the clinic plus
// its next levels, spread over its own price. The levels (the clinic at each, and what it has
// cost by then) depend only on the data and the price, so they are listed once per offer.
std::vector<BotStrategy::LevelStep> LevelSteps(const Hospital::Json::DepartmentUpgrades& json,
                                               DepartmentType type, double treat, double scale,
                                               double price, const std::vector<double>& hires) {
    std::vector<BotStrategy::LevelStep> steps;
    const auto& stages = json.upgradable_contents;
    if (stages.empty()) return steps;
    double spent = price;
    for (int level = 1; level <= stages.back().level; ++level) {
        const int k = StageOf(json, level);
        double pay = json.base_income + json.constant_income * (level - 1);
        for (int i = 0; i <= k; ++i) pay *= std::max(1, stages[i].income_multiplyer);
        const double fee = std::max(1, stages[k].income_multiplyer);
        // With the doctors a player hires along the way (each one multiplies what a patient pays).
        double hired = 0;
        for (size_t n = 0; n <= hires.size(); ++n) {
            if (n > 0) hired += hires[n - 1];
            steps.push_back({{type, static_cast<int>(n) + 1, treat, pay * scale, fee}, spent + hired});
        }
        // The step to the next level; past the last stage there is none.
        if (k + 1 >= static_cast<int>(stages.size())) break;
        const LargeNumber step =
            level <= 1 ? LargeNumber(0)
            : level == 2 ? LargeNumber(json.initital_cost)
                         : Utils::CalculateCostWithMultiplier(level - 2, LargeNumber(json.initital_cost),
                                                              stages[k + 1].cost_multiplier);
        spent += D(step);
    }
    return steps;
}

double NewDepartmentGain(const std::vector<BotStrategy::LevelStep>& steps, double price,
                         const FlowModel& model, double base) {
    double bestRatio = 0;  // gain a minute per coin spent
    for (const auto& s : steps) {
        const double g = std::max(0.0, model.IncomeWith(&s.clinic) - base);
        if (s.spent > 0) bestRatio = std::max(bestRatio, g / s.spent);
    }
    return bestRatio * price;
}

}  // namespace

FlowModel BotStrategy::Model() const {
    FlowModel m;
    GameSession* gm = context.Session();
    auto* hm = context.HospitalManager();
    auto* building = hm ? hm->GetHospitalBuilding() : nullptr;
    if (!gm || !building) return m;
    auto& saved = gm->MasterLoader();
    const int rate = saved.ParkingUnitSaveModel().patientsPerMin;
    // One patient a car; family members come along only with the family package.
    using Scriptable::MegaUpgradeTypes;
    const auto family = gm->MegaUpgradeValue(MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE);
    m.patientsPerCar = BotMegaUpgrades::PatientsPerCar(
        context, family.value_or(0),
        gm->GetMegaUpgradeLevelByType(MegaUpgradeTypes::FAMILY_TREATMENT_PACKAGE));
    m.arrivalsPerMin = FlowModel::CarsPerMinute(rate) * m.patientsPerCar;
    if (auto* parking = context.ParkingManager(); parking && parking->ParkingSlotHandler())
        m.parkingPlaces = parking->ParkingSlotHandler()->GetCountOfUnlockedParkingSlots();
    if (auto* desk = building->ConsultationDepartments()) {
        m.cashiers = std::max(1, desk->CurrStaff());
        const auto* record = saved.HospitalDepartmentSaveModel().GetData(desk->departmentType);
        m.paySeconds = desk->GetWorkTime(record ? record->SalaryIncreaseIndexCount() : 0);
    }
    // The fee without the clinics' multipliers, which the model applies itself.
    double multipliers = 1;
    double treat = 0;
    for (Hospital::Department* d : building->GetUnlockedDepartments()) {
        FlowModel::Clinic c;
        c.type = d->departmentType;
        c.doctors = std::max(1, d->CurrStaff());
        c.treatSeconds = d->GetTreatmentTime();
        c.pay = D(d->IncomeWithMultiplyer()) / c.doctors;  // a patient pays this per doctor
        if (const auto& json = d->DepartmentUpgradeJson(); json && !json->upgradable_contents.empty()) {
            const auto* record = saved.HospitalDepartmentSaveModel().GetData(d->departmentType);
            const int k = StageOf(*json, record ? record->CurrLevel() : 1);
            c.feeFactor = std::max(1, json->upgradable_contents[k].income_multiplyer);
        }
        multipliers *= c.feeFactor;
        treat += c.treatSeconds;
        m.clinics.push_back(c);
    }
    m.fee = D(hm->CalculateConsultationFees()) / std::max(1.0, multipliers);
    const double averageTreat = m.clinics.empty() ? 10 : treat / m.clinics.size();
    // Walks, the desk, the treatment and the way back.
    m.stayMinutes = measuredStay > 0 ? measuredStay : (90.0 + m.paySeconds + averageTreat) / 60.0;
    return m;
}

std::vector<Offer> BotStrategy::Offers() const {
    std::vector<Offer> out;
    const FlowModel model = Model();
    Builtins(model, out);
    for (const Source& s : sources) s(context, model, out);
    return out;
}

void BotStrategy::Builtins(const FlowModel& model, std::vector<Offer>& out) const {
    GameSession* gm = context.Session();
    auto* hm = context.HospitalManager();
    auto* building = hm ? hm->GetHospitalBuilding() : nullptr;
    if (!gm || !building) return;
    auto& wallet = gm->Wallet();
    auto* notes = gm->GetGameNotificationHandler();
    auto noticed = [&](DepartmentType d, Notice n) { return notes && notes->Has(d, n); };
    const double base = model.Income();
    auto gain = [&](const std::function<void(FlowModel&)>& change) {
        FlowModel m = model;
        change(m);
        return std::max(0.0, m.Income() - base);
    };
    auto add = [&](Offer o, const Economy::Quote& q) {
        if (!q.available) return;
        o.price = D(q.price);
        out.push_back(std::move(o));
    };

    // Each open clinic: its next level, another doctor, a raise, more waiting seats.
    for (size_t i = 0; i < model.clinics.size(); ++i) {
        const auto& c = model.clinics[i];
        Hospital::Department* d = building->GetDepartment(c.type);
        if (!d || !d->DepartmentUpgradeJson()) continue;
        const auto& json = *d->DepartmentUpgradeJson();
        const auto* record = gm->MasterLoader().HospitalDepartmentSaveModel().GetData(c.type);
        if (!record) continue;
        Economy::DepartmentShop shop{*gm, *d, building};
        const std::string name = Engine::EnumName(c.type);
        const int level = record->CurrLevel();
        {
            // One level more pays the constant part once more; a new stage multiplies it all.
            const double now = json.base_income + json.constant_income * (level - 1);
            double ratio = (json.base_income + json.constant_income * level) / std::max(1e-9, now);
            double fee = 1;
            const int k = StageOf(json, level), k2 = StageOf(json, level + 1);
            if (k2 != k) {
                ratio *= std::max(1, json.upgradable_contents[k2].income_multiplyer);
                fee = std::max(1, json.upgradable_contents[k2].income_multiplyer) / c.feeFactor;
            }
            Offer o{"level", Screen::Department, c.type, 0, 0,
                    gain([&](FlowModel& m) { m.clinics[i].pay *= ratio; m.clinics[i].feeFactor *= fee; }),
                    false, name + " level " + std::to_string(level + 1)};
            const auto q = Economy::BuyDepartmentLevel(shop, false).Query(wallet);
            if (k2 == k && k + 1 < static_cast<int>(json.upgradable_contents.size()) && q.available) {
                // The levels up to the next stage cost this price times the stage's growth for
                // each one after it, and end at the next stage's pay.
                const auto& next = json.upgradable_contents[k + 1];
                const int steps = next.level - level;
                double prices = 0, each = 1;
                for (int n = 0; n < steps; ++n, each *= next.cost_multiplier) prices += each;
                const double then = json.base_income + json.constant_income * (next.level - 1);
                const double runRatio = then / std::max(1e-9, now) * std::max(1, next.income_multiplyer);
                const double runFee = std::max(1, next.income_multiplyer) / c.feeFactor;
                o.runPrice = D(q.price) * prices;
                o.runGainPerMin = gain([&](FlowModel& m) {
                    m.clinics[i].pay *= runRatio;
                    m.clinics[i].feeFactor *= runFee;
                });
            }
            add(o, q);
        }
        const bool leaving = noticed(c.type, Notice::DEPARTMENT_UPGRADE_NEEDED);
        add({"doctor", Screen::Department, c.type, 1, 0,
             gain([&](FlowModel& m) { m.clinics[i].doctors += 1; }), false, name + " doctor"},
            Economy::HireDepartmentStaff(shop).Query(wallet));
        const float faster = d->GetWorkTime(record->SalaryIncreaseIndexCount() + 1);
        add({"salary", Screen::Department, c.type, 2, 0,
             gain([&](FlowModel& m) { m.clinics[i].treatSeconds = faster; }), false, name + " raise"},
            Economy::RaiseDepartmentSalary(shop).Query(wallet));
        add({"seat", Screen::Department, c.type, 3, 0, 0, leaving, name + " seats"},
            Economy::UnlockWaitingSeats(shop).Query(wallet));
    }

    // The next department of the catalogue.
    if (const auto* catalogue = context.AdminDepartmentScriptable()) {
        for (const auto& entry : catalogue->DepartmentDataList()) {
            if (hm->IsDepartmentUnlocked(entry.DepartmentType())) continue;
            Economy::BuyDepartment buy(*gm, *hm, entry);
            const auto q = buy.Query(wallet);
            if (!q.available) continue;
            Hospital::Department* d = building->GetDepartment(entry.DepartmentType());
            const double treat = d ? d->GetWorkTime(0) : 10;
            const auto* destination = gm->PrestigeData();
            const double scale = destination ? destination->ProfitMultiplyer() : 1.0;
            double perMin = 0;
            const double price = D(q.price);
            const DepartmentType type = entry.DepartmentType();
            const auto* data = context.DepartmentUpgradeScriptable();
            // The doctors it can take after the first, at their prices.
            std::vector<double> hires;
            if (const auto& table = gm->DepartmentStaffHireCost())
                for (int n = 1; n < 8; ++n) {
                    const double hire = D(table->GetStaffHireCost(type, n));
                    if (hire <= 0) break;  // the end of its list: no more places
                    hires.push_back(hire);
                }
            if (!(lookAhead.data == data && lookAhead.type == type && lookAhead.treat == treat &&
                  lookAhead.scale == scale && lookAhead.price == price && lookAhead.hires == hires)) {
                // Read from the designer data: a locked department has not read its own table.
                const auto json =
                    data ? data->GetJsonModel<Hospital::Json::DepartmentUpgrades>(type) : std::nullopt;
                lookAhead = {data, type, treat, scale, price, hires,
                             json ? LevelSteps(*json, type, treat, scale, price, hires)
                                  : std::vector<LevelStep>{}};
            }
            perMin = NewDepartmentGain(lookAhead.steps, price, model, base);
            add({"department", Screen::Admin, entry.DepartmentType(), 0, 0, perMin, false,
                 entry.Title()},
                q);
            break;  // one at a time, in catalogue order
        }
    }

    // The desk.
    if (auto* desk = building->ConsultationDepartments()) {
        Economy::ReceptionShop shop{*gm, *desk, building};
        const bool lineFull = noticed(DepartmentType::CONSULTATION_FEES, Notice::CONSULTATION_QUEUE_FULL);
        add({"cashier", Screen::Reception, desk->departmentType, 0, 0,
             gain([](FlowModel& m) { m.cashiers += 1; }), lineFull, "cashier"},
            Economy::HireCashier(shop).Query(wallet));
        const int raises = Economy::ReceptionPricing::Raises(shop);
        const float faster = desk->GetWorkTime(raises + 1);
        add({"cashierSalary", Screen::Reception, desk->departmentType, 1, 0,
             gain([&](FlowModel& m) { m.paySeconds = faster; }), false, "cashier raise"},
            Economy::RaiseCashierSalary(shop).Query(wallet));
    }

    // The lot and the arrivals.
    if (auto* parking = context.ParkingManager(); parking && parking->ParkingJson()) {
        Economy::ParkingShop shop{*gm, *parking};
        const bool full = noticed(DepartmentType::NONE, Notice::PARKING_FULL);
        const int per = std::max(6, parking->ParkingJson()->UnlockParkingPerUpgrade);
        add({"parking", Screen::Parking, DepartmentType::NONE, 0, 0,
             gain([&](FlowModel& m) { m.parkingPlaces += per; }), full, "parking stage"},
            Economy::BuyParkingStage(shop).Query(wallet));
        // The cars come every (60 div rate) + 1 seconds: a step of advertising may change
        // nothing until a few more make the next whole second. Judged as that run of steps.
        const int rate = gm->MasterLoader().ParkingUnitSaveModel().patientsPerMin;
        const auto& json = *parking->ParkingJson();
        const int maxRate = 5 + json.AdvertisementMaxPatientsPerMinute;
        int steps = 1;
        while (rate + steps < maxRate &&
               FlowModel::CarsPerMinute(rate + steps) <= FlowModel::CarsPerMinute(rate))
            ++steps;
        double run = 0;
        for (int i = 0; i < steps; ++i)
            run += json.AdvertisementBaseCost *
                   std::pow(static_cast<double>(json.AdvertisementCostMultiplier), rate - 5 + i);
        Offer advert{"advert", Screen::Parking, DepartmentType::NONE, 1, 0,
                     gain([&](FlowModel& m) {
                         m.arrivalsPerMin = FlowModel::CarsPerMinute(rate + steps) * m.patientsPerCar;
                     }),
                     false, "advertising"};
        const auto q = Economy::BuyAdvertising(shop).Query(wallet);
        if (q.available) {
            advert.price = std::max(run, D(q.price));
            out.push_back(advert);
        }
    }
}

Offer BotStrategy::Choose(const std::vector<Offer>& offers, double cash, double incomePerMin,
                          double horizonMinutes) const {
    // A need that costs little next to the cash comes first, cheapest first. Seats only keep
    // a few more patients waiting, so they must be cheaper still.
    const Offer* need = nullptr;
    for (const Offer& o : offers) {
        const double share = o.kind == "seat" ? 0.1 : 0.5;
        if (o.need && o.price <= cash * share && (!need || o.price < need->price)) need = &o;
    }
    if (need) return *need;
    // Otherwise the soonest payback, counting the wait until it is affordable.
    const Offer* best = Soonest(offers, cash, incomePerMin, horizonMinutes);
    if (!best || best->price > cash) return {};  // save up for it
    return *best;
}

const Offer* BotStrategy::Soonest(const std::vector<Offer>& offers, double cash, double incomePerMin,
                                  double horizonMinutes) {
    const double earn = std::max(1e-9, incomePerMin);
    const Offer* best = nullptr;
    double bestTime = std::numeric_limits<double>::infinity();
    auto paysBeforeTheMove = [&](const Offer& o) {
        if (!(horizonMinutes < std::numeric_limits<double>::infinity())) return true;
        const bool alone = o.price / o.gainPerMin <= horizonMinutes;
        const bool run = o.runGainPerMin > 0 && o.runPrice / o.runGainPerMin <= horizonMinutes;
        return alone || run;
    };
    for (const Offer& o : offers) {
        if (o.gainPerMin <= 0 || !paysBeforeTheMove(o)) continue;
        const double wait = std::max(0.0, o.price - cash) / earn;
        const double time = wait + o.price / o.gainPerMin;
        if (time < bestTime) {
            bestTime = time;
            best = &o;
        }
    }
    return best;
}

double BotStrategy::SavingMinutes(const std::vector<Offer>& offers, double cash, double incomePerMin) {
    const Offer* best = Soonest(offers, cash, incomePerMin);
    return best ? std::max(0.0, best->price - cash) / std::max(1e-9, incomePerMin) : 0;
}

Offer BotStrategy::ChooseWhileSaving(const std::vector<Offer>& offers, double cash, double budget,
                                     double incomePerMin) {
    const double spend = std::min(cash, budget);
    const Offer* best = nullptr;
    for (const Offer& o : offers) {
        if (o.price <= 0 || o.price > spend || o.gainPerMin < kWorthShare * incomePerMin) continue;
        if (!best || o.price / o.gainPerMin < best->price / best->gainPerMin) best = &o;
    }
    return best ? *best : Offer{};
}

}  // namespace Management::Bot
