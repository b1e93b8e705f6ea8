/*
 * Drives the panel where the player buys improvements for one treatment department.
 * LoadDepartmentData picks up the session, the department and its saved record, then fills in the
 * labels, prices and sliders. After that, each purchase handler builds an action from Shop(),
 * passes it to Run(), redraws what the purchase changed and ends in RefreshButtonStates, which the
 * two-second cash check also calls. The cached costs serve the display only; whether a purchase
 * goes through is decided by the action's own check. Handlers do nothing until a department is
 * loaded, and OnDisable forgets it again.
 */
#include "view/ui/Ui_Department.h"
#include "sim/ledger/Wallet.h"
#include "persistence/MasterLoader.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "sim/session/GameSession.h"
#include "sim/actions/DepartmentPurchases.h"
#include "base/LargeNumberUtils.h"
#include "sim/ports/GameContext.h"
#include "data/DepartmentUpgradeDataScriptable.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalManager.h"
#include "persistence/HospitalDepartentSave.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "view/presentation/FloatingVFXHandler.h"
#include "services/Analytics.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/UIToggleButton.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Slider.h"
#include "view/ui/UiHolder.h"
#include "view/ui/UiPlayerIncomeTab.h"
#include "persistence/HospitalDepartmentSaveModel.h"

namespace Management::UI {

using FTUE::FTUEType;
using Hospital::DepartmentType;
using Scriptable::MegaUpgradeTypes;

namespace {

// The cash check waits this long before its first refresh too; the opening refresh is done by
// LoadDepartmentData itself.
constexpr float kCashCheckSeconds = 2.f;

std::string Money(const LargeNumber& v) {
    return LargeNumberUtils::ToMesureString(v, true);
}

// A float as the game's default number text: up to seven significant digits, no exponent for
// the values shown here (40 -> "40", 2.5 -> "2.5").
std::string DefaultFloat(float v) {
    // Seven significant digits with a sign, a point and an exponent fit easily in 32 bytes, and
    // snprintf would cut the text rather than overrun. 33.333332 comes out as "33.33333".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
}

std::string OneDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Marks that there is no next level to price. It has to differ from zero, because a zero price is
// shown as "FREE" in LoadNextUpgradeData.
const LargeNumber kNoPrice = LargeNumber(-1);

}  // namespace

// ---- set-up ----

void Ui_Department::ResolveReferences() {
    UI_DepartmentBase::ResolveReferences();
    // The strings are lookup keys, so their spelling matters as it stands: correcting one here
    // alone would break the match. The code that fills in the panel skips labels, sliders and
    // buttons that are null.
    auto text = [&](const char* f) { return refs.Get<Engine::UIText>(*this, f); };
    imgCurrUpgradeIcon = refs.Get<Engine::UIImage>(*this, "imgCurrUpgradeIcon");
    txtDepartmentTitle = text("txtDepartmentTitle");
    txtUpgradeTitle = text("txtUpgradeTitle");
    txtUpgradeDescription = text("txtUpgradeDescription");
    txtLevelValue = text("txtLevelValue");
    txtStaffValue = text("txtStaffValue");
    txtBaseIncomeValue = text("txtBaseIncomeValue");
    txtTreatmentTime = text("txtTreatmentTime");
    txtNextUpgradeLevelValue = text("txtNextUpgradeLevelValue");
    txtCurrentDepartmentIncome = text("txtCurrentDepartmentIncome");
    txtNextUpgradeIncome = text("txtNextUpgradeIncome");
    txtStaffHireInfo = text("txtStaffHireInfo");
    txtStaffHireValue = text("txtStaffHireValue");
    txtDepartmentUpgradeRquiredValue = text("txtDepartmentUpgradeRquiredValue");
    txtStaffSalaryRequiredValue = text("txtStaffSalaryRequiredValue");
    txtStaffSalaryMax = text("txtStaffSalaryMax");
    txtWaitingLobbyValue = text("txtWaitingLobbyValue");
    txtWaiitngSeatsMax = text("txtWaiitngSeatsMax");
    sliderNextUpgrade = refs.Get<UI_Slider>(*this, "sliderNextUpgrade");
    sliderStaffHire = refs.Get<UI_Slider>(*this, "sliderStaffHire");
    sliderStaffSalaryHike = refs.Get<UI_Slider>(*this, "sliderStaffSalaryHike");
    sliderWaitingSeats = refs.Get<UI_Slider>(*this, "sliderWaitingSeats");
    btnDeaprtmentUpgrade = refs.Get<UI_Button>(*this, "btnDeaprtmentUpgrade");
    btnStaffHire = refs.Get<UI_Button>(*this, "btnStaffHire");
    btnStaffSalary = refs.Get<UI_Button>(*this, "btnStaffSalary");
    btnWaitingSeat = refs.Get<UI_Button>(*this, "btnWaitingSeat");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
    btnToggleWaitingChair = refs.Get<UIToggleButton>(*this, "btnToggleWaitingChair");
    maxWaitingSeatsIcon = refs.Object(*this, "maxWaitingSeatsIcon");
    vfxItemUnlocked = refs.Object(*this, "vfxItemUnlocked");
}

void Ui_Department::Awake() {
    UI_DepartmentBase::Awake();
    // Level, salary and seats can be bought repeatedly by holding the button, so they need both a
    // press and a release handler. Hiring and the chair are bought once per click.
    BindPressRelease(
        btnDeaprtmentUpgrade, [this] { CbOnDepartmentUpdateButtonDown(); },
        [this] { CbOnDepartmentUpdateButtonUp(); });
    BindPressRelease(
        btnStaffSalary, [this] { CbOnStaffSalayHikeDown(); }, [this] { CbOnStaffSalayHikeUp(); });
    BindPressRelease(
        btnWaitingSeat, [this] { CbOnWaitingSeatsUnlockDown(); },
        [this] { CbOnWaiintSeatUnlockUp(); });
    BindClick(btnStaffHire, [this] { CbOnStaffHireClicked(); });
    if (btnToggleWaitingChair)
        BindClick(btnToggleWaitingChair->Button(), [this] { CbOnWaitingChairUnlockClicked(); });
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
}

void Ui_Department::OnEnable() {
    UI_DepartmentBase::OnEnable();
    // Each time the panel is enabled it starts on the first tab, whichever one was open before.
    SwitchTab(0);
}

// Clearing the department and its record makes late callbacks return at their null checks instead
// of working on a department that is no longer shown. Resetting tutorialUpgradeTaken limits it to
// one opening. refGameManager and purchasesAtOpen are left alone because the next
// LoadDepartmentData sets both.
void Ui_Department::OnDisable() {
    UI_DepartmentBase::OnDisable();
    tutorialUpgradeTaken = false;
    cashCheckRoutine = 0;
    department = nullptr;
    hospitalDepartmentData = nullptr;
    upgradeContent.reset();
    newLevelUnlockaValue = kNoPrice;
}

// ---- helpers ----

bool Ui_Department::TutorialRunning() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    return sc && sc->FTUEManager() && sc->FTUEManager()->IsFTUERunning();
}

