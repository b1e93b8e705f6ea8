/*
 * Turns an assets folder into a flat list of problem lines, where an empty list means nothing was
 * found. The two entry functions load the designer data first, so the loaders' lines come ahead of
 * the ones added here. A checker then runs its parts one after another: some reread a JSON
 * document by hand, others look at the tables already loaded, and all append to one shared list.
 * Some parts compare that list's length or last line to decide whether to go on, so lines must
 * only ever be added at the end. The scenes part also replaces the global world and assets folder
 * while it runs, so it must not share a process with a live game world.
 */
#include "game/GameplayDataCheck.h"
#include "sim/progression/BoosterHandler.h"
#include "data/BoostersTypeContainer.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <type_traits>
#include <utility>

#include "data/DataCheck.h"
#include "data/DataProblems.h"
#include "data/DesignerData.h"
#include "data/PromoCodeList.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "platform/Paths.h"
#include "platform/SceneProblems.h"
#include "platform/World.h"
#include "data/GameAudioScriptable.h"
#include "types/GameProbabilityType.h"
#include "base/LargeNumber.h"
#include "sim/hospital/BaseEntity.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "types/DepartmentType.h"
#include "types/DoctorType.h"
#include "types/PatientType.h"
#include "platform/SceneLoader.h"
#include "data/FTUEDataContainer.h"
#include "data/GameNotificationScriptable.h"
#include "types/PrestigeLocationType.h"
#include "types/NotificationType.h"
#include "types/CarType.h"

namespace Management {
namespace {

using nlohmann::json;

// The value under `key` when `object` is an object holding one of the kind of `fallback`; else
// `fallback`. Never throws, whatever the designer wrote.
template <class T>
T ValueOr(const json& object, const char* key, const T& fallback) {
    // A key lookup on something that is not an object finds nothing useful, so a list or a bare
    // number where an entry was expected simply gives the fallback, and the caller's own rule then
    // reports the entry.
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // With json as the kind, the value comes back whatever its type, and a missing key gives the
    // null fallback. Callers use this to test the written type before they convert it.
    if constexpr (std::is_same_v<T, json>) {
        return *it;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        // A number is converted to the kind asked for, so 2.5 read as an int becomes 2. Callers
        // that need a whole number test is_number_integer on the raw value first.
        return it->is_number() ? it->template get<T>() : fallback;
    }
}
// Lets a string literal serve as the fallback. The template alone would deduce a char array from
// it, which a function cannot return.
std::string ValueOr(const json& object, const char* key, const char* fallback) {
    return ValueOr(object, key, std::string(fallback));
}

// Meant for one run: the problems pile up in the object, so a second Run would return the first
// run's lines again. It keeps only a reference to the loaded data, which must outlive it; both
// callers hold that data in a local variable.
class GameplayChecker {
public:
    GameplayChecker(std::string assets, const Scriptable::DesignerData& loaded)
        : dir(std::move(assets)), data(loaded) {}

    // Calls the parts through member pointers in table order, which is also the order of the
    // report. A new part has to be added to this table, or it is never run.
    std::vector<std::string> Run() {
        // Each part guarded: whatever a document holds, the check reports it and goes on.
        const std::pair<const char*, void (GameplayChecker::*)()> parts[] = {
            {"destinations", &GameplayChecker::Destinations},
            {"cars", &GameplayChecker::Cars},
            {"car mover", &GameplayChecker::CarMover},
            {"boosters", &GameplayChecker::Boosters},
            {"doctors", &GameplayChecker::Doctors},
            {"patients", &GameplayChecker::Patients},
            {"restore chances", &GameplayChecker::RestoreChances},
            {"notifications", &GameplayChecker::Notifications},
            {"tutorial", &GameplayChecker::Tutorial},
            {"scenes", &GameplayChecker::Scenes},
            {"sounds", &GameplayChecker::Sounds},
            {"promo codes", &GameplayChecker::PromoCodes},
            {"missions", &GameplayChecker::Missions},
        };
        for (const auto& [name, part] : parts) {
            // An exception ends only the part that threw it. The lines that part had already added
            // stay, one more line names the part, and the next part starts as usual.
            try {
                (this->*part)();
            } catch (const std::exception& e) {
                Problem(std::string("the ") + name + " data cannot be read: " + e.what());
            }
        }
        return problems;
    }

private:
    void Problem(const std::string& line) { problems.push_back(line); }

