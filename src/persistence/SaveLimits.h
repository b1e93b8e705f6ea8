#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "types/DepartmentType.h"

namespace Management::SaveLoad {

class MasterLoader;

// The ranges a saved game's fields can reach by playing. A save is outside data (edited,
// damaged in a way its checksum does not catch, from a cloud copy of another build): every
// loaded field is brought into its range before the game uses it. The defaults hold without any
// designer data; the game narrows them from its data (department levels, parking, arrival rate).
struct SaveLimits {
    int32_t maxDepartmentLevel = 10000;
    std::map<Hospital::DepartmentType, int32_t> departmentMaxLevel;  // from each document
    int32_t maxStaff = 16;
    int32_t maxSalarySteps = 10000;
    int32_t maxWaitingSeats = 64;
    int32_t maxUndergroundSlots = 1000;
    int32_t maxParkingRevealIndex = 3;  // the last ParkingRevealIndex
    int32_t minPatientsPerMin = 1;      // the spawn loop divides by it
    int32_t maxPatientsPerMin = 1000;
    int32_t maxMegaUpgradeLevel = 1000;
    int32_t maxPrestigeLocation = 4;  // the last destination
    // The wall clock now and the longest double income a player can stack: a campaign cannot
    // end further than that ahead of the save that wrote it (the last play, itself never in the
    // future). 0: not checked.
    int64_t nowTicks = 0;
    int64_t longestCampaignTicks = 0;
};

// Clamps every field of `game` into `limits`; one line per field changed, saying what and why.
std::vector<std::string> ClampToDesign(MasterLoader& game, const SaveLimits& limits);

}  // namespace Management::SaveLoad
