#pragma once
#include "base/LargeNumber.h"
#include "sim/actions/ReceptionPurchases.h"
#include "types/FTUEType.h"
#include "view/ui/UI_DepartmentBase.h"

namespace Engine { class UIText; }
namespace Management::Hospital { class PaymentDepartment; }

namespace Management::UI {

class UI_Button;
class UI_Slider;

// The reception's panel: one more cashier per tap (the desk has four places) and raises that
// shorten each payment. Both repeat while held. Closing saves when something was bought.
class UI_Recepetion : public UI_DepartmentBase {
  public:
    // Call it once the panel is active, since the cash check does not start on an inactive object.
    // A null department is stored, but nothing is drawn.
    void UpdateData(Hospital::PaymentDepartment* _consultationDepartment);

    void CbOnStaffHireButtonDown();
    void CbOnStaffHireButtonUp();
    void CbOnStaffSalayHikeDown();
    void CbOnStaffSalayHikeUp();
    void CbOnBackBtnClicked() override;
    void CbOnUIPanelSwitchClicked(int index) override;
    bool PlaysTutorialSteps() const override { return true; }

    // The flag of both handlers affects just the click sound; price, checks and redraw are the
    // same for a tap and a hold.
    void CbOnHireStaffClicked(bool isContinousUpgrade);
    void CbOnSalaryHikeClicked(bool isContinousUpgrade);

    Hospital::PaymentDepartment* ConsultationDepartment() const { return consultationDepartment; }
    const LargeNumber& EmployeeHireCost() const { return employeeHireCost; }
    const LargeNumber& EmployeeSalaryCost() const { return employeeSalaryCost; }
    UI_Button* BtnHireEmployee() const { return btnHireEmployee; }
    UI_Button* BtnStaffSalary() const { return btnStaffSalary; }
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
    bool ShopReady() const;
    Economy::ReceptionShop Shop() const;
    // A button is green only when its purchase's own check says a press buys.
    bool CanBuy(const Economy::PurchaseAction& action) const;
    void UpdateStaffCost();
    void UpdateStaffUI();
    void UpdateSalryHikeUI();
    void SetMaxSalaryHike();
    bool SalaryAtMax() const;
    void StartCashCheck();
    Engine::Routine CheckForEnoughCash();

    Hospital::PaymentDepartment* consultationDepartment = nullptr;
    LargeNumber employeeHireCost = -1, employeeSalaryCost = -1;
    // The session's purchase count when the panel opened: anything bought since is saved when
    // it closes.
    int64_t purchasesAtOpen = 0;
    Engine::RoutineHandle cashCheckRoutine = 0;

    UI_Slider *sliderStaffHired = nullptr, *sliderStaffSalaryHike = nullptr;
    Engine::UIText *txtStaffHired = nullptr, *txtTimePerPatient = nullptr,
                   *txtStaffSalaryRequiredValue = nullptr, *txtHireEmployeeRequiredValue = nullptr;
    UI_Button *btnHireEmployee = nullptr, *btnStaffSalary = nullptr, *btnClose = nullptr;
};

}  // namespace Management::UI
