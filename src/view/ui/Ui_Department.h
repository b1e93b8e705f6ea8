#pragma once
#include "sim/actions/DepartmentPurchases.h"
#include <optional>
#include <string>

#include "base/LargeNumber.h"
#include "data/UpgradableContent.h"
#include "types/DepartmentType.h"
#include "types/MegaUpgradeTypes.h"
#include "types/FTUEType.h"
#include "view/ui/UI_DepartmentBase.h"

namespace Engine {
// Forward declarations are enough for types used here only through pointers. UpgradableContent is
// included in full because std::optional stores it by value.
class UIImage;
class UIText;
}  // namespace Engine
namespace Management {
class GameSession;
}
namespace Management::Hospital {
class Department;
class HospitalBuilding;
}  // namespace Management::Hospital
namespace Management::SaveLoad {
class HospitalDepartentSave;
}

namespace Management::UI {

class UI_Button;
class UI_Slider;
class UIToggleButton;

// The panel of a treatment department: sells the next level, one more doctor, a salary raise
// (shorter treatments), waiting seats and the extra chair outside the cabin. Each purchase is
// written into the saved game at once; closing the panel saves when something was bought.
class Ui_Department : public UI_DepartmentBase {
  public:
    // Call it each time the panel opens for a department. A null department, or one without a
    // record or table, is logged and leaves nothing for sale.
    void LoadDepartmentData(Hospital::Department* department);

    // Scene-bound handlers.
    void CbOnDepartmentUpdateButtonDown();
    void CbOnDepartmentUpdateButtonUp();
    // The Down and Up handlers work as pairs: Down starts the repeat and Up ends it. A repeat can
    // also end earlier, when its button turns grey.
    void CbOnStaffSalayHikeDown();
    void CbOnStaffSalayHikeUp();
    void CbOnWaitingSeatsUnlockDown();
    void CbOnWaiintSeatUnlockUp();
    void CbOnStaffHireClicked();
    void CbOnWaitingChairUnlockClicked();
    void CbOnBackBtnClicked() override;
    bool PlaysTutorialSteps() const override { return true; }
    // Ignores the click while a tutorial runs, otherwise forwards to SwitchPanel.
    void CbOnUIPanelSwitchClicked(int index) override;

    // The purchases; `isContinousUpgrade` is the hold-to-repeat's fast flag.
    void CbOnBuyUpgradeDepartmentClicked(bool isContinousUpgrade);
    // Public so that a single purchase can be made without a held button. With false it plays the
    // click sound, with true it stays silent.
    void CbOnBtnEmployeeSalaryHikeClicked(bool isContinousUpgrade);
    void WaitingSeatUpdate(bool isContinousUpgrade);

    static Scriptable::MegaUpgradeTypes GetMegaUpgradeType(Hospital::DepartmentType type);

    // For tests and the window.
    Hospital::Department* GetDepartment() const { return department; }
    const LargeNumber& NewLevelUnlockValue() const { return newLevelUnlockaValue; }
    const LargeNumber& NewStaffHireCost() const { return newStaffHireCost; }
    const LargeNumber& EmployeeSalaryCost() const { return employeeSalaryCost; }
    const LargeNumber& WaitingSeatCost() const { return waitingSeatCost; }
    bool IsCashCheckRunning() const { return IsRoutineRunning(cashCheckRoutine); }
    UI_Button* BtnDeaprtmentUpgrade() const { return btnDeaprtmentUpgrade; }
    UI_Button* BtnStaffHire() const { return btnStaffHire; }
    UI_Button* BtnStaffSalary() const { return btnStaffSalary; }
    UI_Button* BtnWaitingSeat() const { return btnWaitingSeat; }
    UIToggleButton* BtnToggleWaitingChair() const { return btnToggleWaitingChair; }
    UI_Button* BtnClose() const { return btnClose; }
    std::string TextOf(const std::string& field) const;

    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool TutorialRunning() const;
    bool TutorialAt(FTUE::FTUEType step) const;
    // The tutorial's upgrade is free until it has been bought.
    bool TutorialUpgradeFree() const;
    float MegaUpgradeFraction(Scriptable::MegaUpgradeTypes type) const;
    static LargeNumber Discounted(const LargeNumber& price, float fraction);
    void SetText(Engine::UIText* t, const std::string& s);
    // Every purchase of the panel runs through the session's purchases; its button is green
    // exactly when the purchase's own check says a press buys.
    Economy::DepartmentShop Shop() const;
    Economy::Quote Run(Economy::PurchaseAction& action);
    bool CanBuy(const Economy::PurchaseAction& action) const;
    // The tutorial's free level, bought on its step.
    bool TutorialLevelFree() const;
    void RefreshIncome();
    Hospital::HospitalBuilding* Building() const;
    void StartCashCheck();
    Engine::Routine CheckForEnoughCash();

