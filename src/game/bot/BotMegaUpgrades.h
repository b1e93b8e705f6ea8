#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/bot/BotInput.h"
#include "game/bot/BotStrategy.h"
#include "types/MegaUpgradeTypes.h"

namespace Arch::Core { class StateController; }
namespace Management::UI { class UiHolder; }

namespace Management::Bot {

// The bot's gems: from the HUD it opens the mega-upgrade screen and buys, by tapping the row's
// button, the upgrade worth the most cash per minute for its gems. What an upgrade is worth
// comes from the flow model (faster patients and cashiers, more patients per car and bus) and
// from what the bot has been spending (cheaper raises, hires and clinic levels).
class BotMegaUpgrades {
  public:
    struct Pick {
        Scriptable::MegaUpgradeTypes type = Scriptable::MegaUpgradeTypes::TAX_BENIFITS;
        int gems = 0;
        double gainPerMin = 0;  // cash per minute the next level should bring or save
    };

    // Every upgrade for sale now with what its next level is worth; the best affordable first.
    static std::vector<Pick> Rank(Arch::Core::GameContext& context, const BotStrategy& strategy,
                                  double minutesPlayed);
    // The expected patients a car brings at a family-package level: the chance family members
    // come along times how many do.
    static double PatientsPerCar(const Arch::Core::GameContext& context, float value, int level);
    // The gems the welcome back's double costs when doubling a return's earnings is worth more
    // than what `best` brings over the hours of play it keeps paying; 0 otherwise.
    static int GemsToKeep(int doubleGems, const Pick& best, double incomePerMin);

    // Once per bot tick while the bot is at the HUD or on this screen: true while it is busy
    // here (the bot does nothing else meanwhile).
    bool Step(BotInput& input, Arch::Core::StateController& controller, UI::UiHolder& holder,
              const BotStrategy& strategy, double incomePerMin);
    int Bought() const { return levels; }
    // The upgrade it last went for.
    const Pick& Target() const { return target; }

  private:
    enum class Phase { Idle, Opening, Buying, Closing };
    Phase phase = Phase::Idle;
    double waitUntil = 0;
    double nextLook = 0;
    double startedAt = -1;
    Pick target;
    int scrolls = 0;
    int tries = 0;
    int levels = 0;
};

}  // namespace Management::Bot