// TutorialRunning() must come first: it proves the holder, the state controller and the tutorial
// manager are all there, which the unguarded chain after it relies on.
bool Ui_Department::TutorialAt(FTUEType step) const {
    return TutorialRunning() &&
           uiHolder->GetStateController()->FTUEManager()->CurrentFTUEType() == step;
}

// Covers two tutorial steps, so the label can already read "FREE" on the step before the upgrade
// click. The purchase itself uses the narrower TutorialLevelFree().
bool Ui_Department::TutorialUpgradeFree() const {
    return !tutorialUpgradeTaken && (TutorialAt(FTUEType::DEPARTMENT_IMPROVE_CLICK) ||
                                     TutorialAt(FTUEType::DEPARTMENT_UI_CLICK_UPGRADE));
}

MegaUpgradeTypes Ui_Department::GetMegaUpgradeType(DepartmentType type) {
    return Economy::DepartmentPricing::MegaUpgradeOf(type);
}

// The discount of a mega upgrade as a fraction: its data value in percent times its level.
float Ui_Department::MegaUpgradeFraction(MegaUpgradeTypes type) const {
    // Without a session there is no upgrade level to read, so the fraction is 0, meaning no
    // discount.
    return refGameManager ? Economy::DepartmentPricing::MegaUpgradeFraction(*refGameManager, type)
                          : 0.f;
}

