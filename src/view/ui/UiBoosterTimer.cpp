/*
 * Shows the time left of one booster and destroys its object when that reaches zero. It keeps no
 * clock of its own: the text follows the session's OnTimeBoosterUpdate event, followed from
 * OnEnable until OnDisable.
 */
#include "view/ui/UiBoosterTimer.h"

#include "base/CountdownText.h"

#include "platform/GameObject.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/SessionEvents.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

void UiBoosterTimer::LoadFields(const nlohmann::json& fields) { refs.Load(fields); }

void UiBoosterTimer::ResolveReferences() {
    txtTimer = refs.Get<Engine::UIText>(*this, "txtTimer");
    imgBooster = refs.Get<Engine::UIImage>(*this, "imgBooster");
}

void UiBoosterTimer::OnEnable() { FollowGame(); }

void UiBoosterTimer::OnDisable() { boosterUpdate.Reset(); }

// Can be called again when the holder gets its game after this was enabled. Without a holder,
// controller or events it follows a null event.
void UiBoosterTimer::FollowGame() {
    if (!isActiveAndEnabled()) return;
    auto* holder = GetComponentInParent<UiHolder>();
    auto* sc = holder ? holder->GetStateController() : nullptr;
    SessionEvents* events = sc ? sc->Events() : nullptr;
    boosterUpdate.Follow(events ? &events->OnTimeBoosterUpdate : nullptr,
                         [this](BoosterType t, int64_t remaining) { OnTimeBoosterUpdate(t, remaining); });
}

void UiBoosterTimer::UpdateUI(BoosterType type, const std::string& sprite) {
    boosterType = type;
    if (imgBooster && !sprite.empty()) imgBooster->sprite = sprite;
    // Shows sixty seconds as a placeholder until the first update for this type arrives.
    if (txtTimer) txtTimer->SetText(Format(60));
}

std::string UiBoosterTimer::Format(int64_t seconds) {
    return CountdownText(seconds);
}

std::string UiBoosterTimer::TimerText() const { return txtTimer ? txtTimer->text : std::string(); }

void UiBoosterTimer::OnTimeBoosterUpdate(BoosterType type, int64_t remaining) {
    // The event carries the updates of different booster types, so others are skipped. The removed
    // flag keeps a repeated zero from asking for destruction twice.
    if (type != boosterType || removed) return;
    if (txtTimer) txtTimer->SetText(Format(remaining));
    if (remaining <= 0) {
        removed = true;
        Engine::World::Get().Destroy(gameObject());
    }
}

}  // namespace Management::UI
