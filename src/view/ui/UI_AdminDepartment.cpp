/*
 * Shows the departments on sale as a scrolling list and carries out their purchase; a second,
 * smaller panel shows the administrator as hired. Opening the list builds one row for each
 * catalogue entry and closing it destroys them, so row pointers hold only while the panel is open.
 * A press goes from the row to CbOnDepartmentBuyClicked, which runs the purchase and then marks
 * the row as bought. The rows ask the panel's CanBuyDepartment whether their button may be
 * pressed, and a routine repeats that question while the list is open.
 */
#include "view/ui/UI_AdminDepartment.h"

#include <nlohmann/json.hpp>

#include "data/AdminDepartmentsScriptable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UIScrollArea.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "services/Analytics.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/ports/WorldEffects.h"
#include "platform/UIButton.h"
#include "sim/actions/AdminPurchases.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/PanelSupport.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Slider.h"
#include "types/AudioType.h"

namespace Management::UI {

using namespace PanelSupport;

namespace {
constexpr float kRefreshSeconds = 1.f;
}

// ---- one row ----

void UIAdminDepartmentContentPanel::LoadFields(const nlohmann::json& fields) {
    refs.Load(fields);
}

void UIAdminDepartmentContentPanel::ResolveReferences() {
    txtDepartmentName = refs.Get<Engine::UIText>(*this, "txtDepartmentName");
    txtDepartmentDescription = refs.Get<Engine::UIText>(*this, "txtDepartmentDescription");
    txtBuyValue = refs.Get<Engine::UIText>(*this, "txtBuyValue");
    imgDepartmentIcon = refs.Get<Engine::UIImage>(*this, "imgDepartmentIcon");
    btnBuy = refs.Get<UI_Button>(*this, "btnBuy");
    alreadyPurchasedIcon = refs.Object(*this, "alreadyPurchasedIcon");
}

void UIAdminDepartmentContentPanel::Awake() {
    // The handler goes through CbOnBuyClicked instead of holding the callback itself, so it can be
    // connected before Initilize has supplied one.
    if (btnBuy && btnBuy->Button()) btnBuy->Button()->OnClick.Subscribe([this] { CbOnBuyClicked(); });
}

// The row keeps the address of the data, not a copy, so the catalogue entry must outlive the row.
// Icon and button are opposites: a department already unlocked shows the icon, any other shows the
// button with its price.
void UIAdminDepartmentContentPanel::Initilize(UI_AdminDepartment* admin,
                                              const Admin::DepartmentsDataForUI& data,
                                              bool isUnlocked,
                                              std::function<void(Hospital::DepartmentType)> cb) {
    uiAdminDepartment = admin;
    departmentData = &data;
    OnBuyBtnClicked = std::move(cb);
    if (alreadyPurchasedIcon) alreadyPurchasedIcon->SetActive(isUnlocked);
    if (btnBuy) btnBuy->gameObject()->SetActive(!isUnlocked);
    SetText(txtDepartmentName, data.Title());
    SetText(txtDepartmentDescription, data.Description());
    if (imgDepartmentIcon) imgDepartmentIcon->overrideSprite = data.SprIcon();
    SetText(txtBuyValue, Money(data.BuyValue()));
    // This comes last because it needs both the panel and the data stored above, and does nothing
    // without them.
    UpdateBuyButton();
}

void UIAdminDepartmentContentPanel::UpdateBuyButton() {
    if (btnBuy && departmentData && uiAdminDepartment)
        btnBuy->SetInteractable(uiAdminDepartment->CanBuyDepartment(*departmentData));
}

// The button's state is renewed only from time to time, so the money may have changed since; the
// question is therefore asked again at the press.
void UIAdminDepartmentContentPanel::CbOnBuyClicked() {
    if (!departmentData || !uiAdminDepartment || !OnBuyBtnClicked) return;
    // The press buys only what the button offers: the purchase's own check.
    if (!uiAdminDepartment->CanBuyDepartment(*departmentData)) return;
    OnBuyBtnClicked(departmentData->DepartmentType());
}

void UIAdminDepartmentContentPanel::SetUnlocked() {
    if (alreadyPurchasedIcon) alreadyPurchasedIcon->SetActive(true);
    if (btnBuy) btnBuy->gameObject()->SetActive(false);
}

Hospital::DepartmentType UIAdminDepartmentContentPanel::DepartmentType() const {
    return departmentData ? departmentData->DepartmentType() : Hospital::DepartmentType::NONE;
}

// The icon's visibility is the row's only record of being bought, and RefreshRows relies on it to
// pass over such rows.
bool UIAdminDepartmentContentPanel::IsAlreadyPurchased() const {
    return alreadyPurchasedIcon && alreadyPurchasedIcon->activeSelf();
}

std::string UIAdminDepartmentContentPanel::BuyValueText() const {
    return txtBuyValue ? txtBuyValue->text : std::string();
}

// ---- the panel ----

void UI_AdminDepartment::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    rowTemplate = Engine::SceneFields::String(f, "rowTemplate", rowTemplate);
    rowHeight = Engine::SceneFields::Float(f, "rowHeight", rowHeight);
    adminUICloseValue = Engine::SceneFields::Float(f, "adminUICloseValue", adminUICloseValue);
}

