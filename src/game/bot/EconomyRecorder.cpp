/*
 * Turns a running game into one row of figures per game minute, then exports the rows as CSV, an
 * SVG chart and a pacing report. Sample reads running totals and stores the differences from its
 * previous call, so it has to be called once a minute, in order, on the same recorder.
 * NotePurchase queues purchases between samples, and the next Sample counts them into its row.
 * Series repacks the rows, the purchases and the earnings by source for ComputePacing, and Write
 * puts the three outputs on disk.
 */
#include "game/bot/EconomyRecorder.h"
#include "persistence/MasterLoader.h"
#include "sim/ports/WorldEffects.h"
#include "sim/vehicles/VehicleFleet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "game/GameManager.h"
#include "platform/AtomicFile.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "game/StateController.h"
#include "sim/progression/MissionsManager.h"
#include "data/MissionsScriptable.h"
#include "platform/World.h"
#include "persistence/PlayerScoreModel.h"

namespace Management::Bot {

namespace {

// The sources the pacing report tells apart, by key.
const char* SourceKey(Economy::MoneySource s) {
    using Economy::MoneySource;
    // These keys have to match the list in ComputePacing, which looks the shares up by the same
    // strings. Sources without a case of their own add up under "other".
    switch (s) {
        case MoneySource::TREATMENT: return "treatment";
        case MoneySource::CONSULTATION_FEE: return "fees";
        case MoneySource::PHARMACY_COIN: return "pharmacyCoin";
        case MoneySource::INVESTOR: return "investor";
        case MoneySource::MISSION: return "missions";
        case MoneySource::OFFLINE_EARNINGS: return "offline";
        default: return "other";
    }
}

bool HospitalOwn(Economy::MoneySource s) {
    using Economy::MoneySource;
    // This choice feeds hospitalIncome, by which ComputePacing judges whether a move has paid
    // back. Investor, mission and offline money stays out, so a payout of that kind cannot pass
    // for recovered income.
    return s == MoneySource::TREATMENT || s == MoneySource::CONSULTATION_FEE ||
           s == MoneySource::PHARMACY_COIN;
}

}  // namespace

void EconomyRecorder::Sample(int minute, GameManager& game) {
    Row r;
    r.minute = minute;
    const auto& ledger = game.Session().Wallet().GetLedger();
    r.cash = game.Session().Wallet().Cash().ToDouble();
    r.destination = Engine::EnumName(game.Session().MasterLoader().PlayerScoreModel().CurrentPrestigeLocation());
    // The first sample sets the start, so the comparison below finds no difference and the first
    // row never counts as a move.
    if (rows.empty()) startDestination = r.destination;
    const std::string& before = rows.empty() ? startDestination : rows.back().destination;
    r.moved = r.destination != before;
    // A move opens a new book: the counts start again from nothing.
    const double earned = ledger.TotalEarned().ToDouble();
    int purchases = 0;
    for (const auto& [kind, n] : ledger.purchases) purchases += n;
    // Totals that fell also mean a new book, even without a change of destination. With 500 earned
    // at the last sample and 120 now, the baseline drops to 0 and the minute earns 120 instead of
    // a negative amount. The check has to come before any difference is taken.
    if (r.moved || earned < lastEarned || purchases < lastPurchases) {
        lastEarned = 0;
        lastPurchases = 0;
        lastBySource.clear();
    }
    r.incomePerMin = std::max(0.0, earned - lastEarned);
    lastEarned = earned;
    for (const auto& [source, amount] : ledger.earned) {
        // One source can fall while the total does not, so each has its own restart check: last 50
        // and now 20 gives a delta of 20. earnedBySource is not cleared on a move and therefore
        // covers the whole run, while lastBySource covers the current book.
        const double now = amount.ToDouble();
        double& last = lastBySource[static_cast<int>(source)];
        const double delta = std::max(0.0, now - (now < last ? 0.0 : last));
        last = now;
        earnedBySource[SourceKey(source)] += delta;
        if (HospitalOwn(source)) r.hospitalIncome += delta;
    }
    r.estimatePerMin = game.Session().IncomePerMin().ToDouble();
    r.gems = game.Session().Wallet().Gems();
    r.purchases = purchases - lastPurchases;
    lastPurchases = purchases;
    r.patientsTreated = game.Session().MasterLoader().PlayerScoreModel().TotalPatientTreated();
    const long long cars = game.Session().Fleet().CarSpawnAttempts();
    // The fleet's counter is a running total. lastCars starts at 0, so the first row holds every
    // attempt made up to then.
    r.carsPerMin = static_cast<int>(cars - lastCars);
    lastCars = cars;
    auto* sc = Engine::World::Get().FindObjectOfType<Arch::Core::StateController>(true);
    // Without a controller, a hospital manager or a building, the department figures of this row
    // stay at 0 and the sample goes on.
    if (auto* hm = sc ? sc->HospitalManager() : nullptr; hm && hm->GetHospitalBuilding()) {
        for (Hospital::Department* d : hm->GetHospitalBuilding()->GetUnlockedDepartments()) {
            ++r.departmentsOpen;
            const std::string name = Engine::EnumName(d->departmentType);
            // The list of names spans the whole run, so a department that opens again after a move
            // is not reported as new a second time.
            if (std::find(open.begin(), open.end(), name) == open.end()) {
                open.push_back(name);
                // What is open at the first sample belongs to the start of the run, not to a
                // minute. Later names are joined with spaces, and Series splits them at spaces
                // again, so a name must not contain one.
                if (rows.empty())
                    openAtStart.push_back(name);
                else
                    r.newDepartment += (r.newDepartment.empty() ? "" : " ") + name;
            }
        }
    }
    if (auto* parking = sc ? sc->ParkingManager() : nullptr; parking && parking->ParkingSlotHandler())
        r.parkingPlaces = parking->ParkingSlotHandler()->GetCountOfUnlockedParkingSlots();
    const auto& completed = game.Session().MasterLoader().PlayerScoreModel().CompletedMissionIds();
    r.missionsCompleted = completed ? static_cast<int>(completed->size()) : 0;
    if (auto* missions = sc ? sc->MissionManager() : nullptr; missions && missions->Missions()) {
        const size_t all = missions->Missions()->MissionDataArr().size();
        // An empty mission list would otherwise count as finished, since 0 completed is at least
        // 0.
        r.allMissionsDone = all > 0 && static_cast<size_t>(r.missionsCompleted) >= all;
    }
    // The cursor moves on past every purchase it looks at, so a purchase is counted in one row at
    // most: that of the first sample after it was noted.
    for (; purchasesCounted < buys.size(); ++purchasesCounted)
        if (IsMeaningful(buys[purchasesCounted])) ++r.meaningfulPurchases;
    rows.push_back(r);
}

void EconomyRecorder::NotePurchase(double gameSeconds, double gainPerMin, double incomePerMin) {
    // Stored in minutes to match the rows: 90 seconds becomes 1.5.
    buys.push_back({gameSeconds / 60.0, gainPerMin, incomePerMin});
}

PacingSeries EconomyRecorder::Series() const {
    PacingSeries s;
    s.startDestination = startDestination;
    s.startDepartments = openAtStart;
    for (const Row& r : rows) {
        PacingSeries::Minute m;
        m.minute = r.minute;
        m.cash = r.cash;
        m.hospitalIncome = r.hospitalIncome;
        m.purchases = r.purchases;
        std::istringstream names(r.newDepartment);
        for (std::string n; names >> n;) m.newDepartments.push_back(n);
        // ComputePacing takes a filled arrivedAt as the sign of a move, so it stays empty in the
        // other minutes.
        if (r.moved) m.arrivedAt = r.destination;
        m.allMissionsDone = r.allMissionsDone;
        s.minutes.push_back(std::move(m));
    }
    s.purchases = buys;
    s.earnedBySource = earnedBySource;
    return s;
}

std::string EconomyRecorder::Csv() const {
    std::ostringstream o;
    // The column order here has to follow the argument order of the snprintf below. A new column
    // goes into the header, the format and the arguments together.
    o << "minute,cash,income_per_min,gems,departments_open,patients_treated,cars_per_min,"
         "parking_places,purchases,estimated_income_per_min,new_department,destination,"
         "hospital_income_per_min,meaningful_purchases\n";
    char buf[512];
    for (const Row& r : rows) {
        // Amounts keep six significant digits, so 1234567 is written as 1.23457e+06. A row longer
        // than the buffer would be cut off and lose its line break.
        std::snprintf(buf, sizeof buf, "%d,%.6g,%.6g,%d,%d,%d,%d,%d,%d,%.6g,%s,%s,%.6g,%d\n", r.minute,
                      r.cash, r.incomePerMin, r.gems, r.departmentsOpen, r.patientsTreated,
                      r.carsPerMin, r.parkingPlaces, r.purchases, r.estimatePerMin,
                      r.newDepartment.c_str(), r.destination.c_str(), r.hospitalIncome,
                      r.meaningfulPurchases);
        o << buf;
    }
    return o.str();
}

namespace {

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string Power(int e) {
    static const char* names[] = {"1", "10", "100", "1K", "10K", "100K", "1M", "10M", "100M", "1B",
                                  "10B", "100B", "1T", "10T", "100T"};
    // The table covers exponents 0 to 14, so 4 gives "10K"; 15 and up are written as "1e15" and so
    // on.
    if (e >= 0 && e < 15) return names[e];
    return "1e" + std::to_string(e);
}

}  // namespace

std::string EconomyRecorder::Svg() const {
    const double W = 1000, H = 560, left = 80, right = 30, top = 50, bottom = 60;
    const double pw = W - left - right, ph = H - top - bottom;
    // Starting at 1 minute and at 10 keeps both axes from having zero length when there are no
    // rows or just small values.
    int maxMinute = 1;
    double hi = 10;
    for (const Row& r : rows) {
        maxMinute = std::max(maxMinute, r.minute);
        hi = std::max({hi, r.cash, r.incomePerMin});
    }
    // The axis ends at the next full power of ten: a peak of 2500 has a logarithm of about 3.4, so
    // eMax is 4 and the top line reads 10K.
    const int eMax = static_cast<int>(std::ceil(std::log10(hi)));
    auto x = [&](double minute) { return left + pw * minute / maxMinute; };
    auto y = [&](double v) {
        // Values below 1 are drawn on the bottom line, because the logarithm of 0 or less has no
        // place on the chart. With eMax at 4, the value 100 lands halfway up: 50 + 450 * (1 - 2 /
        // 4) = 275.
        const double l = std::log10(std::max(1.0, v));
        return top + ph * (1.0 - l / std::max(1, eMax));
    };
    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H
      << "\" viewBox=\"0 0 " << W << " " << H << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
      << "<text x=\"" << left << "\" y=\"28\" font-size=\"18\" font-weight=\"bold\" fill=\"#22303C\">"
         "Cash and income per minute over game time (log scale)</text>\n";
    for (int e = 0; e <= eMax; ++e) {
        const double yy = y(std::pow(10.0, e));
        o << "<line x1=\"" << left << "\" y1=\"" << Num(yy) << "\" x2=\"" << W - right << "\" y2=\""
          << Num(yy) << "\" stroke=\"#E3E8EE\"/>\n<text x=\"" << left - 8 << "\" y=\"" << Num(yy + 4)
          << "\" text-anchor=\"end\" fill=\"#5F6F7E\">" << Power(e) << "</text>\n";
    }
    // Wider steps keep the labels of long runs apart: a run of 90 minutes is labelled at 0, 30, 60
    // and 90.
    const int step = maxMinute > 240 ? 60 : maxMinute > 60 ? 30 : 10;
    for (int m = 0; m <= maxMinute; m += step)
        o << "<text x=\"" << Num(x(m)) << "\" y=\"" << H - bottom + 20
          << "\" text-anchor=\"middle\" fill=\"#5F6F7E\">" << m << " min</text>\n";
    // A mark at every new department.
    for (const Row& r : rows) {
        if (r.newDepartment.empty()) continue;
        o << "<line x1=\"" << Num(x(r.minute)) << "\" y1=\"" << top << "\" x2=\"" << Num(x(r.minute))
          << "\" y2=\"" << top + ph << "\" stroke=\"#F29D38\" stroke-dasharray=\"4 3\"/>\n"
          << "<text transform=\"translate(" << Num(x(r.minute) + 4) << "," << top + 8
          << ") rotate(90)\" fill=\"#B86E16\" font-size=\"11\">" << r.newDepartment << "</text>\n";
    }
    // A wider mark at every move.
    for (const Row& r : rows) {
        if (!r.moved) continue;
        o << "<line x1=\"" << Num(x(r.minute)) << "\" y1=\"" << top << "\" x2=\"" << Num(x(r.minute))
          << "\" y2=\"" << top + ph << "\" stroke=\"#C0392B\" stroke-width=\"2\"/>\n"
          << "<text x=\"" << Num(x(r.minute) - 4) << "\" y=\"" << top + ph - 6
          << "\" text-anchor=\"end\" fill=\"#C0392B\" font-size=\"12\" font-weight=\"bold\">"
          << r.destination << "</text>\n";
    }
    // Draws one curve; value picks the field of the row. It is called after the grid and the
    // marks, since SVG paints later elements on top.
    auto series = [&](auto value, const char* colour) {
        o << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" points=\"";
        for (const Row& r : rows) o << Num(x(r.minute)) << "," << Num(y(value(r))) << " ";
        o << "\"/>\n";
    };
    series([](const Row& r) { return r.cash; }, "#1FA597");
    series([](const Row& r) { return r.incomePerMin; }, "#1F3B57");
    o << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << pw << "\" height=\"" << ph
      << "\" fill=\"none\" stroke=\"#9AA8B5\"/>\n";
    const double ly = H - 18;
    o << "<line x1=\"" << left << "\" y1=\"" << ly << "\" x2=\"" << left + 30 << "\" y2=\"" << ly
      << "\" stroke=\"#1FA597\" stroke-width=\"3\"/><text x=\"" << left + 36 << "\" y=\"" << ly + 4
      << "\">cash</text>\n<line x1=\"" << left + 110 << "\" y1=\"" << ly << "\" x2=\"" << left + 140
      << "\" y2=\"" << ly << "\" stroke=\"#1F3B57\" stroke-width=\"3\"/><text x=\"" << left + 146
      << "\" y=\"" << ly + 4 << "\">income per minute</text>\n<line x1=\"" << left + 300 << "\" y1=\""
      << ly << "\" x2=\"" << left + 330 << "\" y2=\"" << ly
      << "\" stroke=\"#F29D38\" stroke-dasharray=\"4 3\"/><text x=\"" << left + 336 << "\" y=\""
      << ly + 4 << "\">new department</text>\n<line x1=\"" << left + 470 << "\" y1=\"" << ly
      << "\" x2=\"" << left + 500 << "\" y2=\"" << ly << "\" stroke=\"#C0392B\" stroke-width=\"2\"/><text x=\""
      << left + 506 << "\" y=\"" << ly + 4 << "\">move</text>\n</svg>\n";
    return o.str();
}

bool EconomyRecorder::Write(const std::string& dir, std::string* error) const {
    // The && chain stops at the first file that fails, so files before it are already written and
    // those after it are not attempted.
    return Engine::AtomicFile::Write(dir + "/economy.csv", Csv(), error) &&
           Engine::AtomicFile::Write(dir + "/economy.svg", Svg(), error) &&
           Engine::AtomicFile::Write(dir + "/pacing.json", Report().ToJson().dump(2) + "\n", error);
}

}  // namespace Management::Bot
