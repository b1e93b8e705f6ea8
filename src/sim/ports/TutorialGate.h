#pragma once
#include "types/TypesFwd.h"

namespace Management {

// The tutorial as the world sees it: whether it runs, at which step, and the step a world
// event moves it to.
class TutorialGate {
public:
    virtual ~TutorialGate() = default;
    virtual bool IsFTUERunning() const = 0;
    virtual FTUE::FTUEType CurrentFTUEType() const = 0;
    virtual void ShowFTUE(FTUE::FTUEType type) = 0;
};

}  // namespace Management