void UI_AdminDepartment::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    contextParent = refs.Object(*this, "contextParent");
    listScroll = refs.Get<Engine::UIScrollArea>(*this, "closeScroll");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void UI_AdminDepartment::Awake() {
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
}

void UI_AdminDepartment::OnEnable() {
    UiCoreHolder::OnEnable();
    isDepartmentUnlocked = false;
    // The rows come before the scroll to the top, because building them also sets the height of
    // the scrolled content.
    BuildRows();
    if (listScroll) listScroll->ScrollToTop();
    auto* sc = Context(uiHolder);
    auto* ftue = sc ? sc->FTUEManager() : nullptr;
    // The tutorial moves on only if it was waiting for this panel to open; at any other step the
    // opening leaves it alone.
    if (ftue && ftue->IsFTUERunning() &&
        ftue->CurrentFTUEType() == FTUE::FTUEType::HOSPITAL_ADMIN_OPEN_CLICK)
        ftue->ShowFTUE(FTUE::FTUEType::HOSPITAL_IMPROVE_INFO_1);
    refreshRoutine = StartRoutine(RefreshRoutine());
}

void UI_AdminDepartment::OnDisable() {
    UiCoreHolder::OnDisable();
    DestroyRows();
    refreshRoutine = 0;
}

void UI_AdminDepartment::BuildRows() {
    // Old rows go first, so building twice does not list a department twice.
    DestroyRows();
    auto* sc = Context(uiHolder);
    const auto* catalogue = sc ? sc->AdminDepartmentScriptable() : nullptr;
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    if (!catalogue || !hm || !contextParent) return;
    int index = 0;
    for (const auto& entry : catalogue->DepartmentDataList()) {
        Engine::GameObject* go = Engine::SceneLoader::InstantiatePrefab(rowTemplate, contextParent);
        auto* row = go ? go->GetComponent<UIAdminDepartmentContentPanel>() : nullptr;
        // The template is the same for every entry, so the first failure ends the build. The
        // object just made is destroyed here because it is not in the list that DestroyRows
        // clears.
        if (!row) {
            Engine::Log::Error("Admin panel: row template '" + rowTemplate + "' has no row on it");
            if (go) Engine::World::Get().Destroy(go);
            return;
        }
        // Rows stack from the top of the list, one row height apart.
        if (auto* r = go->GetComponent<Engine::UIRect>()) {
            const float top = static_cast<float>(index) * rowHeight;
            // The landscape layout is there for each rect but the portrait one is optional, hence
            // the null entry that the loop skips.
            for (auto* a : {&r->landscape, r->portrait ? &*r->portrait : nullptr}) {
                if (!a) continue;
                // The row's own height is taken before its top moves. With a row height of 100,
                // the third row (index 2) starts at 200, and if it is 90 tall it ends at 290.
                const float h = a->offsetMax.y - a->offsetMin.y;
                a->offsetMin.y = top;
                a->offsetMax.y = top + h;
            }
        }
        row->Initilize(this, entry, hm->IsDepartmentUnlocked(entry.DepartmentType()),
                       [this](Hospital::DepartmentType t) { CbOnDepartmentBuyClicked(t); });
        uiAdminDepartmentsList.push_back(row);
        ++index;
    }
    // The list and the scrolled content around it are as tall as the rows, so they scroll.
    const float rows = static_cast<float>(index) * rowHeight;
    float rowsTop = 0;
    if (auto* r = contextParent->GetComponent<Engine::UIRect>()) {
        rowsTop = r->landscape.offsetMin.y;
        for (auto* a : {&r->landscape, r->portrait ? &*r->portrait : nullptr}) {
            if (!a) continue;
            // With both vertical anchors at the same place the height comes from the offsets
            // alone. A list that starts at 20 and holds 8 rows of 100 ends at 820.
            a->anchorMax.y = a->anchorMin.y;
            a->offsetMax.y = a->offsetMin.y + rows;
        }
    }
    Engine::GameObject* content = listScroll ? listScroll->Content() : nullptr;
    // If the scrolled content is the list itself, it already has its height and is left alone.
    if (auto* r = content && content != contextParent ? content->GetComponent<Engine::UIRect>() : nullptr) {
        for (auto* a : {&r->landscape, r->portrait ? &*r->portrait : nullptr}) {
            if (!a) continue;
            a->anchorMin.y = a->anchorMax.y = 0;
            a->offsetMin.y = 0;
            // The content covers the space above the list, the rows and a margin of 16: for a list
            // starting at 20 with 800 of rows, 836.
            a->offsetMax.y = rowsTop + rows + 16;
        }
    }
}