LargeNumber Ui_Department::Discounted(const LargeNumber& price, float fraction) {
    return Economy::DepartmentPricing::Discounted(price, fraction);
}

void Ui_Department::SetText(Engine::UIText* t, const std::string& s) {
    if (t) t->SetText(s);
}

// Looks the label up by its key on each call rather than through the members, and gives an empty
// string when the key yields no text.
std::string Ui_Department::TextOf(const std::string& field) const {
    auto* t = refs.Get<Engine::UIText>(*this, field);
    return t ? t->text : std::string();
}

// Only asks; nothing is bought here. The session test does not protect the argument: an action
// made from Shop() is built before this body runs, so the caller must have checked the session and
// the department already.
bool Ui_Department::CanBuy(const Economy::PurchaseAction& action) const {
    return refGameManager && action.Query(refGameManager->Wallet()).CanBuy();
}

// Free only on the step that asks for the upgrade click, and only until tutorialUpgradeTaken is
// set.
bool Ui_Department::TutorialLevelFree() const {
    return TutorialUpgradeFree() && TutorialAt(FTUEType::DEPARTMENT_UI_CLICK_UPGRADE);
}

// Dereferences the session and the department without a test, so both must be set before the call.
// The building is passed on as a pointer and may be null.
Economy::DepartmentShop Ui_Department::Shop() const {
    return {*refGameManager, *department, Building()};
}

// The counterpart of CanBuy() that really performs the purchase. The returned quote tells the
// caller whether it went through, and handlers must look at it before they redraw anything.
Economy::Quote Ui_Department::Run(Economy::PurchaseAction& action) {
    return refGameManager->Purchases().Run(action);
}

Hospital::HospitalBuilding* Ui_Department::Building() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    auto* hm = sc ? sc->HospitalManager() : nullptr;
    return hm ? hm->GetHospitalBuilding() : nullptr;
}

void Ui_Department::RefreshIncome() {
    if (uiHolder && uiHolder->PlayerIncomeTab()) uiHolder->PlayerIncomeTab()->UpdateIncomePerMin();
}

// ---- loading ----

void Ui_Department::LoadDepartmentData(Hospital::Department* d) {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    refGameManager = sc ? sc->Session() : nullptr;
    // Remembers the purchase count at opening; CbOnBackBtnClicked compares against it to tell
    // whether anything was bought.
    purchasesAtOpen = refGameManager ? refGameManager->Purchases().Made() : 0;
    newLevelUnlockaValue = kNoPrice;
    department = d;
    if (!department) {
        Engine::Log::Error("Ui_Department: base departent is null in");
        return;
    }
    // The record can only come from a live session. Once loading is done, a set department and
    // record therefore also mean a set session, which is why the purchase handlers test just those
    // two before calling Shop().
    hospitalDepartmentData =
        refGameManager ? refGameManager->MasterLoader().HospitalDepartmentSaveModel().GetData(
                             department->departmentType)
                       : nullptr;
    const auto& table = department->DepartmentUpgradeJson();
    if (!hospitalDepartmentData || !table || table->upgradable_contents.empty()) {
        // Nothing to price without the record and the table: the panel shows, nothing sells.
        Engine::Log::Error("Ui_Department: no saved record or upgrade table for " +
                           Engine::EnumName(department->departmentType));
        for (UI_Button* b : {btnDeaprtmentUpgrade, btnStaffSalary, btnStaffHire, btnWaitingSeat})
            if (b) b->SetInteractable(false);
        // Dropping the record, even if it was found and only the table is lacking, makes the
        // purchase handlers and RefreshButtonStates return early. Otherwise a refresh could turn
        // the buttons on again or read a table that isn't there.
        hospitalDepartmentData = nullptr;
        return;
    }
    SetText(txtDepartmentTitle, table->department);
    // The order matters from here on: the tier content is loaded before LoadNextUpgradeData reads
    // it, and each cost is computed before the UI method that prints it. Swapped, the labels would
    // show the previous or the unset price.
    UpdateDepartmentData();
    LoadNextUpgradeData();
    UpdateNextStaffHireCost();
    UpdateStaffHireUI();
    UpdateStaffCost();
    UpdateWaitingSeatCost();
    UpdateWaitingSeatUI();
    if (btnToggleWaitingChair && btnToggleWaitingChair->Button())
        btnToggleWaitingChair->Button()->SetText(
            Money(LargeNumber(table->extra_waiting_chair_cost)));
    RefreshButtonStates();
    StartCashCheck();
}

