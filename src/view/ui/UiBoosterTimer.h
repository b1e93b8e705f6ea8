#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "types/BoosterType.h"
#include "view/ui/WidgetRefs.h"

namespace Engine { class UIImage; class UIText; }

namespace Management::UI {

// The chip of a running time booster: its icon and the minutes and seconds left ("1:5"); it
// removes itself when the time is up.
class UiBoosterTimer : public Engine::Component {
  public:
    BoosterType GetBoosterType() const { return boosterType; }
    void UpdateUI(BoosterType type, const std::string& sprite);
    std::string TimerText() const;
    // Hears the booster timers of the game its screens' holder is handed (when it is enabled).
    void FollowGame();
    static std::string Format(int64_t seconds);  // "mm:ss" (two digits each)

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnTimeBoosterUpdate(BoosterType type, int64_t remaining);
    WidgetRefs refs;
    Engine::UIText* txtTimer = nullptr;
    Engine::UIImage* imgBooster = nullptr;
    BoosterType boosterType = BoosterType::Doctor_Time_Booster;
    Engine::EventFollower<BoosterType, int64_t> boosterUpdate;
    bool removed = false;
};

}  // namespace Management::UI
