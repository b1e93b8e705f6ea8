#pragma once
#include <vector>

#include "game/bot/BotStrategy.h"

namespace Management::Bot {

// Missions are a chain: while the current one asks for something the bot can buy (a clinic's
// level, the next department, a parking stage), that purchase is worth its share of the
// mission's reward on top of what it earns, so the chain keeps moving.
void SteerTowardMission(Arch::Core::GameContext& context, const FlowModel& model,
                        std::vector<Offer>& offers);

// What a one-off reward is worth as extra income per minute on an offer of that price: a
// reward as large as the price adds the whole income again, so it pays back in the time it
// takes to earn the price.
double RewardAsGain(double reward, double price, double incomePerMin);

// Gems counted in cash: a gem is worth a minute of income.
double GemsAsCash(double gems, double incomePerMin);

}  // namespace Management::Bot
