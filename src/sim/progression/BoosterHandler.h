/*
 * Answers whether a booster may be offered, from two lists and a map keyed by booster type. A
 * caller asks a CanAdd method first, then puts the offer in the line-up; adding checks nothing
 * itself. Starting a time booster lists it as running and so blocks new offers of it until it is
 * switched off. No clock is kept here, so the end of a booster has to be reported by the caller.
 */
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
        // A type missing from the map counts as locked, so a new kind of booster has to be put in
        // kAll to start out unlocked.
        for (BoosterType t : kAll) boosterUnlockDictonary[t] = true;
    }
    static constexpr BoosterType kAll[] = {BoosterType::Doctor_Time_Booster,
                                           BoosterType::Cashier_Time_Booster,
                                           BoosterType::Bus_of_Patients, BoosterType::Investor};

    std::vector<BoosterType>& LineUpBooster() { return lineupBoosters; }
    bool IsBoosterRunning(BoosterType t) const {
        return std::find(runningBoosters.begin(), runningBoosters.end(), t) != runningBoosters.end();
    }
    bool IsRunning(BoosterType t) const { return IsBoosterRunning(t); }
    bool IsDoctorTimeBoosterRunning() const { return IsBoosterRunning(BoosterType::Doctor_Time_Booster); }
    bool IsCashierTimeBoosterRunning() const {
        return IsBoosterRunning(BoosterType::Cashier_Time_Booster);
    }
    bool IsLinedUp(BoosterType t) const {
        return std::find(lineupBoosters.begin(), lineupBoosters.end(), t) != lineupBoosters.end();
    }

    bool CanAddDoctorBooster() const { return CanAddTimeBooster(BoosterType::Doctor_Time_Booster); }
    bool CanAddCashierTimeBooster() const {
        return CanAddTimeBooster(BoosterType::Cashier_Time_Booster);
    }
    // The running list is not asked, since SetBoosterFlag never puts the bus or the investor
    // there.
    bool CanAddBusPatientBooster() const {
        return !IsLinedUp(BoosterType::Bus_of_Patients) &&
               GetBoosterUnlockState(BoosterType::Bus_of_Patients);
    }
    bool CanAddInvestorBooster() const {
        return !IsLinedUp(BoosterType::Investor) && GetBoosterUnlockState(BoosterType::Investor);
    }

    // Adding the same type twice leaves two entries.
    void AddIntoLineupBooster(BoosterType t) { lineupBoosters.push_back(t); }
    void EaraseAllLineupBoosters() { lineupBoosters.clear(); }

    // Only the two time boosters run; the bus and the investor are ignored.
    void SetBoosterFlag(BoosterType t, bool flag) {
        if (t == BoosterType::Bus_of_Patients || t == BoosterType::Investor) return;
        if (flag) {
            // Keeps one entry per type when a running booster is started again. Its waiting offer,
            // if there is one, stays lined up.
            if (!IsBoosterRunning(t)) runningBoosters.push_back(t);
            return;
        }
        runningBoosters.erase(std::remove(runningBoosters.begin(), runningBoosters.end(), t),
                              runningBoosters.end());
        // A leftover offer would keep IsLinedUp true, and CanAddTimeBooster would go on refusing
        // the type after its run.
        lineupBoosters.erase(std::remove(lineupBoosters.begin(), lineupBoosters.end(), t),
                             lineupBoosters.end());
    }
    bool GetBoosterUnlockState(BoosterType t) const {
        // Looks up with find because operator[] would insert a missing type, which a const method
        // cannot do.
        auto it = boosterUnlockDictonary.find(t);
        return it != boosterUnlockDictonary.end() && it->second;
    }
    void SetBoosterUnlockFlag(BoosterType t, bool flag) { boosterUnlockDictonary[t] = flag; }

    std::vector<BoosterType>& RunningBoosters() { return runningBoosters; }
    std::map<BoosterType, bool>& BoosterUnlockDictonary() { return boosterUnlockDictonary; }

private:
    bool CanAddTimeBooster(BoosterType t) const {
        if (IsBoosterRunning(t) || IsLinedUp(t)) return false;
        return GetBoosterUnlockState(t);
    }

    std::vector<BoosterType> lineupBoosters;
    std::vector<BoosterType> runningBoosters;
    std::map<BoosterType, bool> boosterUnlockDictonary;
};

}  // namespace Management
