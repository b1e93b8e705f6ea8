/*
 * Runs the data checker over the shipped assets, which must give no problems, and then over
 * damaged copies of them. Each damaged case copies the asset folders into its own temporary
 * directory, applies one change to the JSON there, and runs the checker on that directory. The
 * result must be a single line containing the expected text, so a change that sets off follow-up
 * complaints fails as surely as one that goes unnoticed. The cases live in one table, and small
 * helpers find or remove entries inside the parsed documents. Several expected texts quote
 * positions and counts from the shipped data, so editing those assets can require editing the
 * table too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataCheck.h"
#include "game/GameplayDataCheck.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Starts each problem on a new indented line, so a failed expectation prints the whole list
// readably after the test framework's own text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += "\n  " + line;
    return out;
}

TEST(DataCheck, TheShippedDataHasNoProblems) {
    // Has to exist before the check runs, because the last expectation looks at what was logged
    // during it.
    Engine::LogCapture capture;
    const auto problems = Management::CheckAllData(WARDLY_SOURCE_ASSETS);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    // The checker reports; it does not also fill the game's log.
    EXPECT_FALSE(Engine::Log::ContainsPrefix(""));
}

// A copy of the shipped assets in a temporary folder, broken in one way per case.
class BrokenAssets {
  public:
    // The folder name joins the process id and the case name, so test processes running in
    // parallel, and cases within one process, do not share a directory.
    explicit BrokenAssets(const std::string& name)
        : root(fs::temp_directory_path() /
               ("wardly-datacheck-" + std::to_string(::getpid()) + "-" + name)) {
        // A leftover folder of the same name has to go first: fs::copy without an overwrite option
        // fails on files that already exist.
        fs::remove_all(root);
        // The root must exist before the loop, since copying a directory creates the target
        // directory itself but not its missing parents.
        fs::create_directories(root);
        for (const char* part : {"data", "scenes", "prefabs", "audio"})
            fs::copy(fs::path(WARDLY_SOURCE_ASSETS) / part, root / part,
                     fs::copy_options::recursive);
    }
    ~BrokenAssets() {
        // The error_code overload reports a failed removal through ec instead of throwing; an
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Each object owns its folder on disk. A copy would hold the same path, and whichever was
    // destroyed first would delete the files under the other.
    BrokenAssets(const BrokenAssets&) = delete;
    BrokenAssets& operator=(const BrokenAssets&) = delete;

    std::string Dir() const { return root.string(); }
    // Takes a path relative to the data folder, subfolders included: "departments/ENT.json"
    // becomes root/data/departments/ENT.json.
    fs::path Data(const std::string& file) const { return root / "data" / file; }

    // Replaces the whole file with the given text, valid JSON or not, which is how the malformed
    // cases are made. The temporary stream closes at the end of the statement, so the text is on
    // disk before the checker reads it. Const, like Edit and Remove, because the cases receive a
    // const BrokenAssets&.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(Data(file), std::ios::trunc) << text;
    }
    // Parses the file, lets the callback alter the document in memory, and writes it back. Array
    // order survives the round trip, which matters because expected messages quote indices. A file
    // that does not parse throws here and fails the case before the checker runs.
    void Edit(const std::string& file, const std::function<void(json&)>& change) const {
        std::ifstream in(Data(file));
        json document = json::parse(in);
        change(document);
        Write(file, document.dump(2));
    }
    void Remove(const std::string& file) const { fs::remove(Data(file)); }

  private:
    fs::path root;
};

// Returns a reference into the document, so assigning through it changes what Edit writes back.
// The reference lasts only until the array gains or loses elements. An unknown type throws, so a
// misspelt name in a case fails loudly instead of leaving the data unbroken.
json& Holder(json& holders, const std::string& type) {
    for (json& holder : holders["jsonDataFileList"])
        if (holder["departmentType"] == type) return holder;
    throw std::runtime_error("no holder " + type);
}

// Works like Holder, for the hire price table, whose keys are written in snake case.
json& HireEntry(json& doc, const std::string& type) {
    for (json& entry : doc["staff_hire_cost"])
        if (entry["department_type"] == type) return entry;
    throw std::runtime_error("no hire entry " + type);
}

// Works like Holder, for the entries of the admin catalogue.
json& CatalogueEntry(json& doc, const std::string& type) {
    for (json& entry : doc["departmentDataList"])
        if (entry["departmentType"] == type) return entry;
    throw std::runtime_error("no catalogue entry " + type);
}

// Removes every matching element. The loop continues from the iterator erase returns, because
// erasing invalidates the old one. If nothing matches, the array stays as it was and the case then
// fails for want of a problem. The predicates index a const json, so the key they read must be
// present in each element.
void EraseIf(json& array, const std::function<bool(const json&)>& match) {
    for (auto it = array.begin(); it != array.end();) it = match(*it) ? array.erase(it) : it + 1;
}

struct BreakCase {
    // Serves as both the test name and part of the folder name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(const BrokenAssets&)> breakIt;
    const char* expected;  // inside the one problem line
};

class DataCheckFinds : public ::testing::TestWithParam<BreakCase> {};

// The size is asserted, not just expected, because the next line reads problems[0] and would run
// past an empty vector.
TEST_P(DataCheckFinds, ExactlyOneClearProblem) {
    const BrokenAssets assets(GetParam().name);
    GetParam().breakIt(assets);
    const auto problems = Management::CheckAllData(assets.Dir());
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_NE(problems[0].find(GetParam().expected), std::string::npos) << problems[0];
}

// Every case starts from a fresh copy, so their order does not matter. Expected texts are
// substrings, often cut short to leave out an index or a parser's wording. The first case also
// shows that a missing file gives the file's line alone, without a second line about a department
// lacking its document.
const BreakCase kCases[] = {
    {"MissingDocumentFile", [](auto& a) { a.Remove("departments/DENTIST.json"); },
     "data/department_upgrades.json: jsonDataFileList[1] (DENTIST): text asset "
     "data/departments/DENTIST.json not found"},
    {"NoHolderForACatalogueDepartment",
     [](auto& a) {
         // The catalogue entry for DENTIST stays, which is why the expected line mentions the
         // catalogue.
         a.Edit("department_upgrades.json", [](json& d) {
             EraseIf(d["jsonDataFileList"],
                     [](const json& h) { return h["departmentType"] == "DENTIST"; });
         });
     },
     "no department document for DENTIST, which the admin catalogue sells"},
    {"NoHolderForACounter",
     [](auto& a) {
         // PHARMASY is not sold in the catalogue, yet its document is still required.
         a.Edit("department_upgrades.json", [](json& d) {
             EraseIf(d["jsonDataFileList"],
                     [](const json& h) { return h["departmentType"] == "PHARMASY"; });
         });
     },
     "no department document for PHARMASY"},
    {"MalformedDocument",
     [](auto& a) { a.Write("departments/ENT.json", R"({"department": "ENT",)"); },
     "data/departments/ENT.json: [json.exception.parse_error"},
    {"WrongValueType",
     [](auto& a) {
         // The largest signed 64-bit value is about 9.22e18, so 1e19 is just too big, although it
         // is a perfectly valid JSON number.
         a.Edit("departments/SURGEON.json",
                [](json& d) { d["salary_hike_initial_cost"] = 1e19; });
     },
     "data/departments/SURGEON.json: salary_hike_initial_cost: 1e+19 does not fit a 64-bit "
     "signed integer"},
    {"NoStages",
     [](auto& a) {
         a.Edit("departments/EYE_SPECILIST.json",
                [](json& d) { d["upgradable_contents"] = json::array(); });
     },
     "data/departments/EYE_SPECILIST.json: upgradable_contents is empty"},
    {"StagesOutOfOrder",
     [](auto& a) {
         // Stage 2 sits at level 25, as the message shows, so level 20 in the next slot breaks the
         // ascending order.
         a.Edit("departments/NURSING.json",
                [](json& d) { d["upgradable_contents"][3]["level"] = 20; });
     },
     "NURSING.json: upgradable_contents[3]: level 20 comes after level 25"},
    {"TwoStagesAtOneLevel",
     [](auto& a) {
         // Copies the neighbour's level instead of writing a number, so the case holds whatever
         // that level is. Equal levels get their own message, distinct from the one for descending
         // levels.
         a.Edit("departments/NURSING.json", [](json& d) {
             d["upgradable_contents"][3]["level"] = d["upgradable_contents"][2]["level"];
         });
     },
     "NURSING.json: upgradable_contents[3]: a second stage at level"},
    {"IconCount",
     [](auto& a) {
         // Dropping one of 16 icons leaves 15 for 16 stages; the counts must match exactly.
         a.Edit("department_upgrades.json",
                [](json& d) { Holder(d, "ENT")["iconData"]["icons"].erase(0); });
     },
     "ENT has 15 icons for the 16 stages of data/departments/ENT.json"},
    {"UnknownDocumentType",
     [](auto& a) {
         // Only the document's own type is misspelt. The holder still says DIETARY, so the file is
         // found and read.
         a.Edit("departments/DIETARY.json", [](json& d) { d["department_type"] = "DIETRY"; });
     },
     "DIETARY.json: department_type \"DIETRY\" is not a DepartmentType name"},
    {"UnknownHolderType",
     [](auto& a) {
         // The new holder points at a real file, leaving its type name as the only fault. The
         // entry is skipped, so its lack of icons adds no second line.
         a.Edit("department_upgrades.json", [](json& d) {
             d["jsonDataFileList"].push_back(
                 {{"departmentType", "CARDIOLOGY"}, {"textAssetFile", "departments/ENT.json"}});
         });
     },
     "departmentType \"CARDIOLOGY\" is not a DepartmentType name; entry skipped"},
    {"UnknownPrerequisite",
     [](auto& a) {
         // ORTHOPEDICS is a valid name and XRAY is not; the message quotes the full text and then
         // the part that failed.
         a.Edit("admin_departments.json", [](json& d) {
             CatalogueEntry(d, "RADIOLOGY")["dependentDepartments"] = "ORTHOPEDICS;XRAY";
         });
     },
     "dependentDepartments \"ORTHOPEDICS;XRAY\" names \"XRAY\""},
    {"PrerequisiteWithATrailingSeparator",
     [](auto& a) {
         // Splitting "ENT;" at the semicolon gives "ENT" and an empty name, and the empty name
         // counts as unknown instead of being ignored.
         a.Edit("admin_departments.json",
                [](json& d) { CatalogueEntry(d, "DENTIST")["dependentDepartments"] = "ENT;"; });
     },
     "dependentDepartments \"ENT;\" names \"\", not a DepartmentType name; the department can "
     "never be bought"},
    {"PrerequisiteOutsideTheCatalogue",
     [](auto& a) {
         // PHARMASY is a known type, so the name check passes and the separate check for catalogue
         // membership has to catch it.
         a.Edit("admin_departments.json",
                [](json& d) { CatalogueEntry(d, "DENTIST")["dependentDepartments"] = "PHARMASY"; });
     },
     "DENTIST depends on PHARMASY, which is not in the catalogue"},
    {"BadBuyValue",
     [](auto& a) {
         a.Edit("admin_departments.json",
                [](json& d) { CatalogueEntry(d, "VIROLOGY")["buyValue"] = "lots"; });
     },
     "(VIROLOGY): buyValue \"lots\" is not a number"},
    {"UnknownCatalogueType",
     [](auto& a) {
         // The shipped catalogue holds entries 0 to 15, so the appended one is reported at index
         // 16.
         a.Edit("admin_departments.json", [](json& d) {
             d["departmentDataList"].push_back({{"departmentType", "MORGUE"}, {"buyValue", "1"}});
         });
     },
     "departmentDataList[16]: departmentType \"MORGUE\" is not a DepartmentType name"},
    {"BadHirePrice",
     [](auto& a) {
         a.Edit("staff_hire_cost.json",
                [](json& d) { HireEntry(d, "ENT")["hire_cost_list"][2] = "12abc"; });
     },
     "data/staff_hire_cost.json: staff_hire_cost[1] (ENT): hire_cost_list[2] \"12abc\" is not a "
     "number"},
    {"UnknownHireType",
     [](auto& a) {
         // Type names are case-sensitive: "Dentist" does not stand for DENTIST.
         a.Edit("staff_hire_cost.json", [](json& d) {
             d["staff_hire_cost"].push_back(
                 {{"department_type", "Dentist"}, {"hire_cost_list", {"0"}}});
         });
     },
     "department_type \"Dentist\" is not a DepartmentType name"},
    {"HireIndexZeroNotFree",
     [](auto& a) {
         // Prices are text, and slot 0 has to be "0"; the price of the next hire is read from slot
         // 1 onwards.
         a.Edit("staff_hire_cost.json",
                [](json& d) { HireEntry(d, "CONSULTATION_FEES")["hire_cost_list"][0] = "5"; });
     },
     "CONSULTATION_FEES: hire_cost_list[0] is \"5\", must be \"0\""},
    {"NoHireEntry",
     [](auto& a) {
         a.Edit("staff_hire_cost.json", [](json& d) {
             EraseIf(d["staff_hire_cost"],
                     [](const json& e) { return e["department_type"] == "PEDIATRICS"; });
         });
     },
     "data/staff_hire_cost.json: no entry for PEDIATRICS (its hires would be free)"},
    {"ParkingMultiplier",
     [](auto& a) { a.Edit("parking.json", [](json& d) { d["ParkingCostMultiplier"] = 0; }); },
     "data/parking.json: ParkingCostMultiplier is 0, must be at least 1"},
    {"AdvertisementCap",
     [](auto& a) {
         // The limit is exclusive, so 9 itself is the highest value refused.
         a.Edit("parking.json", [](json& d) { d["AdvertisementMaxPatientsPerMinute"] = 9; });
     },
     "data/parking.json: AdvertisementMaxPatientsPerMinute is 9, must be above 9"},
    {"MissingTableFile",
     [](auto& a) {
         // The table is located through the name in hospital_data.json. The real parking.json is
         // still in the folder but does not stand in for the missing one.
         a.Edit("hospital_data.json", [](json& d) { d["parkingJson"] = "nowhere.json"; });
     },
     "data/hospital_data.json: parkingJson: text asset data/nowhere.json not found"},
    {"PathOutsideData",
     [](auto& a) {
         // Refused for the form of the path, since ".." would lead out of the data folder.
         a.Edit("hospital_data.json",
                [](json& d) { d["waitingLobbyJson"] = "../waiting_lobby.json"; });
     },
     "waitingLobbyJson: text asset path \"../waiting_lobby.json\" must be relative"},
    {"MalformedAssetFile",
     [](auto& a) { a.Write("admin_departments.json", "{\"departmentDataList\": ["); },
     "data/admin_departments.json: [json.exception.parse_error"},
    {"MissingAssetFile", [](auto& a) { a.Remove("hospital_data.json"); },
     "data/hospital_data.json: designer data file not found or unreadable"},
    {"NoConsultationFee",
     [](auto& a) { a.Edit("staff_and_salary.json", [](json& d) { d["ConsultationFees"] = 0; }); },
     "data/staff_and_salary.json: ConsultationFees is 0, must be above 0"},
    {"SeatBaseBeyond64Bits",
     [](auto& a) {
         a.Edit("departments/CASUALTY.json",
                [](json& d) { d["waiting_lobby_unlock_initial_cost"] = 1e19; });
     },
     "CASUALTY.json: waiting_lobby_unlock_initial_cost: 1e+19 does not fit a 64-bit signed integer"},
    {"IncomeMultiplierZero",
     [](auto& a) {
         a.Edit("departments/ENT.json",
                [](json& d) { d["upgradable_contents"][0]["income_multiplyer"] = 0; });
     },
     "ENT.json: upgradable_contents[0]: income_multiplyer 0 must be at least 1"},
    {"OnlyOnePromoCode",
     [](auto& a) {
         // The two codes are told apart by position, so a list of one lacks the second role.
         a.Edit("promo_codes.json", [](json& d) { d["Promocodes"] = json::array({"KQFREEGOLD"}); });
     },
     "data/promo_codes.json: needs the cash code first and the City code second"},
    {"PromoCashNotAnAmount",
     [](auto& a) { a.Edit("promo_codes.json", [](json& d) { d["cashReward"] = "lots"; }); },
     "data/promo_codes.json: \"cashReward\" must be a positive amount"},
    {"SoundWithoutAnEntry",
     [](auto& a) {
         a.Edit("game_audio.json", [](json& d) {
             EraseIf(d["audioDataList"], [](const json& e) { return e["audioType"] == "INVESTOR"; });
         });
     },
     "data/game_audio.json: no entry for sound INVESTOR"},
    {"SoundClipOutsideTheAssets",
     [](auto& a) {
         // A clip path that climbs out of the assets is reported as an absent clip, unlike the
         // text asset path above, which gets a message about its form.
         a.Edit("game_audio.json", [](json& d) { d["audioDataList"][0]["audioClip"] = "../../etc/passwd"; });
     },
     "data/game_audio.json: no clip for sound UPGRADE_BTN_CLICKED"},
    {"MissionLevelAboveTheMaximum",
     [](auto& a) {
         // Mission messages count from 1, so mission_list[0] is "mission 1". Its target is text,
         // and 300 exceeds ENT's top level of 280.
         a.Edit("missions.json",
                [](json& d) { d["mission_list"][0]["mission_target_value"] = "300"; });
     },
     "data/missions.json mission 1 (ent_checklist): level 300 is above ENT's highest level 280"},
    {"MissionIdTwice",
     [](auto& a) {
         // Ids are compared without regard to case: this one clashes with mission 1's
         // "ent_checklist", though the message shows it as written.
         a.Edit("missions.json", [](json& d) { d["mission_list"][1]["mission_id"] = "ENT_CHECKLIST"; });
     },
     "data/missions.json mission 2 (ENT_CHECKLIST): a second mission with this id is never played"},
    {"EarnMissionWithoutAnAmount",
     [](auto& a) {
         // Finds the mission by its target, not its index. Each EARN mission stripped this way
         // would be reported, so the single expected line relies on the list having just one.
         a.Edit("missions.json", [](json& d) {
             for (json& m : d["mission_list"])
                 if (m["mission_target"] == "EARN") m.erase("earn_amount");
         });
     },
     "an EARN mission needs an earn_amount above 0"},
    {"CountingMissionWhoseTriggerCountsNothing",
     [](auto& a) {
         // Turns a level mission into one that counts patients while leaving its trigger alone.
         // Nothing counts patients for that trigger, so the mission could be started but not
         // finished.
         a.Edit("missions.json",
                [](json& d) { d["mission_list"][0]["mission_target"] = "ATTEND_PATIENTS"; });
     },
     "data/missions.json mission 1 (ent_checklist): no clinic counts its patients for "
     "ENT_Checklist, so it never advances"},
    {"MissionParkingStageBeyondTheLot",
     [](auto& a) {
         // Stages run from 0 to 3, so 4 is the first value outside the range.
         a.Edit("missions.json",
                [](json& d) { d["mission_list"][1]["mission_target_value"] = "4"; });
     },
     "data/missions.json mission 2 (get_set_go): the lot has parking stages 0 to 3"},
};

// Uses the case name as the test's suffix, giving names such as
// Cases/DataCheckFinds.ExactlyOneClearProblem/NoStages that can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, DataCheckFinds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
