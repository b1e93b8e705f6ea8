// The mission list: the shipped one, the reading of the designer's text with its error lines,
// and the lookups the game uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "data/DesignerData.h"
#include "data/MissionsScriptable.h"

namespace {

using Management::MissionEnum;
using Management::MissionTargetEnum;
using Management::Hospital::DepartmentType;
using Management::Scriptable::DataProblems;
using Management::Scriptable::MissionsScriptable;

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Goes through DesignerData::Load, so the mission list is tested as one part of the complete
// designer data and not on its own.
TEST(MissionsData, TheShippedListHoldsTheFortySevenMissionsInPlayOrder) {
    std::vector<std::string> problems;
    const auto data = Management::Scriptable::DesignerData::Load(WARDLY_SOURCE_ASSETS,
                                                                 DataProblems(problems));
    ASSERT_TRUE(data.missionsScriptable);
    const auto& arr = data.missionsScriptable->MissionDataArr();
    // Asserted because the fixed positions below, up to 39, would read outside a shorter list.
    ASSERT_EQ(arr.size(), 47u);
    for (const auto& m : arr) {
        // Ties the two ways of naming a mission together: the id must be the enum name in lower
        // case, so ENT_Checklist needs "ent_checklist". Renaming one without the other fails here.
        EXPECT_EQ(m.missionId, Lower(Engine::EnumName(m.missionEnum)));
        EXPECT_FALSE(m.title.empty());
        // An empty reward type is read as None without an error line, so a shipped mission lacking
        // one would go unnoticed without this check.
        EXPECT_NE(m.rewardType, MissionsScriptable::RewardType::None) << m.missionId;
    }
    EXPECT_EQ(arr.front().missionEnum, MissionEnum::ENT_Checklist);
    EXPECT_EQ(arr.front().missionTarget, MissionTargetEnum::UPGRADE);
    // The target value is kept as text, and TargetNumber turns it into a number on demand.
    EXPECT_EQ(arr.front().missionTargetValue, "5");
    EXPECT_EQ(arr.front().reward, 300);
    EXPECT_EQ(arr[1].missionEnum, MissionEnum::Get_set_go);
    EXPECT_EQ(arr[39].missionEnum, MissionEnum::Yeah_The_big_city);
    EXPECT_EQ(arr.back().missionEnum, MissionEnum::Expand_your_brand);
    // The lookup gives a null pointer for a missing mission, so this has to be asserted before the
    // fields are read.
    const auto* earn = data.missionsScriptable->GetMissionData(MissionEnum::Cash_please);
    ASSERT_NE(earn, nullptr);
    EXPECT_EQ(earn->missionTarget, MissionTargetEnum::EARN);
    // FromParts takes a mantissa and a power of ten, so this is 1e13.
    EXPECT_EQ(earn->earnAmount, LargeNumber::FromParts(1, 13));
    // Only the mission with no event is judged by progress alone; it is still in the chain.
    EXPECT_EQ(data.missionsScriptable->GetIndexOf(MissionEnum::Baby_sit), 17);
    // After the first journey every reward is gems.
    for (size_t i = 40; i < arr.size(); ++i)
        EXPECT_EQ(arr[i].rewardType, MissionsScriptable::RewardType::Gems) << arr[i].missionId;
}

// Wraps the fields in a list with one mission. A comma comes before them, so they must not be
// empty. Error lines count missions from 1, which is why this one is "mission 1" in the expected
// texts.
std::string OneMission(const std::string& fields) {
    return R"({"mission_list": [{"title": "T", "mission_id": "m1", "description": "D",)" + fields +
           "}]}";
}

// One text with everything its reading should give: the error lines, whether a list comes back,
// and the values of its first mission.
struct ParseCase {
    const char* name;
    std::string text;
    // Compared as a whole, so an extra, missing or reordered line fails the case. An empty list
    // means the text must be read without complaint.
    std::vector<std::string> problems;  // exactly these lines
    bool hasList;
    // Left null where the error lines alone are of interest, or where no list comes back to look
    // at.
    std::function<void(const MissionsScriptable::MissionData&)> check;
};

class MissionsParse : public ::testing::TestWithParam<ParseCase> {};

// The problems are compared before the assertion on the list, so a case that fails there still
// shows which lines were reported.
TEST_P(MissionsParse, ReportsTheseLinesAndKeepsTheseValues) {
    std::vector<std::string> problems;
    const auto list = MissionsScriptable::FromJson(GetParam().text, DataProblems(problems));
    EXPECT_EQ(problems, GetParam().problems);
    ASSERT_EQ(list.has_value(), GetParam().hasList);
    // Runs the check only when there is both a list and a check; calling an empty std::function
    // would throw.
    if (list && GetParam().check) GetParam().check(list->MissionDataArr().at(0));
}

// An unknown mission enum or target is reported and falls back to ENT_Checklist or UPGRADE. An
// unknown department or an empty type becomes NONE or None without a line. A list whose only entry
// is not an object counts as no list at all.
const ParseCase kParseCases[] = {
    {"Good",
     OneMission(R"("mission_type": "Level", "target_department": "DENTIST",
                   "mission_target": "upgrade", "mission_target_value": "10", "reward": 2.5,
                   "reward_type": "Gems", "mission_enum": "Healthy_teeth")"),
     {},
     true,
     [](const auto& m) {
         EXPECT_EQ(m.missionEnum, MissionEnum::Healthy_teeth);
         EXPECT_EQ(m.missionTarget, MissionTargetEnum::UPGRADE);  // upper-cased before parsing
         EXPECT_EQ(m.departmentType, DepartmentType::DENTIST);
         EXPECT_EQ(m.missionType, MissionsScriptable::MissionType::Level);
         EXPECT_EQ(m.rewardType, MissionsScriptable::RewardType::Gems);
         EXPECT_EQ(m.reward, 2.5);
         // The text "10" from mission_target_value, converted when asked for.
         EXPECT_EQ(m.TargetNumber(), 10);
         // With no earn_amount in the text, the amount stays zero and nothing is reported.
         EXPECT_TRUE(m.earnAmount.IsZero());
     }},
    {"UnknownEnum",
     OneMission(R"("mission_target": "BUILD", "mission_enum": "Dentist_Duet")"),
     {"Dentist_Duet -> Error: Requested value 'Dentist_Duet' was not found."},
     true,
     [](const auto& m) { EXPECT_EQ(m.missionEnum, MissionEnum::ENT_Checklist); }},
    {"UnknownTarget",
     OneMission(R"("mission_target": "sideways", "mission_enum": "Welcome")"),
     {"SIDEWAYS Error: Requested value 'SIDEWAYS' was not found."},
     true,
     [](const auto& m) { EXPECT_EQ(m.missionTarget, MissionTargetEnum::UPGRADE); }},
    {"EmptyEnumAndTarget",
     OneMission(R"("mission_target": "", "mission_enum": "")"),
     {" -> Error: Must specify valid information for parsing in the string.",
      " Error: Must specify valid information for parsing in the string."},
     true,
     nullptr},
    {"UnknownDepartmentAndEmptyTypesAreNone",
     OneMission(R"("target_department": "MORGUE", "mission_type": "", "reward_type": "",
                   "mission_target": "BUILD", "mission_enum": "Yummy")"),
     {},
     true,
     [](const auto& m) {
         // "MORGUE" is no known department, yet the expected problem list of this case is empty.
         EXPECT_EQ(m.departmentType, DepartmentType::NONE);
         EXPECT_EQ(m.rewardType, MissionsScriptable::RewardType::None);
         EXPECT_EQ(m.missionType, MissionsScriptable::MissionType::None);
     }},
    {"EarnAmountAndBadReward",
     OneMission(R"("mission_target": "EARN", "mission_enum": "Cash_please", "reward": "lots",
                   "earn_amount": "2.5e40")"),
     {"data/missions.json mission 1: \"reward\" must be a number of 0 or more"},
     true,
     [](const auto& m) {
         // The text "lots" is reported and leaves the reward at 0, while the rest of the mission
         // is still read.
         EXPECT_EQ(m.reward, 0);
         // The amount is written as text, so 2.5e40 arrives as mantissa 2.5 and exponent 40.
         EXPECT_EQ(m.earnAmount, LargeNumber::FromParts(2.5, 40));
     }},
    {"NotJson", "{\"mission_list\": [", {"data/missions.json: is not a JSON object"}, false, nullptr},
    {"NoList", R"({"missions": []})", {"data/missions.json: has no \"mission_list\" array"}, false,
     nullptr},
    {"EntryNotAnObject", R"({"mission_list": [7]})",
     {"data/missions.json mission 1 is not an object; left out"}, false, nullptr},
};

// The case names become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, MissionsParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissionsData, LookupsByPositionEnumAndIdIgnoringCase) {
    // The second and third missions share one enum, which lets the lookups below show that the
    // first match is returned.
    const auto list = MissionsScriptable::FromJson(R"({"mission_list": [
        {"mission_id": "ent_checklist", "mission_enum": "ENT_Checklist", "mission_target": "UPGRADE"},
        {"mission_id": "Get_Set_Go", "mission_enum": "Get_set_go", "mission_target": "PARKING_UPGRADE"},
        {"mission_id": "later", "mission_enum": "Get_set_go", "mission_target": "PARKING_UPGRADE"}]})");
    ASSERT_TRUE(list);
    // Positions count from 0, unlike the mission numbers in error lines. Positions 3 and -1, just
    // outside the three entries, give null.
    EXPECT_EQ(list->GetMissionData(1)->missionId, "Get_Set_Go");
    EXPECT_EQ(list->GetMissionData(3), nullptr);
    EXPECT_EQ(list->GetMissionData(-1), nullptr);
    EXPECT_EQ(list->GetMissionData(MissionEnum::Get_set_go)->missionId, "Get_Set_Go");  // first
    EXPECT_EQ(list->GetMissionData(MissionEnum::Welcome), nullptr);
    // Compares addresses, not contents: both lookups must lead to the same element of the list.
    // The stored id is "Get_Set_Go", so the match ignores case.
    EXPECT_EQ(list->GetMissionData(std::string("GET_SET_GO")), list->GetMissionData(1));
    // One letter short of the stored id, so a prefix is not enough.
    EXPECT_EQ(list->GetMissionData(std::string("get_set_g")), nullptr);
    EXPECT_EQ(list->GetMissionIDFromType(MissionEnum::Get_set_go), "Get_Set_Go");
    // A missing mission gives an empty id here, and -1 as its index below, where GetMissionData
    // gives null.
    EXPECT_EQ(list->GetMissionIDFromType(MissionEnum::Welcome), "");
    EXPECT_EQ(list->GetIndexOf(MissionEnum::Get_set_go), 1);
    EXPECT_EQ(list->GetIndexOf(MissionEnum::Welcome), -1);
}

TEST(MissionsData, TargetNumbersAreWholeDecimalNumbersOnly) {
    MissionsScriptable::MissionData m;
    // The whole text must be a decimal integer that fits 64 bits. A sign is accepted; a fraction,
    // an exponent or a leading space is not. The last text is about 1e20, above the limit of about
    // 9.2e18, and gives no number instead of a cut-off one.
    for (const auto& [text, want] : std::vector<std::pair<std::string, std::optional<int64_t>>>{
             {"20", 20}, {"+3", 3}, {"-1", -1}, {"", std::nullopt}, {"2.5", std::nullopt},
             {"1e3", std::nullopt}, {" 4", std::nullopt}, {"99999999999999999999", std::nullopt}}) {
        // The same object is used for all the texts, so the result has to follow the current text
        // and not an earlier one.
        m.missionTargetValue = text;
        EXPECT_EQ(m.TargetNumber(), want) << "\"" << text << "\"";
    }
}

}  // namespace
