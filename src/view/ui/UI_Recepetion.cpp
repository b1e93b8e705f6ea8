/*
 * Runs the reception panel, where held buttons hire cashiers or buy raises that shorten the time
 * per patient. UpdateData hands it the department and paints it; OnDisable drops the department
 * again, and in between ShopReady guards the paths that build a shop. A press starts the base
 * class's repeat, whose callback runs a purchase through the session's Purchases and then repaints
 * prices, sliders and buttons. When a purchase is refused for lack of cash, a routine keeps
 * looking at the wallet and lights the button again. While the tutorial runs, purchases are
 * limited to its one free hire.
 */
#include "view/ui/UI_Recepetion.h"

#include <cstdio>
#include "platform/GameObject.h"
#include "platform/UIText.h"
#include "services/Analytics.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/ports/WorldEffects.h"
#include "sim/ledger/Wallet.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/PanelSupport.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Slider.h"
#include "types/AudioType.h"

namespace Management::UI {

using namespace PanelSupport;

namespace {
constexpr float kCashCheckSeconds = 2.f;

// Pads to at least five characters with two decimals, so 3.5 becomes "03.50/Sec" and 12 becomes
// "12.00/Sec".
std::string Seconds(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05.2f/Sec", v);
    return buf;
}
}  // namespace

void UI_Recepetion::ResolveReferences() {
    UI_DepartmentBase::ResolveReferences();
    auto text = [&](const char* f) { return refs.Get<Engine::UIText>(*this, f); };
    sliderStaffHired = refs.Get<UI_Slider>(*this, "sliderStaffHired");
    sliderStaffSalaryHike = refs.Get<UI_Slider>(*this, "sliderStaffSalaryHike");
    txtStaffHired = text("txtStaffHired");
    txtTimePerPatient = text("txtTimePerPatient");
    txtStaffSalaryRequiredValue = text("txtStaffSalaryRequiredValue");
    txtHireEmployeeRequiredValue = text("txtHireEmployeeRequiredValue");
    btnHireEmployee = refs.Get<UI_Button>(*this, "btnHireEmployee");
    btnStaffSalary = refs.Get<UI_Button>(*this, "btnStaffSalary");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void UI_Recepetion::Awake() {
    UI_DepartmentBase::Awake();
    // The purchase buttons listen to press and release rather than click, because a hold must
    // repeat. The repeat's first callback runs straight away, so a short tap still buys once.
    BindPressRelease(
        btnHireEmployee, [this] { CbOnStaffHireButtonDown(); }, [this] { CbOnStaffHireButtonUp(); });
    BindPressRelease(
        btnStaffSalary, [this] { CbOnStaffSalayHikeDown(); }, [this] { CbOnStaffSalayHikeUp(); });
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
}

void UI_Recepetion::OnEnable() {
    UI_DepartmentBase::OnEnable();
    SwitchTab(0);
}

// The routine ends with the screen, so its handle is zeroed to let StartCashCheck begin a new one
// next time. Without a department ShopReady stays false until the next UpdateData.
void UI_Recepetion::OnDisable() {
    UI_DepartmentBase::OnDisable();
    cashCheckRoutine = 0;
    consultationDepartment = nullptr;
}

bool UI_Recepetion::TutorialRunning() const {
    auto* sc = Context(uiHolder);
    return sc && sc->FTUEManager() && sc->FTUEManager()->IsFTUERunning();
}

bool UI_Recepetion::TutorialAt(FTUE::FTUEType step) const {
    // TutorialRunning has to come first: it proves that the context and its FTUEManager exist
    // before they are dereferenced.
    return TutorialRunning() &&
           Context(uiHolder)->FTUEManager()->CurrentFTUEType() == step;
}

bool UI_Recepetion::ShopReady() const {
    return consultationDepartment && Session(uiHolder);
}

// Dereferences the session and the department unchecked, so ShopReady must be true before this is
// called, also through helpers such as SalaryAtMax and UpdateStaffCost.
Economy::ReceptionShop UI_Recepetion::Shop() const {
    return {*Session(uiHolder), *consultationDepartment, Building(uiHolder)};
}

// Only asks for a quote against the present wallet; the buying itself goes through
// Purchases().Run. Without a session the answer is no.
bool UI_Recepetion::CanBuy(const Economy::PurchaseAction& action) const {
    GameSession* gm = Session(uiHolder);
    return gm && action.Query(gm->Wallet()).CanBuy();
}

std::string UI_Recepetion::TextOf(const std::string& field) const {
    auto* t = refs.Get<Engine::UIText>(*this, field);
    return t ? t->text : std::string();
}

// Call this once the panel is active: StartCashCheck does nothing on an inactive object, so the
// buttons would not light up later by themselves.
void UI_Recepetion::UpdateData(Hospital::PaymentDepartment* d) {
    consultationDepartment = d;
    if (GameSession* gm = Session(uiHolder)) purchasesAtOpen = gm->Purchases().Made();
    if (!ShopReady()) return;
    // The slider counts raises, so its maximum is the number of steps that fit: a limit of 50
    // percent at 5 percent per raise gives 10. The test for a positive step keeps the division
    // from having a zero divisor.
    if (sliderStaffSalaryHike && consultationDepartment->reduceWorkTimeByPercent > 0)
        sliderStaffSalaryHike->SetMaxValue(consultationDepartment->maxCanReduceWorkTimeByPercent /
                                           consultationDepartment->reduceWorkTimeByPercent);
    UpdateStaffUI();
    // Costs come before the raise display, which prints the employeeSalaryCost stored here and may
    // then replace it with "MAX".
    UpdateStaffCost();
    UpdateSalryHikeUI();
    // Buttons the cash cannot pay yet light up as the cash comes in.
    StartCashCheck();
}

void UI_Recepetion::UpdateStaffCost() {
    const auto shop = Shop();
    employeeSalaryCost = Economy::ReceptionPricing::SalaryHike(shop);
    employeeHireCost = Economy::ReceptionPricing::CashierHire(shop);
    SetText(txtStaffSalaryRequiredValue, Money(employeeSalaryCost));
    const bool full = !consultationDepartment->CanAddStaff();
    // The tutorial's first receptionist is free, whatever the cash.
    const bool free = TutorialAt(FTUE::FTUEType::RECEPTION_STAFF_HIRE_CLICK);
    // A full desk wins over the tutorial's free hire, so "MAX" is shown even when both hold.
    SetText(txtHireEmployeeRequiredValue,
            full ? "MAX" : (free ? std::string("FREE") : Money(employeeHireCost)));
    if (btnStaffSalary)
        btnStaffSalary->SetInteractable(!TutorialRunning() &&
                                        CanBuy(Economy::RaiseCashierSalary(shop)));
    // During the tutorial only its hire step can open this button. The free flag goes into the
    // action too, so the quote is asked on the same terms as the press will use.
    if (btnHireEmployee)
        btnHireEmployee->SetInteractable((!TutorialRunning() || free) &&
                                         CanBuy(Economy::HireCashier(shop, free)));
}

void UI_Recepetion::UpdateStaffUI() {
    SetText(txtStaffHired, std::to_string(consultationDepartment->CurrStaff()) + "/" +
                               std::to_string(consultationDepartment->GetTotalCashierSlots()));
    const float percent = consultationDepartment->GetStaffPercentage();
    if (sliderStaffHired) {
        sliderStaffHired->SetMaxValue(100);
        sliderStaffHired->SetValue(percent);
    }
    // Runs after UpdateStaffCost in both callers, so a full desk has the last word on the button.
    // Stopping the repeat ends a hold that has just filled the last place.
    if (percent >= 100 && btnHireEmployee) {
        btnHireEmployee->SetInteractable(false);
        StopContinousUpdate();
    }
}

// Queries a raise without buying it and reads the reason for refusal. This tells "no raises left"
// apart from "too little cash", which CanBuy alone cannot do; it depends on the action giving
// exactly "MAX" as its reason.
bool UI_Recepetion::SalaryAtMax() const {
    return Economy::RaiseCashierSalary(Shop()).Query(Session(uiHolder)->Wallet()).whyNot == "MAX";
}

void UI_Recepetion::SetMaxSalaryHike() {
    SetText(txtStaffSalaryRequiredValue, "MAX");
    if (btnStaffSalary) btnStaffSalary->SetInteractable(false);
    if (sliderStaffSalaryHike) sliderStaffSalaryHike->SetValue(sliderStaffSalaryHike->maxValue());
}

void UI_Recepetion::UpdateSalryHikeUI() {
    const int raises = Economy::ReceptionPricing::Raises(Shop());
    SetText(txtTimePerPatient, Seconds(consultationDepartment->GetWorkTime(raises)));
    // Returns early so that the lines below cannot overwrite the "MAX" label and the full slider
    // with a price and a count.
    if (SalaryAtMax()) {
        SetMaxSalaryHike();
        StopContinousUpdate();
        return;
    }
    if (sliderStaffSalaryHike) sliderStaffSalaryHike->SetValue(static_cast<float>(raises));
    if (btnStaffSalary) btnStaffSalary->SetInteractable(CanBuy(Economy::RaiseCashierSalary(Shop())));
    SetText(txtStaffSalaryRequiredValue, Money(employeeSalaryCost));
}

void UI_Recepetion::CbOnStaffHireButtonDown() {
    StartContinousUpdate(btnHireEmployee, [this](bool fast) { CbOnHireStaffClicked(fast); });
}
void UI_Recepetion::CbOnStaffHireButtonUp() {
    StopContinousUpdate();
}
void UI_Recepetion::CbOnStaffSalayHikeDown() {
    StartContinousUpdate(btnStaffSalary, [this](bool fast) { CbOnSalaryHikeClicked(fast); });
}
void UI_Recepetion::CbOnStaffSalayHikeUp() {
    StopContinousUpdate();
}

// One step of a hold, or a direct call. The conditions are tested again each time because the desk
// can fill up, or the tutorial can move on, between two repeats.
void UI_Recepetion::CbOnHireStaffClicked(bool isContinousUpgrade) {
    if (isAnimationPlaying || !ShopReady()) return;
    if (!consultationDepartment->CanAddStaff()) return;
    // Only the hand's hire is made while the tutorial runs, and that one is free.
    const bool free = TutorialAt(FTUE::FTUEType::RECEPTION_STAFF_HIRE_CLICK);
    if (TutorialRunning() && !free) return;
    Economy::HireCashier hire(Shop(), free);
    const auto quote = Session(uiHolder)->Purchases().Run(hire);
    // Switching the button off also ends a hold, since the repeat tests it before each callback.
    // The cash check then turns it on again when the wallet suffices.
    if (!quote.CanBuy()) {
        if (btnHireEmployee) btnHireEmployee->SetInteractable(false);
        StartCashCheck();
        return;
    }
    auto* sc = Context(uiHolder);
    // The click sound is left out for the fast repeats, which pass true here.
    if (!isContinousUpgrade && sc && sc->Effects())
        sc->Effects()->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    UpdateStaffCost();
    UpdateStaffUI();
    // The tutorial's hire is not a player's choice: only hires outside it are reported.
    if (!TutorialRunning())
        Services::Analytics::SendEvent(
            "RECEPTION_HIRE", {{"STAFF_COUND", std::to_string(consultationDepartment->CurrStaff())}});
    // Uses the flag taken before the purchase. The hold ends first, so a finger still down does
    // not go on hiring while the tutorial moves to its closing step.
    if (free) {
        StopContinousUpdate();
        Context(uiHolder)->FTUEManager()->ShowFTUE(FTUE::FTUEType::CLOSE_RECEPTION_UI);
    }
}

void UI_Recepetion::CbOnSalaryHikeClicked(bool isContinousUpgrade) {
    if (isAnimationPlaying || !ShopReady() || TutorialRunning()) return;
    Economy::RaiseCashierSalary raise(Shop());
    const Economy::Quote quote = Session(uiHolder)->Purchases().Run(raise);
    // There are two kinds of refusal. With no raise left the panel goes to its "MAX" look and
    // needs no cash check; with too little cash the button goes dark and the routine waits for
    // money.
    if (!quote.CanBuy()) {
        if (!quote.available) {  // every raise bought already
            SetMaxSalaryHike();
            return;
        }
        if (btnStaffSalary) btnStaffSalary->SetInteractable(false);
        StartCashCheck();
        return;
    }
    auto* sc = Context(uiHolder);
    if (!isContinousUpgrade && sc && sc->Effects())
        sc->Effects()->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    UpdateStaffCost();
    UpdateSalryHikeUI();
}

void UI_Recepetion::CbOnUIPanelSwitchClicked(int index) {
    auto* sc = Context(uiHolder);
    if (sc && sc->FTUEManager() && sc->FTUEManager()->IsFTUERunning()) return;
    UI_DepartmentBase::CbOnUIPanelSwitchClicked(index);
    // Applied after the base class has switched tabs, so a fully raised desk shows its "MAX" state
    // on tab 1 whatever the switch repainted.
    if (index == 1 && ShopReady() && SalaryAtMax()) SetMaxSalaryHike();
}

// At most one check runs at a time, so every refused purchase can call this freely.
void UI_Recepetion::StartCashCheck() {
    if (IsRoutineRunning(cashCheckRoutine) || !gameObject()->activeInHierarchy()) return;
    cashCheckRoutine = StartRoutine(CheckForEnoughCash());
}

// Loops until the panel is disabled, looking first after one full interval. Outside the tutorial
// it only turns buttons on; turning them off is left to the presses and repaints.
Engine::Routine UI_Recepetion::CheckForEnoughCash() {
    for (;;) {
        co_await Engine::Wait::Seconds(kCashCheckSeconds);
        if (!ShopReady()) continue;
        // In the tutorial the buttons depend on the current step as well as on cash, so the whole
        // cost display is worked out anew. That also lets the check below pass false for a free
        // hire.
        if (TutorialRunning()) {
            UpdateStaffCost();
            continue;
        }
        if (btnHireEmployee && CanBuy(Economy::HireCashier(Shop(), false)))
            btnHireEmployee->SetInteractable(true);
        if (btnStaffSalary && CanBuy(Economy::RaiseCashierSalary(Shop())))
            btnStaffSalary->SetInteractable(true);
    }
}

void UI_Recepetion::CbOnBackBtnClicked() {
    // The base method has the same guards but returns silently, so they are repeated here to keep
    // the camera reset, the batch end and the tutorial step from running without a close.
    if (isAnimationPlaying || IsClosing() || CloseHeldByTutorial()) return;
    ResetFocusCamera();
    const bool tutorialClose = TutorialAt(FTUE::FTUEType::CLOSE_RECEPTION_UI);
    UI_DepartmentBase::CbOnBackBtnClicked();
    // Opened at a count of 12 and closed at 15, the panel ends the batch and stores 15, so closing
    // again with nothing new bought does not end another. An unchanged count skips this.
    if (GameSession* gm = Session(uiHolder); gm && gm->Purchases().Made() != purchasesAtOpen) {
        gm->Purchases().EndBatch();
        purchasesAtOpen = gm->Purchases().Made();
    }
    if (tutorialClose)
        Context(uiHolder)->FTUEManager()->ShowFTUE(FTUE::FTUEType::CONSULTATION_IMPROVE_INFO_3);
}

}  // namespace Management::UI
