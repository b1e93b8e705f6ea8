/*
 * Creates and copies the score, keeps a gem deduction within 0 to INT32_MAX, and makes the mission
 * list when it is first needed.
 */
#include "persistence/PlayerScoreModel.h"

#include <algorithm>
#include <cstdint>

namespace Management::SaveLoad {

PlayerScoreModel::PlayerScoreModel(Prestige::PrestigeLocationType destination, int diamonds)
    : diamondCount(diamonds),
      currentPrestigeLocationIndex(static_cast<int32_t>(destination)),
      completedMissionIds(std::make_shared<MissionList>()) {}

// Each field is copied by hand, so a new one left out here would silently take its initial value
// in every copy.
PlayerScoreModel::PlayerScoreModel(const PlayerScoreModel& other)
    : totalIncome(other.totalIncome),
      diamondCount(other.diamondCount),
      totalPatientTreated(other.totalPatientTreated),
      adCampaignAdsWatchCount(other.adCampaignAdsWatchCount),
      adCampaignDateTime(other.adCampaignDateTime),
      currentPrestigeLocationIndex(other.currentPrestigeLocationIndex),
      completedMissionIds(other.completedMissionIds
                              ? std::make_shared<MissionList>(*other.completedMissionIds)
                              : nullptr),
      currentMissionId(other.currentMissionId) {}

PlayerScoreModel& PlayerScoreModel::operator=(const PlayerScoreModel& other) {
    // The temporary clones the list, then the defaulted move assignment takes it over, so this
    // does not call itself.
    if (this != &other) *this = PlayerScoreModel(other);
    return *this;
}

void PlayerScoreModel::DeductDiamond(MoneyKey, int diamonds) {
    // Widened so that a negative argument cannot overflow.
    const int64_t left = std::max<int64_t>(0, int64_t{diamondCount} - diamonds);
    // Deducting 8 from 5 gems leaves 0; a negative argument adds gems, up to INT32_MAX.
    diamondCount = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

void PlayerScoreModel::SetMissionComplete(const std::string& missionId) {
    if (!completedMissionIds) completedMissionIds = std::make_shared<MissionList>();
    // Repeated ids are not filtered, and any score sharing this list sees the new entry too.
    completedMissionIds->push_back(missionId);
}

}  // namespace Management::SaveLoad
