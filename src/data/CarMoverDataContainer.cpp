/*
 * Loads the shared tuning of the car movers from one JSON object. The result starts from the
 * defaults, and each number found in the document replaces its own field.
 */
#include "data/CarMoverDataContainer.h"

#include <nlohmann/json.hpp>
#include "platform/SceneLoader.h"

namespace Management::Car {

std::optional<CarMoverDataContainer> CarMoverDataContainer::LoadAsset(const std::string& assetsDir,
                                                                      const std::string& fileName, const ::Management::Scriptable::DataProblems& problems) {
    nlohmann::json doc;
    std::string error;
    if (!Engine::SceneLoader::ReadJsonFile(assetsDir + "/data/" + fileName, doc, &error) ||
        !doc.is_object()) {
        // A file that parses but holds something other than an object leaves no error text, so the
        // file name is reported instead.
        problems.Report("Game Error!! Car mover data could not be read: " +
                           (error.empty() ? fileName : error));
        return std::nullopt;
    }
    using Engine::SceneFields;
    CarMoverDataContainer d;
    // Each field passes its present value as the fallback, so the defaults are written down only
    // in the struct. The keys are spelled exactly like the fields, "cornor" included; respelling
    // one here would stop it matching documents that use the present name.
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

}  // namespace Management::Car
