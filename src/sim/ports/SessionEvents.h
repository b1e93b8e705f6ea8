#pragma once
#include <cstdint>

#include "types/TypesFwd.h"
#include "platform/Event.h"

namespace Management {

// The changes of one game in play that its world and its screens follow. The game's session owns
// them; the world reaches them through its context (`GameContext::Events()`), so a second game in
// the same program has its own.
struct SessionEvents {
    Engine::Event<BoosterType, int64_t> OnTimeBoosterUpdate;
    Engine::Event<int64_t> On2XTimerUpdate;
    Engine::Event<> OnPlayerIncomeUpdated;
    Engine::Event<bool> OnDoctorBoosterActivated;
    Engine::Event<bool> OnCashierBoosterActivated;
    // An offer of a booster is to be made (the investor, the bus, the time boosters).
    Engine::Event<BoosterType> AddBooster;
};

}  // namespace Management
