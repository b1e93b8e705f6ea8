/*
 * Builds the ordered mission list from JSON text and finds missions by position, enum or id.
 * LoadAsset fetches the text, FromJson stores it in missionJson, and UpdateData parses that and
 * calls ReadEntry for each object in the list. A bad field is reported or defaulted but doesn't
 * cost the mission its place, since the array order carries meaning. The lookups return pointers
 * into missionDataArr, so another UpdateData call or a change to that array leaves them dangling.
 */
#include "data/MissionsScriptable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "platform/JsonLimits.h"

namespace Management::Scriptable {
namespace {

using Data = MissionsScriptable::MissionData;

// How problem lines name the mission text.
constexpr const char* kWhere = "data/missions.json";

// What a failed enum parse says about the text, as one line.
std::string ParseFailure(const std::string& text) {
    if (text.empty()) return "Must specify valid information for parsing in the string.";
    return "Requested value '" + text + "' was not found.";
}

// The cast to unsigned char is required: std::toupper is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A text key of the entry; a value of another kind is reported and read as empty.
std::string Text(const nlohmann::json& entry, const char* key, const std::string& where,
                 const DataProblems& problems) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    problems.Report(where + ": \"" + key + "\" must be a text");
    return {};
}

// Empty text quietly gives E{}, the zero value, which is None for both RewardType and MissionType.
// Text that matches no name gives the same value but is reported.
template <class E>
E NameOrNone(const std::string& text, const char* key, const std::string& where,
             const DataProblems& problems) {
    if (text.empty()) return E{};
    if (auto parsed = Engine::EnumParse<E>(text)) return *parsed;
    problems.Report(where + ": \"" + key + "\" " + text + " -> Error: " + ParseFailure(text));
    return E{};
}

// Always returns a mission: a field that can't be read keeps its default from MissionData, so one
// typing error doesn't shift the missions behind it.
Data ReadEntry(const nlohmann::json& e, const std::string& where, const DataProblems& problems) {
    Data d;
    d.title = Text(e, "title", where, problems);
    d.missionId = Text(e, "mission_id", where, problems);
    d.description = Text(e, "description", where, problems);
    d.missionTargetValue = Text(e, "mission_target_value", where, problems);

    d.rewardType = NameOrNone<MissionsScriptable::RewardType>(Text(e, "reward_type", where, problems),
                                                              "reward_type", where, problems);
    d.missionType = NameOrNone<MissionsScriptable::MissionType>(
        Text(e, "mission_type", where, problems), "mission_type", where, problems);

    // When the parse fails the mission keeps the default ENT_Checklist, so a lookup by that enum
    // can match it.
    const std::string enumText = Text(e, "mission_enum", where, problems);
    if (auto parsed = Engine::EnumParse<MissionEnum>(enumText))
        d.missionEnum = *parsed;
    else
        problems.Report(enumText + " -> Error: " + ParseFailure(enumText));

    // A name that matches no department becomes NONE without a problem line, unlike the enums
    // around it.
    const std::string department = Text(e, "target_department", where, problems);
    d.departmentType = Engine::EnumParse<Hospital::DepartmentType>(department)
                           .value_or(Hospital::DepartmentType::NONE);

    // Raised to upper case before parsing, so "upgrade" is looked up as UPGRADE. The problem line
    // shows the raised text, not the spelling in the file.
    const std::string target = Upper(Text(e, "mission_target", where, problems));
    if (auto parsed = Engine::EnumParse<MissionTargetEnum>(target))
        d.missionTarget = *parsed;
    else
        problems.Report(target + " Error: " + ParseFailure(target));

    if (const auto it = e.find("reward"); it != e.end() && !it->is_null()) {
        // NAN sends a value of the wrong kind into the same failing check as a negative number;
        // either way reward stays 0. An absent or null key is skipped without a report.
        const double value = it->is_number() ? it->get<double>() : NAN;
        if (std::isfinite(value) && value >= 0)
            d.reward = value;
        else
            problems.Report(where + ": \"reward\" must be a number of 0 or more");
    }
    const std::string earn = Text(e, "earn_amount", where, problems);
    if (!earn.empty()) {
        // Text that doesn't parse and an amount below a default LargeNumber are refused alike, and
        // earnAmount keeps its default.
        if (auto v = LargeNumber::Parse(earn); v && !(*v < LargeNumber()))
            d.earnAmount = *v;
        else
            problems.Report(where + ": \"earn_amount\" " + earn + " is not an amount");
    }
    return d;
}

}  // namespace

