#include "game/GameplayDataCheck.h"
#include "sim/progression/BoosterHandler.h"
#include "sim/progression/BoostersTypeContainer.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "data/DataCheck.h"
#include "data/DataProblems.h"
#include "data/PromoCodeList.h"
#include "game/GameManager.h"
#include "view/presentation/GameAudioScriptable.h"
#include "types/GameProbabilityType.h"
#include "base/LargeNumber.h"
#include "sim/hospital/BaseEntity.h"
#include "types/DepartmentType.h"
#include "types/DoctorType.h"
#include "types/PatientType.h"
#include "platform/SceneLoader.h"
#include "types/PrestigeLocationType.h"
#include "types/NotificationType.h"
#include "types/CarType.h"

namespace Management {
namespace {

using nlohmann::json;

class GameplayChecker {
public:
    explicit GameplayChecker(std::string assets) : dir(std::move(assets)) {}

    std::vector<std::string> Run() {
        Destinations();
        Cars();
        CarMover();
        Boosters();
        Doctors();
        Patients();
        RestoreChances();
        Notifications();
        Scenes();
        Sounds();
        PromoCodes();
        return problems;
    }

private:
    void Problem(const std::string& line) { problems.push_back(line); }

    // The document's top-level list under `key`, or none (with the problem reported).
    const json* List(const json& doc, const std::string& file, const char* key) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array()) {
            Problem(file + ": missing the \"" + key + "\" list");
            return nullptr;
        }
        return &*it;
    }

    bool Read(const std::string& rel, json& doc) {
        std::string error;
        if (!Engine::SceneLoader::ReadJsonFile(dir + "/" + rel, doc, &error)) {
            Problem(rel + ": " + error);
            return false;
        }
        return true;
    }

    bool PrefabExists(const std::string& name) const {
        return std::filesystem::exists(dir + "/prefabs/" + name + ".json");
    }

