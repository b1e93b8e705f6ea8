#pragma once
#include <string>
#include <vector>

#include "types/PatientActionDuringTreatment.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Management::Hospital {

// One treatment seat of a cabin: where its doctor works and where its patient is treated.
class DepartmentDoctorSeat : public Engine::Component {
  public:
    Engine::Transform* DoctorPosTransform() const { return doctorPosTransform; }
    Engine::Transform* PatientPosTransform() const { return patientPosTransform; }
    bool IsDoctorStanding() const { return isDoctorStanding; }
    bool OverrideYAxis() const { return overrideYAxis; }
    PatientActionDuringTreatment GetPatientActionDuringTreatment() const {
        return patientActionDuringTreatment;
    }
    const std::vector<Engine::GameObject*>& UnhideObjects() const { return unhideObjects; }

    // Shows the seat and its extra objects once a doctor works there.
    void UnlockedDoctor();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    Engine::Transform* doctorPosTransform = nullptr;
    Engine::Transform* patientPosTransform = nullptr;
    bool isDoctorStanding = false;
    bool overrideYAxis = false;
    PatientActionDuringTreatment patientActionDuringTreatment =
        PatientActionDuringTreatment::SITTING;
    std::vector<Engine::GameObject*> unhideObjects;
    std::string doctorPath, patientPath;
    std::vector<std::string> unhidePaths;
};

}  // namespace Management::Hospital
