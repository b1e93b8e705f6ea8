/*
 * Checks the designer data for mistakes that would show up in play, such as free purchases,
 * missions that cannot be finished or missing documents, and gives one text line per problem.
 * Checker goes through the assets that loaded, parses the text documents they name and compares
 * them with one another. Its checks add to one shared list. The hospital check also keeps the hire
 * costs, which the catalogue part needs later, so the order of the steps matters. An asset that
 * did not load is skipped.
 */
#include "data/DataCheck.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

#include "data/AssetFiles.h"
#include "data/DepartmenStaffAndSalarytData.h"
#include "data/DepartmentStaffHireCost.h"
#include "data/DepartmentStaffHireCostReplica.h"
#include "data/DepartmentUpgrades.h"
#include "data/DesignerData.h"
#include "data/JsonReader.h"
#include "data/MissionsScriptable.h"
#include "data/ParkingJsonModel.h"
#include "data/WaitingLobbyUnlockModel.h"
#include "base/EnumNames.h"

namespace Management {
namespace {

using Management::Hospital::DepartmentType;
using Management::Hospital::Json::DepartmenStaffAndSalarytData;
using Management::Hospital::Json::DepartmentStaffHireCost;
using Management::Hospital::Json::DepartmentUpgrades;
using Management::Hospital::Json::ParkingJsonModel;
using Management::Hospital::Json::WaitingLobbyUnlockModel;
using Management::Hospital::Json::Replica::DepartmentStaffHireCostReplica;
using Management::Hospital::Scriptable::DepartmentUpgradeDataScriptable;
using Management::Hospital::Scriptable::HospitalJsonDataScriptable;
using Management::Scriptable::AssetFiles;
using Management::Scriptable::DataProblems;
using Management::UI::Admin::AdminDepartmentsScriptable;


std::string Name(DepartmentType type) {
    return Engine::EnumName(type);
}

template <class T>
std::string Num(T value) {
    // 64 characters are enough for the shortest form of a double or a 64-bit integer. to_chars
    // writes no terminating zero, so the string is cut at result.ptr. A double without a fraction
    // prints without one: -250.0 gives "-250".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The two departments that work as counters. They have department documents like the clinics, but
// they are not bought, so the price and catalogue checks treat them apart.
bool IsCounter(DepartmentType type) {
    return type == DepartmentType::CONSULTATION_FEES || type == DepartmentType::PHARMASY;
}

bool IsBuyableClinic(DepartmentType type) {
    // ADMIN and NONE are departments by type only: neither can be bought, upgraded or named as a
    // mission's clinic.
    return !IsCounter(type) && type != DepartmentType::ADMIN && type != DepartmentType::NONE;
}

// Holds the state of one run: the lines found so far and the hire costs kept between two checks.
// Use a new object for each run, since the list is moved out at the end.
class Checker {
  public:
    explicit Checker(const std::string& assetsDir_) : assetsDir(assetsDir_) {}

    std::vector<std::string> Run() {
        // The loader writes to the same list, so its lines come first and explain why a later
        // check had nothing to look at.
        const auto data = Management::Scriptable::DesignerData::Load(assetsDir, Sink());
        return Run(data);
    }

    std::vector<std::string> Run(const Management::Scriptable::DesignerData& data) {
        // Each asset is optional, and a check that compares two assets runs only when both are
        // there. With one missing, each entry of the other would otherwise be reported for a
        // single cause.
        if (data.departmentUpgradeScriptable) CheckUpgrades(*data.departmentUpgradeScriptable);
        if (data.hospitalJsonDataScriptable) CheckHospital(*data.hospitalJsonDataScriptable);
        if (data.departmentUpgradeScriptable)
            CheckCounterDocuments(*data.departmentUpgradeScriptable);
        if (data.adminDepartmentsScriptable) {
            CheckCatalogue(*data.adminDepartmentsScriptable);
            if (data.departmentUpgradeScriptable)
                CheckCatalogueDocuments(*data.adminDepartmentsScriptable,
                                        *data.departmentUpgradeScriptable);
            // hireCost is filled by CheckHospital above, so this has to come after it. It is still
            // empty when the hire cost document was not set or did not parse.
            if (hireCost) CheckHireEntriesExist(*data.adminDepartmentsScriptable);
        }
        if (data.missionsScriptable) CheckMissions(*data.missionsScriptable, data);
        // problems is a member, so without the move the whole list would be copied.
        return std::move(problems);
    }

  private:
    // Every mission must be reachable: the chain stops at the first one that is not.
    void CheckMissions(const Management::Scriptable::MissionsScriptable& list,
                       const Management::Scriptable::DesignerData& data) {
        using Management::MissionTargetEnum;
        using Management::Scriptable::MissionsScriptable;
        const std::string file = AssetFiles::DisplayName(MissionsScriptable::AssetFileName);
        std::set<std::string> ids;
        std::set<Management::MissionEnum> enums;
        const auto& arr = list.MissionDataArr();
        for (size_t i = 0; i < arr.size(); ++i) {
            const auto& m = arr[i];
            // Missions are counted from 1 in messages, unlike the stage and price lists, which
            // show their index.
            const std::string where = file + " mission " + Num(i + 1) + " (" + m.missionId + ")";
            std::string lower = m.missionId;
            // Ids are compared without regard to case, so "Mission_1" and "mission_1" count as the
            // same id. The cast to unsigned char is needed because tolower is undefined for
            // negative values other than EOF.
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // An empty id is reported as such and kept out of the set, so several empty ids are
            // not also reported as duplicates.
            if (m.missionId.empty()) Report(where + ": mission_id is empty");
            else if (!ids.insert(lower).second)
                Report(where + ": a second mission with this id is never played");
            if (!enums.insert(m.missionEnum).second)
                Report(where + ": mission_enum " + Engine::EnumName(m.missionEnum) +
                       " is used twice; its events only reach the first");
            if (m.title.empty()) Report(where + ": title is empty");
            if (m.description.empty()) Report(where + ": description is empty");
            const auto goal = m.TargetNumber();
            // EARN is measured by earnAmount and BUILD by its department, so neither needs a
            // number in mission_target_value.
            const bool needsGoal = m.missionTarget != MissionTargetEnum::EARN &&
                                   m.missionTarget != MissionTargetEnum::BUILD;
            if (needsGoal && (!goal || *goal < 1))
                Report(where + ": mission_target_value \"" + m.missionTargetValue +
                       "\" must be a whole number of 1 or more");
            const bool needsDepartment = m.missionTarget == MissionTargetEnum::UPGRADE ||
                                         m.missionTarget == MissionTargetEnum::BUILD ||
                                         m.missionTarget == MissionTargetEnum::ATTEND_PATIENTS;
            if (needsDepartment && !IsBuyableClinic(m.departmentType)) {
                Report(where + ": target_department must name a clinic");
                // The cases below look the department up, which has no meaning without a clinic,
                // so the checks stop here for this mission.
                continue;
            }
            switch (m.missionTarget) {
                case MissionTargetEnum::UPGRADE:
                    if (data.departmentUpgradeScriptable && goal) {
                        const auto doc = data.departmentUpgradeScriptable
                                             ->GetJsonModel<DepartmentUpgrades>(m.departmentType);
                        // The last stage counts as the highest because stages must ascend by
                        // level, which CheckStages tests. With a last stage at level 50, a goal of
                        // 60 is reported and a goal of 50 passes.
                        if (doc && !doc->upgradable_contents.empty() &&
                            *goal > doc->upgradable_contents.back().level)
                            Report(where + ": level " + Num(*goal) + " is above " +
                                   Name(m.departmentType) + "'s highest level " +
                                   Num(doc->upgradable_contents.back().level));
                    }
                    break;
                case MissionTargetEnum::BUILD:
                    // The comparison is with 1 and not 0, so the first entry of the catalogue is
                    // refused here as well as a department that is not in it.
                    if (data.adminDepartmentsScriptable &&
                        data.adminDepartmentsScriptable->GetIndexOf(m.departmentType) < 1)
                        Report(where + ": " + Name(m.departmentType) +
                               " is not a department the admin sells");
                    break;
                case MissionTargetEnum::PARKING_UPGRADE:
                    // Goals below 1 were reported above, so the goals that pass are 1 to 3.
                    if (goal && *goal > 3) Report(where + ": the lot has parking stages 0 to 3");
                    break;
                case MissionTargetEnum::BUILD_HOSPITAL:
                    if (goal && *goal > 4)
                        Report(where + ": destinations go from 0 (Village) to 4 (London)");
                    break;
                case MissionTargetEnum::EARN:
                    // A default LargeNumber stands for zero, so an amount of zero and a negative
                    // one are both reported.
                    if (!(LargeNumber() < m.earnAmount))
                        Report(where + ": an EARN mission needs an earn_amount above 0");
                    break;
                default:
                    break;
            }
            if (m.rewardType == MissionsScriptable::RewardType::None)
                Report(where + ": reward_type is empty, so claiming it pays nothing");
        }
    }

    std::string assetsDir;
    std::vector<std::string> problems;
    // Filled by CheckHireCost and read by CheckHireEntriesExist. Reading it while it is empty is
    // undefined, so the caller tests it first.
    std::optional<DepartmentStaffHireCostReplica> hireCost;
    // The display name of the document behind hireCost; it has a meaning only while hireCost is
    // set.
    std::string hireCostName;

    // Lets the loader and the hire cost conversion write to the list that Report uses, so all
    // lines stay in the order in which they were found.
    DataProblems Sink() { return DataProblems(problems); }
    void Report(const std::string& line) { problems.push_back(line); }

    // A document named by a text asset, parsed; a parse failure is reported.
    template <class T>
    std::optional<T> Parse(const Engine::TextAsset& asset) {
        if (!asset.IsSet()) return std::nullopt;  // the loader has reported it
        std::string error;
        auto record = Arch::Json::JsonReader::TryLoadJson<T>(asset.text, error);
        // The asset's name is relative to the data folder, and DisplayName turns it into the path
        // shown in the other messages.
        if (!record) Report(AssetFiles::DisplayName(asset.name) + ": " + error);
        return record;
    }

    // Department documents and their icons.
    void CheckUpgrades(const DepartmentUpgradeDataScriptable& asset) {
        const std::string where = AssetFiles::DisplayName(asset.AssetFileName);
        std::set<DepartmentType> seen;
        for (const auto& holder : asset.JsonDataFileList()) {
            // Only the first entry of a department is looked at further, because later ones have
            // no effect in play; checking them would report problems that do not matter.
            if (!seen.insert(holder.departmentType).second) {
                Report(where + ": a second entry for " + Name(holder.departmentType) +
                       " is never read (the first one is used)");
                continue;
            }
            const std::optional<DepartmentUpgrades> doc =
                Parse<DepartmentUpgrades>(holder.textAssetFile);
            if (!doc) continue;
            const std::string docName = AssetFiles::DisplayName(holder.textAssetFile.name);
            CheckDocument(*doc, holder.departmentType, docName);
            const std::size_t icons = holder.iconData.Icons().size();
            const std::size_t stages = doc->upgradable_contents.size();
            // A document without stages is already reported by CheckStages, so the icon count is
            // not held against it as well. With 4 icons and 5 stages the line names both numbers.
            if (icons != stages && stages > 0)
                Report(where + ": " + Name(holder.departmentType) + " has " +
                       std::to_string(icons) + " icons for the " + std::to_string(stages) +
                       " stages of " + docName + " (one icon per stage)");
        }
    }

    void CheckDocument(const DepartmentUpgrades& doc, DepartmentType type,
                       const std::string& where) {
        if (doc.department.empty()) Report(where + ": department (the display name) is empty");
        // The document states its own department and the asset entry states one too. The two must
        // agree, or the numbers of one department would be used for another.
        const auto named = Engine::EnumParse<DepartmentType>(doc.department_type);
        if (!named)
            Report(where + ": department_type \"" + doc.department_type +
                   "\" is not a DepartmentType name");
        else if (*named != type)
            Report(where + ": department_type " + doc.department_type +
                   " does not match its entry's " + Name(type));
        CheckAmounts(doc, type, where);
        CheckStages(doc, where);
    }

    void CheckAmounts(const DepartmentUpgrades& doc, DepartmentType type,
                      const std::string& where) {
        // A negative amount ends the price checks for this document. The later tests for exactly 0
        // and their wording rely on amounts that are 0 or more.
        if (!CheckNotNegative(doc, where)) return;
        if (type == DepartmentType::PHARMASY) return;  // no panel sells anything there
        CheckSalaryPrices(doc, where);
        if (IsCounter(type)) return;  // reception sells cashiers and raises only
        CheckClinicPrices(doc, where);
    }

    // False, with a line per amount, when any amount is negative.
    bool CheckNotNegative(const DepartmentUpgrades& doc, const std::string& where) {
        bool sound = true;
        // Takes each amount as a double so that whole and fractional fields share one test. It
        // does not stop at the first negative amount, so the designer sees all of them in one run.
        auto check = [&](const char* key, double value) {
            if (value >= 0) return;
            Report(where + ": " + key + " is negative (" + Num(value) + ")");
            sound = false;
        };
        check("base_income", doc.base_income);
        check("constant_income", doc.constant_income);
        check("initital_cost", doc.initital_cost);
        check("extra_waiting_chair_cost", doc.extra_waiting_chair_cost);
        check("salary_hike_initial_cost", doc.salary_hike_initial_cost);
        check("waiting_lobby_unlock_initial_cost", doc.waiting_lobby_unlock_initial_cost);
        check("waiting_lobby_multiply_by", doc.waiting_lobby_multiply_by);
        return sound;
    }

    void ReportIfZero(const std::string& where, const char* key, double value, const char* why) {
        // Tests for exactly 0, because CheckNotNegative has already turned away documents with
        // anything lower.
        if (value == 0) Report(where + ": " + key + " is 0: " + why);
    }

    void CheckSalaryPrices(const DepartmentUpgrades& doc, const std::string& where) {
        ReportIfZero(where, "salary_hike_initial_cost", doc.salary_hike_initial_cost,
                     "salary raises would be free");
        // Exactly 1 is accepted and keeps the price level; 0.9 would make each raise cheaper than
        // the one before.
        if (doc.salary_hike_cost_multiply_by < 1)
            Report(where + ": salary_hike_cost_multiply_by is " +
                   Num(doc.salary_hike_cost_multiply_by) +
                   ", must be at least 1 (prices must not fall)");
    }

    // Reached only for departments that are not counters. A zero in either the seat price or its
    // multiplier makes the seats free, so each is tested on its own.
    void CheckClinicPrices(const DepartmentUpgrades& doc, const std::string& where) {
        ReportIfZero(where, "base_income", doc.base_income, "patients would pay nothing");
        ReportIfZero(where, "initital_cost", doc.initital_cost, "levels would be free");
        ReportIfZero(where, "waiting_lobby_unlock_initial_cost",
                     doc.waiting_lobby_unlock_initial_cost, "waiting seats would be free");
        ReportIfZero(where, "waiting_lobby_multiply_by", doc.waiting_lobby_multiply_by,
                     "waiting seats would be free");
        // The seat price is worked out as a large number: a 64-bit base cannot make it wrap.
    }

    void CheckStages(const DepartmentUpgrades& doc, const std::string& where) {
        const auto& stages = doc.upgradable_contents;
        if (stages.empty()) {
            Report(where + ": upgradable_contents is empty (a department needs one stage)");
            // The icon check and the UPGRADE mission check both test for an empty list themselves,
            // so one line here is enough.
            return;
        }
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const auto& s = stages[i];
            const std::string stage = where + ": upgradable_contents[" + std::to_string(i) + "]";
            if (s.level < 1) Report(stage + ": level " + Num(s.level) + " must be at least 1");
            // Each stage is compared only with the one before it, which is enough to prove the
            // whole list ascends. Levels 1, 10, 5 give one line, for index 2.
            if (i > 0 && s.level < stages[i - 1].level)
                Report(stage + ": level " + Num(s.level) + " comes after level " +
                       Num(stages[i - 1].level) + " (stages must ascend by level)");
            // For levels 1, 10, 10 the line is given for index 2 and names index 1 as the stage
            // that is never reached.
            if (i > 0 && s.level == stages[i - 1].level)
                Report(stage + ": a second stage at level " + Num(s.level) +
                       " (the later one is that level's stage, so upgradable_contents[" +
                       std::to_string(i - 1) + "] is never reached)");
            if (s.income_multiplyer < 1)
                Report(stage + ": income_multiplyer " + Num(s.income_multiplyer) +
                       " must be at least 1");
            // Stage 0's cost_multiplier is never used: it is never the next stage.
            if (i > 0 && s.cost_multiplier < 1)
                Report(stage + ": cost_multiplier " + Num(s.cost_multiplier) +
                       " must be at least 1 (level prices must not fall)");
        }
    }

    void CheckCounterDocuments(const DepartmentUpgradeDataScriptable& asset) {
        // The counters are not bought, so they are not expected in the catalogue that
        // CheckCatalogueDocuments goes through; their documents are asked for by name here.
        for (DepartmentType type : {DepartmentType::CONSULTATION_FEES, DepartmentType::PHARMASY})
            if (!asset.GetJSONDataFile(type))
                Report(AssetFiles::DisplayName(asset.AssetFileName) +
                       ": no department document for " + Name(type) +
                       " (the counter reads it at start)");
    }

    // Hospital data asset and its four documents.
    void CheckHospital(const HospitalJsonDataScriptable& asset) {
        const std::string where = AssetFiles::DisplayName(asset.AssetFileName) + ": ";
        // Both ends are allowed: 0 and 100 pass, while -1 and 101 are reported.
        if (asset.MultiplePatientSpawnProbability() < 0 ||
            asset.MultiplePatientSpawnProbability() > 100)
            Report(where + "multiplePatientSpawnProbability " +
                   Num(asset.MultiplePatientSpawnProbability()) + " is not a percentage");
        if (asset.WelcomeBackRewardMinTimeInMinute() <= 0)
            Report(where + "welcomeBackRewardMinTimeinMinute " +
                   Num(asset.WelcomeBackRewardMinTimeInMinute()) + " must be above 0");
        if (asset.UpgradeBtnHoldSpeed() <= 0)
            Report(where + "upgradeBtnHoldSpeed " + Num(asset.UpgradeBtnHoldSpeed()) +
                   " must be above 0");
        // Parse gives none for an asset that is not set or text that does not parse, and both are
        // reported by then, so the content check is simply left out.
        if (auto parking = Parse<ParkingJsonModel>(asset.ParkingJson()))
            CheckParking(*parking, AssetFiles::DisplayName(asset.ParkingJson().name));
        if (auto fees = Parse<DepartmenStaffAndSalarytData>(asset.DepartmentStaffAndSalaryJson()))
            CheckFees(*fees, AssetFiles::DisplayName(asset.DepartmentStaffAndSalaryJson().name));
        // The result is dropped on purpose: parsing alone reports a malformed document, and its
        // values are not checked further.
        Parse<WaitingLobbyUnlockModel>(asset.WaitingLobbyJson());
        if (auto cost = Parse<DepartmentStaffHireCost>(asset.DepartmentStaffhireCostJson()))
            CheckHireCost(*cost, AssetFiles::DisplayName(asset.DepartmentStaffhireCostJson().name));
    }

    void CheckParking(const ParkingJsonModel& p, const std::string& where) {
        // Accepts the minimum itself, so a multiplier of 1 passes and 0.5 is reported.
        auto atLeast = [&](const char* key, double value, double minimum, const char* why) {
            if (value < minimum)
                Report(where + ": " + key + " is " + Num(value) + ", must be at least " +
                       Num(minimum) + " (" + why + ")");
        };
        // Refuses the limit itself, so a base cost of 0 is reported and 1 passes.
        auto above = [&](const char* key, double value, double limit, const char* why) {
            if (value <= limit)
                Report(where + ": " + key + " is " + Num(value) + ", must be above " + Num(limit) +
                       " (" + why + ")");
        };
        above("ParkingBaseCost", p.ParkingBaseCost, 0, "expansions would be free");
        atLeast("ParkingCostMultiplier", p.ParkingCostMultiplier, 1, "prices must not fall");
        above("UnlockParkingPerUpgrade", p.UnlockParkingPerUpgrade, 0,
              "places opened per expansion");
        above("MaxGroundedSlots", p.MaxGroundedSlots, 0, "the lot needs places");
        atLeast("MaxUndergroundParkingSlots", p.MaxUndergroundParkingSlots, 0, "a count of places");
        above("AdvertisementBaseCost", p.AdvertisementBaseCost, 0, "adverts would be free");
        atLeast("AdvertisementCostMultiplier", p.AdvertisementCostMultiplier, 1,
                "prices must not fall");
        // The limit is the highest level a new game can start with, so 9 is reported and 10
        // passes, which leaves room for the tutorial's advert.
        above("AdvertisementMaxPatientsPerMinute", p.AdvertisementMaxPatientsPerMinute, 9,
              "a new game starts at level 5 to 9 and the tutorial gives one advert");
    }

    void CheckFees(const DepartmenStaffAndSalarytData& fees, const std::string& where) {
        // Zero is refused together with negative values, and the fee and its percentage are tested
        // separately, because either one at 0 brings the income to nothing.
        if (fees.ConsultationFees <= 0)
            Report(where + ": ConsultationFees is " + Num(fees.ConsultationFees) +
                   ", must be above 0 (reception would earn nothing)");
        if (fees.ConsultationFeesPercentage <= 0)
            Report(where + ": ConsultationFeesPercentage is " +
                   Num(fees.ConsultationFeesPercentage) +
                   ", must be above 0 (reception would earn nothing)");
    }

    void CheckHireCost(const DepartmentStaffHireCost& cost, const std::string& where) {
        // The converted copy is kept for CheckHireEntriesExist, which runs later. The loop below
        // works on the raw document, because CheckHireList needs the prices as they were written.
        hireCost.emplace(cost, Sink(), where);  // reports names and prices that do not parse
        hireCostName = where;
        std::set<DepartmentType> seen;
        for (const auto& entry : cost.staff_hire_cost) {
            const auto type = Engine::EnumParse<DepartmentType>(entry.department_type);
            // An unknown name has been reported by the conversion above, and without a type it
            // cannot be compared with the other entries.
            if (!type) continue;
            const std::string list = where + ": " + entry.department_type;
            // Compared by type after parsing, and only the first entry goes on to the price check,
            // since that is the one in use.
            if (!seen.insert(*type).second) {
                Report(list + ": a second entry is never read (the first one is used)");
                continue;
            }
            CheckHireList(entry.hire_cost_list, list);
        }
    }

    void CheckHireList(const std::vector<std::string>& prices, const std::string& list) {
        if (prices.empty()) {
            Report(list + ": hire_cost_list is empty (every hire would be free)");
            return;
        }
        // The text itself is compared, so another spelling of zero such as "0.0" is reported as
        // well.
        if (prices[0] != "0")
            Report(list + ": hire_cost_list[0] is \"" + prices[0] +
                   "\", must be \"0\" (the first staff member comes free and is never charged)");
        // Starts at 1 because the first price has its own rule above. For the prices "0", "100",
        // "0" the one line is for index 2.
        for (std::size_t k = 1; k < prices.size(); ++k) {
            const auto price = LargeNumber::Parse(prices[k]);
            if (!price) continue;  // reported with the conversion
            const std::string at = list + ": hire_cost_list[" + std::to_string(k) + "] ";
            if (price->IsNegative()) Report(at + "is negative");
            if (price->IsZero()) Report(at + "is 0 (that hire would be free)");
        }
    }

    // Needs hireCost to be set. Reception is always required, because it hires staff without being
    // in the list of clinics for sale; the pharmacy is not asked for.
    void CheckHireEntriesExist(const AdminDepartmentsScriptable& catalogue) {
        std::vector<DepartmentType> needed{DepartmentType::CONSULTATION_FEES};
        for (const auto& entry : catalogue.DepartmentDataList())
            if (IsBuyableClinic(entry.DepartmentType())) needed.push_back(entry.DepartmentType());
        std::set<DepartmentType> reported;
        for (DepartmentType type : needed) {
            bool found = false;
            for (const auto& list : hireCost->StaffHireCost())
                found = found || list.DepartmentType() == type;
            // A department listed twice in the catalogue is in needed twice, and the set keeps its
            // missing entry down to one line. The set is touched only when the entry is missing.
            if (!found && reported.insert(type).second)
                Report(hireCostName + ": no entry for " + Name(type) +
                       " (its hires would be free)");
        }
    }

    // Admin catalogue.
    void CheckCatalogue(const AdminDepartmentsScriptable& catalogue) {
        const std::string where = AssetFiles::DisplayName(catalogue.AssetFileName) + ": ";
        const auto& list = catalogue.DepartmentDataList();
        if (list.empty()) Report(where + "departmentDataList is empty");
        std::set<DepartmentType> seen;
        for (const auto& entry : list) {
            const std::string name = Name(entry.DepartmentType());
            if (!IsBuyableClinic(entry.DepartmentType()))
                Report(where + name + " is not a department that can be bought");
            // The second entry is reported but still goes through the price and prerequisite
            // checks below, unlike duplicates in the upgrade and hire lists.
            if (!seen.insert(entry.DepartmentType()).second)
                Report(where + "a second entry for " + name + " is never read");
            // TryBuyValue gives none when there is no price to compare, and the test is then
            // passed over without a line.
            if (const auto price = entry.TryBuyValue(); price && price->IsNegative())
                Report(where + name + ": buyValue \"" + entry.buyValue + "\" is negative");
            CheckPrerequisites(catalogue, entry, where + name);
        }
        // The counters are described in a list of their own, apart from the departments for sale,
        // so the loop above does not cover them.
        for (DepartmentType type : {DepartmentType::CONSULTATION_FEES, DepartmentType::PHARMASY})
            if (!catalogue.GetGeneralDepartmentInfo(type))
                Report(where + "generalDepartmentList has no entry for " + Name(type));
    }

    void CheckPrerequisites(const AdminDepartmentsScriptable& catalogue,
                            const UI::Admin::DepartmentsDataForUI& entry,
                            const std::string& where) {
        const auto prerequisites = entry.DependentDepartmentTypes();
        if (!prerequisites) return;  // reported by the loader
        // A department that waits for itself, or for one that is not in the catalogue, stays
        // locked for good. The test for itself comes first, because such a department is in the
        // catalogue and would pass the second test.
        for (DepartmentType needed : *prerequisites) {
            if (needed == entry.DepartmentType())
                Report(where + " depends on itself and can never be bought");
            else if (catalogue.GetIndexOf(needed) < 0)
                Report(where + " depends on " + Name(needed) +
                       ", which is not in the catalogue, so it can never be bought");
        }
    }

    void CheckCatalogueDocuments(const AdminDepartmentsScriptable& catalogue,
                                 const DepartmentUpgradeDataScriptable& upgrades) {
        std::set<DepartmentType> reported;
        for (const auto& entry : catalogue.DepartmentDataList()) {
            const DepartmentType type = entry.DepartmentType();
            // The set is reached only when the document is missing, so a department that the
            // catalogue lists twice gives one line and departments with a document are never
            // added.
            if (upgrades.GetJSONDataFile(type) || !reported.insert(type).second) continue;
            Report(AssetFiles::DisplayName(upgrades.AssetFileName) +
                   ": no department document for " + Name(type) +
                   ", which the admin catalogue sells");
        }
    }
};

}  // namespace

std::vector<std::string> DataCheck::Run(const std::string& assetsDir) {
    // Loads the data itself, so the result holds the loader's lines as well as those of the
    // checks.
    return Checker(assetsDir).Run();
}

std::vector<std::string> DataCheck::Check(const Scriptable::DesignerData& data,
                                          const std::string& assetsDir) {
    // Works on data the caller has already loaded, so problems found during that load are not part
    // of the result.
    return Checker(assetsDir).Run(data);
}

}  // namespace Management
