#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/bot/PacingReport.h"

namespace Management { class GameManager; }

namespace Management::Bot {

// One row per game minute of a balance run, and the plot of it: what a designer reads to tune
// the prices and incomes in assets/.
class EconomyRecorder {
  public:
    struct Row {
        int minute = 0;
        double cash = 0;
        double incomePerMin = 0;     // earned during the minute
        double estimatePerMin = 0;   // the header's income per minute
        int gems = 0;
        int departmentsOpen = 0;
        int patientsTreated = 0;
        int carsPerMin = 0;
        int parkingPlaces = 0;
        int purchases = 0;           // made during the minute
        std::string newDepartment;   // opened during the minute
        std::string destination;     // where the hospital stands
        bool moved = false;          // it moved there during the minute
        double hospitalIncome = 0;   // treatment, fees and the pharmacy's coin of the minute
        int meaningfulPurchases = 0; // the buyer expected each to add 1 % to the income
        int missionsCompleted = 0;
        bool allMissionsDone = false;
    };

    // Reads the game at the end of a game minute.
    void Sample(int minute, GameManager& game);
    const std::vector<Row>& Rows() const { return rows; }
    // A purchase the bot made at `gameSeconds`, with the income it expected it to add and the
    // income it judged by.
    void NotePurchase(double gameSeconds, double gainPerMin, double incomePerMin);
    PacingSeries Series() const;
    Pacing Report() const { return ComputePacing(Series()); }

    std::string Csv() const;
    std::string Svg() const;
    // Writes economy.csv, economy.svg and pacing.json into `dir`; false with `error` set when it
    // cannot.
    bool Write(const std::string& dir, std::string* error) const;

  private:
    std::vector<Row> rows;
    double lastEarned = 0;
    int lastPurchases = 0;
    long long lastCars = 0;
    std::vector<std::string> open;
    std::vector<std::string> openAtStart;
    std::string startDestination;
    // A move opens a new book: what each source had earned in the book open at the last sample.
    std::map<int, double> lastBySource;
    std::map<std::string, double> earnedBySource;
    std::vector<PacingSeries::Purchase> buys;
    size_t purchasesCounted = 0;
};

}  // namespace Management::Bot