    void UpdateDepartmentData();
    void LoadNextUpgradeData();
    void UpdateNextLevelUnlockValue(int level, double initialCost, float costMultiplier);
    void UpdateDepartmentUpgradeButton();
    bool SalaryRaiseAvailable() const;
    // The common last step of loading, of purchases made or refused, of tab switches and of the
    // periodic check. It changes whether buttons can be pressed, not their price labels.
    void RefreshButtonStates();
    void UpdateNextStaffHireCost();
    void UpdateStaffHireUI();
    void UpdateStaffHireButton();
    void UpdateStaffCost();
    void UpdateWaitingSeatCost();
    void UpdateWaitingSeatUI();
    void UpdateChairTab();
    void SwitchPanel(int index);

    Hospital::Department* department = nullptr;
    SaveLoad::HospitalDepartentSave* hospitalDepartmentData = nullptr;
    std::optional<Hospital::Json::UpgradableContent> upgradeContent;
    LargeNumber newLevelUnlockaValue = -1, newStaffHireCost = -1, employeeSalaryCost = -1,
                waitingSeatCost = -1;
    // The session's purchase count when the panel opened: anything bought since is saved
    // (and reported) when it closes.
    int64_t purchasesAtOpen = 0;
    // The tutorial's one free upgrade has been bought on this opening of the panel: the next
    // level is priced (and paid) again though the tutorial moves on only a moment later.
    bool tutorialUpgradeTaken = false;
    // Not owned. Looked up again at each load and null when the holder has no session.
    GameSession* refGameManager = nullptr;
    // 0 stands for no loop. IsCashCheckRunning asks the base about this handle.
    Engine::RoutineHandle cashCheckRoutine = 0;

    Engine::UIImage* imgCurrUpgradeIcon = nullptr;
    Engine::UIText *txtDepartmentTitle = nullptr, *txtUpgradeTitle = nullptr,
                   *txtUpgradeDescription = nullptr, *txtLevelValue = nullptr,
                   *txtStaffValue = nullptr, *txtBaseIncomeValue = nullptr,
                   *txtTreatmentTime = nullptr, *txtNextUpgradeLevelValue = nullptr,
                   *txtCurrentDepartmentIncome = nullptr, *txtNextUpgradeIncome = nullptr,
                   *txtStaffHireInfo = nullptr, *txtStaffHireValue = nullptr,
                   *txtDepartmentUpgradeRquiredValue = nullptr,
                   *txtStaffSalaryRequiredValue = nullptr, *txtStaffSalaryMax = nullptr,
                   *txtWaitingLobbyValue = nullptr, *txtWaiitngSeatsMax = nullptr;
    UI_Slider *sliderNextUpgrade = nullptr, *sliderStaffHire = nullptr,
              *sliderStaffSalaryHike = nullptr, *sliderWaitingSeats = nullptr;
    UI_Button *btnDeaprtmentUpgrade = nullptr, *btnStaffHire = nullptr, *btnStaffSalary = nullptr,
              *btnWaitingSeat = nullptr, *btnClose = nullptr;
    UIToggleButton* btnToggleWaitingChair = nullptr;
    Engine::GameObject* maxWaitingSeatsIcon = nullptr;
    Engine::GameObject* vfxItemUnlocked = nullptr;
};

}  // namespace Management::UI
