#include "sim/hospital/WorkProgressBar.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Visual.h"

namespace Management::Hospital::Core {

void WorkProgressBar::UpdateImageAmount(float a) {
    amount = Engine::Clamp01(a);
    transform().localScale.x = amount;
    if (auto* v = GetComponent<Engine::Visual>()) v->visible = true;
}

void WorkProgressBar::ResetUI() {
    amount = 0;
    transform().localScale.x = 0;
    if (auto* v = GetComponent<Engine::Visual>()) v->visible = false;
}

}  // namespace Management::Hospital::Core
