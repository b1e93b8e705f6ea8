#pragma once
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "types/DepartmentType.h"

namespace Arch::Core { class GameContext; }
namespace Management::Hospital::Scriptable { class DepartmentUpgradeDataScriptable; }

namespace Management::Bot {

// The screens the bot opens, and how: a tap on a building, or a HUD button.
enum class Screen { Department, Reception, Parking, Admin };

// Something the player could buy now or later, as the bot judges it.
struct Offer {
    std::string kind;  // the status key it counts under: level, doctor, department, ...
    Screen screen = Screen::Department;
    Hospital::DepartmentType department = Hospital::DepartmentType::NONE;
    int tab = 0;                // the panel's tab that sells it
    double price = 0;           // cash
    double gainPerMin = 0;      // extra income per minute it should bring
    bool need = false;          // unblocks the hospital (a full lot, line or lobby)
    std::string label;          // for the log
    // A level that adds little on its own may lead to a stage that multiplies the pay: the
    // levels up to the next stage, judged together (nothing past the last stage).
    double runPrice = 0;
    double runGainPerMin = 0;
    int runLevels = 0;  // how many levels the run holds, the stage's own last
};

// The hospital as the bot sees it: how many patients arrive, what the lot, the reception and
// each clinic can take, and what each patient pays. Income is what flows through the narrowest
// of these, so a purchase is worth what it widens.
struct FlowModel {
    struct Clinic {
        Hospital::DepartmentType type = Hospital::DepartmentType::NONE;
        int doctors = 1;
        double treatSeconds = 10;
        double pay = 0;        // per patient and doctor: a patient pays this times the doctors
        double feeFactor = 1;  // its part of the consultation fee's multiplier
    };
    double arrivalsPerMin = 0;   // patients
    double patientsPerCar = 1.6;
    double parkingPlaces = 6;
    double stayMinutes = 1.5;    // how long a car holds its place
    int cashiers = 1;
    double paySeconds = 6;
    double fee = 0;
    std::vector<Clinic> clinics;

    double Income() const;
    // The income with one more clinic after the others, worked out exactly as Income() would
    // for a copy holding it (the bot weighs a new department's every level this way).
    double IncomeWith(const Clinic* extra) const;
    static double CarsPerMinute(int patientsPerMin);
};

// Reads the game and lists the offers (every department level, doctor, raise and seats, the
// next catalogue department, cashiers, raises at the desk, the lot and advertising). Other
// sources (boosters, missions, the tutorial) join through AddSource.
class BotStrategy {
  public:
    using Source = std::function<void(Arch::Core::GameContext&, const FlowModel&, std::vector<Offer>&)>;

    explicit BotStrategy(Arch::Core::GameContext& context) : context(context) {}

    // What the bot measured in play: how long a car really holds its place (learnt while the
    // lot is full), none until then.
    void SetMeasuredStay(double minutes) { measuredStay = minutes; }
    double MeasuredStay() const { return measuredStay; }

    FlowModel Model() const;
    std::vector<Offer> Offers() const;
    // Among the offers, what a sensible player buys next: a cheap need first when the hospital
    // is blocked, otherwise what pays back soonest counting the wait to afford it. None (an
    // empty kind) when the best is to save. While saving for a move `horizonMinutes` away,
    // nothing bought here is kept after it, so only what pays back before the move is worth
    // buying (on its own, or as the run of levels to the next stage): anything else only puts
    // the move off.
    Offer Choose(const std::vector<Offer>& offers, double cash, double incomePerMin,
                 double horizonMinutes = std::numeric_limits<double>::infinity()) const;
    // What a purchase must add to the income to be worth a visit while saving: 1 %.
    static constexpr double kWorthShare = 0.01;
    // How long the saving Choose settles for lasts: the minutes until the offer it waits for
    // is affordable (0 when it buys now or nothing is worth it).
    static double SavingMinutes(const std::vector<Offer>& offers, double cash, double incomePerMin);
    // While it saves, what a player still buys from the small change it lets itself spend: an
    // upgrade that visibly adds to the income (at least kWorthShare of `incomePerMin`), within
    // `budget` and the cash, the soonest payback first. None (an empty kind) if nothing is.
    static Offer ChooseWhileSaving(const std::vector<Offer>& offers, double cash, double budget,
                                   double incomePerMin);
    // When the bot is about to buy `chosen` (it is not saving) and that adds less than
    // kWorthShare of `incomePerMin`, the run of levels to a clinic's next stage a player would
    // buy at once instead: the whole run affordable now, paying back sooner than `chosen` on its
    // own and before the move `horizonMinutes` away, the soonest first. None (an empty kind) if
    // no run is.
    static Offer ChooseRun(const std::vector<Offer>& offers, const Offer& chosen, double cash,
                           double incomePerMin,
                           double horizonMinutes = std::numeric_limits<double>::infinity());

    void AddSource(Source s) { sources.push_back(std::move(s)); }

    // One level of a department not yet bought, as the bot looks ahead: the clinic at that
    // level and what it will have cost by then.
    struct LevelStep {
        FlowModel::Clinic clinic;
        double spent = 0;
    };

  private:
    // The soonest payback counting the wait to afford it, among what pays back within
    // `horizonMinutes` (see Choose).
    static const Offer* Soonest(const std::vector<Offer>& offers, double cash, double incomePerMin,
                                double horizonMinutes = std::numeric_limits<double>::infinity());
    void Builtins(const FlowModel& model, std::vector<Offer>& out) const;
    Arch::Core::GameContext& context;
    std::vector<Source> sources;
    double measuredStay = 0;
    // The levels of the department on offer, kept while its offer stays the same: the bot
    // weighs it every time it thinks.
    struct LookAhead {
        const Hospital::Scriptable::DepartmentUpgradeDataScriptable* data = nullptr;
        Hospital::DepartmentType type = Hospital::DepartmentType::NONE;
        double treat = 0, scale = 0, price = -1;
        std::vector<double> hires;
        std::vector<LevelStep> steps;
    };
    mutable LookAhead lookAhead;
};

}  // namespace Management::Bot
