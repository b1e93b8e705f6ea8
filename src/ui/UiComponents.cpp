#include "ui/UiComponents.h"

namespace Management::UI {

void RegisterUiComponents() {}

}  // namespace Management::UI
