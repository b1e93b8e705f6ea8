#pragma once
#include "types/DoctorType.h"
#include "platform/Event.h"

namespace Management::Doctor {

// Process-wide doctor events (the doctor class raises them when a treatment ends).
struct DoctorEvents {
    static inline Engine::Event<DoctorType> Cb_OnDiagnosisOver;
};

}  // namespace Management::Doctor
