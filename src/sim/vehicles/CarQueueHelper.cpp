/*
 * Keeps waiting cars in order of arrival as pointers it does not own, and works out each place
 * from its index. Removing the front car moves nobody: RearrangeTheQueueCars must follow to close
 * the gap.
 */
#include "sim/vehicles/CarQueueHelper.h"

#include "sim/vehicles/CarBase.h"

namespace Management::Car {

CarQueueHelper::CarQueueHelper(Engine::Transform* queueStartTrans, const Engine::Vector3& direction,
                               int queueLength, float _queueDistance,
                               std::function<void(int)> callbackCarAddedInTheQueue)
    : queueStartTransform(queueStartTrans),
      maxQueueLength(queueLength),
      queueDirection(direction),
      queueDistance(_queueDistance),
      callbackCarAddedInQueue(std::move(callbackCarAddedInTheQueue)) {}

// With spacing 6 and direction (0, 0, -1), place 2 lies 12 units from the start towards negative
// z.
Engine::Vector3 CarQueueHelper::PlacePosition(int i) const {
    const Engine::Vector3 start =
        queueStartTransform ? queueStartTransform->position() : Engine::Vector3{};
    return start + queueDirection * (queueDistance * static_cast<float>(i));
}

Hospital::AddQueueResult CarQueueHelper::AddToQueue(CarBase* car) {
    // Taken before the push, so it is the new car's place: the first car gets place 0 while the
    // callback receives 1. The length limit is not checked here.
    const int n = Count();
    carbaseList.push_back(car);
    if (callbackCarAddedInQueue) callbackCarAddedInQueue(Count());
    return Hospital::AddQueueResult(PlacePosition(n), [](Engine::Transform*) {});
}

CarBase* CarQueueHelper::GetFirstCarElementReference() const {
    return carbaseList.empty() ? nullptr : carbaseList.front();
}

void CarQueueHelper::RemoveTheFirstCarFromQueue() {
    if (!carbaseList.empty()) carbaseList.pop_front();
}

void CarQueueHelper::RearrangeTheQueueCars() {
    int i = 0;
    for (CarBase* car : carbaseList) car->RearrangeCarInAQueue(PlacePosition(i++));
}

}  // namespace Management::Car