    template <class E>
    std::optional<E> Enum(const json& entry, const char* key, const std::string& where) {
        std::string name = entry.is_object() ? entry.value(key, std::string()) : std::string();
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
            if (type && static_cast<size_t>(*type) != i)
                Problem(where + ": destinations must be listed in travel order");
            if (type) seen.insert(*type);
            if (!e.value("profitMultiplyer", json()).is_number_integer() ||
                e.value("profitMultiplyer", 0) < 1)
                Problem(where + ": profitMultiplyer must be a whole number of 1 or more");
            std::string unlock = e.value("unlockValue", std::string("0"));
            if (!LargeNumber::Parse(unlock)) Problem(where + ": unlockValue \"" + unlock + "\" is not a number");
        }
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
            for (const auto& b : bases)
                if (!PrefabExists(b)) Problem(where + ": template \"" + b + "\" has no prefab");
        }
    }

    void Boosters() {
        json doc;
        const std::string file = "data/boosters.json";
        if (!Read(file, doc)) return;
        std::vector<std::string> found;
        auto parsed = Management::Scriptable::BoostersTypeContainer::Parse(doc.dump(), &found);
        for (const auto& f : found) Problem(file + ": " + f);
        if (!parsed) return;
        for (Management::BoosterType t : Management::BoosterHandler::kAll) {
            const std::string name = Engine::EnumName(t);
            if (parsed->GetBoosterSpr(t).empty()) Problem(file + ": no icon for " + name);
            const auto* c = parsed->GetPopupContent(t);
            if (!c || c->title.empty() || c->message.empty())
                Problem(file + ": no popup title and message for " + name);
        }
        if (const auto* c = parsed->GetPopupContent(Management::BoosterType::Investor);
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
            if (!doc.value(k, json()).is_number() || doc.value(k, 0.0) <= 0)
                Problem(file + ": " + k + " must be a number above 0");
        }
        if (!problems.empty() && problems.back().rfind(file, 0) == 0) return;
        // A check distance shorter than a frame's travel, or than the turning circle, lets a car
        // overshoot its point and circle it.
        auto needAbove = [&](const char* key, double limit, const std::string& why) {
            if (doc.value(key, 0.0) <= limit)
                Problem(file + ": " + key + " must be above " + std::to_string(limit) + " (" + why + ")");
        };
        const double move = doc.value("moveSpeed", 0.0), turn = doc.value("turnSpeed", 1.0);
        const double park = doc.value("carParkingSpeed", 0.0);
        const double parkTurn = doc.value("carParkingTurnSpeed", 1.0);
        needAbove("cornorDistanceCheck", std::max(move * 0.1, move / turn), "moveSpeed / turnSpeed");
        needAbove("lastPositionCheck", std::max(park * 0.1, park / parkTurn),
                  "carParkingSpeed / carParkingTurnSpeed");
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
            if (auto t = Enum<Doctor::DoctorType>(e, "doctorType", where)) seen.insert(*t);
            std::string tmpl = e.value("template", std::string());
            if (!PrefabExists(tmpl)) Problem(where + ": template \"" + tmpl + "\" has no prefab");
        }
        for (auto [type, name] : Engine::EnumTable<Hospital::DepartmentType>::entries) {
            using Hospital::DepartmentType;
            if (type == DepartmentType::PHARMASY || type == DepartmentType::CONSULTATION_FEES ||
                type == DepartmentType::ADMIN || type == DepartmentType::NONE)
                continue;  // counters and the admin have no doctors
            Doctor::DoctorType doc = GameManager::WhichDoctor(type);
            if (doc != Doctor::DoctorType::NONE && !seen.count(doc))
                Problem(file + ": no doctor for " + std::string(name));
        }
    }

    void Patients() {
        json doc;
        const std::string file = "data/patient_types.json";
        if (!Read(file, doc)) return;
        const json* holders = List(doc, file, "patientDataHolders");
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
            const json p = e.value("percentage", json());
            if (!p.is_number_integer() || p.get<int>() < 0 || p.get<int>() > 100)
                Problem(where + ": percentage must be a whole number from 0 to 100");
        }
    }

    void Notifications() {
        json doc;
        const std::string file = "data/game_notifications.json";
        if (!Read(file, doc)) return;
        const json* list = List(doc, file, "notificationDataArr");
        if (!list) return;
        std::set<GameNotifications::NotificationType> seen;
        for (size_t i = 0; i < list->size(); ++i) {
            const json& e = (*list)[i];
            const std::string where = file + " entry " + std::to_string(i);
            if (auto t = Enum<GameNotifications::NotificationType>(e, "notificationType", where))
                seen.insert(*t);
            if (e.value("message", std::string()).empty()) Problem(where + ": empty message");
        }
        for (auto [type, name] : Engine::EnumTable<GameNotifications::NotificationType>::entries)
            if (!seen.count(type)) Problem(file + ": no message for " + std::string(name));
    }

    void Scenes() {
        json build;
        const std::string file = "scenes/build.json";
        if (!Read(file, build)) return;
        if (!build.is_array()) {
            Problem(file + ": must be a list of scenes");
            return;
        }
        for (const json& e : build) {
            std::string scene = e.is_object() ? e.value("file", std::string()) : std::string();
            json doc;
            if (scene.empty() || !Read("scenes/" + scene, doc)) continue;
            if (!doc.contains("objects") || !doc["objects"].is_array())
                Problem("scenes/" + scene + ": a scene needs an \"objects\" list");
        }
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(dir + "/prefabs", ec)) {
            if (f.path().extension() != ".json") continue;
            json doc;
            Read("prefabs/" + f.path().filename().string(), doc);
        }
    }

    void Sounds() {
        using Audio::AudioType;
        const std::string file = std::string("data/") + Audio::GameAudioScriptable::AssetFileName;
        auto table = Audio::GameAudioScriptable::LoadAsset(
            dir, Audio::GameAudioScriptable::AssetFileName, Scriptable::DataProblems(problems));
        if (!table) return;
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
        const auto codes =
            Scriptable::PromoCodeList::LoadAsset(dir, Scriptable::DataProblems(problems));
        if (codes.Promocodes.size() < 2)
            Problem(file + ": needs the cash code first and the City code second");
        std::set<std::string> seen;
        for (const std::string& c : codes.Promocodes)
            if (!seen.insert(c).second)
                Problem(file + ": \"" + c + "\" is listed twice; only its first place counts");
    }

    std::string dir;
    std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> CheckGameplayData(const std::string& assetsDir) {
    return GameplayChecker(assetsDir).Run();
}

std::vector<std::string> CheckAllData(const std::string& assetsDir) {
    auto problems = DataCheck::Run(assetsDir);
    auto more = CheckGameplayData(assetsDir);
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

}  // namespace Management