    // The document's top-level list under `key`, or none (with the problem reported).
    const json* List(const json& doc, const std::string& file, const char* key) {
        // On a document that is not an object, find returns end, so a top-level array is reported
        // as a missing list too. An empty list counts as present. The pointer returned leads into
        // doc, so doc must stay alive and unchanged while it is used.
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array()) {
            Problem(file + ": missing the \"" + key + "\" list");
            return nullptr;
        }
        return &*it;
    }

    // Takes a path relative to the assets folder, and the same path opens the problem line. When
    // it returns false the problem is already recorded, so callers just leave or go on to the next
    // file.
    bool Read(const std::string& rel, json& doc) {
        std::string error;
        if (!Engine::SceneLoader::ReadJsonFile(dir + "/" + rel, doc, &error)) {
            Problem(rel + ": " + error);
            return false;
        }
        return true;
    }

    // Takes the bare name, so "Bench" means prefabs/Bench.json. Only the file's existence is
    // tested; its content is checked by Scenes, which goes through the whole prefabs folder.
    bool PrefabExists(const std::string& name) const {
        return std::filesystem::exists(dir + "/prefabs/" + name + ".json");
    }

    // Reports an unknown name itself and returns no value for it. Callers that only want the name
    // checked can therefore ignore the result. An entry that is not an object, or has no text
    // under the key, is parsed as an empty name.
    template <class E>
    std::optional<E> Enum(const json& entry, const char* key, const std::string& where) {
        std::string name = entry.is_object() ? ValueOr(entry, key, std::string()) : std::string();
        auto parsed = Engine::EnumParse<E>(name);
        if (!parsed) Problem(where + ": unknown " + key + " \"" + name + "\"");
        return parsed;
    }

    void Destinations() {
        json doc;
        const std::string file = "data/prestige.json";
        if (!Read(file, doc)) return;
        const json* list = List(doc, file, "prestigeDataArr");
        if (!list) return;
        std::set<Prestige::PrestigeLocationType> seen;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& e = (*list)[i];
            const std::string where = file + " entry " + std::to_string(i);
            auto type = Enum<Prestige::PrestigeLocationType>(e, "prestigeLocationType", where);
            // An entry's position must equal its enum value, the same order that travel compares
            // when it refuses a destination that is not later. For example, a type with value 1
            // found at entry 2 gets a line. An unknown type has been reported already and is not
            // compared.
            if (type && static_cast<size_t>(*type) != i)
                Problem(where + ": destinations must be listed in travel order");
            if (type) seen.insert(*type);
            // The raw value is tested first, so a missing key, "2" as text and 2.0 all fail as not
            // whole. The second test then turns away 0 and negative numbers.
            if (!ValueOr(e, "profitMultiplyer", json()).is_number_integer() ||
                ValueOr(e, "profitMultiplyer", 0) < 1)
                Problem(where + ": profitMultiplyer must be a whole number of 1 or more");
            std::string unlock = ValueOr(e, "unlockValue", std::string("0"));
            if (!LargeNumber::Parse(unlock)) Problem(where + ": unlockValue \"" + unlock + "\" is not a number");
        }
        // The set ignores repeats and unknown names never reach it, so five entries with one
        // destination listed twice leave a size of 4 and get this line as well as the order line.
        if (seen.size() != 5) Problem(file + ": needs the five destinations from VILLAGE to LONDON");
    }

