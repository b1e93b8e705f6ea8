#pragma once
#include "view/ui/UIUpdator.h"

namespace Management::UI {

// The progress bubble of a doctor; it behaves as the base.
class UIDoctor : public UIUpdator {};

}  // namespace Management::UI
