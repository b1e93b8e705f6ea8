#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataProblems.h"
#include "types/CarType.h"

namespace Management::Car {

// The vehicle templates (prefab names) of one kind of vehicle.
struct CarData {
    std::string name;
    CarType carType = CarType::NORMAL_CAR;
    std::vector<std::string> carBaseList;

    // A uniformly random template, or none when the list is empty.
    std::optional<std::string> GetRandomCar() const;
};

// The vehicle catalogue (designer data asset): which templates each kind of vehicle uses.
struct CarDataContainer {
    std::vector<CarData> carDataList;

    // The first entry of that type, or none.
    const CarData* GetCarData(CarType type) const;
    std::optional<std::string> GetRandomCar(CarType type) const;

    static constexpr const char* AssetFileName = "cars.json";
    // Reads data/<fileName>; none (and an error line) when it is missing or malformed.
    static std::optional<CarDataContainer> LoadAsset(const std::string& assetsDir,
                                                     const std::string& fileName, const ::Management::Scriptable::DataProblems& problems = {});
};

}  // namespace Management::Car
