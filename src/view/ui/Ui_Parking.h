#pragma once
#include "base/LargeNumber.h"
#include "sim/actions/ParkingPurchases.h"
#include "types/FTUEType.h"
#include "view/ui/UI_DepartmentBase.h"

namespace Engine { class UIText; }

namespace Management::UI {

class UI_Button;
class UI_Slider;

// The parking lot's panel: tab 0 sells the lot's next stage, tab 1 advertising, which raises
// the patients arriving per minute. Both repeat while held; "MAX" once nothing is left to sell.
class Ui_Parking : public UI_DepartmentBase {
  public:
    void CbOnParkingUpgradeDown();
    void CbOnParkingUpgradeUp();
    void CbOnAdvertisementDown();
    void CbOnAdvertisementUp();
    void CbOnBackBtnClicked() override;
    void CbOnUIPanelSwitchClicked(int index) override;
    bool PlaysTutorialSteps() const override { return true; }

    void CbOnParkingUpgradeClicked(bool isContinousUpgrade);
    void CbOnAdvertisingClicked(bool isContinousUpgrade);

    const LargeNumber& NextParkingUnlockCost() const { return nextParkingUnlockCost; }
    const LargeNumber& NextAdvertisementCost() const { return nextAdvertisementCost; }
    UI_Button* BtnParkingUnlock() const { return btnParkingUnlock; }
    UI_Button* BtnAdvertisement() const { return btnAdvertisement; }
    UI_Button* BtnClose() const { return btnClose; }
    std::string TextOf(const std::string& field) const;

    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    // One purchase from a button of this panel: while the tutorial runs only the hand's step is
    // bought (free), and that moves the tutorial to `nextStep`.
    template <class Purchase>
    void Buy(bool isContinousUpgrade, FTUE::FTUEType handStep, FTUE::FTUEType nextStep);
    bool TutorialRunning() const;
    bool TutorialAt(FTUE::FTUEType step) const;
    void ShowTutorialStep(FTUE::FTUEType step);
    bool ShopReady() const;
    Economy::ParkingShop Shop() const;
    // A button is green only when its purchase's own check says a press buys.
    bool CanBuy(const Economy::PurchaseAction& action) const;
    void UpdateParkingData();
    void UpdateAdvertisementData();
    void UpdateButtons();
    Engine::Routine RefreshButtons();

    LargeNumber nextParkingUnlockCost = 0, nextAdvertisementCost = 0;
    Engine::UIText *txtParkingCost = nullptr, *txtParkingSpace = nullptr,
                   *txtAdvertisementCost = nullptr, *txtCarEntryPerMin = nullptr,
                   *txtPatientsPerMin = nullptr;
    UI_Slider *sliderParking = nullptr, *sliderAdvertisement = nullptr;
    UI_Button *btnParkingUnlock = nullptr, *btnAdvertisement = nullptr, *btnClose = nullptr;
};

}  // namespace Management::UI
