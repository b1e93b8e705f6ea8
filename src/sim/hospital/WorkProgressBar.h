#pragma once
#include "sim/hospital/IWorkProgressView.h"
#include "platform/Component.h"

namespace Engine { class Visual; }

namespace Management::Hospital::Core {

// A flat bar over a worker's head that grows with the work done; hidden between jobs. It scales
// its own object along x, so its Visual should be sized for a full bar.
class WorkProgressBar : public Engine::Component, public IWorkProgressView {
  public:
    void UpdateImageAmount(float amount) override;
    void ResetUI() override;
    float Amount() const { return amount; }

  protected:
    void Awake() override;

  private:
    void SetBar(float amount, bool visible);
    float amount = 0;
    Engine::Visual* visual = nullptr;  // found on first use: the bar is set every frame of a job
};

}  // namespace Management::Hospital::Core
