#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Management::Bot {

// The shape of a balance run in a few figures: when each department opened and each destination
// was reached, how often the player found something worth buying, how long it waited for the
// next such purchase, how quickly a move paid back and where the money came from.
struct PacingSeries {
    struct Minute {
        int minute = 0;                        // the end of the game minute
        double cash = 0;
        double hospitalIncome = 0;             // treatment, fees and the pharmacy's coin
        int purchases = 0;                     // made during the minute
        std::vector<std::string> newDepartments;
        std::string arrivedAt;                 // the destination reached during it, if any
        bool allMissionsDone = false;
    };
    struct Purchase {
        double minute = 0;       // game minutes
        double gainPerMin = 0;   // the buyer's estimate of the income it adds
        double incomePerMin = 0; // the buyer's income when it bought
    };
    std::string startDestination;
    std::vector<std::string> startDepartments;
    std::vector<Minute> minutes;
    std::vector<Purchase> purchases;
    // Cash earned over the run by source key (treatment, fees, pharmacyCoin, investor, missions,
    // offline).
    std::map<std::string, double> earnedBySource;
};

struct Pacing {
    struct Milestone {
        std::string name;
        int minute = 0;
    };
    std::vector<Milestone> departments;
    std::vector<Milestone> destinations;
    std::optional<int> cash1e14Minute;
    std::vector<int> purchasesPer10Min;
    std::vector<int> meaningfulPurchasesPer30Min;
    double longestDryStretchMinutes = 0;
    // One per move, in order; none when the income was not back by the end of the run.
    std::vector<std::optional<int>> recoveryMinutesAfterMove;
    std::map<std::string, double> incomeBySource;  // shares, summing to 1
    std::optional<int> missionsDoneMinute;

    nlohmann::json ToJson() const;
    // A few lines for the console.
    std::string Table() const;
};

// A purchase is meaningful when it is expected to add at least this share of the income.
constexpr double kMeaningfulShare = 0.01;
// How the income before a move is judged (the mean of the minutes before it), and after it (the
// mean of this many minutes in a row).
constexpr int kMinutesBeforeMove = 5;
constexpr int kMinutesToRecover = 3;

bool IsMeaningful(const PacingSeries::Purchase& p);
// The longest wait between meaningful purchases from `from` to `to` (game minutes), the start
// and the end counting as ends of a wait.
double LongestDryStretch(const std::vector<PacingSeries::Purchase>& purchases, double from, double to);
Pacing ComputePacing(const PacingSeries& series);

}  // namespace Management::Bot