// The whole text must be one integer: "+25" gives 25, while "25k", " 25", an empty text and a
// number too large for int64_t give none.
std::optional<int64_t> MissionsScriptable::MissionData::TargetNumber() const {
    const std::string& t = missionTargetValue;
    int64_t value = 0;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over by
    // hand. A lone "+" then leaves nothing to read and gives none.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

// The sizes must be compared first: std::equal is given no end for b and would read past it if b
// were shorter.
bool MissionsScriptable::SameId(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

const MissionsScriptable::MissionData* MissionsScriptable::GetMissionData(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= missionDataArr.size()) return nullptr;
    return &missionDataArr[static_cast<size_t>(index)];
}

const MissionsScriptable::MissionData* MissionsScriptable::GetMissionData(
    MissionEnum missionEnum) const {
    // GetIndexOf returns -1 when nothing matches, and the index overload turns that into null.
    return GetMissionData(GetIndexOf(missionEnum));
}

const MissionsScriptable::MissionData* MissionsScriptable::GetMissionData(
    const std::string& missionId) const {
    // The first match wins. Loading doesn't check for repeated ids, so a later mission with the
    // same id can't be reached this way.
    for (const auto& m : missionDataArr)
        if (SameId(m.missionId, missionId)) return &m;
    return nullptr;
}

std::string MissionsScriptable::GetMissionIDFromType(MissionEnum missionEnum) const {
    const MissionData* m = GetMissionData(missionEnum);
    return m ? m->missionId : std::string();
}

int MissionsScriptable::GetIndexOf(MissionEnum missionEnum) const {
    for (size_t i = 0; i < missionDataArr.size(); ++i)
        if (missionDataArr[i].missionEnum == missionEnum) return static_cast<int>(i);
    return -1;
}

void MissionsScriptable::UpdateData(const DataProblems& problems) {
    // Cleared before anything can fail, so an unreadable text leaves an empty list and not the
    // previous missions.
    missionDataArr.clear();
    // The limits are applied to the raw text before the parser builds a document from it.
    if (auto shape = Engine::JsonShapeProblem(missionJson, Engine::JsonLimits::Assets())) {
        problems.Report(std::string(kWhere) + ": cannot be read: " + *shape);
        return;
    }
    // With exceptions switched off, a syntax error yields a discarded value, which the next check
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(missionJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.Report(std::string(kWhere) + ": is not a JSON object");
        return;
    }
    const auto list = doc.find("mission_list");
    if (list == doc.end() || !list->is_array()) {
        problems.Report(std::string(kWhere) + ": has no \"mission_list\" array");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        // Problem lines count from 1 and by place in the file's list: "mission 3" is element 2,
        // and its index in missionDataArr is lower still if an earlier element was left out.
        const std::string where = std::string(kWhere) + " mission " + std::to_string(i + 1);
        if (!e.is_object()) {
            problems.Report(where + " is not an object; left out");
            continue;
        }
        missionDataArr.push_back(ReadEntry(e, where, problems));
    }
}

std::optional<MissionsScriptable> MissionsScriptable::FromJson(std::string text,
                                                               const DataProblems& problems) {
    MissionsScriptable out;
    out.missionJson = std::move(text);
    out.UpdateData(problems);
    // An empty mission_list counts as failure too, although UpdateData reports nothing for it.
    if (out.missionDataArr.empty()) return std::nullopt;
    return out;
}

std::optional<MissionsScriptable> MissionsScriptable::LoadAsset(const std::string& assetsDir,
                                                                const DataProblems& problems) {
    const std::optional<std::string> text =
        AssetFiles::ReadText(AssetFiles::DataPath(assetsDir, AssetFileName));
    if (!text) {
        problems.Report(AssetFiles::DisplayName(AssetFileName) +
                        ": designer data file not found or unreadable");
        return std::nullopt;
    }
    auto out = FromJson(*text, problems);
    // The only line reported for an empty list; for a malformed text it follows the more exact one
    // from UpdateData.
    if (!out) problems.Report(std::string(kWhere) + ": holds no mission");
    return out;
}

}  // namespace Management::Scriptable
