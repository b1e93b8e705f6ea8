#pragma once
#include <vector>

#include "sim/ports/iManagerBase.h"
#include "sim/hospital/InspectionAreaPoint.h"
#include "platform/Math.h"
#include "platform/Component.h"

namespace Management::Hospital {

class InspectionArea;

// The hospital-wide inspection areas where turned-away patients stand before leaving.
class InspectionAreaManger : public Engine::Component, public Arch::Core::iManagerBase {
  public:
    void Initilize(Arch::Core::GameContext* _stateController) override;
    void OnStateChange(Arch::Core::GameContext*) override {}
    void ExamineAndLoadGame(Arch::Core::GameContext*) {}
    void SaveGameData() {}

    // A random spot of the first area of that kind; the origin (and an error line) when the
    // scene has none.
    Engine::Vector3 GetRandomPositionFromArea(InspectionAreaPoint areaPoint) const;
    const std::vector<InspectionArea*>& Areas() const { return inspectionArea; }

  private:
    Arch::Core::GameContext* stateController = nullptr;
    std::vector<InspectionArea*> inspectionArea;
};

}  // namespace Management::Hospital
