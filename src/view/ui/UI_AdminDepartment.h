#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "types/DepartmentType.h"
#include "view/ui/UiCoreHolder.h"
#include "view/ui/WidgetRefs.h"

namespace Engine {
class UIImage;
class UIScrollArea;
class UIText;
}  // namespace Engine
namespace Management::UI::Admin {
struct DepartmentsDataForUI;
}

namespace Management::UI {

class UI_Button;
class UI_AdminDepartment;

// One row of the admin's list: a department of the catalogue, its price and its buy button, or
// the mark that it is already open.
class UIAdminDepartmentContentPanel : public Engine::Component {
  public:
    void Initilize(UI_AdminDepartment* adminDepartment, const Admin::DepartmentsDataForUI& _departmentData,
                   bool isUnlocked, std::function<void(Hospital::DepartmentType)> _cbOnBuyBtnClicked);
    void CbOnBuyClicked();
    void UpdateBuyButton();
    void SetUnlocked();

    Hospital::DepartmentType DepartmentType() const;
    bool IsAlreadyPurchased() const;
    UI_Button* BtnBuy() const { return btnBuy; }
    const Admin::DepartmentsDataForUI* DepartmentData() const { return departmentData; }
    std::string BuyValueText() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;

  private:
    WidgetRefs refs;
    Engine::UIText *txtDepartmentName = nullptr, *txtDepartmentDescription = nullptr,
                   *txtBuyValue = nullptr;
    Engine::UIImage* imgDepartmentIcon = nullptr;
    UI_Button* btnBuy = nullptr;
    Engine::GameObject* alreadyPurchasedIcon = nullptr;
    UI_AdminDepartment* uiAdminDepartment = nullptr;
    const Admin::DepartmentsDataForUI* departmentData = nullptr;
    std::function<void(Hospital::DepartmentType)> OnBuyBtnClicked;
};

// The hospital admin: the catalogue of departments, one row each, sold for cash. A department
// bought here opens in the world at once, with its doctor, and its income shows on the header.
class UI_AdminDepartment : public UiCoreHolder {
  public:
    bool PlaysTutorialSteps() const override { return true; }
    void CbOnDepartmentBuyClicked(Hospital::DepartmentType departmentType);
    void CbUnlockeFuncCallback(bool isUnlockd);
    void CbOnBackBtnClicked() override;
    void OnScrollValueChanged(Engine::Vector2 value) override;
    void FTUEEnableCloseButton(bool enable);

    // Whether the catalogue entry can be bought now (open, prerequisites, cash).
    bool CanBuyDepartment(const Admin::DepartmentsDataForUI& data) const;

    const std::vector<UIAdminDepartmentContentPanel*>& Rows() const { return uiAdminDepartmentsList; }
    UIAdminDepartmentContentPanel* RowOf(Hospital::DepartmentType type) const;
    UI_Button* BtnClose() const { return btnClose; }
    Engine::UIScrollArea* ListScroll() const { return listScroll; }
    bool IsDepartmentUnlocked() const { return isDepartmentUnlocked; }
    float adminUICloseValue = 1.5f;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BuildRows();
    void DestroyRows();
    void RefreshRows();
    Engine::Routine RefreshRoutine();

    Engine::GameObject* contextParent = nullptr;
    Engine::UIScrollArea* listScroll = nullptr;
    UI_Button* btnClose = nullptr;
    std::string rowTemplate = "UIAdminDepartmentRow";
    float rowHeight = 112.f;
    std::vector<UIAdminDepartmentContentPanel*> uiAdminDepartmentsList;
    Hospital::DepartmentType currUnlockingDepartment = Hospital::DepartmentType::NONE;
    Engine::RoutineHandle refreshRoutine = 0;
    bool isDepartmentUnlocked = false;
};

// The administrator's screen: hired, which is what lets offline earnings run for eight hours.
class Ui_HireAdmin : public UiCoreHolder {
  public:
    UI_Button* BtnBuyAdmin() const { return btnBuyAdmin; }
    std::string HireText() const;

    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    class UI_Slider* sliderHour = nullptr;
    Engine::UIText* txtAdminHire = nullptr;
    UI_Button* btnBuyAdmin = nullptr;
    UI_Button* btnClose = nullptr;
};

}  // namespace Management::UI