    void Cars() {
        json doc;
        const std::string file = "data/cars.json";
        if (!Read(file, doc)) return;
        const json* list = List(doc, file, "carDataList");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& e = (*list)[i];
            const std::string where = file + " entry " + std::to_string(i);
            Enum<Car::CarType>(e, "carType", where);
            auto bases = Engine::SceneFields::Strings(e, "carBaseList");
            if (bases.empty()) Problem(where + ": carBaseList names no template");
            // A car may name several templates, and each one without a prefab gets its own line,
            // so all the bad names show up in one run.
            for (const auto& b : bases)
                if (!PrefabExists(b)) Problem(where + ": template \"" + b + "\" has no prefab");
        }
    }

    // On the loaded tuning (its loader reports what it cannot read): every booster has its
    // icon and its popup's title and message.
    void Boosters() {
        // No container means the load failed, and the loader's line already says so. Going on
        // would dereference an empty pointer.
        if (!data.boostersTypeContainer) return;
        const auto& parsed = *data.boostersTypeContainer;
        const std::string file =
            std::string("data/") + Scriptable::BoostersTypeContainer::AssetFileName;
        for (Management::BoosterType t : Management::BoosterHandler::kAll) {
            const std::string name = Engine::EnumName(t);
            if (parsed.GetBoosterSpr(t).empty()) Problem(file + ": no icon for " + name);
            const auto* c = parsed.GetPopupContent(t);
            if (!c || c->title.empty() || c->message.empty())
                Problem(file + ": no popup title and message for " + name);
        }
        // The {0} marks where the reward is put into the text. An empty message lacks it too and
        // is reported; when there is no popup content at all, this rule is skipped.
        if (const auto* c = parsed.GetPopupContent(Management::BoosterType::Investor);
            c && c->speedUpMessage.find("{0}") == std::string::npos)
            Problem(file + ": the investor's line must show the reward ({0})");
    }

    void CarMover() {
        json doc;
        const std::string file = "data/car_mover.json";
        if (!Read(file, doc)) return;
        const char* keys[] = {"moveSpeed",           "turnSpeed",
                              "carParkingSpeed",     "carParkingTurnSpeed",
                              "cornorDistanceCheck", "cornorDistanceCheckInReverse",
                              "lastPositionCheck",   "parkingSlotDistanceCheck"};
        for (const char* k : keys) {
            // The null fallback makes a missing key fail the number test, so it gets the same line
            // as a text, a zero or a negative value.
            if (!ValueOr(doc, k, json()).is_number() || ValueOr(doc, k, 0.0) <= 0)
                Problem(file + ": " + k + " must be a number above 0");
        }
        // Asks whether the last line starts with this file's name, that is, whether a key above
        // failed. The limits below divide by the turn speeds, so they are worked out only once
        // every key is known to be above 0. Lines left by earlier parts begin with other file
        // names and do not stop the check.
        if (!problems.empty() && problems.back().rfind(file, 0) == 0) return;
        // A check distance shorter than a frame's travel, or than the turning circle, lets a car
        // overshoot its point and circle it.
        auto needAbove = [&](const char* key, double limit, const std::string& why) {
            // The limit itself is refused: the distance has to be strictly greater.
            if (ValueOr(doc, key, 0.0) <= limit)
                Problem(file + ": " + key + " must be above " + std::to_string(limit) + " (" + why + ")");
        };
        const double move = ValueOr(doc, "moveSpeed", 0.0), turn = ValueOr(doc, "turnSpeed", 1.0);
        const double park = ValueOr(doc, "carParkingSpeed", 0.0);
        const double parkTurn = ValueOr(doc, "carParkingTurnSpeed", 1.0);
        // The larger of the two limits counts. With moveSpeed 5 and turnSpeed 2 they are 0.5 and
        // 2.5, so the distance must be above 2.5. With turnSpeed 20 they are 0.5 and 0.25, so 0.5
        // decides. The two meet at a turnSpeed of 10.
        needAbove("cornorDistanceCheck", std::max(move * 0.1, move / turn), "moveSpeed / turnSpeed");
        needAbove("lastPositionCheck", std::max(park * 0.1, park / parkTurn),
                  "carParkingSpeed / carParkingTurnSpeed");
        // This limit is fixed and does not follow the speeds, so a change of tuning leaves it as
        // it is.
        needAbove("cornorDistanceCheckInReverse", 1.34, "the miss distance of a 1.5-unit slot offset");
    }

    void Doctors() {
        json doc;
        const std::string file = "data/doctors.json";
        if (!Read(file, doc)) return;
        const json* list = List(doc, file, "doctorDataList");
        if (!list) return;
        std::set<Doctor::DoctorType> seen;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& e = (*list)[i];
            const std::string where = file + " entry " + std::to_string(i);
            // Only known types are collected, so a misspelled doctor gets a line here and can also
            // make its department show up as lacking a doctor below.
            if (auto t = Enum<Doctor::DoctorType>(e, "doctorType", where)) seen.insert(*t);
            std::string tmpl = ValueOr(e, "template", std::string());
            if (!PrefabExists(tmpl)) Problem(where + ": template \"" + tmpl + "\" has no prefab");
        }
        // Works from the departments back to the doctors, to find a doctor that no entry supplies.
        // A department type added to the enum is checked without any change here, unless it is one
        // of the exceptions below.
        for (auto [type, name] : Engine::EnumTable<Hospital::DepartmentType>::entries) {
            using Hospital::DepartmentType;
            if (type == DepartmentType::PHARMASY || type == DepartmentType::CONSULTATION_FEES ||
                type == DepartmentType::ADMIN || type == DepartmentType::NONE)
                continue;  // counters and the admin have no doctors
            // NONE means the department asks for no doctor. The line gives the department's name,
            // so two departments that share a missing doctor give two lines.
            Doctor::DoctorType doc = GameSession::WhichDoctor(type);
            if (doc != Doctor::DoctorType::NONE && !seen.count(doc))
                Problem(file + ": no doctor for " + std::string(name));
        }
    }

    void Patients() {
        json doc;
        const std::string file = "data/patient_types.json";
        if (!Read(file, doc)) return;
        const json* holders = List(doc, file, "patientDataHolders");
        // No early return here, unlike in the other parts: the document holds two separate lists,
        // and the moods must still be checked when the patient holders are missing.
        if (holders) {
            for (size_t i = 0; i < holders->size(); ++i) {
                const json& e = (*holders)[i];
                const std::string where = file + " holder " + std::to_string(i);
                Enum<Patient::PatientType>(e, "patientType", where);
                auto looks = Engine::SceneFields::Strings(e, "patients");
                if (looks.empty()) Problem(where + ": no patient template");
                for (const auto& p : looks)
                    if (!PrefabExists(p)) Problem(where + ": template \"" + p + "\" has no prefab");
            }
        }
        if (const json* moods = List(doc, file, "humanExpressionDataList")) {
            for (size_t i = 0; i < moods->size(); ++i)
                Enum<Hospital::Core::BaseEntity::MoodState>((*moods)[i], "moodState",
                                                            file + " mood " + std::to_string(i));
        }
    }

    void RestoreChances() {
        json doc;
        const std::string file = "data/game_load_probability.json";
        if (!Read(file, doc)) return;
        const json* list = List(doc, file, "gameLoadProbability");
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& e = (*list)[i];
            const std::string where = file + " entry " + std::to_string(i);
            Enum<SaveLoad::GameProbabilityType>(e, "probabilityType", where);
            const json p = ValueOr(e, "percentage", json());
            // The type test comes first because get<int> throws on a text or a null, which would
            // end this whole part. Both ends are allowed: 0 and 100 pass, while 101 and -1 do not.
            if (!p.is_number_integer() || p.get<int>() < 0 || p.get<int>() > 100)
                Problem(where + ": percentage must be a whole number from 0 to 100");
        }
    }

    // On the loaded texts (the loader reports unknown types and empty messages): every
    // notification has its text.
    void Notifications() {
        if (!data.gameNotificationScriptable) return;
        const std::string file =
            std::string("data/") + GameNotifications::GameNotificationScriptable::AssetFileName;
        std::set<GameNotifications::NotificationType> seen;
        for (const auto& d : data.gameNotificationScriptable->notificationDataArr)
            seen.insert(d.notificationType);
        // Goes through the enum rather than the loaded table, so a notification type added to the
        // code without a text is reported by itself.
        for (auto [type, name] : Engine::EnumTable<GameNotifications::NotificationType>::entries)
            if (!seen.count(type)) Problem(file + ": no message for " + std::string(name));
    }

    // Scenes and prefabs are built the way the game builds them, without running any hook: an
    // unknown component type, an unreadable prefab or a reference that leads nowhere is a line
    // against the file.
    void Scenes() {
        json build;
        const std::string file = "scenes/build.json";
        if (!Read(file, build)) return;
        if (!build.is_array()) {
            Problem(file + ": must be a list of scenes");
            return;
        }
        // One scratch setup serves all the scenes and prefabs below and is undone when this method
        // ends, also when an exception ends it.
        SceneCheck check(dir);
        for (const json& e : build) {
            std::string scene = e.is_object() ? ValueOr(e, "file", std::string()) : std::string();
            json doc;
            const std::string rel = "scenes/" + scene;
            if (scene.empty() || !Read(rel, doc)) continue;
            if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
                Problem(rel + ": a scene needs an \"objects\" list");
                continue;
            }
            // The shape first; a scene of sound shape is then built the way the game builds it.
            const size_t before = problems.size();
            // The shape check only adds lines, so an unchanged count further down means this scene
            // had no fault of shape. A scene with one is not built, and its lines stay about the
            // shape alone.
            const json& objects = doc["objects"];
            for (size_t i = 0; i < objects.size(); ++i)
                SceneObject(objects[i], rel + " object " + std::to_string(i), 0);
            if (problems.size() == before)
                for (const auto& line : check.Scene(doc)) Problem(rel + ": " + line);
        }
        // With the error code passed in, a prefabs folder that cannot be opened gives an empty
        // walk instead of an exception.
        std::error_code ec;
        std::vector<std::string> prefabs;
        for (const auto& f : std::filesystem::directory_iterator(dir + "/prefabs", ec))
            if (f.path().extension() == ".json") prefabs.push_back(f.path().filename().string());
        // A folder is listed in no guaranteed order; sorting keeps the report the same from one
        // run or machine to the next.
        std::sort(prefabs.begin(), prefabs.end());
        // Prefabs are checked on their own as well, so one that no scene places is still covered.
        for (const std::string& name : prefabs) {
            json doc;
            const std::string rel = "prefabs/" + name;
            if (!Read(rel, doc)) continue;
            const size_t before = problems.size();
            SceneObject(doc, rel, 0);
            // The 5 is the length of ".json": "Bench.json" has 10 characters and gives "Bench",
            // the bare name that a scene's "prefab" field uses.
            if (problems.size() == before)
                for (const auto& line : check.Prefab(name.substr(0, name.size() - 5)))
                    Problem(rel + ": " + line);
        }
    }

    // One object of a scene or prefab and its children, the way the scene loader reads them.
    void SceneObject(const json& o, const std::string& where, int depth) {
        // The root has depth 0, so depth 64 is still accepted and 65 is refused. The limit bounds
        // the recursion on a deeply nested file. Returning here leaves out this object and
        // everything below it, while its siblings are still checked.
        if (depth > 64) return Problem(where + ": objects nested more than 64 deep");
        if (!o.is_object()) return Problem(where + ": an object must be a JSON object");
        const std::string name = ValueOr(o, "name", "");
        // The label grows on the way down, as in: object 2 ("Door") child 0. A name that is not a
        // text reads as empty here, so the label stays without it and the loop below reports the
        // name.
        const std::string at = name.empty() ? where : where + " (\"" + name + "\")";
        for (const char* key : {"name", "prefab", "tag"})
            if (o.contains(key) && !o[key].is_string()) Problem(at + ": \"" + key + "\" must be a text");
        if (o.contains("layer")) {
            const json& layer = o["layer"];
            // Read as 64 bits because a narrower read could wrap into the range: 4294967296 cut to
            // 32 bits is 0 and would pass as a layer.
            if (!layer.is_number_integer() || layer.get<int64_t>() < 0 || layer.get<int64_t>() > 31)
                Problem(at + ": \"layer\" must be a whole number from 0 to 31");
        }
        // The text test guards the get after it, which would throw on any other type and end the
        // check of all remaining scenes. A prefab field of the wrong type already has its line
        // from the loop above.
        if (o.contains("prefab") && o["prefab"].is_string() && !PrefabExists(o["prefab"].get<std::string>()))
            Problem(at + ": prefab \"" + o["prefab"].get<std::string>() + "\" does not exist");
        if (auto it = o.find("components"); it != o.end()) {
            if (it->is_object()) {
                // A prefab's instance overrides its components by type.
                for (const auto& [type, fields] : it->items())
                    if (!fields.is_object())
                        Problem(at + " component \"" + type + "\": its fields must be an object");
            } else if (!it->is_array()) {
                Problem(at + ": \"components\" must be a list");
            } else {
                for (size_t i = 0; i < it->size(); ++i) {
                    const json& c = (*it)[i];
                    // Only the presence of a type text is tested here. Whether the game knows that
                    // type comes out when the scene or prefab is built.
                    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                        Problem(at + " component " + std::to_string(i) +
                                ": needs a \"type\" text");
                }
            }
        }
        if (auto it = o.find("children"); it != o.end()) {
            if (!it->is_array()) return Problem(at + ": \"children\" must be a list");
            for (size_t i = 0; i < it->size(); ++i)
                SceneObject((*it)[i], at + " child " + std::to_string(i), depth + 1);
        }
    }

    void Sounds() {
        using Audio::AudioType;
        const std::string file = std::string("data/") + Audio::GameAudioScriptable::AssetFileName;
        const auto& table = data.gameAudioScriptable;
        if (!table) return;  // the loader reports it
        // The music has its own player; every effect needs an entry.
        for (int v = int(AudioType::UPGRADE_BTN_CLICKED); v <= int(AudioType::INVESTOR); ++v) {
            const bool listed = std::any_of(
                table->audioDataList.begin(), table->audioDataList.end(),
                [v](const auto& d) { return d.audioType == AudioType(v); });
            if (!listed) Problem(file + ": no entry for sound " + Engine::EnumName(AudioType(v)));
        }
    }

    void PromoCodes() {
        const std::string file = std::string("data/") + Scriptable::PromoCodeList::AssetFileName;
        if (!data.promoCodeList) return;
        const auto& codes = *data.promoCodeList;
        // The codes are told apart by their place in the list, so the order matters and fewer than
        // two leaves a place empty. Repeats count towards the size here and are reported below.
        if (codes.Promocodes.size() < 2)
            Problem(file + ": needs the cash code first and the City code second");
        std::set<std::string> seen;
        for (const std::string& c : codes.Promocodes)
            if (!seen.insert(c).second)
                Problem(file + ": \"" + c + "\" is listed twice; only its first place counts");
    }

    // A counting mission advances only through the event of its trigger: its mission_enum must
    // be one that a clinic counts patients for, or that the pharmacy's collection counts.
    void Missions() {
        // The missions are loaded here from the assets folder and not taken from the data the
        // checker was given.
        const auto list = Scriptable::MissionsScriptable::LoadAsset(dir, {});
        if (!list) return;  // the designer-data check reports it
        const auto& arr = list->MissionDataArr();
        const auto& collect = Hospital::PharmacyDepartment::CollectMissions();
        for (size_t i = 0; i < arr.size(); ++i) {
            const auto& m = arr[i];
            // Missions are numbered from 1 in these lines, while the entries of the other
            // documents are numbered from 0.
            const std::string where = "data/missions.json mission " + std::to_string(i + 1) +
                                      " (" + m.missionId + ")";
            const std::string name = Engine::EnumName(m.missionEnum);
            // Two kinds of target are checked, each against the code that does its counting, so
            // the rule follows that code when it changes. Missions with other targets pass through
            // unchecked.
            if (m.missionTarget == MissionTargetEnum::ATTEND_PATIENTS &&
                !Hospital::Department::CountsPatientsFor(m.missionEnum))
                Problem(where + ": no clinic counts its patients for " + name +
                        ", so it never advances");
            if (m.missionTarget == MissionTargetEnum::COLLECT_MONEY &&
                std::find(collect.begin(), collect.end(), m.missionEnum) == collect.end())
                Problem(where + ": the pharmacy's collection does not count for " + name +
                        ", so it never advances");
        }
    }

    // Builds into a scratch world with the game's component types and this assets folder,
    // putting back the folder and an empty world afterwards.
    class SceneCheck {
    public:
        // The old folder is saved in the initializer list, before the body replaces it. The
        // component types must be registered before anything is built, or the builder would not
        // know them. The prefab cache is emptied because it may hold prefabs of the same name from
        // the previous folder.
        explicit SceneCheck(const std::string& assets) : previous(Engine::Paths::AssetsDir()) {
            RegisterGameComponents();
            Engine::Paths::SetAssetsDir(assets);
            Engine::SceneLoader::ClearPrefabCache();
        }
        // Runs on an exception too, so a failed build cannot leave the process pointing at the
        // checked folder. The cache is emptied again so that later loads do not get prefabs read
        // from there.
        ~SceneCheck() {
            Engine::World::Get().Reset();
            Engine::Paths::SetAssetsDir(previous);
            Engine::SceneLoader::ClearPrefabCache();
        }
        std::vector<std::string> Scene(const json& doc) {
            // Clears what the previous scene or prefab left, so that references cannot be met by
            // objects from another file.
            Engine::World::Get().Reset();
            // Has to exist before the build: it is not passed in, and gathers the problems raised
            // while it is alive. If the build fails outright, only the error is returned and
            // anything gathered is dropped.
            Engine::SceneProblems found;
            std::string error;
            if (!Engine::SceneLoader::BuildInert(doc, Fresh(), &error)) return {error};
            return found.Take();
        }
        std::vector<std::string> Prefab(const std::string& name) {
            Engine::World::Get().Reset();
            Engine::SceneProblems found;
            // The nested braces make a JSON object with the single key "prefab", which is how a
            // scene places a prefab without overrides. The result is not needed, since the
            // problems arrive through the collector.
            Engine::SceneLoader::InstantiateInert(json{{"prefab", name}}, Fresh());
            return found.Take();
        }

    private:
        Engine::Scene* Fresh() { return Engine::World::Get().CreateScene("DataCheck", 0); }
        std::string previous;
    };
    // The tutorial's steps (the loader reports unknown names and actions and bad fields):
    // every step present, and the steps that name a following step point at one the table has.
    void Tutorial() {
        const std::string file = std::string("data/") + FTUE::FTUEDataContainer::AssetFileName;
        const auto& table = data.ftueDataContainer;
        if (!table) return;
        for (auto [type, name] : Engine::EnumTable<FTUE::FTUEType>::entries) {
            // These two values mark having no step and having finished, so the table needs no
            // entry for them. For the same reason they are accepted below as the place a step
            // leads to.
            if (type == FTUE::FTUEType::NONE || type == FTUE::FTUEType::FTUE_FINISHED) continue;
            const FTUE::FTUEData* d = table->GetFTUE(type);
            if (!d) {
                Problem(file + ": no step " + std::string(name));
                continue;
            }
            // Both ways out of a step are tested, the normal one and the skip. If both lead to the
            // same absent step, the line appears twice.
            for (FTUE::FTUEType next : {d->nextFTUE, d->skipTo})
                if (next != FTUE::FTUEType::NONE && next != FTUE::FTUEType::FTUE_FINISHED &&
                    !table->GetFTUE(next))
                    Problem(file + ": " + std::string(name) + " goes on at a step the table lacks");
        }
    }

    std::string dir;
    const Scriptable::DesignerData& data;
    std::vector<std::string> problems;
};

}  // namespace

