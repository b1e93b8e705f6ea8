#include "sim/hospital/BaseEntity.h"

#include "sim/hospital/IWorkProgressView.h"
#include "platform/Time.h"

namespace Management::Hospital::Core {

Engine::Routine BaseEntity::InitilizeTiming(float workTime, IWorkProgressView* uiUpdator) {
    treatmentTime = workTime;
    int64_t elapsed = 0;  // whole microseconds, so a 10 s job ends on the same frame every run
    while (elapsed <= Engine::Time::SecondsToMicros(treatmentTime)) {
        elapsed += Engine::Time::DeltaMicros();
        const float fraction =
            treatmentTime > 0 ? static_cast<float>(elapsed / 1e6 / treatmentTime) : 1.f;
        UpdateImageAmount(fraction);
        if (uiUpdator) uiUpdator->UpdateImageAmount(fraction);
        co_await Engine::Wait::NextFrame();
    }
    ResetUI();
}

}  // namespace Management::Hospital::Core
