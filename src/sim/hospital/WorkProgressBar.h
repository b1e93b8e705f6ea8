#pragma once
#include "sim/hospital/IWorkProgressView.h"
#include "platform/Component.h"

namespace Management::Hospital::Core {

// A flat bar over a worker's head that grows with the work done; hidden between jobs. It scales
// its own object along x, so its Visual should be sized for a full bar.
class WorkProgressBar : public Engine::Component, public IWorkProgressView {
  public:
    void UpdateImageAmount(float amount) override;
    void ResetUI() override;
    float Amount() const { return amount; }

  protected:
    void Awake() override { ResetUI(); }

  private:
    float amount = 0;
};

}  // namespace Management::Hospital::Core
