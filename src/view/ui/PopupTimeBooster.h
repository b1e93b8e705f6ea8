#pragma once
#include <string>

#include "types/BoosterType.h"
#include "view/ui/PopUpCore.h"

namespace Engine { class UIImage; class UIText; }

namespace Management { class GameSession; }

namespace Management::UI {

class UI_Button;

// The booster offer's popup: what the booster does and the take button (result 2); declining or
// closing reports 0. Opening it draws the investor's reward, shown on the investor's line.
class PopupTimeBooster : public PopUpCore {
  public:
    UI_Button* BackButton() const override { return btnClose; }
    static constexpr int kTake = 2;
    static constexpr int kDecline = 0;

    BoosterType GetBoosterType() const { return boosterType; }
    void UpdateContent(BoosterType type, GameSession* session);

    std::string Title() const;
    std::string Message() const;
    std::string SpeedUpText() const;
    UI_Button* BtnGet() const { return btnGet; }
    UI_Button* BtnDecline() const { return btnDecline; }

    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    BoosterType boosterType = BoosterType::Doctor_Time_Booster;
    Engine::GameObject* contentParent = nullptr;
    Engine::UIText* txtTitle = nullptr;
    Engine::UIText* txtMessage = nullptr;
    Engine::UIImage* imgIcon = nullptr;
    Engine::UIText* txtSpeedUp = nullptr;
    UI_Button* btnGet = nullptr;
    UI_Button* btnDecline = nullptr;
    UI_Button* btnClose = nullptr;
};

}  // namespace Management::UI
