#pragma once
#include "platform/Component.h"

namespace Management {

struct SessionFlags;
struct RunTallies;

// Carries the host's flags and tallies into the scenes it loads: the host puts it on an object
// that survives scene loads, and each scene's state controller hands what it points at to the
// simulation when it binds. The host owns what it points at.
class HostedRun : public Engine::Component {
public:
    SessionFlags* flags = nullptr;
    RunTallies* tallies = nullptr;
};

}  // namespace Management