// upgradeContent is the panel's own copy of the tier, so this has to run again after each level
// bought, before LoadNextUpgradeData.
void Ui_Department::UpdateDepartmentData() {
    department->LoadUpgradeContent(hospitalDepartmentData->CurrLevel());
    upgradeContent = department->UpgradeContent();
}

void Ui_Department::LoadNextUpgradeData() {
    const auto& table = *department->DepartmentUpgradeJson();
    const int level = hospitalDepartmentData->CurrLevel();
    const int index = department->UpgradeContentIndex();
    // Reaches beyond the panel: the department's objects for this tier are revealed, both on
    // opening and after each level bought.
    department->UnhideDepartmetnObjects(index);
    const auto& contents = table.upgradable_contents;
    SetText(txtLevelValue, std::to_string(level));
    SetText(txtBaseIncomeValue, Money(LargeNumber(table.base_income)));
    SetText(txtCurrentDepartmentIncome, Money(department->IncomeWithMultiplyer()));
    SetText(txtTreatmentTime, OneDecimal(department->GetTreatmentTime()) + "/sec");
    SetText(txtStaffValue, std::to_string(hospitalDepartmentData->StaffCount()) + "/" +
                               std::to_string(department->GetTotalStaffSlots()));
    if (upgradeContent) {
        SetText(txtUpgradeTitle, upgradeContent->upgrade_name);
        SetText(txtUpgradeDescription, upgradeContent->description);
    }
    // A negative index is treated like the last tier, which keeps contents[index + 1] within
    // bounds. With four tiers, index 2 goes on to contents[3], while index 3 gives 4 >= 4 and
    // stops here.
    if (index < 0 || index + 1 >= static_cast<int>(contents.size())) {
        // The last tier: nothing more to sell on this tab.
        newLevelUnlockaValue = kNoPrice;
        if (btnDeaprtmentUpgrade) {
            btnDeaprtmentUpgrade->SetText("MAX");
            btnDeaprtmentUpgrade->SetInteractable(false);
        }
        SetText(txtNextUpgradeIncome, "");
        SetText(txtNextUpgradeLevelValue, "-");
        return;
    }
    const auto& next = contents[index + 1];
    // The multiplier comes from the tier being worked towards, not the current one. The price must
    // be refreshed before the zero test on the next line.
    UpdateNextLevelUnlockValue(level, table.initital_cost, next.cost_multiplier);
    bool free = TutorialUpgradeFree() || newLevelUnlockaValue.IsZero();
    if (btnDeaprtmentUpgrade)
        btnDeaprtmentUpgrade->SetText(free ? "FREE" : Money(newLevelUnlockaValue));
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    // The icon shows the current tier (index), whereas the income and level labels further down
    // describe the next one.
    if (imgCurrUpgradeIcon && sc && sc->DepartmentUpgradeScriptable())
        imgCurrUpgradeIcon->overrideSprite =
            sc->DepartmentUpgradeScriptable()->GetIconFromIndex(department->departmentType, index);
    SetText(txtStaffSalaryMax, DefaultFloat(department->MaxCanReduceWorkTimeByPercent()) + "%");
    SetText(txtNextUpgradeIncome, "X" + std::to_string(next.income_multiplyer));
    SetText(txtNextUpgradeLevelValue, std::to_string(next.level));
    if (sliderNextUpgrade) {
        // The bar runs from the current tier's level to the next tier's. With tiers at 10 and 25
        // and the department at level 15, the range is 10 to 25 and the value 15, a third of the
        // way. The range is set first so the value lands in the new one.
        sliderNextUpgrade->SetMinValue(
            static_cast<float>(upgradeContent ? upgradeContent->level : 0));
        sliderNextUpgrade->SetMaxValue(static_cast<float>(next.level));
        sliderNextUpgrade->SetValue(static_cast<float>(level));
    }
}

