#pragma once
#include <deque>
#include <functional>

#include "sim/ports/AddQueueResult.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace Management::Patient {
class PatientBase;
}

namespace Management::Hospital {

// A first-in-first-out line of patients laid out from a start point along a direction with a
// fixed spacing. Place i is start + direction * (spacing * i); place 0 is the front.
class QueueBase {
  public:
    using PatientBase = Management::Patient::PatientBase;

    QueueBase() = default;
    virtual ~QueueBase() = default;
    QueueBase(const QueueBase&) = delete;
    QueueBase& operator=(const QueueBase&) = delete;

    int maxQueueLength = 10;
    Engine::Vector3 queueDirection;
    float queueDistance = 10;
    Engine::Transform* queueStartTransform = nullptr;
    std::function<void(int)> CbOnNewPatientAddedToQueue;

    const std::deque<PatientBase*>& PatientTransformList() const { return patientTransformList; }

    // Appends the patient at place n (n = the length before joining); the arrival callback is
    // this line's FuncCallbackFromPatient. Callers ask CanAddToWaitQueue() first.
    virtual AddQueueResult AddToQueue(PatientBase* patient);
    virtual void FuncCallbackFromPatient(Engine::Transform* /*patientTransform*/) {}
    // Every member walks up to its place in queue order; `CbOnQueueRearrange(i)` runs as member
    // i arrives.
    virtual void RearrangeQueueMembers(std::function<void(int)> CbOnQueueRearrange);

    bool CanAddToWaitQueue() const {
        return static_cast<int>(patientTransformList.size()) < maxQueueLength;
    }
    int GetPatientWaitCount() const { return static_cast<int>(patientTransformList.size()); }
    bool IsContains(const PatientBase* patient) const;
    // Only reports the current length to the added-callback.
    void AddIntoWaitingQueueList(PatientBase* patient);
    // Removes and returns the front member; none when empty.
    PatientBase* GetFirstPatient();
    Engine::Vector3 PlacePosition(int index) const;

  protected:
    std::deque<PatientBase*> patientTransformList;
};

}  // namespace Management::Hospital
