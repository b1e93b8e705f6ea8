/*
 * Keeps patients in arrival order and turns an index in the line into a world position. Joining
 * appends a patient and returns its place with an arrival callback; leaving pops the front.
 * Popping moves nobody, so RearrangeQueueMembers must follow for the others to close the gap.
 */
#include "sim/hospital/QueueBase.h"

#include <algorithm>

#include "sim/hospital/patients/PatientBase.h"

namespace Management::Hospital {

Engine::Vector3 QueueBase::PlacePosition(int index) const {
    const Engine::Vector3 start =
        queueStartTransform ? queueStartTransform->position() : Engine::Vector3{};
    // With a spacing of 10, index 2 lies 20 times the direction vector from the start, so a
    // direction that is not of unit length stretches the spacing.
    return start + queueDirection * (queueDistance * static_cast<float>(index));
}

AddQueueResult QueueBase::AddToQueue(PatientBase* patient) {
    const int n = GetPatientWaitCount();
    patientTransformList.push_back(patient);
    return AddQueueResult(PlacePosition(n),
                          [this](Engine::Transform* t) { FuncCallbackFromPatient(t); });
}

void QueueBase::RearrangeQueueMembers(std::function<void(int)> CbOnQueueRearrange) {
    int i = 0;
    // Iterates over a copy, so a callback that changes the line during the loop cannot invalidate
    // the iteration.
    for (PatientBase* member : std::deque<PatientBase*>(patientTransformList)) {
        const int place = i++;
        member->MoveTowards(PlacePosition(place), [CbOnQueueRearrange, place] {
            if (CbOnQueueRearrange) CbOnQueueRearrange(place);
        });
    }
}

bool QueueBase::IsContains(const PatientBase* patient) const {
    return std::find(patientTransformList.begin(), patientTransformList.end(), patient) !=
           patientTransformList.end();
}

void QueueBase::AddIntoWaitingQueueList(PatientBase*) {
    if (CbOnNewPatientAddedToQueue) CbOnNewPatientAddedToQueue(GetPatientWaitCount());
}

QueueBase::PatientBase* QueueBase::GetFirstPatient() {
    if (patientTransformList.empty()) return nullptr;
    PatientBase* front = patientTransformList.front();
    patientTransformList.pop_front();
    return front;
}

}  // namespace Management::Hospital
