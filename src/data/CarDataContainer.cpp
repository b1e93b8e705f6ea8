/*
 * Loads the vehicle catalogue and picks random templates from it. LoadAsset builds the list from
 * JSON, dropping entries whose type is unknown; GetRandomCar then finds the entry for a type and
 * draws one of its template names.
 */
#include "data/CarDataContainer.h"

#include <nlohmann/json.hpp>
#include "platform/Random.h"
#include "platform/SceneLoader.h"

namespace Management::Car {

std::optional<std::string> CarData::GetRandomCar() const {
    // An empty list has no index to draw, so it must be caught before the draw.
    if (carBaseList.empty()) return std::nullopt;
    return carBaseList[Engine::Random::Range(0, static_cast<int>(carBaseList.size()))];
}

const CarData* CarDataContainer::GetCarData(CarType type) const {
    // The pointer leads into carDataList, so it must not be kept across a change to that list.
    for (const auto& d : carDataList)
        if (d.carType == type) return &d;
    return nullptr;
}

std::optional<std::string> CarDataContainer::GetRandomCar(CarType type) const {
    const CarData* d = GetCarData(type);
    // A type without an entry and an entry without templates look the same to the caller: both
    // give none.
    return d ? d->GetRandomCar() : std::nullopt;
}

std::optional<CarDataContainer> CarDataContainer::LoadAsset(const std::string& assetsDir,
                                                            const std::string& fileName, const ::Management::Scriptable::DataProblems& problems) {
    nlohmann::json doc;
    std::string error;
    if (!Engine::SceneLoader::ReadJsonFile(assetsDir + "/data/" + fileName, doc, &error)) {
        problems.Report("Game Error!! Car data could not be read: " + error);
        return std::nullopt;
    }
    // The end iterator stands for "no list" when the document is not an object. The tests below
    // run left to right, so the iterator is read only once it is known to point at a value.
    auto list = doc.is_object() ? doc.find("carDataList") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        problems.Report("Game Error!! Car data " + fileName + " has no carDataList");
        return std::nullopt;
    }
    CarDataContainer out;
    for (const auto& e : *list) {
        CarData d;
        d.name = Engine::SceneFields::String(e, "name");
        const std::string type = Engine::SceneFields::String(e, "carType");
        auto parsed = Engine::EnumParse<CarType>(type);
        if (!parsed) {
            problems.Report("Game Error!! Car data '" + d.name +
                               "' has an unknown carType: " + type);
            // Only this entry is lost; the rest of the catalogue still loads.
            continue;
        }
        d.carType = *parsed;
        d.carBaseList = Engine::SceneFields::Strings(e, "carBaseList");
        out.carDataList.push_back(std::move(d));
    }
    return out;
}

}  // namespace Management::Car
