/*
 * Turns the tutorial's JSON into a table of steps and step handlers, checking each entry on the
 * way in. LoadAsset fetches the bytes, FromJson parses the text, and Parse validates the document
 * and collects problems as plain strings, which FromJson then reports with the file name in front.
 * An entry with a problem is left out as a whole, never kept half filled. Steps are read before
 * handlers, and both share ReadEnum for their enum fields.
 */
#include "data/FTUEDataContainer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "platform/JsonLimits.h"
#include "platform/SceneLoader.h"

namespace Management::FTUE {

namespace {

// Reads one enum field by name. An absent key counts as success and leaves `out` at its default,
// so optional fields need no special case; a non-string or unknown name returns false, also
// leaving `out` untouched. `problems` may be null, in which case the result alone tells of the
// failure.
template <class E>
bool ReadEnum(const nlohmann::json& e, const char* key, E& out, const std::string& where,
              std::vector<std::string>* problems) {
    auto it = e.find(key);
    if (it == e.end()) return true;  // missing: the default
    if (!it->is_string()) {
        if (problems) problems->push_back(where + ": " + key + " must be a name");
        return false;
    }
    auto parsed = Engine::EnumParse<E>(it->get<std::string>());
    if (!parsed) {
        if (problems) problems->push_back(where + ": unknown " + key + " '" + it->get<std::string>() + "'");
        return false;
    }
    out = *parsed;
    return true;
}

// Drops the argument: "ToggleCloseBtn:false" gives "ToggleCloseBtn". Without a colon, find returns
// npos and substr keeps the whole text.
std::string ActionName(const std::string& action) {
    return action.substr(0, action.find(':'));
}

}  // namespace

// A linear scan that Parse also uses to detect repeated steps. The pointer goes into ftueDataList,
// so it must not be held across a change to that list.
const FTUEData* FTUEDataContainer::GetFTUE(FTUEType type) const {
    for (const auto& d : ftueDataList)
        if (d.ftueType == type) return &d;
    return nullptr;
}

const std::vector<std::string>& FTUEDataContainer::KnownActions() {
    static const std::vector<std::string> actions = {
        "SpawnFTUECar",          "SpawnFTUEPatient",         "FTUESchedulePatientSpawnning",
        "OnFTUEFinished",        "FTUEEnableAdminCloseButton", "RemoveCameraFollower",
        "FTUEReloadAdvertisement", "FTUEParkingUnlockState",  "FTUEParkingUICloseState",
        "ToggleCloseBtn",        "FTUEEntUpgradeClickState", "FTUEENTDepartmentUICloseState",
        "FTUEReceptionistHireClickState", "FTUEReceptionistUICloseState",
        "DisableUpgradeAndStffSalaryBtn", "Hide3DCharacter", "FTUEPreloadPatients"};
    return actions;
}

std::optional<FTUEDataContainer> FTUEDataContainer::Parse(const nlohmann::json& doc,
                                                          std::vector<std::string>* problems) {
    // The order matters: operator[] on a const document requires the key to exist, so contains has
    // to come before it.
    if (!doc.is_object() || !doc.contains("ftueDataList") || !doc["ftueDataList"].is_array()) {
        if (problems) problems->push_back("the tutorial table has no ftueDataList");
        return std::nullopt;
    }
    FTUEDataContainer out;
    // A value that is absent or not a pair of numbers silently keeps 1080 x 1920. A numeric pair
    // must also pass the range test below, because WidthPos and HeightPos divide by it: [0, 1920]
    // is reported and the default stays.
    Engine::Vector2 res{1080, 1920};
    if (auto it = doc.find("BaseScreenResolution");
        it != doc.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
        (*it)[1].is_number())
        res = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (res.x > 0 && res.y > 0 && res.x < 1e6f && res.y < 1e6f)
        out.BaseScreenResolution = res;
    else if (problems)
        problems->push_back("the tutorial table's BaseScreenResolution must be above 0");
    int index = 0;
    for (const auto& e : doc["ftueDataList"]) {
        // The index advances before any check, so the number in a message is the zero-based
        // position in the document, even after rejected entries.
        const std::string where = "tutorial step " + std::to_string(index++);
        if (!e.is_object()) {
            if (problems) problems->push_back(where + " is not an object");
            continue;
        }
        FTUEData d;
        // `&=` does not short-circuit, unlike &&, so every field is read and one pass reports all
        // the bad names of a step.
        bool ok = ReadEnum(e, "ftueType", d.ftueType, where, problems);
        ok &= ReadEnum(e, "animationType", d.animationType, where, problems);
        ok &= ReadEnum(e, "nextFTUE", d.nextFTUE, where, problems);
        ok &= ReadEnum(e, "requiresScreen", d.requiresScreen, where, problems);
        ok &= ReadEnum(e, "skipTo", d.skipTo, where, problems);
        d.message = Engine::SceneFields::String(e, "message");
        d.customData = Engine::SceneFields::String(e, "customData");
        // Tested only while ok holds; otherwise a misspelt ftueType, which also leaves NONE, would
        // be reported twice.
        if (ok && d.ftueType == FTUEType::NONE) {
            if (problems) problems->push_back(where + " has no ftueType");
            ok = false;
        }
        // Only steps already kept count as duplicates. If the first of two steps with the same
        // type was rejected for a bad field, the second is still accepted.
        if (ok && out.GetFTUE(d.ftueType)) {
            if (problems) problems->push_back(where + ": " + Engine::EnumName(d.ftueType) + " is listed twice");
            ok = false;
        }
        if (ok) out.ftueDataList.push_back(std::move(d));
    }
    // Handlers are optional: an absent list is no problem, and one of the wrong kind is reported
    // but the steps already read are still returned.
    if (auto it = doc.find("ftueHandlers"); it != doc.end() && !it->is_array()) {
        if (problems) problems->push_back("the tutorial table's ftueHandlers must be a list");
    } else if (it != doc.end()) {
        index = 0;
        for (const auto& e : *it) {
            const std::string where = "tutorial handler " + std::to_string(index++);
            if (!e.is_object()) {
                if (problems) problems->push_back(where + " is not an object");
                continue;
            }
            FTUEHandler h;
            bool ok = ReadEnum(e, "ftueType", h.ftueType, where, problems);
            h.startTutorialFuncCallback = Engine::SceneFields::Strings(e, "start");
            h.endTutorialFuncCallback = Engine::SceneFields::Strings(e, "end");
            // Both lists are checked to the end, so each unknown action gets its own message; a
            // single one drops the whole handler.
            for (const auto* list : {&h.startTutorialFuncCallback, &h.endTutorialFuncCallback})
                for (const auto& action : *list)
                    if (std::find(KnownActions().begin(), KnownActions().end(), ActionName(action)) ==
                        KnownActions().end()) {
                        if (problems) problems->push_back(where + ": unknown action '" + action + "'");
                        ok = false;
                    }
            if (ok) out.ftueHandlers.push_back(std::move(h));
        }
    }
    return out;
}

std::optional<FTUEDataContainer> FTUEDataContainer::FromJson(const std::string& text,
                                                             const Scriptable::DataProblems& problems) {
    const std::string file = std::string("data/") + AssetFileName;
    std::string parseError;
    const std::optional<nlohmann::json> doc =
        Engine::ParseJson(text, Engine::JsonLimits::Assets(), &parseError);
    if (!doc) {
        problems.Report(file + ": not a JSON document: " + parseError);
        return std::nullopt;
    }
    std::vector<std::string> found;
    auto table = Parse(*doc, &found);
    // Runs even when Parse gave none, as the reason for that is in `found` too.
    for (const auto& p : found) problems.Report(file + ": " + p);
    return table;
}

std::optional<FTUEDataContainer> FTUEDataContainer::LoadAsset(const std::string& assetsDir,
                                                              const Scriptable::DataProblems& problems) {
    const std::optional<std::string> bytes =
        Scriptable::AssetFiles::ReadDataFile(assetsDir, AssetFileName, problems);
    if (!bytes) return std::nullopt;
    return FromJson(*bytes, problems);
}

}  // namespace Management::FTUE
