#pragma once
#include <cstdint>

#include "types/TypesFwd.h"
#include "platform/Event.h"

namespace Management {

// The changes of the game in play that the world and the screens follow. Process-wide: they
// outlive a scene reload.
struct SessionEvents {
    static inline Engine::Event<BoosterType, int64_t> OnTimeBoosterUpdate;
    static inline Engine::Event<int64_t> On2XTimerUpdate;
    static inline Engine::Event<> OnPlayerIncomeUpdated;
    static inline Engine::Event<bool> OnDoctorBoosterActivated;
    static inline Engine::Event<bool> OnCashierBoosterActivated;
    // An offer of a booster is to be made (the investor, the bus, the time boosters).
    static inline Engine::Event<BoosterType> AddBooster;
};

}  // namespace Management
