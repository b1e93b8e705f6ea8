#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "view/ui/WidgetRefs.h"

namespace Engine { class UIText; }

namespace Management::UI {

// The HUD's double-income countdown. It sits on an object that stays active and shows its chip
// while time is left, so the chip comes back by itself when a new campaign starts.
class UI2XTimer : public Engine::Component {
  public:
    static std::string Format(int64_t seconds);  // "mm:ss", or "hh:mm:ss" from an hour on
    std::string TimerText() const;
    bool ChipShown() const;
    // Hears the campaign timer of the game its screens' holder is handed (when it is enabled).
    void FollowGame();

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void On2XTimerUpdate(int64_t remaining);
    WidgetRefs refs;
    Engine::UIText* txtTimer = nullptr;
    Engine::GameObject* chip = nullptr;
    Engine::EventFollower<int64_t> timerUpdate;
};

}  // namespace Management::UI