// Each row is hidden before it is destroyed, so it is out of sight whenever the removal takes
// effect. Clearing the list then keeps RefreshRows and RowOf from reaching destroyed rows.
void UI_AdminDepartment::DestroyRows() {
    for (UIAdminDepartmentContentPanel* row : uiAdminDepartmentsList) {
        row->gameObject()->SetActive(false);
        Engine::World::Get().Destroy(row->gameObject());
    }
    uiAdminDepartmentsList.clear();
}

void UI_AdminDepartment::RefreshRows() {
    for (UIAdminDepartmentContentPanel* row : uiAdminDepartmentsList)
        if (!row->IsAlreadyPurchased()) row->UpdateBuyButton();
}

// Money can change while the list is open without the panel being told, so the buttons are checked
// by time. The wait comes first because BuildRows has just set each button.
Engine::Routine UI_AdminDepartment::RefreshRoutine() {
    for (;;) {
        co_await Engine::Wait::Seconds(kRefreshSeconds);
        RefreshRows();
    }
}

// This sets up the same purchase that a press would run but only queries it, so the button and the
// purchase follow one rule. Without a session or a hospital the answer is no.
bool UI_AdminDepartment::CanBuyDepartment(const Admin::DepartmentsDataForUI& data) const {
    auto* sc = Context(uiHolder);
    GameSession* gm = sc ? sc->Session() : nullptr;
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    if (!gm || !hm) return false;
    return Economy::BuyDepartment(*gm, *hm, data).Query(gm->Wallet()).CanBuy();
}

// Gives null when the list holds no such department, for instance after the rows have been
// destroyed; callers have to check.
UIAdminDepartmentContentPanel* UI_AdminDepartment::RowOf(Hospital::DepartmentType type) const {
    for (UIAdminDepartmentContentPanel* row : uiAdminDepartmentsList)
        if (row->DepartmentType() == type) return row;
    return nullptr;
}

