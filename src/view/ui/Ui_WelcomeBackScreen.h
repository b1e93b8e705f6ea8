#pragma once
#include "view/ui/UiCoreHolder.h"

namespace Engine {
class UIText;
class GameObject;
}  // namespace Engine

namespace Management { class GameSession; }

namespace Management::UI {

class UI_Button;
class UI_Slider;

// Greets a returning player with what the hospital earned while the game was closed: doubled
// for gems, tripled with a sponsor card where an advertising service offers one, and paid once
// when the screen is closed (the close button or the back key).
class Ui_WelcomeBackScreen : public UiCoreHolder {
  public:
    Ui_WelcomeBackScreen() { wantsUpdate_ = true; }
    // Sizes the offer for `totalMinutes` away and shows it.
    void Initilize(double totalMinutes);

    void CbOn2XClicked();
    void CbOn3XClicked();
    void CbOnBackBtnClicked() override;
    void CbOnGetAdmingClicked();

    bool IsMultiplying() const { return IsRoutineRunning(multiplyRoutine); }
    // Designer tuning (scene fields).
    double MaxOfflineMinutes() const { return maxOfflineMinutes; }
    int DoubleGemCost() const { return doubleGemCost; }

    // For tests and the window.
    UI_Button* DoubleButton() const { return btnDouble; }
    UI_Button* TripleButton() const { return btn3XMultiplyCoins; }
    UI_Button* CloseButton() const { return btnClose; }
    UI_Button* AdminButton() const { return btnGetAdmin; }
    Engine::UIText* IncomeText() const { return txtIncome; }
    Engine::UIText* AwayText() const { return txtAway; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    GameSession* Session() const;
    Engine::Routine MultiplySequence();
    void Collect();
    void ShowAmount();
    void SetButtons(bool interactable);

    double maxOfflineMinutes = 480;
    int doubleGemCost = 20;
    bool SponsorCardAvailable() const;
    void ShowTripleState();
    bool waitingForCard = false;

    UI_Button* btnDouble = nullptr;
    UI_Button* btn3XMultiplyCoins = nullptr;
    UI_Button* btnClose = nullptr;
    UI_Button* btnGetAdmin = nullptr;
    UI_Slider* sliderHour = nullptr;
    Engine::UIText* txtIncome = nullptr;
    Engine::UIText* txtAway = nullptr;
    Engine::GameObject* coinVfxStartPlaceholder = nullptr;
    Engine::RoutineHandle multiplyRoutine = 0;
};

}  // namespace Management::UI
