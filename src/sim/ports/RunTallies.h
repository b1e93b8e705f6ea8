#pragma once
#include <map>

#include "types/BoosterType.h"

namespace Management {

// What became of the boosters and the campaign over this run of the game (the run's summary
// reports it). Kept by the game's host beside its flags, so it survives a scene reload, unlike
// the rest of the session.
struct RunTallies {
    struct Counts {
        int offered = 0, taken = 0, declined = 0, expired = 0;
    };
    std::map<BoosterType, Counts> boosters;
    // How many takes of the double-income campaign the run has seen.
    int campaignTakes = 0;
};

}  // namespace Management
