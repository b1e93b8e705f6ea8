#pragma once
#include "sim/hospital/QueueBase.h"

namespace Management::Hospital {

// The one-place line of the chair outside a cabin.
class DepartmentQueueHelper : public QueueBase {
  public:
    DepartmentQueueHelper(Engine::Transform* queueStartTrans, const Engine::Vector3& queueDirection,
                          int maxQueueLength, float queueDistance,
                          std::function<void(int)> callbackPatientAddedToQueue);

    // Place n for the joining patient, the direction as the seated rotation, and the arrival
    // callback.
    void AddToQueue(PatientBase* patient, Engine::Vector3& position, Engine::Vector3& rotation,
                    std::function<void(Engine::Transform*)>& callback);
    using QueueBase::AddToQueue;
    // Appends the patient and returns nothing.
    void Enqueue(PatientBase* patient) { patientTransformList.push_back(patient); }
};

}  // namespace Management::Hospital
