#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "types/BoosterType.h"

namespace Management {

// Booster bookkeeping owned by the game manager: offers waiting for the HUD, time boosters
// running now, and which boosters may be offered. Nothing of it is saved.
class BoosterHandler {
public:
    BoosterHandler() {
        for (BoosterType t : {BoosterType::Doctor_Time_Booster, BoosterType::Cashier_Time_Booster,
                              BoosterType::Bus_of_Patients, BoosterType::Investor})
            boosterUnlockDictonary[t] = true;
    }
    std::vector<BoosterType>& LineUpBooster() { return lineupBoosters; }
    bool IsRunning(BoosterType t) const {
        return std::find(runningBoosters.begin(), runningBoosters.end(), t) != runningBoosters.end();
    }
    bool IsDoctorTimeBoosterRunning() const { return IsRunning(BoosterType::Doctor_Time_Booster); }
    bool IsCashierTimeBoosterRunning() const { return IsRunning(BoosterType::Cashier_Time_Booster); }
    std::vector<BoosterType>& RunningBoosters() { return runningBoosters; }
    std::map<BoosterType, bool>& BoosterUnlockDictonary() { return boosterUnlockDictonary; }

private:
    std::vector<BoosterType> lineupBoosters;
    std::vector<BoosterType> runningBoosters;
    std::map<BoosterType, bool> boosterUnlockDictonary;
};

}  // namespace Management
