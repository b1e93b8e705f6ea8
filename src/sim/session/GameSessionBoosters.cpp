// The session's boosters, investor visits and the double-income campaign.
#include <algorithm>
#include <cmath>

#include "platform/Component.h"
#include "sim/ledger/Wallet.h"
#include "persistence/MasterLoader.h"
#include "sim/progression/BoosterHandler.h"
#include "data/BoostersTypeContainer.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "types/Config.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "persistence/PlayerGameConfig.h"
#include "persistence/PlayerScoreModel.h"

namespace Management {

namespace {
// Whole seconds left, rounded up: a timer shows 1:0, 0:59, ... 0:1 and ends at 0.
int64_t SecondsLeft(int64_t ticks) {
    if (ticks <= 0) return 0;
    // Adding one tick less than a second before the integer division rounds up: 1 tick left gives
    // 1, exactly one second gives 1, and one second plus a tick gives 2.
    return (ticks + Engine::WallClock::TicksPerSecond - 1) / Engine::WallClock::TicksPerSecond;
}

// Null when the context, its hospital manager or the building is absent, so each caller checks the
// result before using it.
Hospital::HospitalBuilding* Building(Arch::Core::GameContext* sc) {
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    return hm ? hm->GetHospitalBuilding() : nullptr;
}
}  // namespace

bool GameSession::CanAddBooster(BoosterType type) const {
    if (!boosterHandler) return false;
    switch (type) {
        case BoosterType::Doctor_Time_Booster: return boosterHandler->CanAddDoctorBooster();
        case BoosterType::Cashier_Time_Booster: return boosterHandler->CanAddCashierTimeBooster();
        case BoosterType::Bus_of_Patients: return boosterHandler->CanAddBusPatientBooster();
        case BoosterType::Investor: return boosterHandler->CanAddInvestorBooster();
    }
    // Reached only by a type without a case above; such a type cannot be offered.
    return false;
}

void GameSession::ScheduleBooster(BoosterType type) {
    if (owner) owner->StartRoutine(StartDoctorBoosterTimer(type));
}

Engine::Routine GameSession::StartDoctorBoosterTimer(BoosterType type) {
    // The end is fixed once and the remainder is read from the clock after each wait, so waits
    // that run a little long do not add up and stretch the minute.
    const int64_t end = Engine::WallClock::NowTicks() + Engine::WallClock::TicksPerMinute;
    if (boosterHandler) boosterHandler->SetBoosterFlag(type, true);
    int64_t remaining = end - Engine::WallClock::NowTicks();
    while (remaining > 0) {
        events.OnTimeBoosterUpdate.Raise(type, SecondsLeft(remaining));
        co_await Engine::Wait::Seconds(1);
        remaining = end - Engine::WallClock::NowTicks();
    }
    // The loop leaves with nothing remaining, so this last update carries 0 and lets a timer
    // display finish.
    events.OnTimeBoosterUpdate.Raise(type, SecondsLeft(remaining));
    if (type == BoosterType::Cashier_Time_Booster) events.OnCashierBoosterActivated.Raise(false);
    if (type == BoosterType::Doctor_Time_Booster) events.OnDoctorBoosterActivated.Raise(false);
    // The listeners above run while the flag is still set; it drops only now, just before the
    // cool-down begins.
    if (boosterHandler) boosterHandler->SetBoosterFlag(type, false);
    StartWaitTimerForBooster(type);
}

void GameSession::StartWaitTimerForBooster(BoosterType type) {
    if (owner) owner->StartRoutine(StartTimeBoosterWait(type));
}

Engine::Routine GameSession::StartTimeBoosterWait(BoosterType type) {
    // A type whose unlock state is already off ends here, so a second call during a cool-down
    // neither restarts nor lengthens it.
    if (!boosterHandler || !boosterHandler->GetBoosterUnlockState(type)) co_return;
    boosterHandler->SetBoosterUnlockFlag(type, false);
    co_await Engine::Wait::Seconds(BoosterContainer().BoosterWaitInSec());
    // The handler is rebuilt with the scene; this routine dies with its owner before that.
    if (boosterHandler) boosterHandler->SetBoosterUnlockFlag(type, true);
}

void GameSession::ScheduleBoosterUpdate() {
    // The handle makes repeated calls harmless: while the loop runs, a further call leaves it and
    // its counters alone.
    if (!owner || owner->IsRoutineRunning(boosterUpdateRoutine)) return;
    boosterUpdateRoutine = owner->StartRoutine(InitiateBoosterRoutine());
}

bool GameSession::IsBoosterUpdateRunning() const {
    return owner && owner->IsRoutineRunning(boosterUpdateRoutine);
}

Engine::Routine GameSession::InitiateBoosterRoutine() {
    // Both periods are read once, when the routine starts; a later change in the container has no
    // effect on a loop already running.
    const float busPeriod = BoosterContainer().ShowBusBoosterEveryInSec();
    const float investorPeriod = BoosterContainer().ShowInvestorBoosterEveryInSec();
    float busCounter = 0, investorCounter = 0;
    for (;;) {
        co_await Engine::Wait::NextFrame();
        busCounter += Engine::Time::deltaTime();
        if (busCounter > busPeriod) {
            // The counter goes back to 0 rather than down by one period, so the overshoot of the
            // last frame is dropped and periods run slightly long.
            busCounter = 0;
            events.AddBooster.Raise(BoosterType::Bus_of_Patients);
        }
        // With the flag off the investor's counter is paused, not cleared: 40 seconds already
        // counted are still there when it comes on again. The bus counter above is not affected.
        if (!updateInvestorBoosterTimer) continue;
        investorCounter += Engine::Time::deltaTime();
        if (investorCounter > investorPeriod) {
            investorCounter = 0;
            if (auto* building = Building(context)) {
                // Only the invitation is made here; the offer itself is raised by
                // OnHelicopterlanded.
                building->InviteInvestor();
            } else {
                Engine::Log::Error("Game Error!! No hospital building to invite the investor to");
            }
        }
    }
}

void GameSession::OnHelicopterlanded() {
    auto* building = Building(context);
    if (!building) return;
    // The figure is created before the event is raised, so listeners to the offer find the
    // investor already there. The visit counts at landing, whether or not the offer is accepted.
    building->InstantiateInvestorGuy();
    ++investorVisits;
    events.AddBooster.Raise(BoosterType::Investor);
}

Hospital::InvestorReward GameSession::GetInvestorAmount() {
    const auto& c = BoosterContainer();
    Hospital::InvestorReward r;
    // Just one kind of reward is filled in. OfferInvestorBoosterAward tells them apart by a gem
    // count other than 0.
    if (c.IsInvestorGemsReward()) {
        r.diamondReward = c.InvestorGemsRandomReward();
        return r;
    }
    // The setting is a percentage on top of one full minute of income: at 50, an income of 201 per
    // minute gives 201 + 100.5 = 301.5, which is then floored to 301. Amounts from 1e15 up are not
    // floored.
    const double p = c.InvestorPaymentForNextDepartment() / 100.0;
    r.amount = incomePerMin + incomePerMin * p;
    // Whole coins: cash is otherwise whole, and the ledger's sums must match it exactly.
    if (r.amount < LargeNumber(1e15)) r.amount = LargeNumber(std::floor(r.amount.ToDouble()));
    return r;
}

void GameSession::OfferInvestorBoosterAward() {
    auto* building = Building(context);
    auto* handler = building ? building->investorVFXhandler : nullptr;
    if (!handler) return;
    // The reward is read from the handler and not worked out again, so a change of income since
    // the offer does not alter what is paid.
    const Hospital::InvestorReward reward = handler->InvestorRewardTopay();
    if (reward.diamondReward != 0) {
        wallet->EarnGems(reward.diamondReward, Economy::MoneySource::INVESTOR);
        investorGems += reward.diamondReward;
    } else {
        AddIntoTotalIncome(reward.amount, Economy::MoneySource::INVESTOR);
        investorPaid += reward.amount;
    }
}

// ---- double income ----

void GameSession::ScheduleAdCampaign(double totalMinutes) {
    if (!owner) return;
    if (owner->IsRoutineRunning(adCampaignRoutine)) {
        // Moving the end is enough to extend a campaign, because the running routine compares this
        // field with the clock after every wait.
        target2XTimer += static_cast<int64_t>(std::llround(totalMinutes * Engine::WallClock::TicksPerMinute));
        // The cap counts from now, not from the old end. Were it 120 minutes, adding 30 to a
        // campaign with 100 left would give 120, not 130.
        target2XTimer = std::min(target2XTimer, Engine::WallClock::NowTicks() + LongestStackTicks());
        return;
    }
    adCampaignRoutine = owner->StartRoutine(StartAdCampaign(totalMinutes));
}

int64_t GameSession::LongestStackTicks() {
    return static_cast<int64_t>(Config::AD_CAMPAIGN_LONGEST_STACK_MINUTES *
                                Engine::WallClock::TicksPerMinute);
}

Engine::Routine GameSession::StartAdCampaign(double totalMinutes) {
    const double minutes = std::min(totalMinutes, Config::AD_CAMPAIGN_LONGEST_STACK_MINUTES);
    // Set ahead of the first wait, so the end is known before the campaign is marked as running.
    target2XTimer = Engine::WallClock::NowTicks() +
                    static_cast<int64_t>(std::llround(minutes * Engine::WallClock::TicksPerMinute));
    co_await Engine::Wait::NextFrame();
    isAdCampaignRunning = true;
    OnCampaignChanged();
    int64_t remaining = target2XTimer - Engine::WallClock::NowTicks();
    while (remaining > 0) {
        events.On2XTimerUpdate.Raise(SecondsLeft(remaining));
        co_await Engine::Wait::Seconds(1);
        remaining = target2XTimer - Engine::WallClock::NowTicks();
    }
    // Income returns to normal before the last update, so whoever shows it reads the new figure.
    isAdCampaignRunning = false;
    // Cleared before the listeners run, so a campaign scheduled by one of them starts a new
    // routine instead of extending this one, whose loop is already over.
    adCampaignRoutine = 0;
    OnCampaignChanged();
    events.On2XTimerUpdate.Raise(SecondsLeft(remaining));
}

void GameSession::OnCampaignChanged() {
    // Income per minute includes the campaign's multiplier.
    CalculateIncomePerMin();
    // Raised after the recalculation, so listeners that read IncomePerMin get the new figure.
    if (events.OnPlayerIncomeUpdated.HasListeners()) events.OnPlayerIncomeUpdated.Raise();
}

void GameSession::CheckFor2XTimer() {
    auto& score = MasterLoader().PlayerScoreModel();
    const int64_t end = score.GetAdCampaignDateTime();
    // 0 stands for no saved campaign.
    if (end == 0) return;
    // Counted from the latest moment the game has seen: a clock set back revives no campaign
    // that ran out, nor lengthens one still running.
    const int64_t now = Engine::WallClock::NowTicks();
    // Example: the saved end is 12:30, the game was played until 12:10 and the clock now reads
    // 11:00. The campaign resumes with 20 minutes, not 90.
    const int64_t left = end - std::max(now, MasterLoader().PlayerGameConfig().PlayedUntilTime());
    if (left <= 0) {
        score.SetAdCampaignDateTime(0);
        return;
    }
    // The saved end is moved to fit the present clock, so it agrees with the campaign started
    // below.
    score.SetAdCampaignDateTime(now + left);
    ScheduleAdCampaign(static_cast<double>(left) / Engine::WallClock::TicksPerMinute);
}

int64_t GameSession::DoubleIncomeSecondsLeft() const {
    // The routine is checked as well as the flag, because the flag goes up only a frame after the
    // campaign starts.
    if (!isAdCampaignRunning && !(owner && owner->IsRoutineRunning(adCampaignRoutine))) return 0;
    return SecondsLeft(target2XTimer - Engine::WallClock::NowTicks());
}

}  // namespace Management
