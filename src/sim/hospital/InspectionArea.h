/*
 * Ties an inspection rectangle to a scene object, so that random standing points are measured from
 * that object's transform. The kind of area lets a caller choose among several such components,
 * and the front gate is the default.
 */
#pragma once
#include <cstdint>

#include "sim/hospital/InspectionAreaPoint.h"
#include "sim/hospital/InspectionBase.h"
#include "platform/Component.h"

namespace Management::Hospital {

// One hospital-wide inspection rectangle; its own transform is the anchor.
class InspectionArea : public Engine::Component {
  public:
    using InspectionAreaPoint = Hospital::InspectionAreaPoint;

    InspectionAreaPoint InspectinoPoint() const { return areaPoint; }
    InspectionBase& GetInspectionBase() { return inspectionBase; }
    Engine::Vector3 RandomPosition() const { return inspectionBase.GetRandomPosition(); }

    void LoadFields(const nlohmann::json& fields) override;

  protected:
    // The rectangle keeps a pointer to this transform, not a copy, so it follows the object when
    // it moves. Start sets the same anchor again, which changes nothing.
    void Awake() override { inspectionBase.Initilize(&transform()); }
    void Start() override { inspectionBase.Initilize(&transform()); }

  private:
    InspectionAreaPoint areaPoint = InspectionAreaPoint::IN_FRONT_GATE_HOSPITAL;
    InspectionBase inspectionBase;
};

}  // namespace Management::Hospital
