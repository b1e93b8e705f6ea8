#pragma once
#include "types/TypesFwd.h"

namespace Management {

// What the session asks of the game's flow that owns it: writing the saved game and the move to
// another destination (both reach past the simulation: the disk, the scene reload).
class SessionHost {
  public:
    virtual ~SessionHost() = default;
    // Writes the saved game (the end of a purchase batch, gems, a reward).
    virtual void SaveAfterChange(bool isIntentionalSave) = 0;
    // The saved game starts over at the destination and the game restarts in it.
    virtual void TravelToAnotherDestination(Prestige::PrestigeLocationType newDestination) = 0;
};

}  // namespace Management
