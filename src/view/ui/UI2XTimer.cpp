#include "view/ui/UI2XTimer.h"

#include "base/CountdownText.h"
#include "platform/GameObject.h"
#include "platform/UIText.h"
#include "sim/session/GameSession.h"

namespace Management::UI {

void UI2XTimer::LoadFields(const nlohmann::json& fields) { refs.Load(fields); }

void UI2XTimer::ResolveReferences() {
    txtTimer = refs.Get<Engine::UIText>(*this, "txtTimer");
    chip = refs.Has("chip") ? refs.Object(*this, "chip") : nullptr;
}

void UI2XTimer::OnEnable() {
    token = SessionEvents::On2XTimerUpdate.Subscribe([this](int64_t r) { On2XTimerUpdate(r); });
}

void UI2XTimer::OnDisable() {
    SessionEvents::On2XTimerUpdate.Unsubscribe(token);
    token = 0;
}

std::string UI2XTimer::Format(int64_t seconds) {
    return CountdownText(seconds);
}

void UI2XTimer::On2XTimerUpdate(int64_t remaining) {
    if (txtTimer) txtTimer->SetText(Format(remaining));
    if (chip) chip->SetActive(remaining > 0);
}

std::string UI2XTimer::TimerText() const { return txtTimer ? txtTimer->text : ""; }
bool UI2XTimer::ChipShown() const { return chip && chip->activeSelf(); }

}  // namespace Management::UI