void UI_AdminDepartment::CbOnDepartmentBuyClicked(Hospital::DepartmentType departmentType) {
    auto* sc = Context(uiHolder);
    GameSession* gm = sc ? sc->Session() : nullptr;
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    UIAdminDepartmentContentPanel* row = RowOf(departmentType);
    if (!gm || !hm || !row || !row->DepartmentData()) return;
    // Has to be set before CbUnlockeFuncCallback, which finds the row to mark through it.
    currUnlockingDepartment = departmentType;
    Economy::BuyDepartment buy(*gm, *hm, *row->DepartmentData());
    // Run both checks and makes the purchase; its quote tells whether it went through and, if not,
    // why. A refusal changes no row to bought and plays no sound.
    const auto quote = gm->Purchases().Run(buy);
    CbUnlockeFuncCallback(quote.CanBuy());
    if (!quote.CanBuy()) {
        Engine::Log::Info("Admin: " + row->DepartmentData()->Title() + " not bought: " + quote.whyNot);
        RefreshRows();
        return;
    }
    // The controller needs no check of its own here, since the session tested above could only
    // come from it.
    if (auto* fx = sc->Effects()) fx->PlaySound(Audio::AudioType::DEPARTMENT_UNLOCKED);
    RefreshIncome(uiHolder);
    // The purchase may leave too little money for other departments, so their buttons are renewed
    // at once. The bought row is already marked by now and is passed over.
    RefreshRows();
    isDepartmentUnlocked = true;
    Services::Analytics::SendEvent("NEW_DEPARTMENT_UNLOCKED",
                                   {{"PRESTIGE_LEVEL", Engine::EnumName(departmentType)}});
}

void UI_AdminDepartment::CbUnlockeFuncCallback(bool isUnlockd) {
    if (!isUnlockd) return;
    if (UIAdminDepartmentContentPanel* row = RowOf(currUnlockingDepartment)) row->SetUnlocked();
}

void UI_AdminDepartment::CbOnBackBtnClicked() {
    // Both the close button and scrolling lead here, so calls can repeat; those that come during
    // an animation, while closing or while the tutorial holds the panel are dropped.
    if (isAnimationPlaying || IsClosing() || CloseHeldByTutorial()) return;
    ResetFocusCamera();
    if (GameSession* gm = Session(uiHolder)) gm->Purchases().EndBatch();
    UiCoreHolder::CbOnBackBtnClicked();
    auto* sc = Context(uiHolder);
    auto* ftue = sc ? sc->FTUEManager() : nullptr;
    // The tutorial's next step is shown only after the close has been requested, and only if
    // closing this panel was the step it waited for.
    if (ftue && ftue->IsFTUERunning() &&
        ftue->CurrentFTUEType() == FTUE::FTUEType::HOSPITAL_ADMIN_CLOSE)
        ftue->ShowFTUE(FTUE::FTUEType::HOSPITAL_IMPROVE_INFO_2);
    // The review question follows a purchase here once the HUD is back (the screen holder).
}

void UI_AdminDepartment::OnScrollValueChanged(Engine::Vector2 value) {
    // Scrolling to the set limit or past it counts as pressing close, and the same conditions can
    // refuse it.
    if (value.y >= adminUICloseValue) CbOnBackBtnClicked();
}

void UI_AdminDepartment::FTUEEnableCloseButton(bool enable) {
    if (btnClose) btnClose->SetInteractable(enable);
}

// ---- the administrator ----

void Ui_HireAdmin::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    sliderHour = refs.Get<UI_Slider>(*this, "sliderHour");
    txtAdminHire = refs.Get<Engine::UIText>(*this, "txtAdminHire");
    btnBuyAdmin = refs.Get<UI_Button>(*this, "btnBuyAdmin");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void Ui_HireAdmin::Awake() {
    // Only the close button gets a handler; the buy button is for show and OnEnable locks it.
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
}

void Ui_HireAdmin::OnEnable() {
    UiCoreHolder::OnEnable();
    if (sliderHour) {
        // The maximum is set before the value, so that 1 is within the range when it arrives and
        // the slider stands full.
        sliderHour->SetMaxValue(1);
        sliderHour->SetValue(1);
    }
    SetText(txtAdminHire, "Hired");
    if (btnBuyAdmin) btnBuyAdmin->SetInteractable(false);
}

std::string Ui_HireAdmin::HireText() const {
    return txtAdminHire ? txtAdminHire->text : std::string();
}

}  // namespace Management::UI
