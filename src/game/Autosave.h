#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace Arch::Core { class StateController; }

namespace Management {

// Saves the game at a steady period of play, so a killed or crashed game loses at most that
// period. Counts game time only while the game is in play (never while loading, before the
// saved game has been read, or during the tutorial, which saves nothing either). Any other save
// (a purchase batch ending, gems, focus loss) starts the period over. Purchases still waiting
// for their panel to close are saved as their batch, once.
class Autosave : public Engine::Component {
  public:
    Autosave() { wantsUpdate_ = true; }

    void LoadFields(const nlohmann::json& fields) override;

    double PeriodSeconds() const { return periodSeconds; }
    int SavesMade() const { return savesMade; }
    // Off in the benchmark's baseline; on in the game.
    void SetEnabled(bool on) { enabled = on; }

  protected:
    void Update() override;

  private:
    bool InPlay() const;
    void Save();

    double periodSeconds = 30.0;
    double sinceSave = 0.0;
    int lastSeenAttempt = -1;
    int savesMade = 0;
    bool enabled = true;
    Arch::Core::StateController* stateController = nullptr;
};

}  // namespace Management