// ---- prices ----

void Ui_Department::UpdateNextLevelUnlockValue(int level, double /*initialCost*/,
                                               float costMultiplier) {
    // Stored for the label and the zero test only. BuyDepartmentLevel is not given this number, so
    // changing it here would alter what is shown but not what is charged.
    newLevelUnlockaValue =
        Economy::DepartmentPricing::NextLevel(*refGameManager, *department, level, costMultiplier);
}

void Ui_Department::UpdateDepartmentUpgradeButton() {
    if (!btnDeaprtmentUpgrade || !department || !refGameManager) return;
    // The tutorial's upgrade is free, whatever the cash.
    btnDeaprtmentUpgrade->SetInteractable(
        CanBuy(Economy::BuyDepartmentLevel(Shop(), TutorialLevelFree())));
}

// Tells whether a raise is left to buy, judged by the number already taken. Cash plays no part, so
// this decides between a price and "MAX", not whether the button is green.
bool Ui_Department::SalaryRaiseAvailable() const {
    return department && hospitalDepartmentData &&
           department->IsSalaryUpgradeAvailable(hospitalDepartmentData->SalaryIncreaseIndexCount());
}

// Every buy button tells the truth: green exactly when a press buys (the purchase's own check),
// grey otherwise. A held button that stops buying stops repeating there and then.
void Ui_Department::RefreshButtonStates() {
    // The cash check calls this on a timer, possibly with nothing loaded, and the Shop() calls
    // below need the session and the department.
    if (!department || !hospitalDepartmentData || !refGameManager) return;
    UpdateDepartmentUpgradeButton();
    if (btnStaffSalary) btnStaffSalary->SetInteractable(CanBuy(Economy::RaiseDepartmentSalary(Shop())));
    if (btnWaitingSeat) btnWaitingSeat->SetInteractable(CanBuy(Economy::UnlockWaitingSeats(Shop())));
    UpdateStaffHireButton();
    UpdateChairTab();
    // Has to stay after all the updates above, since it reads the state they have just set on the
    // held button.
    if (UI_Button* held = ContinousUpdateButton(); held && !held->interactable())
        StopContinousUpdate();
}

void Ui_Department::UpdateNextStaffHireCost() {
    newStaffHireCost = Economy::DepartmentPricing::StaffHire(*refGameManager, *department);
}

void Ui_Department::UpdateStaffHireUI() {
    // This is on a scale of 0 to 100, hence the slider maximum of 100 and the "MAX" test; the seat
    // slider below gets a fraction from 0 to 1 instead.
    float percent = department->GetStaffPercentage();
    if (sliderStaffHire) {
        sliderStaffHire->SetMaxValue(100);
        sliderStaffHire->SetValue(percent);
    }
    SetText(txtStaffHireInfo, std::to_string(department->CurrStaff()) + " / " +
                                  std::to_string(department->TotalStaffSlots()));
    if (btnStaffHire) btnStaffHire->SetText(percent >= 100 ? "MAX" : Money(newStaffHireCost));
}

void Ui_Department::UpdateStaffHireButton() {
    if (!btnStaffHire) return;
    btnStaffHire->SetInteractable(CanBuy(Economy::HireDepartmentStaff(Shop())));
}

