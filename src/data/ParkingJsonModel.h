#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Management::Hospital::Json {

// The parking document; fields are the document's keys.
struct ParkingJsonModel {
    float ParkingBaseCost = 0.0f;
    float ParkingCostMultiplier = 0.0f;
    int32_t UnlockParkingPerUpgrade = 0;  // places per expansion; divisor of the price level
    int32_t MaxUndergroundParkingSlots = 0;
    int32_t MaxGroundedSlots = 0;
    float AdvertisementBaseCost = 0.0f;
    float AdvertisementCostMultiplier = 0.0f;
    int32_t AdvertisementMaxPatientsPerMinute = 0;  // arrival-rate level where adverts stop

    int32_t MaxParkingSlots() const { return MaxUndergroundParkingSlots + MaxGroundedSlots; }
};

void from_json(const nlohmann::json& j, ParkingJsonModel& model);

}  // namespace Management::Hospital::Json
