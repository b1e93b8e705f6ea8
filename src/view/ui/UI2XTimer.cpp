/*
 * Writes the seconds left, as sent by the session's On2XTimerUpdate event, into the HUD text and
 * shows or hides the chip with them. FollowGame reaches that event through the parent UiHolder; it
 * runs on enabling, and disabling resets the follower.
 */
#include "view/ui/UI2XTimer.h"

#include "base/CountdownText.h"
#include "platform/GameObject.h"
#include "platform/UIText.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/SessionEvents.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

void UI2XTimer::LoadFields(const nlohmann::json& fields) { refs.Load(fields); }

void UI2XTimer::ResolveReferences() {
    txtTimer = refs.Get<Engine::UIText>(*this, "txtTimer");
    chip = refs.Has("chip") ? refs.Object(*this, "chip") : nullptr;
}

void UI2XTimer::OnEnable() { FollowGame(); }

void UI2XTimer::OnDisable() { timerUpdate.Reset(); }

void UI2XTimer::FollowGame() {
    // A call that comes while the timer is disabled does nothing; OnEnable makes the connection
    // later.
    if (!isActiveAndEnabled()) return;
    auto* holder = GetComponentInParent<UiHolder>();
    auto* sc = holder ? holder->GetStateController() : nullptr;
    SessionEvents* events = sc ? sc->Events() : nullptr;
    timerUpdate.Follow(events ? &events->On2XTimerUpdate : nullptr,
                       [this](int64_t r) { On2XTimerUpdate(r); });
}

std::string UI2XTimer::Format(int64_t seconds) {
    return CountdownText(seconds);
}

void UI2XTimer::On2XTimerUpdate(int64_t remaining) {
    if (txtTimer) txtTimer->SetText(Format(remaining));
    // The chip goes at 0 and returns with the next positive value.
    if (chip) chip->SetActive(remaining > 0);
}

std::string UI2XTimer::TimerText() const { return txtTimer ? txtTimer->text : ""; }
bool UI2XTimer::ChipShown() const { return chip && chip->activeSelf(); }

}  // namespace Management::UI
