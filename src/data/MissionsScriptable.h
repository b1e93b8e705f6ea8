#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/LargeNumber.h"
#include "data/DataProblems.h"
#include "types/DepartmentType.h"
#include "types/MissionEnum.h"
#include "types/MissionTargetEnum.h"

namespace Management::Scriptable {

// The ordered list of missions, filled from the designer's mission text. The array order is
// the order in which missions are played.
class MissionsScriptable {
  public:
    enum class MissionType : int32_t { None = 0, Level = 1, Task = 2 };
    enum class RewardType : int32_t { None = 0, Coins = 1, Gems = 2 };

    struct MissionData {
        std::string title;
        MissionEnum missionEnum = MissionEnum::ENT_Checklist;
        std::string missionId;  // compared without regard to case
        std::string description;
        MissionType missionType = MissionType::None;
        Hospital::DepartmentType departmentType = Hospital::DepartmentType::NONE;
        MissionTargetEnum missionTarget = MissionTargetEnum::UPGRADE;
        std::string missionTargetValue;  // a decimal integer for every target but EARN
        double reward = 0;
        RewardType rewardType = RewardType::None;
        LargeNumber earnAmount;  // the sum of an EARN mission

        const std::string& Title() const { return title; }
        MissionEnum GetMissionEnum() const { return missionEnum; }
        const std::string& MissonID() const { return missionId; }
        const std::string& Description() const { return description; }
        MissionType GetMissionType() const { return missionType; }
        Hospital::DepartmentType DepartmentType() const { return departmentType; }
        MissionTargetEnum MissionTarget() const { return missionTarget; }
        const std::string& MissionTargetValue() const { return missionTargetValue; }
        double Reward() const { return reward; }
        RewardType GetRewardType() const { return rewardType; }
        const LargeNumber& EarnAmount() const { return earnAmount; }
        // The target value as a whole number; none when the text is not one.
        std::optional<int64_t> TargetNumber() const;
    };

    std::string missionJson;
    std::vector<MissionData> missionDataArr;
    const std::vector<MissionData>& MissionDataArr() const { return missionDataArr; }

    // Null when the index is outside the list or nothing matches.
    const MissionData* GetMissionData(int index) const;
    const MissionData* GetMissionData(MissionEnum missionEnum) const;
    const MissionData* GetMissionData(const std::string& missionId) const;  // ignoring case
    // Empty when no mission has that enum.
    std::string GetMissionIDFromType(MissionEnum missionEnum) const;
    // Position of the first mission with that enum, -1 if none.
    int GetIndexOf(MissionEnum missionEnum) const;

    // Fills missionDataArr from missionJson. A text that is no mission list leaves the array
    // empty; every problem goes to `problems`.
    void UpdateData(const DataProblems& problems = {});

    // Ids are compared without regard to case (ASCII).
    static bool SameId(const std::string& a, const std::string& b);

    static constexpr const char* AssetFileName = "missions.json";
    // The mission text of data/missions.json, loaded and filled; none when the file is missing
    // or is no mission list.
    static std::optional<MissionsScriptable> LoadAsset(const std::string& assetsDir,
                                                       const DataProblems& problems = {});
    // The same from a text in memory.
    static std::optional<MissionsScriptable> FromJson(std::string text,
                                                      const DataProblems& problems = {});
};

}  // namespace Management::Scriptable

#define WARDLY_MTY(X) WARDLY_ENUM_ENTRY(Management::Scriptable::MissionsScriptable::MissionType, X)
WARDLY_ENUM_TABLE(Management::Scriptable::MissionsScriptable::MissionType, WARDLY_MTY(None),
                  WARDLY_MTY(Level), WARDLY_MTY(Task))
#undef WARDLY_MTY
#define WARDLY_RWT(X) WARDLY_ENUM_ENTRY(Management::Scriptable::MissionsScriptable::RewardType, X)
WARDLY_ENUM_TABLE(Management::Scriptable::MissionsScriptable::RewardType, WARDLY_RWT(None),
                  WARDLY_RWT(Coins), WARDLY_RWT(Gems))
#undef WARDLY_RWT
