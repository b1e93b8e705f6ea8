/*
 * Gives each joining patient a place in a straight waiting line, the facing to take there and a
 * callback to run on arrival. The constructor stores the line's geometry, and AddToQueue reads it
 * for every patient.
 */
#include "sim/hospital/DepartmentQueueHelper.h"

namespace Management::Hospital {

DepartmentQueueHelper::DepartmentQueueHelper(Engine::Transform* queueStartTrans,
                                             const Engine::Vector3& direction, int maxLength,
                                             float distance,
                                             std::function<void(int)> callbackPatientAddedToQueue) {
    queueStartTransform = queueStartTrans;
    queueDirection = direction;
    maxQueueLength = maxLength;
    queueDistance = distance;
    CbOnNewPatientAddedToQueue = std::move(callbackPatientAddedToQueue);
}

void DepartmentQueueHelper::AddToQueue(PatientBase* patient, Engine::Vector3& position,
                                       Engine::Vector3& rotation,
                                       std::function<void(Engine::Transform*)>& callback) {
    // The place is taken before the append, so the patient does not count itself.
    position = PlacePosition(GetPatientWaitCount());
    patientTransformList.push_back(patient);
    rotation = queueDirection;
    // The lambda holds this, so the helper must outlive every patient carrying the callback.
    callback = [this](Engine::Transform* t) { FuncCallbackFromPatient(t); };
}

}  // namespace Management::Hospital
