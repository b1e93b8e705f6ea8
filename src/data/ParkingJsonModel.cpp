/*
 * Copies the parking document's values into a ParkingJsonModel, each read under a key spelled
 * exactly like its field.
 */
#include "data/ParkingJsonModel.h"

#include "data/JsonValue.h"

namespace Management::Hospital::Json {

// nlohmann/json finds this function by argument-dependent lookup when it converts a document to
// the model, so it must stay in the model's namespace.
void from_json(const nlohmann::json& j, ParkingJsonModel& model) {
    using Arch::Json::ReadField;
    ReadField(j, "ParkingBaseCost", model.ParkingBaseCost);
    ReadField(j, "ParkingCostMultiplier", model.ParkingCostMultiplier);
    ReadField(j, "UnlockParkingPerUpgrade", model.UnlockParkingPerUpgrade);
    ReadField(j, "MaxUndergroundParkingSlots", model.MaxUndergroundParkingSlots);
    ReadField(j, "MaxGroundedSlots", model.MaxGroundedSlots);
    ReadField(j, "AdvertisementBaseCost", model.AdvertisementBaseCost);
    ReadField(j, "AdvertisementCostMultiplier", model.AdvertisementCostMultiplier);
    ReadField(j, "AdvertisementMaxPatientsPerMinute", model.AdvertisementMaxPatientsPerMinute);
}

}  // namespace Management::Hospital::Json
