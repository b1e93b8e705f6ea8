#pragma once

namespace Management::Hospital::Core {

// The bubble over a doctor or cashier that fills while they work. Any component implementing it
// on the entity's object or its children is found when the entity is created.
class IWorkProgressView {
  public:
    virtual ~IWorkProgressView() = default;
    virtual void UpdateImageAmount(float amount) = 0;  // 0 … 1
    virtual void ResetUI() = 0;
};

}  // namespace Management::Hospital::Core
