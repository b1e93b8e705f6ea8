#pragma once
#include <string>

#include "view/ui/UiCoreHolder.h"

namespace Engine {
class UIText;
}
namespace Management::SaveLoad {
class PlayerScoreModel;
}

namespace Management::UI {

// The always-visible strip with the player's cash, gems and income per minute. Values are
// pushed to it when they change.
class UiPlayerIncomeTab : public UiCoreHolder {
  public:
    void UpdatePlayerScore(const SaveLoad::PlayerScoreModel& playerScoreModel);
    void UpdateIncomePerMin();

    std::string PlayerIncomeText() const;
    std::string DiamondText() const;
    std::string PerMinIncomeText() const;
    // Where the cash and gems counters sit on the screen (flying rewards land there).
    Engine::GameObject* CoinPlaceholder() const;
    Engine::GameObject* GemsPlaceholder() const;

    void ResolveReferences() override;

  private:
    Engine::UIText* txtPerMinIncome = nullptr;
    Engine::UIText* txtPlayerIncome = nullptr;
    Engine::UIText* txtDiamond = nullptr;
};

}  // namespace Management::UI
