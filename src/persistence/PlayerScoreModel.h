#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/LargeNumber.h"
#include "persistence/SaveCodec.h"
#include "types/PrestigeLocationType.h"

namespace Management::Economy { class Wallet; }

namespace Management::SaveLoad {

struct ScoreSetUp;

// The key to a score's cash and gems: only the wallet makes one, so in play every change of
// them goes through it (and its ledger). A saved game made outside play (the ones tests start
// from) is set up through ScoreSetUp, the one other holder.
class MoneyKey {
    MoneyKey() = default;
    friend class Management::Economy::Wallet;
    friend struct ScoreSetUp;
};

// The player's score: cash, gems, the destination and mission progress.
//
// The completed-mission list is shared on purpose: travelling hands the very same list to the
// new score. Copying a score clones the list so two copies of a saved game never alias.
class PlayerScoreModel {
  public:
    using MissionList = std::vector<std::string>;

    PlayerScoreModel() = default;
    PlayerScoreModel(Prestige::PrestigeLocationType destination, int diamonds);
    PlayerScoreModel(const PlayerScoreModel& other);
    PlayerScoreModel& operator=(const PlayerScoreModel& other);
    PlayerScoreModel(PlayerScoreModel&&) noexcept = default;
    PlayerScoreModel& operator=(PlayerScoreModel&&) noexcept = default;

    const LargeNumber& TotalIncome() const { return totalIncome; }
    void SetTotalIncome(MoneyKey, const LargeNumber& value) { totalIncome = value; }
    int32_t DiamondCount() const { return diamondCount; }
    void SetDiamondCount(MoneyKey, int32_t value) { diamondCount = value; }
    int32_t TotalPatientTreated() const { return totalPatientTreated; }
    int32_t AdCampaignAdsWatchCount() const { return adCampaignAdsWatchCount; }
    int64_t AdCampaignDateTime() const { return adCampaignDateTime; }
    void SetAdCampaignDateTime(int64_t ticks) { adCampaignDateTime = ticks; }
    int32_t CurrentPrestigeLocationIndex() const { return currentPrestigeLocationIndex; }
    Prestige::PrestigeLocationType CurrentPrestigeLocation() const {
        return static_cast<Prestige::PrestigeLocationType>(currentPrestigeLocationIndex);
    }
    // None until a list is set or the first mission is completed.
    const std::shared_ptr<MissionList>& CompletedMissionIds() const { return completedMissionIds; }
    const std::optional<std::string>& CurrentMissionID() const { return currentMissionId; }

    void UpdatePatientTreatemtnCount(int count) { totalPatientTreated += count; }
    bool IsEnoughCash(const LargeNumber& value) const { return totalIncome >= value; }
    void AddCash(MoneyKey, const LargeNumber& value) { totalIncome += value; }
    // No lower bound: the wallet checks IsEnoughCash first.
    void DeductCash(MoneyKey, const LargeNumber& value) { totalIncome -= value; }
    void IncreaseAdWatchCount() { ++adCampaignAdsWatchCount; }
    void ResetAdWatchCount() { adCampaignAdsWatchCount = 0; }
    bool IsEnoughDiamond(int requiredDiamonds) const { return diamondCount >= requiredDiamonds; }
    void AddDiamonds(MoneyKey, int diamonds) { diamondCount += diamonds; }
    void DeductDiamond(MoneyKey, int diamonds);
    bool IsFirstTimeGame() const { return totalIncome.IsZero() && totalPatientTreated == 0; }
    void UpdatePrestigeLocation(Prestige::PrestigeLocationType newLocation) {
        currentPrestigeLocationIndex = static_cast<int32_t>(newLocation);
    }
    int64_t GetAdCampaignDateTime() const { return adCampaignDateTime; }
    // Takes the given list object itself, not a copy.
    void SetMissionComplete(std::shared_ptr<MissionList> missionIds) {
        completedMissionIds = std::move(missionIds);
    }
    void SetMissionComplete(const std::string& missionId);
    void SetCurrentMissionID(std::optional<std::string> currentMissionID) {
        currentMissionId = std::move(currentMissionID);
    }

  private:
    friend struct Arch::Save::SaveFieldAccess;
    LargeNumber totalIncome;
    int32_t diamondCount = 0;
    int32_t totalPatientTreated = 0;
    int32_t adCampaignAdsWatchCount = 0;
    int64_t adCampaignDateTime = 0;  // end of the double-income period; 0 when never started
    int32_t currentPrestigeLocationIndex = 0;
    std::shared_ptr<MissionList> completedMissionIds;
    std::optional<std::string> currentMissionId;
};

// Sets a saved game's cash and gems outside play: the saved games tests start from, the odd
// values a test of the loader needs, a balance a test puts in front of a panel. Not for play:
// there the wallet is the one way the money changes.
struct ScoreSetUp {
    static void SetTotalIncome(PlayerScoreModel& s, const LargeNumber& v) {
        s.SetTotalIncome({}, v);
    }
    static void AddCash(PlayerScoreModel& s, const LargeNumber& v) { s.AddCash({}, v); }
    static void DeductCash(PlayerScoreModel& s, const LargeNumber& v) { s.DeductCash({}, v); }
    static void SetDiamondCount(PlayerScoreModel& s, int32_t v) { s.SetDiamondCount({}, v); }
    static void AddDiamonds(PlayerScoreModel& s, int v) { s.AddDiamonds({}, v); }
    static void DeductDiamond(PlayerScoreModel& s, int v) { s.DeductDiamond({}, v); }
};

}  // namespace Management::SaveLoad
