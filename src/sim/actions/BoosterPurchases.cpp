/*
 * Grants two kinds of free offer, both quoted at price 0: single boosters and the double-income
 * campaign. A booster is first checked against what is running or waiting, then Apply hands it to
 * the session or its fleet; a campaign take has no such check. The campaign keeps its take count
 * and end time in the player's score model, and Apply raises the count, moves the end and pays the
 * gems in that order.
 */
#include "sim/actions/BoosterPurchases.h"
#include "persistence/MasterLoader.h"
#include "sim/progression/BoosterHandler.h"
#include "sim/vehicles/VehicleFleet.h"

#include <algorithm>
#include <string>

#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/WallClock.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/RunTallies.h"
#include "sim/session/GameSession.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "persistence/PlayerScoreModel.h"

namespace Management::Economy {

namespace {
// Gives null as soon as one link from session to building is missing; Query treats that like an
// investor who is not there.
Hospital::InvestorBoosterHanlder* Investor(GameSession& s) {
    auto* hm = s.Context() ? s.Context()->HospitalManager() : nullptr;
    auto* b = hm ? hm->GetHospitalBuilding() : nullptr;
    return b ? b->investorVFXhandler : nullptr;
}
}  // namespace

Quote TakeBooster::Query(const Wallet& wallet) const {
    auto& handler = session.GetBoosterHandler();
    switch (type) {
        case BoosterType::Doctor_Time_Booster:
        case BoosterType::Cashier_Time_Booster:
            if (handler.IsBoosterRunning(type)) return NotOnSale("already running");
            break;
        case BoosterType::Investor: {
            auto* investor = Investor(session);
            if (!investor || !investor->IsBoosterActive()) return NotOnSale("no investor waiting");
            break;
        }
        case BoosterType::Bus_of_Patients:
            break;
    }
    return PricedQuote(wallet, LargeNumber(0));
}

void TakeBooster::Apply(const Quote&) {
    if (auto* ctx = session.Context()) ++ctx->Tallies().boosters[type].taken;
    switch (type) {
        case BoosterType::Bus_of_Patients:
            session.Fleet().ActivateBusOfPatientsBooster();
            return;
        case BoosterType::Investor:
            session.OfferInvestorBoosterAward();
            return;
        case BoosterType::Doctor_Time_Booster:
            session.ScheduleBooster(type);
            if (session.Events().OnDoctorBoosterActivated.HasListeners())
                session.Events().OnDoctorBoosterActivated.Raise(true);
            return;
        case BoosterType::Cashier_Time_Booster:
            session.ScheduleBooster(type);
            if (session.Events().OnCashierBoosterActivated.HasListeners())
                session.Events().OnCashierBoosterActivated.Raise(true);
            return;
    }
}

Quote TakeAdCampaign::Query(const Wallet& wallet) const {
    return PricedQuote(wallet, LargeNumber(0));
}

void TakeAdCampaign::Apply(const Quote&) {
    auto& score = session.MasterLoader().PlayerScoreModel();
    score.IncreaseAdWatchCount();
    // Read before the reset further down, so TakeCount() still gives 6 after the take that paid
    // the gems.
    takeCount = score.AdCampaignAdsWatchCount();
    if (auto* ctx = session.Context()) ++ctx->Tallies().campaignTakes;
    session.ScheduleAdCampaign(kMinutesPerTake);
    // The saved end moves on from now, or from the saved end while that is still ahead.
    const int64_t now = Engine::WallClock::NowTicks();
    int64_t end = score.GetAdCampaignDateTime();
    // With 10 minutes left the new end is 40 minutes from now; with an end that passed an hour ago
    // it is 30, because the lost hour is not charged to the player.
    if (end - now <= 0) end = now;
    end += static_cast<int64_t>(kMinutesPerTake * Engine::WallClock::TicksPerMinute);
    // The cap counts from now, not from the old end: at 23 h 50 min ahead, a take would reach 24 h
    // 20 min and is cut to 24 h.
    end = std::min(end, now + static_cast<int64_t>(kLongestStackMinutes *
                                                   Engine::WallClock::TicksPerMinute));
    score.SetAdCampaignDateTime(end);
    // Whole-number division: 5 / 6 is 0 and 6 / 6 is 1, so the sixth take pays and the reset
    // starts the next six. If maxGems is not above minGems the range is empty, and minGems is paid
    // without a draw.
    if (takeCount / 6 >= 1) {
        gemsPaid = maxGems > minGems ? Engine::Random::Range(minGems, maxGems) : minGems;
        session.Wallet().EarnGems(gemsPaid, MoneySource::REWARD);
        score.ResetAdWatchCount();
    }
    // Tests the local copy, since the saved count has just been reset by the time this runs.
    if (takeCount > 5) {
        // In real time: the countdown must hold however far ahead this run's clock is.
        std::string t = Engine::WallClock::Format(Engine::WallClock::UtcNowTicks() -
                                                  Engine::WallClock::LeadOverSystem());
        // Index 10 is the place right after the ten characters of "yyyy-MM-dd", where the stored
        // form needs a T.
        if (t.size() > 10) t[10] = 'T';
        Engine::PlayerPrefs::SetString("last_saved_time", t + "+00:00");
    }
}

void TakeAdCampaign::StartCountAgain(GameSession& session) {
    session.MasterLoader().PlayerScoreModel().ResetAdWatchCount();
}

}  // namespace Management::Economy
