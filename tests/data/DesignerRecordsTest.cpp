/*
 * Tests the records that hold designer data: hire prices, department upgrade documents with their
 * icons, and the admin catalogue with its prices and prerequisites. Most tests build a small
 * record in memory, including bad or missing entries, and check both the fallback value and the
 * exact error lines. The last two load everything from disk, once from the shipped assets and once
 * from a folder that does not exist. A log capture must be alive before the call under test, since
 * the error helper reads only what has been captured.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/AdminDepartmentsScriptable.h"
#include "data/DepartmentStaffHireCostReplica.h"
#include "data/DepartmentUpgradeDataScriptable.h"
#include "data/DepartmentUpgrades.h"
#include "data/DesignerData.h"
#include "data/PromoCodeList.h"
#include "platform/Log.h"

namespace {

using Engine::LogCapture;
using Management::Hospital::DepartmentType;
using Management::Hospital::Json::DepartmentStaffHireCost;
using Management::Hospital::Json::DepartmentUpgrades;
using Management::Hospital::Json::Replica::DepartmentStaffHireCostReplica;
using Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable;
using Management::UI::Admin::AdminDepartmentsScriptable;
using Management::UI::Admin::DepartmentsDataForUI;

// Keeps only lines of level Error, in the order they were logged. Comparing the result with a full
// vector therefore checks the number and order of errors as well as their wording, while lines of
// other levels pass unnoticed.
std::vector<std::string> ErrorTexts() {
    std::vector<std::string> out;
    for (const auto& line : Engine::Log::Captured())
        if (line.level == Engine::LogLevel::Error) out.push_back(line.text);
    return out;
}

// Prices are text so that they can exceed a double: "1e400" is beyond the double limit of about
// 1.8e308. The second ENT entry has a different price in slot 1, so reading it by mistake would
// give 1 instead of 2500.
DepartmentStaffHireCost HireDocument() {
    DepartmentStaffHireCost doc;
    doc.staff_hire_cost = {
        {"ENT", {"0", "2500", "1.5e12"}},
        {"CONSULTATION_FEES", {"0", "1e400"}},
        {"ENT", {"0", "1"}},  // a second entry is never read
    };
    return doc;
}

struct HireCase {
    const char* name;
    DepartmentType type;
    // Used directly as the position in hire_cost_list, so 1 asks for the second price in the list.
    int staffIndex;
    LargeNumber expected;
};

class StaffHireCost : public ::testing::TestWithParam<HireCase> {};

// Compares mantissa and exponent separately, so a failure shows which part is wrong. Both must
// match exactly, which requires parsed text and constructed numbers to be normalised alike:
// "1.5e12" has to come out as 1.5 and 12.
TEST_P(StaffHireCost, PriceOfTheNextHire) {
    const DepartmentStaffHireCostReplica replica(HireDocument());
    const LargeNumber price = replica.GetStaffHireCost(GetParam().type, GetParam().staffIndex);
    EXPECT_EQ(price.mantissa, GetParam().expected.mantissa);
    EXPECT_EQ(price.exponent, GetParam().expected.exponent);
}

// For ENT, index 1 gives 2500 and index 2 gives 1.5e12. A type without an entry, a negative index
// and index 3, one past the end, all give a zero price instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Cases, StaffHireCost,
    ::testing::Values(HireCase{"NoEntry", DepartmentType::DENTIST, 1, LargeNumber()},
                      HireCase{"IndexZero", DepartmentType::ENT, 0, LargeNumber()},
                      HireCase{"First", DepartmentType::ENT, 1, LargeNumber(2500)},
                      HireCase{"Last", DepartmentType::ENT, 2, LargeNumber::FromParts(1.5, 12)},
                      HireCase{"PastTheEnd", DepartmentType::ENT, 3, LargeNumber()},
                      HireCase{"Negative", DepartmentType::ENT, -1, LargeNumber()},
                      HireCase{"BeyondDouble", DepartmentType::CONSULTATION_FEES, 1,
                               LargeNumber::FromParts(1.0, 400)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StaffHireCostReplica, SkipsBadEntriesAndPricesWithAClearLine) {
    // Opened before the replica is built, because the bad entries are reported during
    // construction, not at lookup.
    LogCapture capture;
    DepartmentStaffHireCost doc;
    doc.staff_hire_cost = {{"CARDIOLOGY", {"0", "10"}}, {"ENT", {"0", "12abc", "300"}}};
    const DepartmentStaffHireCostReplica replica(doc);
    // The unknown type's entry is dropped entirely, so ENT moves from position 1 in the document
    // to position 0 in the replica. The error text still quotes the document's position.
    ASSERT_EQ(replica.StaffHireCost().size(), 1u);
    EXPECT_EQ(replica.StaffHireCost()[0].DepartmentType(), DepartmentType::ENT);
    // The unreadable "12abc" is removed from the list and later prices move down: 300 goes from
    // slot 2 to slot 1 and becomes the price of that hire.
    EXPECT_EQ(replica.GetStaffHireCost(DepartmentType::ENT, 1), LargeNumber(300));
    EXPECT_EQ(ErrorTexts(),
              (std::vector<std::string>{
                  "Staff hire cost: staff_hire_cost[0]: department_type \"CARDIOLOGY\" is not a "
                  "DepartmentType name; entry skipped",
                  "Staff hire cost: staff_hire_cost[1] (ENT): hire_cost_list[1] \"12abc\" is not "
                  "a number; the next hire's price is used"}));
}

// Builds three holders: a complete ENT with one stage and two icons, a DENTIST without text or
// icons, and a second ENT. SURGEON is left out on purpose by the tests' needs, giving them a type
// with no holder at all.
DepartmentUpgradeDataScriptable UpgradeAsset() {
    DepartmentUpgradeDataScriptable asset;
    DepartmentUpgradeDataScriptable::JsonDataFileHolder ent;
    ent.departmentType = DepartmentType::ENT;
    ent.textAssetFile = {"departments/ENT.json",
                         R"({"department": "ENT", "upgradable_contents": [{"level": 1}]})"};
    ent.iconData.icons = {"ent_0", "ent_1"};
    DepartmentUpgradeDataScriptable::JsonDataFileHolder dentist;  // no text asset assigned
    dentist.departmentType = DepartmentType::DENTIST;
    // Copies the first ENT and swaps its text for an empty object. A lookup that picked this one
    // would return a model without the department name and stage the test expects.
    DepartmentUpgradeDataScriptable::JsonDataFileHolder secondEnt = ent;
    secondEnt.textAssetFile.text = "{}";
    asset.jsonDataFileList = {ent, dentist, secondEnt};
    return asset;
}

TEST(DepartmentUpgradeData, FirstHolderOfATypeAnswers) {
    const auto asset = UpgradeAsset();
    ASSERT_NE(asset.GetJSONDataFile(DepartmentType::ENT), nullptr);
    // Compares addresses, which proves both that the first of the two ENT holders wins and that
    // the pointer leads into the asset's own list. Such a pointer is good only while the asset
    // lives and its list is unchanged.
    EXPECT_EQ(asset.GetJSONDataFile(DepartmentType::ENT), &asset.JsonDataFileList()[0]);
    EXPECT_EQ(asset.GetJSONDataFile(DepartmentType::SURGEON), nullptr);
    EXPECT_EQ(asset.GetTextAssets(DepartmentType::SURGEON), nullptr);
    const auto doc = asset.GetJsonModel<DepartmentUpgrades>(DepartmentType::ENT);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->department, "ENT");
    EXPECT_EQ(doc->upgradable_contents.size(), 1u);
}

TEST(DepartmentUpgradeData, MissingTextAssetLogsTheScriptableErrorAndGivesNoRecord) {
    const auto asset = UpgradeAsset();
    // Covers two routes to the same error: DENTIST has a holder with no text, SURGEON has no
    // holder. Callers get an empty string either way and cannot tell them apart.
    for (DepartmentType type : {DepartmentType::DENTIST, DepartmentType::SURGEON}) {
        LogCapture capture;
        const std::string name = Engine::EnumName(type);
        EXPECT_EQ(asset.GetJsonString(type), "");
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"DepartmentItem : SCRIPTABLE_ERROR => [" +
                                                         name + "] json item not specified"});
        // Discards the lines from GetJsonString, so the prefix check below can only be met by
        // something GetJsonModel logged itself.
        Engine::Log::ClearCaptured();
        EXPECT_FALSE(asset.GetJsonModel<DepartmentUpgrades>(type).has_value());
        EXPECT_TRUE(Engine::Log::ContainsPrefix("Error message: "));
    }
}

TEST(DepartmentUpgradeData, IconOfAStageIsBoundsSafe) {
    const auto asset = UpgradeAsset();
    EXPECT_EQ(asset.GetIconFromIndex(DepartmentType::ENT, 1), "ent_1");
    struct Bad {
        DepartmentType type;
        int index;
    };
    // Takes the four ways to miss: one past ENT's two icons, a negative index, a holder with an
    // empty icon list, and a type with no holder.
    for (const Bad bad : {Bad{DepartmentType::ENT, 2}, Bad{DepartmentType::ENT, -1},
                          Bad{DepartmentType::DENTIST, 0}, Bad{DepartmentType::SURGEON, 0}}) {
        // Created inside the loop so that the count of one error applies to each lookup
        // separately.
        LogCapture capture;
        EXPECT_EQ(asset.GetIconFromIndex(bad.type, bad.index), "");
        EXPECT_EQ(ErrorTexts().size(), 1u) << Engine::EnumName(bad.type) << " " << bad.index;
    }
}

// ENT is free and has no prerequisite; DENTIST costs 600 and needs ENT. Reception goes into the
// general list, which is separate from the departments for sale and has its own lookup.
AdminDepartmentsScriptable Catalogue() {
    AdminDepartmentsScriptable asset;
    DepartmentsDataForUI ent;
    ent.title = "ENT";
    ent.departmentType = DepartmentType::ENT;
    ent.buyValue = "0";
    DepartmentsDataForUI dentist;
    dentist.departmentType = DepartmentType::DENTIST;
    dentist.buyValue = "600";
    dentist.dependentDepartments = "ENT";
    asset.departmentDataList = {ent, dentist};
    asset.generalDepartmentList = {{"Reception", DepartmentType::CONSULTATION_FEES, "icon"}};
    return asset;
}

TEST(AdminDepartments, LooksUpByType) {
    const auto asset = Catalogue();
    EXPECT_EQ(asset.GetIndexOf(DepartmentType::ENT), 0);
    EXPECT_EQ(asset.GetIndexOf(DepartmentType::DENTIST), 1);
    // An absent type gives -1 from the index lookup and a null pointer from the info lookups, so
    // callers have to test before using either.
    EXPECT_EQ(asset.GetIndexOf(DepartmentType::SURGEON), -1);
    ASSERT_NE(asset.GetInfo(DepartmentType::DENTIST), nullptr);
    EXPECT_EQ(asset.GetInfo(DepartmentType::DENTIST)->BuyValue(), LargeNumber(600));
    EXPECT_EQ(asset.GetInfo(DepartmentType::SURGEON), nullptr);
    ASSERT_NE(asset.GetGeneralDepartmentInfo(DepartmentType::CONSULTATION_FEES), nullptr);
    EXPECT_EQ(asset.GetGeneralDepartmentInfo(DepartmentType::CONSULTATION_FEES)->Title(),
              "Reception");
    EXPECT_EQ(asset.GetGeneralDepartmentInfo(DepartmentType::PHARMASY), nullptr);
}

TEST(AdminDepartments, BuyValueParsesBigNumbersAndNeverSellsABadPriceForFree) {
    DepartmentsDataForUI entry;
    entry.buyValue = "1e400";
    EXPECT_EQ(entry.BuyValue(), LargeNumber::FromParts(1.0, 400));
    entry.buyValue = "lots";
    EXPECT_FALSE(entry.TryBuyValue().has_value());
    // An unreadable price turns into an enormous one, above 9.9e1000000, so the department cannot
    // be afforded. A fallback of zero would give it away. Code that must tell a bad price from a
    // real one uses TryBuyValue, which comes back empty.
    EXPECT_GT(entry.BuyValue(), LargeNumber::FromParts(9.9, 1'000'000));
}

struct PrerequisiteCase {
    const char* name;
    const char* text;
    // Empty optional means some name was invalid; an optional holding an empty vector means there
    // are no prerequisites. The two must stay distinct.
    std::optional<std::vector<DepartmentType>> expected;
    const char* badName;
};

class Prerequisites : public ::testing::TestWithParam<PrerequisiteCase> {};

TEST_P(Prerequisites, SplitAtSemicolons) {
    DepartmentsDataForUI entry;
    entry.dependentDepartments = GetParam().text;
    // A marker that no case produces as a bad name. It shows whether the out parameter was written
    // at all, which matters for "ENT;", where the bad name reported is itself an empty string.
    std::string badName = "(untouched)";
    EXPECT_EQ(entry.DependentDepartmentTypes(&badName), GetParam().expected);
    EXPECT_EQ(badName, GetParam().badName);
    EXPECT_EQ(entry.DependentDepartments(), GetParam().text);
}

// Blank text means no prerequisites, but an empty part after a separator is an error. Parts are
// not trimmed, so "ENT; DENTIST" fails on the name with its leading space. One bad part voids the
// whole result, even when ENT before it was valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, Prerequisites,
    ::testing::Values(
        PrerequisiteCase{"Empty", "", std::vector<DepartmentType>{}, "(untouched)"},
        PrerequisiteCase{"One", "ENT", std::vector<DepartmentType>{DepartmentType::ENT},
                         "(untouched)"},
        PrerequisiteCase{"Two", "ENT;DENTIST",
                         std::vector<DepartmentType>{DepartmentType::ENT, DepartmentType::DENTIST},
                         "(untouched)"},
        PrerequisiteCase{"Unknown", "ENT;CARDIO", std::nullopt, "CARDIO"},
        PrerequisiteCase{"TrailingSeparator", "ENT;", std::nullopt, ""},
        PrerequisiteCase{"Space", "ENT; DENTIST", std::nullopt, " DENTIST"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped assets, read the way the game reads them.
TEST(DesignerDataAssets, LoadFromTheAssetsFolder) {
    LogCapture capture;
    const auto data = Management::Scriptable::DesignerData::Load(WARDLY_SOURCE_ASSETS);
    // Asserted because the code below dereferences the optional records without further checks.
    ASSERT_TRUE(data.IsComplete());
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{});

    const auto& upgrades = *data.departmentUpgradeScriptable;
    // There are more holders than the 16 catalogue entries checked further down, because some
    // departments, such as PHARMASY, have a document without being for sale.
    EXPECT_EQ(upgrades.JsonDataFileList().size(), 18u);
    const auto ent = upgrades.GetJsonModel<DepartmentUpgrades>(DepartmentType::ENT);
    ASSERT_TRUE(ent.has_value());
    EXPECT_EQ(ent->base_income, 10.0);
    EXPECT_EQ(ent->upgradable_contents.size(), 16u);
    // Equals the number of stages above, as each stage takes its icon by index.
    EXPECT_EQ(upgrades.GetIconScriptable(DepartmentType::ENT)->Icons().size(), 16u);

    const auto& hospital = *data.hospitalJsonDataScriptable;
    EXPECT_EQ(hospital.MultiplePatientSpawnProbability(), 60);
    EXPECT_EQ(hospital.WelcomeBackRewardMinTimeInMinute(), 5.0f);
    // The f suffix matters: 0.05 rounds differently as a float and as a double, so comparing
    // against a plain 0.05 would fail for a float value.
    EXPECT_EQ(hospital.UpgradeBtnHoldSpeed(), 0.05f);
    EXPECT_EQ(hospital.ParkingJson().name, "parking.json");
    // The hospital record carries the text of the hire table, which is parsed here and passed to
    // the replica, taking the prices from file to lookup in one pass.
    const auto hire = Arch::Json::JsonReader::LoadJson<DepartmentStaffHireCost>(
        hospital.DepartmentStaffhireCostJson().text);
    ASSERT_TRUE(hire.has_value());
    const DepartmentStaffHireCostReplica replica(*hire);
    EXPECT_EQ(replica.GetStaffHireCost(DepartmentType::ENT, 1), LargeNumber(400));
    EXPECT_EQ(replica.GetStaffHireCost(DepartmentType::CONSULTATION_FEES, 3), LargeNumber(500000));

    const auto& admin = *data.adminDepartmentsScriptable;
    EXPECT_EQ(admin.DepartmentDataList().size(), 16u);
    EXPECT_EQ(admin.GetIndexOf(DepartmentType::ENT), 0);
    EXPECT_EQ(admin.GetIndexOf(DepartmentType::STERILIZATION), 15);
    EXPECT_EQ(admin.GetInfo(DepartmentType::DENTIST)->BuyValue(), LargeNumber(380));
}

// Loading from a missing folder has to return normally with the records unset, so that callers can
// decide what to do. The path must not exist on the machine running the test.
TEST(DesignerDataAssets, AMissingAssetsFolderIsReportedNotFatal) {
    LogCapture capture;
    const auto data = Management::Scriptable::DesignerData::Load("/nonexistent/wardly-assets");
    EXPECT_FALSE(data.departmentUpgradeScriptable.has_value());
    EXPECT_FALSE(data.hospitalJsonDataScriptable.has_value());
    EXPECT_FALSE(data.adminDepartmentsScriptable.has_value());
    EXPECT_FALSE(data.prestigeDataCollection.has_value());
    EXPECT_FALSE(data.gameLoadProbability.has_value());
    EXPECT_FALSE(data.patientTypeScriptable.has_value());
    EXPECT_FALSE(data.doctorDataContainer.has_value());
    EXPECT_FALSE(data.carDataContainer.has_value());
    EXPECT_FALSE(data.carMoverDataContainer.has_value());
    EXPECT_FALSE(data.missionsScriptable.has_value());
    EXPECT_FALSE(data.megaUpgradeDataContainer.has_value());
    EXPECT_FALSE(data.boostersTypeContainer);
    EXPECT_FALSE(data.ftueDataContainer);
    // The promo code list is the exception: it is still created, only without codes, so a null
    // check alone does not reveal that its file was missing.
    ASSERT_TRUE(data.promoCodeList);
    EXPECT_TRUE(data.promoCodeList->Promocodes.empty());
    EXPECT_FALSE(data.gameNotificationScriptable);
    EXPECT_FALSE(data.gameAudioScriptable);
    const std::string dir = "/nonexistent/wardly-assets/data/";
    // One error per file, sixteen in all, in the order the loader tries them. Reordering the
    // loads, adding a file or rewording a message means updating this list. Some messages give a
    // path relative to the assets folder and others the full path, which is why dir is spliced
    // into only part of them.
    EXPECT_EQ(ErrorTexts(),
              (std::vector<std::string>{
                  "data/department_upgrades.json: designer data file not found or unreadable",
                  "data/hospital_data.json: designer data file not found or unreadable",
                  "data/admin_departments.json: designer data file not found or unreadable",
                  "Destination data could not be read: cannot open " + dir + "prestige.json",
                  "Game Error!! Restore probabilities not found: " + dir +
                      "game_load_probability.json",
                  "Game Error!! Patient data not found: " + dir + "patient_types.json",
                  "Game Error!! Doctor data not found: " + dir + "doctors.json",
                  "Game Error!! Car data could not be read: cannot open " + dir + "cars.json",
                  "Game Error!! Car mover data could not be read: cannot open " + dir +
                      "car_mover.json",
                  "data/missions.json: designer data file not found or unreadable",
                  "Mega upgrade data not found: " + dir + "mega_upgrades.json",
                  "data/boosters.json: designer data file not found or unreadable",
                  "data/tutorial_steps.json: designer data file not found or unreadable",
                  "data/promo_codes.json: designer data file not found or unreadable",
                  "data/game_notifications.json: designer data file not found or unreadable",
                  "data/game_audio.json: designer data file not found or unreadable"}));
}

}  // namespace
