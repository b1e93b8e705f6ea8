#pragma once
#include <string>
#include <vector>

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
    };

    // Reads the game at the end of a game minute.
    void Sample(int minute, GameManager& game);
    const std::vector<Row>& Rows() const { return rows; }

    std::string Csv() const;
    std::string Svg() const;
    // Writes economy.csv and economy.svg into `dir`; false with `error` set when it cannot.
    bool Write(const std::string& dir, std::string* error) const;

  private:
    std::vector<Row> rows;
    double lastEarned = 0;
    int lastPurchases = 0;
    long long lastCars = 0;
    std::vector<std::string> open;
};

}  // namespace Management::Bot
