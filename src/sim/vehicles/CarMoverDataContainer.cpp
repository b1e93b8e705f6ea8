/*
 * Reads car tuning from JSON files under the assets' data folder. LoadAsset reads the file on each
 * call and reports failure as an empty result, while Shared keeps one copy per file name and falls
 * back to defaults.
 */
#include "sim/vehicles/CarMoverDataContainer.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"

namespace Management::Car {

namespace {
// A static inside the function is built on first use, so callers do not depend on the order in
// which globals are set up.
std::map<std::string, std::unique_ptr<CarMoverDataContainer>>& Cache() {
    static std::map<std::string, std::unique_ptr<CarMoverDataContainer>> cache;
    return cache;
}
}  // namespace

std::optional<CarMoverDataContainer> CarMoverDataContainer::LoadAsset(const std::string& assetsDir,
                                                                      const std::string& fileName) {
    nlohmann::json doc;
    std::string error;
    if (!Engine::SceneLoader::ReadJsonFile(assetsDir + "/data/" + fileName, doc, &error) ||
        !doc.is_object()) {
        // When the reader gave no error text, the log names the file instead.
        Engine::Log::Error("Game Error!! Car mover data could not be read: " +
                           (error.empty() ? fileName : error));
        return std::nullopt;
    }
    using Engine::SceneFields;
    // Each field passes its own default as the fallback, so a file needs to list only the values
    // it changes.
    CarMoverDataContainer d;
    d.moveSpeed = SceneFields::Float(doc, "moveSpeed", d.moveSpeed);
    d.turnSpeed = SceneFields::Float(doc, "turnSpeed", d.turnSpeed);
    d.carParkingSpeed = SceneFields::Float(doc, "carParkingSpeed", d.carParkingSpeed);
    d.carParkingTurnSpeed = SceneFields::Float(doc, "carParkingTurnSpeed", d.carParkingTurnSpeed);
    d.cornorDistanceCheck = SceneFields::Float(doc, "cornorDistanceCheck", d.cornorDistanceCheck);
    d.cornorDistanceCheckInReverse =
        SceneFields::Float(doc, "cornorDistanceCheckInReverse", d.cornorDistanceCheckInReverse);
    d.lastPositionCheck = SceneFields::Float(doc, "lastPositionCheck", d.lastPositionCheck);
    d.parkingSlotDistanceCheck =
        SceneFields::Float(doc, "parkingSlotDistanceCheck", d.parkingSlotDistanceCheck);
    return d;
}

const CarMoverDataContainer& CarMoverDataContainer::Shared(const std::string& fileName) {
    auto& cache = Cache();
    if (auto it = cache.find(fileName); it != cache.end()) return *it->second;
    auto loaded = LoadAsset(Engine::Paths::AssetsDir(), fileName);
    auto& slot = cache[fileName];
    // A failed load is cached as defaults too, so the file is not read again, nor the error logged
    // again, until ClearShared.
    slot = std::make_unique<CarMoverDataContainer>(loaded ? *loaded : CarMoverDataContainer{});
    return *slot;
}

// Destroys the cached objects, so references handed out by Shared must not be used afterwards.
void CarMoverDataContainer::ClearShared() {
    Cache().clear();
}

}  // namespace Management::Car
