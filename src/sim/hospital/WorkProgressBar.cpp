/*
 * Shows job progress by stretching its own x scale: both public setters go through SetBar, updates
 * clamp to 0..1 and show the bar, while reset and Awake zero and hide it.
 */
#include "sim/hospital/WorkProgressBar.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Visual.h"

namespace Management::Hospital::Core {

void WorkProgressBar::Awake() { ResetUI(); }

void WorkProgressBar::SetBar(float a, bool visible) {
    amount = a;
    Engine::Transform& t = transform();
    Engine::Vector3 s = t.localScale;
    s.x = amount;
    t.localScale = s;
    if (!visual) visual = GetComponent<Engine::Visual>();
    if (visual) visual->visible = visible;
}

void WorkProgressBar::UpdateImageAmount(float a) { SetBar(Engine::Clamp01(a), true); }

void WorkProgressBar::ResetUI() { SetBar(0, false); }

}  // namespace Management::Hospital::Core