void Ui_Department::UpdateStaffCost() {
    const int index =
        refGameManager->MasterLoader().HospitalDepartmentSaveModel().GetSalaryIndex(
            department->departmentType);
    employeeSalaryCost = Economy::DepartmentPricing::SalaryHike(*refGameManager, *department);
    const bool available = SalaryRaiseAvailable();
    // The text depends on raises being left, the colour on the full purchase check. A grey button
    // with a price can still become buyable; a grey "MAX" has nothing more to sell.
    if (btnStaffSalary) btnStaffSalary->SetText(available ? Money(employeeSalaryCost) : "MAX");
    if (sliderStaffSalaryHike)
        sliderStaffSalaryHike->SetValue(department->GetSalaryUpgtadeInPercent(index));
    if (btnStaffSalary) btnStaffSalary->SetInteractable(CanBuy(Economy::RaiseDepartmentSalary(Shop())));
}

void Ui_Department::UpdateWaitingSeatCost() {
    waitingSeatCost = Economy::DepartmentPricing::WaitingSeats(*department);
}

void Ui_Department::UpdateWaitingSeatUI() {
    auto& lobby = department->GetWaitingLobby();
    int total = lobby.GetTotalSeatsCount();
    int unlocked = lobby.GetUnlockedSeatCount();
    // The casts prevent integer division: 6 of 8 seats gives 0.75, not 0. A lobby without seats
    // counts as full, which avoids dividing by zero and hides the button.
    float fraction = total > 0 ? static_cast<float>(unlocked) / static_cast<float>(total) : 1.f;
    SetText(txtWaiitngSeatsMax, std::to_string(total));
    if (sliderWaitingSeats) sliderWaitingSeats->SetValue(fraction);
    if (btnWaitingSeat) {
        btnWaitingSeat->SetText(Money(waitingSeatCost));
        btnWaitingSeat->SetInteractable(CanBuy(Economy::UnlockWaitingSeats(Shop())));
    }
    bool full = fraction >= 1.f;
    // The button and the "max" icon take turns: exactly one of them is meant to show, depending on
    // whether the lobby is full.
    if (btnWaitingSeat) btnWaitingSeat->gameObject()->SetActive(!full);
    if (maxWaitingSeatsIcon) maxWaitingSeatsIcon->SetActive(full);
    // The button has just been hidden, so the repeat is ended here rather than left to wait for a
    // release on it.
    if (full) StopContinousUpdate();
}

// ---- purchases ----

void Ui_Department::CbOnDepartmentUpdateButtonDown() {
    // The button is handed over along with the action so that RefreshButtonStates can find the
    // held one and stop it once it turns grey. The fast flag becomes isContinousUpgrade, which
    // mutes the click sound during repeats.
    StartContinousUpdate(btnDeaprtmentUpgrade,
                         [this](bool fast) { CbOnBuyUpgradeDepartmentClicked(fast); });
}
void Ui_Department::CbOnDepartmentUpdateButtonUp() {
    StopContinousUpdate();
}
void Ui_Department::CbOnStaffSalayHikeDown() {
    StartContinousUpdate(btnStaffSalary,
                         [this](bool fast) { CbOnBtnEmployeeSalaryHikeClicked(fast); });
}
void Ui_Department::CbOnStaffSalayHikeUp() {
    StopContinousUpdate();
}
void Ui_Department::CbOnWaitingSeatsUnlockDown() {
    StartContinousUpdate(btnWaitingSeat, [this](bool fast) { WaitingSeatUpdate(fast); });
}
void Ui_Department::CbOnWaiintSeatUnlockUp() {
    StopContinousUpdate();
}