// Loads the data itself, so it can be called alone, and the loaders write into the same list that
// is returned.
std::vector<std::string> CheckGameplayData(const std::string& assetsDir) {
    std::vector<std::string> problems;
    const auto data =
        Scriptable::DesignerData::Load(assetsDir, Scriptable::DataProblems(problems));
    // Run has to keep returning by value. The temporary checker may be gone before the loop body
    // starts, and a reference to its list would then dangle.
    for (auto& line : GameplayChecker(assetsDir, data).Run()) problems.push_back(std::move(line));
    return problems;
}

// Does not go through CheckGameplayData, which would load everything a second time and repeat the
// loaders' lines.
std::vector<std::string> CheckAllData(const std::string& assetsDir) {
    // One load with the game's loaders: their problems first, then the checks on what loaded.
    std::vector<std::string> problems;
    const auto data =
        Scriptable::DesignerData::Load(assetsDir, Scriptable::DataProblems(problems));
    auto append = [&problems](std::vector<std::string> more) {
        problems.insert(problems.end(), more.begin(), more.end());
    };
    // Both checks read the one loaded copy, and this order fixes the report: loaders first, then
    // the tables, then the gameplay rules.
    append(DataCheck::Check(data, assetsDir));
    append(GameplayChecker(assetsDir, data).Run());
    return problems;
}

}  // namespace Management
