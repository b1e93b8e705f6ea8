#pragma once
#include "types/TypesFwd.h"

namespace Management {

// The missions as the hospital moves them on: a count went up, the mission checks itself.
class MissionProgress {
public:
    virtual ~MissionProgress() = default;
    virtual void EvaluateMission(MissionEnum missionEnum) = 0;
};

}  // namespace Management
