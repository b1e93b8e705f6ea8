#pragma once
#include <deque>
#include <functional>

#include "sim/ports/AddQueueResult.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace Management::Car {

class CarBase;

// The queue of cars waiting outside the gate while the lot is full: first in, first out, laid
// out along a straight line from its start with a fixed spacing.
class CarQueueHelper {
  public:
    CarQueueHelper(Engine::Transform* queueStartTrans, const Engine::Vector3& direction,
                   int queueLength, float queueDistance,
                   std::function<void(int)> callbackCarAddedInTheQueue);

    Engine::Transform* queueStartTransform;
    int maxQueueLength;
    Engine::Vector3 queueDirection;  // from one place to the next, not normalised
    float queueDistance;
    std::deque<CarBase*> carbaseList;
    std::function<void(int)> callbackCarAddedInQueue;

    // Place i (0 is the front).
    Engine::Vector3 PlacePosition(int i) const;
    // Where the car must go to join; its arrival call does nothing.
    Hospital::AddQueueResult AddToQueue(CarBase* car);
    CarBase* GetFirstCarElementReference() const;
    void RemoveTheFirstCarFromQueue();
    bool IsQueueFull() const { return static_cast<int>(carbaseList.size()) >= maxQueueLength; }
    bool IsQueueEmpty() const { return carbaseList.empty(); }
    int Count() const { return static_cast<int>(carbaseList.size()); }
    // Every car glides to its place again (after the front car left).
    void RearrangeTheQueueCars();
};

}  // namespace Management::Car
