/*
 * Applies a lot stage to one transform along x. Loading turns the scene data into a list of
 * entries, each with a stage, a value and a choice of position or scale, kept in data order.
 * Applying a stage searches that list and writes the value into the local transform; a stage
 * without an entry leaves the transform as it was.
 */
#include "sim/vehicles/ParkingTransformUpdater.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "sim/vehicles/EnumFields.h"

namespace Management::Parking {

void ParkingTransformUpdater::UpdateTransform(ParkingRevealIndex index) {
    if (!isActive) return;
    for (const auto& entry : parkingBaseArr) {
        if (entry.parkingRevealIndex != index) continue;
        Engine::Transform& t = transform();
        if (entry.updateType == ParkingBaseScaler::UpdateType::Position) {
            // The value replaces x rather than adding to it, so applying a stage twice changes
            // nothing more; y and z are kept.
            Engine::Vector3 p = t.localPosition;
            p.x = entry.value;
            t.localPosition = p;
        } else if (entry.updateType == ParkingBaseScaler::UpdateType::Scale) {
            Engine::Vector3 s = t.localScale;
            s.x = entry.value;
            t.localScale = s;
        }
        return;
    }
}

void ParkingTransformUpdater::LoadFields(const nlohmann::json& fields) {
    isActive = Engine::SceneFields::Bool(fields, "isActive", isActive);
    parkingBaseArr.clear();
    auto it = fields.find("parkingBaseArr");
    if (it == fields.end() || !it->is_array()) return;
    const std::string where = "parking scaler";
    for (const auto& e : *it) {
        auto type = Car::ParseEnumField<ParkingBaseScaler::UpdateType>(e, "updateType", where);
        auto stage = Car::ParseEnumField<ParkingRevealIndex>(e, "parkingRevealIndex", where);
        // An entry whose type or stage is absent or invalid is dropped, and the rest still load.
        if (!type || !stage) continue;
        parkingBaseArr.push_back({*type, *stage, Engine::SceneFields::Float(e, "value")});
    }
}

}  // namespace Management::Parking
