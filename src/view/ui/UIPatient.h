#pragma once
#include "view/ui/UIUpdator.h"

namespace Management::UI {

// The progress bubble of a patient; it behaves as the base.
class UIPatient : public UIUpdator {};

}  // namespace Management::UI
