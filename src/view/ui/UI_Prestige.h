#pragma once
#include <string>
#include <vector>

#include "data/PrestigeDataCollection.h"
#include "sim/ledger/Purchase.h"
#include "view/ui/PopUpCore.h"
#include "view/ui/UiCoreHolder.h"

namespace Engine { class UIImage; class UIText; }

namespace Management::UI {

class UI_Button;
class UIToggleButton;

// One destination's card on the travel screen: its name, its picture and its profit multiplier.
class UIPrestigeDestination : public Engine::Component {
  public:
    void UpdateUI(const Prestige::PrestigeDataCollection::PrestigeData& prestigeData);
    std::string Name() const;
    std::string Multiplyer() const;
    std::string Picture() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  private:
    WidgetRefs refs;
    Engine::UIText* txtDestinationName = nullptr;
    Engine::UIImage* imgDestination = nullptr;
    Engine::UIText* txtMultiplyer = nullptr;
};

// The travel screen: the destinations side by side, the chosen one in the middle, the ones
// beside it smaller; the travel button moves the hospital to the chosen destination once the
// player holds its unlock value in cash.
class UI_Prestige : public UiCoreHolder {
  public:
    std::string cardTemplate = "UIPrestigeDestination";
    float sidebyPositionOffset = 100.f;
    float sideByScale = 0.8f;
    float animDuration = 0.8f;

    void CbOnNextPrevBtnPressed(bool isNextBtn);
    void CbOnTravelToCurrentCityClicked();
    void RearrangeSelectedUI(bool loadWithoutAnimation);
    void CheckMissions();

    int SelectedDestination() const { return selectedDestination; }
    int CurrentLocationIndex() const { return currentLocationIndex; }
    const std::vector<UIPrestigeDestination*>& PrestigeDestinationArr() const {
        return prestigeDestinationArr;
    }
    UIToggleButton* BtnToggleTravel() const { return btnToggleTravel; }
    UI_Button* BtnNext() const { return btnNext; }
    UI_Button* BtnPrev() const { return btnPrev; }
    UI_Button* BtnClose() const { return btnClose; }
    std::string PurchaseValueText() const;
    std::string PurchasedText() const;
    // True when the travel button shows its unpurchased look and can be pressed.
    bool CanTravel() const;
    // What a tap on the greyed travel button says is missing ("Reach 100.0T cash"); empty when
    // the travel can be bought.
    static std::string TravelNeeds(const Prestige::PrestigeDataCollection::PrestigeData& target,
                                   const Economy::Quote& quote);
    std::string HintText() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    const Prestige::PrestigeDataCollection* Destinations() const;
    void CreateCards();
    void DestroyCards();
    void PlaceCard(UIPrestigeDestination* card, float x, float scale, bool animate);
    void UpdateTravelButton();

    Engine::GameObject* parentDestinationUI = nullptr;
    UIToggleButton* btnToggleTravel = nullptr;
    UI_Button* btnTravel = nullptr;  // the toggle's button
    Engine::UIText* txtPurchaseValue = nullptr;
    Engine::UIText* txtPurchased = nullptr;  // the purchased look's caption
    Engine::UIText* txtTravelHint = nullptr;  // what the greyed button waits for, once tapped
    void CbOnGreyedTravelTapped();
    UI_Button* btnNext = nullptr;
    UI_Button* btnPrev = nullptr;
    UI_Button* btnClose = nullptr;
    int selectedDestination = 0;
    int currentLocationIndex = 0;
    std::vector<UIPrestigeDestination*> prestigeDestinationArr;
    Engine::RoutineHandle refreshRoutine = 0;
    Engine::Routine RefreshRoutine();
};

// Shown once after a move: where the hospital stands now and what it earns there.
class UIPopupTravelToDestination : public PopUpCore {
  public:
    void UpdateContent(const Prestige::PrestigeDataCollection::PrestigeData& prestigeData);
    std::string DestinationName() const;
    std::string MultiplierText() const;
    std::string Picture() const;
    UI_Button* BtnOk() const { return btnOk; }

    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    Engine::GameObject* contentParent = nullptr;
    Engine::UIText* txtDestinationName = nullptr;
    Engine::UIText* txtDestinationMultiplier = nullptr;
    Engine::UIImage* imgDestination = nullptr;
    UI_Button* btnOk = nullptr;
    UI_Button* btnClose = nullptr;
    std::string multiplierFormat = "{0}";
};

}  // namespace Management::UI
