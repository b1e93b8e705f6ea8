/*
 * Ties an inspection rectangle to a kind and to a scene object. The component hands its own
 * transform to the rectangle as the anchor, and RandomPosition then draws points relative to it.
 * The kind comes from scene data by name, using the enum table at the end.
 */
#pragma once
#include <cstdint>

#include "sim/hospital/InspectionBase.h"
#include "platform/Component.h"
#include "base/EnumNames.h"

namespace Management::Hospital {

// One hospital-wide inspection rectangle; its own transform is the anchor.
class InspectionArea : public Engine::Component {
  public:
    enum class InspectionAreaPoint : int32_t {
        IN_FRONT_GATE_HOSPITAL = 0,
        BESIDE_LOBBY = 1,
        DEPARTMENT_SEARCH_AREA = 2,
        PHARMACY_QUEUE_IS_FULL = 3,
    };

    InspectionAreaPoint InspectinoPoint() const { return areaPoint; }
    InspectionBase& GetInspectionBase() { return inspectionBase; }
    Engine::Vector3 RandomPosition() const { return inspectionBase.GetRandomPosition(); }

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    // Until the anchor is set, the rectangle's offsets count from the origin.
    void Awake() override { inspectionBase.Initilize(&transform()); }
    void Start() override { inspectionBase.Initilize(&transform()); }

  private:
    InspectionAreaPoint areaPoint = InspectionAreaPoint::IN_FRONT_GATE_HOSPITAL;
    InspectionBase inspectionBase;
};

}  // namespace Management::Hospital

#define WARDLY_IAP(X) \
    WARDLY_ENUM_ENTRY(Management::Hospital::InspectionArea::InspectionAreaPoint, X)
// A new enumerator needs an entry here too, or LoadFields reports its name as unknown.
WARDLY_ENUM_TABLE(Management::Hospital::InspectionArea::InspectionAreaPoint,
                  WARDLY_IAP(IN_FRONT_GATE_HOSPITAL), WARDLY_IAP(BESIDE_LOBBY),
                  WARDLY_IAP(DEPARTMENT_SEARCH_AREA), WARDLY_IAP(PHARMACY_QUEUE_IS_FULL))
#undef WARDLY_IAP
