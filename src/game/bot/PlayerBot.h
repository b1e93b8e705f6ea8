#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Event.h"
#include "platform/Math.h"

#include "game/bot/BotInput.h"
#include "game/bot/BotMegaUpgrades.h"
#include "game/bot/BotStrategy.h"

namespace Arch::Core { class StateController; }
namespace Management::UI { class PopUpCore; class UI_Button; class UiHolder; }

namespace Management::Bot {

// A player that plays: every few game seconds, from the HUD, it opens the screen that sells what
// it wants with the tap a player makes, presses the buy buttons of the panel while they are
// worth it and can be pressed, and closes the panel. It only taps; the panels do the buying.
class PlayerBot {
  public:
    struct Options {
        double thinkEverySeconds = 2.0;  // game time between visits from the HUD
        int maxBuysPerVisit = 40;
        // Takes boosters, the investor and the campaign as they come (the --autoplay player);
        // off, it plays the bare economy (the balance run and its tests).
        bool takeShortTermOffers = false;
        // Claims completed missions, collects the pharmacy's coin and leans toward the current
        // mission's purchase.
        bool playMissions = true;
        // Spends its gems on the mega upgrades that pay (the --autoplay player).
        bool buyMegaUpgrades = false;
        // Moves the hospital to a later destination once it is affordable and pays more.
        bool travel = false;
        // While it saves for something it cannot afford yet, the share of its income it still
        // spends on upgrades that visibly add to the income (0: it only saves).
        double spareShare = 0;
        // When nothing it bought for a while added visibly to the income, and a clinic's levels
        // up to its next stage are affordable at once and pay back sooner than what it was
        // going to buy, buys them one after another in one visit.
        bool buyRunsToStage = false;
    };
    PlayerBot() : PlayerBot(Options{}) {}
    explicit PlayerBot(Options options) : options(options) {}

    // Once per frame, before the game steps.
    void Tick();

    // What it has bought, by status key (level, doctor, ...), and its taps.
    const std::map<std::string, int>& Bought() const { return bought; }
    int Taps() const { return input.Taps(); }
    int Visits() const { return visits; }
    int MegaUpgradesBought() const { return mega.Bought(); }
    // Called at every purchase the bot makes (cash or gems) with the income per minute it
    // expected the purchase to add and the income per minute it judged by.
    using PurchaseListener = std::function<void(double gainPerMin, double incomePerMin)>;
    void OnPurchase(PurchaseListener listener) { onPurchase = std::move(listener); }
    // Extra offers from other parts of the game (boosters, missions, the tutorial).
    void AddOfferSource(BotStrategy::Source s) { extraSources.push_back(std::move(s)); }

  private:
    enum class Phase { Idle, Looking, Opening, Buying, Closing, Campaign, Travel };
    bool Bind();
    void Think();
    void Buy();
    void Close();
    bool OpenScreen(const Offer& offer);
    UI::UI_Button* ButtonFor(const Offer& offer);
    UI::UI_Button* TabFor(const Offer& offer);
    UI::UI_Button* CloseButton() const;
    bool SameScreen(const Offer& a, const Offer& b) const;
    void After(double seconds, Phase next);
    // Every purchase (cash or gems) goes through here: it tells the listener, and remembers
    // when the last one that visibly added to the income was made.
    void NotePurchase(double gainPerMin, double incomePerMin);
    void Measure();
    void AnswerSignIn();
    void AnswerPopup();
    void CollectOfflineEarnings();
    // While the tutorial runs: what the hand points at, or a tap where it says to tap.
    bool FollowTutorial();
    // The short-term offers a sensible player takes: every booster the HUD offers, and the
    // double-income campaign whenever it is about to run out.
    bool TakeBooster();
    bool StartCampaign();
    void Campaign();
    // Missions (BotMissions.cpp).
    bool ClaimMission();
    bool AnswerMissionPopup(UI::PopUpCore* popup);
    bool CollectPharmacy();
    // Travelling (BotTravel.cpp): the destination worth moving to now (-1: none), the HUD's
    // travel button, and the screen's steps: next until its card, then travel.
    int TravelTarget() const;
    // While it plays toward a move: the minutes until the cash holds the next destination's
    // unlock value at this income; none (infinity) when it does not travel or has nowhere to go.
    double MinutesToNextMove(double incomePerMin) const;
    bool StartTravel();
    void Travel();

    Options options;
    BotInput input;
    BotMegaUpgrades mega;
    Arch::Core::StateController* controller = nullptr;
    // A reload destroys the controller; the next one may be built at the same address, so the
    // bot learns of the new game from the old one's end, not from a changed pointer.
    Engine::EventSubscription<Engine::GameObject*> controllerGone;
    UI::UiHolder* holder = nullptr;
    std::unique_ptr<BotStrategy> strategy;
    std::vector<BotStrategy::Source> extraSources;
    Phase phase = Phase::Idle;
    double waitUntil = 0;
    Offer current;
    int buysThisVisit = 0;
    int scrolls = 0;
    int closeTries = 0;
    int visits = 0;
    bool campaignTaken = false;
    std::optional<Engine::Vector2> lastHandPoint;  // where the tutorial's hand was last time
    int travelTarget = -1;
    int travelSteps = 0;
    std::map<std::string, int> bought;
    PurchaseListener onPurchase;
    // A minute of play, measured: income for the wait before a purchase, and the cars' stay.
    double sampleAt = -1, sampleEarned = 0;
    int sampleTreated = 0;
    double measuredIncome = 0;
    // The small change set aside while saving, and whether the visit is for one such upgrade.
    enum class Spare { None, ToBuy, Bought };
    double purse = 0, purseAt = -1;
    Spare spare = Spare::None;
    // The taps left in the run of levels the visit is for (0: the visit is not for a run).
    int runLeft = 0;
    double lastWorthAt = -1;  // game seconds of the last purchase worth kWorthShare, none yet
};

}  // namespace Management::Bot
