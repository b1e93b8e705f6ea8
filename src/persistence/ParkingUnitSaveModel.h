#pragma once
#include <cstdint>

namespace Management::SaveLoad {

// Saved state of the parking lot. The parking code reads and advances these fields directly.
class ParkingUnitSaveModel {
  public:
    explicit ParkingUnitSaveModel(int _patientPerMin) : patientsPerMin(_patientPerMin) {}

    int32_t parkingRevealIndex = 0;       // expansion stage (a ParkingRevealIndex value)
    int32_t undergroundParkingSlots = 0;  // underground places unlocked
    int32_t patientsPerMin;               // vehicle arrival rate

    int TotalUnlockedParkingSlots() const { return parkingRevealIndex + undergroundParkingSlots; }
    // The arrival rate starts at 5 + the advertising level.
    int GetPatientPerMinWithoutOffset() const { return patientsPerMin - 5; }
    void IncreasePatientsPerMinBy(int increaseBy) { patientsPerMin += increaseBy; }
};

}  // namespace Management::SaveLoad