void Ui_Department::CbOnBuyUpgradeDepartmentClicked(bool isContinousUpgrade) {
    if (isAnimationPlaying || !department || !hospitalDepartmentData) return;
    // The tutorial's upgrade is free.
    const bool tutorialUpgrade = TutorialLevelFree();
    // The free flag is read once, before the purchase, and kept. After tutorialUpgradeTaken is set
    // TutorialLevelFree() answers false, yet the steps below still need to know that this was the
    // tutorial's upgrade.
    Economy::BuyDepartmentLevel buy(Shop(), tutorialUpgrade);
    if (!Run(buy).CanBuy()) {
        // A refusal can mean the button was out of date, as cash is only checked every two
        // seconds, so the buttons are brought in line at once.
        RefreshButtonStates();
        return;
    }
    // Must be set before LoadNextUpgradeData, or the following level would be labelled "FREE" as
    // well.
    if (tutorialUpgrade) tutorialUpgradeTaken = true;
    if (!isContinousUpgrade && uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    // Read after the purchase, so this is the new level.
    const int level = hospitalDepartmentData->CurrLevel();
    UpdateDepartmentData();
    // Moves the tutorial on to closing the panel and ends the hold, since a finger still down
    // would go on to buy levels that cost money. The unguarded uiHolder is fine because
    // tutorialUpgrade can only be true when it is set.
    if (tutorialUpgrade && department->departmentType == DepartmentType::ENT) {
        uiHolder->GetStateController()->FTUEManager()->ShowFTUE(FTUEType::DEPARTMENT_UI_CLOSE);
        StopContinousUpdate();
    }
    RefreshIncome();
    LoadNextUpgradeData();
    // Equal only when the purchase lands exactly on the level where the loaded tier begins. If
    // that tier starts at 25, going from 24 to 25 plays the unlock sound and effect, while 25 to
    // 26 does not.
    if (upgradeContent && upgradeContent->level == level) {
        if (uiHolder) uiHolder->PlaySound(Audio::AudioType::ITEM_UNLOCKED);
        auto* fx = uiHolder ? uiHolder->FloatingVFx() : nullptr;
        if (fx && vfxItemUnlocked)
            fx->PlayVFX(vfx::FloatingVFXHandler::ScreenPointOf(vfxItemUnlocked),
                        vfx::VFXType::ITEM_UPGRADE);
    }
    SetText(txtCurrentDepartmentIncome, Money(department->IncomeWithMultiplyer()));
    RefreshButtonStates();
}

void Ui_Department::CbOnStaffHireClicked() {
    if (isAnimationPlaying || !department || !hospitalDepartmentData) return;
    Economy::HireDepartmentStaff hire(Shop());
    if (!Run(hire).CanBuy()) {
        RefreshButtonStates();
        return;
    }
    if (uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    // The new cost comes first because UpdateStaffHireUI prints it on the button.
    UpdateNextStaffHireCost();
    UpdateStaffHireUI();
    SetText(txtCurrentDepartmentIncome, Money(department->IncomeWithMultiplyer()));
    SetText(txtStaffValue, std::to_string(hospitalDepartmentData->StaffCount()) + "/" +
                               std::to_string(department->GetTotalStaffSlots()));
    RefreshIncome();
    RefreshButtonStates();
}

void Ui_Department::CbOnBtnEmployeeSalaryHikeClicked(bool isContinousUpgrade) {
    if (isAnimationPlaying || !department || !hospitalDepartmentData) return;
    Economy::RaiseDepartmentSalary raise(Shop());
    // The whole quote is kept because a refusal has two kinds: no raise left, which changes the
    // text to "MAX", or a raise that exists but can't be bought now, which leaves the price
    // standing.
    const Economy::Quote quote = Run(raise);
    if (!quote.CanBuy()) {
        // Every raise bought already: the button says so.
        if (!quote.available && btnStaffSalary) btnStaffSalary->SetText("MAX");
        RefreshButtonStates();
        return;
    }
    if (!isContinousUpgrade && uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    UpdateStaffCost();
    RefreshIncome();
    // A raise shortens treatments, so the time label on the panel has to follow.
    SetText(txtTreatmentTime, OneDecimal(department->GetTreatmentTime()) + "/sec");
    RefreshButtonStates();
}

void Ui_Department::WaitingSeatUpdate(bool isContinousUpgrade) {
    if (isAnimationPlaying || !department || !hospitalDepartmentData) return;
    Economy::UnlockWaitingSeats seats(Shop());
    if (!Run(seats).CanBuy()) {
        RefreshButtonStates();
        return;
    }
    if (!isContinousUpgrade && uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    UpdateWaitingSeatCost();
    // Also ends a held press when this purchase unlocked the last seat.
    UpdateWaitingSeatUI();
    RefreshButtonStates();
}

void Ui_Department::CbOnWaitingChairUnlockClicked() {
    if (!department || !hospitalDepartmentData) return;
    // No label is redrawn here: RefreshButtonStates reaches UpdateChairTab, which reads the
    // unlocked flag back from the save model and marks the toggle.
    Economy::UnlockWaitingChair chair(Shop());
    if (!Run(chair).CanBuy()) {
        RefreshButtonStates();
        return;
    }
    if (uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    RefreshButtonStates();  // a purchase like the others: saved when the panel closes
}

// ---- tabs, the cash check, closing ----

void Ui_Department::UpdateChairTab() {
    if (!btnToggleWaitingChair || !department || !refGameManager) return;
    bool bought =
        refGameManager->MasterLoader().HospitalDepartmentSaveModel().IsWaitingChairUnlocked(
            department->departmentType);
    btnToggleWaitingChair->MarkAsPurchased(bought);
    // Once the chair is bought the button's state is left as MarkAsPurchased set it; the purchase
    // check applies only before that.
    if (!bought && btnToggleWaitingChair->Button() && department->DepartmentUpgradeJson())
        btnToggleWaitingChair->Button()->SetInteractable(
            CanBuy(Economy::UnlockWaitingChair(Shop())));
}

void Ui_Department::CbOnUIPanelSwitchClicked(int index) {
    // Keeps the player on the tab the tutorial is using. SwitchPanel does the switching without
    // this test.
    if (TutorialRunning()) return;
    SwitchPanel(index);
}

void Ui_Department::SwitchPanel(int index) {
    UI_DepartmentBase::CbOnUIPanelSwitchClicked(index);
    // The tab itself has switched by now; only the content needs a loaded department.
    if (!department || !hospitalDepartmentData) return;
    switch (index) {
        case 1:
            UpdateStaffHireUI();
            break;
        case 2:
            if (!SalaryRaiseAvailable() && btnStaffSalary) btnStaffSalary->SetText("MAX");
            break;
        default:
            break;
    }
    RefreshButtonStates();
}

void Ui_Department::StartCashCheck() {
    // Allows one loop at a time, so loading another department into the open panel doesn't start a
    // second. Nothing starts while the panel is inactive.
    if (IsCashCheckRunning() || !gameObject()->activeInHierarchy()) return;
    cashCheckRoutine = StartRoutine(CheckForEnoughCash());
}

// While the panel is open the cash grows with every payment; the buttons catch up with it at
// this period (its own purchases refresh them at once). Both ways: a button also goes grey.
Engine::Routine Ui_Department::CheckForEnoughCash() {
    // The loop has no exit of its own and runs until the routine is stopped from outside. A tick
    // with no department loaded does nothing, as RefreshButtonStates returns early.
    for (;;) {
        co_await Engine::Wait::Seconds(kCashCheckSeconds);
        RefreshButtonStates();
    }
}

void Ui_Department::CbOnBackBtnClicked() {
    if (isAnimationPlaying || IsClosing() || CloseHeldByTutorial()) return;
    ResetFocusCamera();
    // Only an opening that bought something is reported and saved. If the count was 12 on opening
    // and is 15 now, one event goes out with the final level, however many purchases there were.
    if (department && hospitalDepartmentData && refGameManager &&
        refGameManager->Purchases().Made() != purchasesAtOpen) {
        Services::Analytics::SendEvent(
            "DEPARTMENT_UPGRADE",
            {{"Department", Engine::EnumName(department->departmentType)},
             {"Department_Level", std::to_string(hospitalDepartmentData->CurrLevel())}});
        refGameManager->Purchases().EndBatch();
        // Moving the mark forward keeps a second call from reporting and saving the same purchases
        // again.
        purchasesAtOpen = refGameManager->Purchases().Made();
    }
    if (department) department->CheckMissionsAfterUIClose();
    // Closing may disable the panel, and OnDisable clears the department and its record, so
    // everything that uses them comes before this call. The tutorial step below depends only on
    // uiHolder.
    UI_DepartmentBase::CbOnBackBtnClicked();
    if (TutorialAt(FTUEType::DEPARTMENT_UI_CLOSE))
        uiHolder->GetStateController()->FTUEManager()->ShowFTUE(
            FTUEType::DEPARTMENT_IMPROVE_INFO_4);
}

}  // namespace Management::UI
