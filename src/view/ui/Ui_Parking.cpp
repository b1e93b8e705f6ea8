/*
 * Runs the parking lot's panel: it shows how far the lot and its advertising have come, prices the
 * next step of each and buys while a button is held. A press starts the base class's repeater,
 * which calls back into Buy; a purchase that goes through then refreshes both tabs. The labels and
 * buttons are also refreshed on opening, and a once-a-second routine keeps the buttons in step
 * with the wallet. Prices, limits and permission to buy come from the session and the parking
 * manager, so ShopReady has to hold before Shop is called. While the tutorial runs, its current
 * step decides what is free, what may be bought and which tab opens.
 */
#include "view/ui/Ui_Parking.h"
#include "persistence/MasterLoader.h"

#include "persistence/ParkingUnitSaveModel.h"
#include "platform/GameObject.h"
#include "platform/UIText.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/ports/WorldEffects.h"
#include "sim/ledger/Wallet.h"
#include "sim/progression/MissionsManager.h"
#include "sim/tutorial/FTUEManager.h"
#include "sim/vehicles/ParkingManager.h"
#include "sim/vehicles/ParkingSlotHandler.h"
#include "view/ui/PanelSupport.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Slider.h"
#include "types/AudioType.h"

namespace Management::UI {

using namespace PanelSupport;
using Economy::ParkingPricing;
using FTUE::FTUEType;

void Ui_Parking::ResolveReferences() {
    UI_DepartmentBase::ResolveReferences();
    auto text = [&](const char* f) { return refs.Get<Engine::UIText>(*this, f); };
    txtParkingCost = text("txtParkingCost");
    txtParkingSpace = text("txtParkingSpace");
    txtAdvertisementCost = text("txtAdvertisementCost");
    txtCarEntryPerMin = text("txtCarEntryPerMin");
    txtPatientsPerMin = text("txtPatientsPerMin");
    sliderParking = refs.Get<UI_Slider>(*this, "sliderParking");
    sliderAdvertisement = refs.Get<UI_Slider>(*this, "sliderAdvertisement");
    btnParkingUnlock = refs.Get<UI_Button>(*this, "btnParkingUnlock");
    btnAdvertisement = refs.Get<UI_Button>(*this, "btnAdvertisement");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void Ui_Parking::Awake() {
    UI_DepartmentBase::Awake();
    // The two buy buttons need both press and release, because a hold repeats the purchase until
    // the finger lifts; closing is a plain click.
    BindPressRelease(
        btnParkingUnlock, [this] { CbOnParkingUpgradeDown(); }, [this] { CbOnParkingUpgradeUp(); });
    BindPressRelease(
        btnAdvertisement, [this] { CbOnAdvertisementDown(); }, [this] { CbOnAdvertisementUp(); });
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
}

// Both tabs are filled before the first is shown, so switching later finds current figures. The
// refresh routine starts last and waits a second before its first pass.
void Ui_Parking::OnEnable() {
    UI_DepartmentBase::OnEnable();
    UpdateParkingData();
    UpdateAdvertisementData();
    SwitchTab(0);
    StartRoutine(RefreshButtons());
}

// The buy buttons follow the cash while the panel is open (a refused purchase itself changes
// nothing here).
Engine::Routine Ui_Parking::RefreshButtons() {
    for (;;) {
        co_await Engine::Wait::Seconds(1.f);
        // The session or the parking data may not be there yet, so this pass is skipped and the
        // next second tries again.
        if (!ShopReady()) continue;
        if (TutorialRunning()) {
            // The tutorial's steps change what is free; prices and buttons follow them.
            UpdateParkingData();
            UpdateAdvertisementData();
            continue;
        }
        // Once the lot is full, UpdateParkingData has switched the parking button off for good.
        // UpdateButtons would hand that button back to the purchase's check, so from then on only
        // the advertising button is refreshed here.
        if (ParkingPricing::Places(Shop()) < ParkingPricing::MaxPlaces(Shop()))
            UpdateButtons();
        else if (btnAdvertisement && !Shop().parking.IsMaxUpgraded())
            btnAdvertisement->SetInteractable(CanBuy(
                Economy::BuyAdvertising(Shop(), TutorialAt(FTUEType::ADVERTISEMENT_BUTTON_CLICK))));
    }
}

// A missing context or tutorial manager counts as no tutorial, which leaves the panel in its
// normal paid mode.
bool Ui_Parking::TutorialRunning() const {
    auto* sc = Context(uiHolder);
    return sc && sc->FTUEManager() && sc->FTUEManager()->IsFTUERunning();
}

// TutorialRunning must be tested first: it proves that the context and its tutorial manager exist
// before they are dereferenced.
bool Ui_Parking::TutorialAt(FTUEType step) const {
    return TutorialRunning() && Context(uiHolder)->FTUEManager()->CurrentFTUEType() == step;
}

// Does nothing outside a running tutorial, so an ordinary purchase or close can't bring up a
// tutorial step.
void Ui_Parking::ShowTutorialStep(FTUEType step) {
    if (TutorialRunning()) Context(uiHolder)->FTUEManager()->ShowFTUE(step);
}

// Checks each pointer that Shop and the pricing code here rely on, including the parking table and
// the slot handler.
bool Ui_Parking::ShopReady() const {
    auto* sc = Context(uiHolder);
    return sc && sc->Session() && sc->ParkingManager() && sc->ParkingManager()->ParkingJson() &&
           sc->ParkingManager()->ParkingSlotHandler();
}

// Dereferences without checks of its own. Callers must have seen ShopReady return true in the same
// pass; UpdateButtons relies on its callers for that.
Economy::ParkingShop Ui_Parking::Shop() const {
    auto* sc = Context(uiHolder);
    return {*sc->Session(), *sc->ParkingManager()};
}

// Asks the purchase itself against the current wallet and buys nothing. Without a session the
// answer is no, so the button stays off.
bool Ui_Parking::CanBuy(const Economy::PurchaseAction& action) const {
    GameSession* gm = Session(uiHolder);
    return gm && action.Query(gm->Wallet()).CanBuy();
}

// Looks the label up by its field name rather than through the cached pointers; a label that isn't
// found reads as an empty string.
std::string Ui_Parking::TextOf(const std::string& field) const {
    auto* t = refs.Get<Engine::UIText>(*this, field);
    return t ? t->text : std::string();
}

void Ui_Parking::UpdateParkingData() {
    if (!ShopReady()) return;
    const auto shop = Shop();
    const int places = ParkingPricing::Places(shop);
    const int max = ParkingPricing::MaxPlaces(shop);
    SetText(txtParkingSpace, std::to_string(places) + "/" + std::to_string(max));
    if (sliderParking) {
        sliderParking->SetMaxValue(1);
        // The bar runs from 0 to 1: 12 places of 40 give 0.3. A maximum of 0 shows a full bar
        // instead of dividing by zero.
        sliderParking->SetValue(max > 0 ? static_cast<float>(places) / static_cast<float>(max) : 1.f);
    }
    // With nothing left to sell this returns before pricing, so nextParkingUnlockCost keeps its
    // last value and the button stays off whatever the cash.
    if (places >= max) {
        if (btnParkingUnlock) btnParkingUnlock->SetInteractable(false);
        SetText(txtParkingCost, "MAX");
        StopContinousUpdate();
        return;
    }
    nextParkingUnlockCost = ParkingPricing::NextStage(shop);
    // The label says FREE only on the tutorial step that gives the stage away, but the real price
    // is stored either way.
    SetText(txtParkingCost, TutorialAt(FTUEType::PARKING_UPGRADE_CLICK)
                                ? std::string("FREE")
                                : Money(nextParkingUnlockCost));
    UpdateButtons();
}

// The tutorial's first stage and first advert are free, whatever the cash; each button is green
// when its purchase's own check says a press buys.
void Ui_Parking::UpdateButtons() {
    if (btnParkingUnlock)
        btnParkingUnlock->SetInteractable(CanBuy(
            Economy::BuyParkingStage(Shop(), TutorialAt(FTUEType::PARKING_UPGRADE_CLICK))));
    // A finished campaign is left alone, since UpdateAdvertisementData has already switched its
    // button off and this check could turn it on again.
    if (btnAdvertisement && !Shop().parking.IsMaxUpgraded())
        btnAdvertisement->SetInteractable(CanBuy(
            Economy::BuyAdvertising(Shop(), TutorialAt(FTUEType::ADVERTISEMENT_BUTTON_CLICK))));
}

void Ui_Parking::UpdateAdvertisementData() {
    if (!ShopReady()) return;
    const auto shop = Shop();
    const auto& saved = shop.session.MasterLoader().ParkingUnitSaveModel();
    SetText(txtCarEntryPerMin, std::to_string(saved.patientsPerMin) + "/MIN");
    if (shop.parking.IsMaxUpgraded()) {
        if (btnAdvertisement) btnAdvertisement->SetInteractable(false);
        SetText(txtAdvertisementCost, "MAX");
        // Filled to the slider's own maximum, which works whatever range it currently has.
        if (sliderAdvertisement) sliderAdvertisement->SetValue(sliderAdvertisement->maxValue());
        StopContinousUpdate();
        return;
    }
    // The bar and txtPatientsPerMin use the figure without the offset, while txtCarEntryPerMin
    // above shows the saved figure as it stands. A level of 6 against a maximum of 24 fills a
    // quarter of the bar.
    const int level = saved.GetPatientPerMinWithoutOffset();
    const int maxLevel = shop.parking.ParkingJson()->AdvertisementMaxPatientsPerMinute;
    if (sliderAdvertisement) {
        sliderAdvertisement->SetMaxValue(1);
        sliderAdvertisement->SetValue(
            maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 1.f);
    }
    SetText(txtPatientsPerMin, std::to_string(level) + "/MIN");
    nextAdvertisementCost = ParkingPricing::NextAdvert(shop);
    const bool free = TutorialAt(FTUEType::ADVERTISEMENT_BUTTON_CLICK);
    SetText(txtAdvertisementCost, free ? std::string("FREE") : Money(nextAdvertisementCost));
    if (btnAdvertisement) btnAdvertisement->SetInteractable(CanBuy(Economy::BuyAdvertising(shop, free)));
}

void Ui_Parking::CbOnParkingUpgradeDown() {
    // The repeater's flag is passed on as isContinousUpgrade, which Buy uses to keep repeated
    // purchases silent.
    StartContinousUpdate(btnParkingUnlock, [this](bool fast) { CbOnParkingUpgradeClicked(fast); });
}
void Ui_Parking::CbOnParkingUpgradeUp() {
    StopContinousUpdate();
}
void Ui_Parking::CbOnAdvertisementDown() {
    StartContinousUpdate(btnAdvertisement, [this](bool fast) { CbOnAdvertisingClicked(fast); });
}
void Ui_Parking::CbOnAdvertisementUp() {
    StopContinousUpdate();
}

// A purchase refused for lack of cash changes nothing on this panel.
template <class Purchase>
void Ui_Parking::Buy(bool isContinousUpgrade, FTUEType handStep, FTUEType nextStep) {
    // Also protects the dereferences below: ShopReady has checked the context and the session that
    // the purchase runs through.
    if (isAnimationPlaying || !ShopReady()) return;
    // Only the hand's step is bought while the tutorial runs, and that one is free.
    const bool free = TutorialAt(handStep);
    // For example, pressing the advertising button during the parking step gives free = false and
    // stops here, even with plenty of cash.
    if (TutorialRunning() && !free) return;
    Purchase buy(Shop(), free);
    if (!Session(uiHolder)->Purchases().Run(buy).CanBuy()) return;
    auto* sc = Context(uiHolder);
    // Only the purchase that isn't flagged as a repeat plays the sound, so a long hold doesn't
    // play it over and over.
    if (!isContinousUpgrade && sc->Effects())
        sc->Effects()->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    if (free) {
        // The hold ends before the tutorial moves on, so a finger still on the button doesn't
        // carry into the next step.
        StopContinousUpdate();
        ShowTutorialStep(nextStep);
    }
    // Refreshed after the tutorial step has changed, because the FREE labels depend on the current
    // step. Both halves are redrawn since one purchase lowers the cash available for the other.
    UpdateParkingData();
    UpdateAdvertisementData();
}

void Ui_Parking::CbOnParkingUpgradeClicked(bool isContinousUpgrade) {
    Buy<Economy::BuyParkingStage>(isContinousUpgrade, FTUEType::PARKING_UPGRADE_CLICK,
                                  FTUEType::PARKING_IMPORVE_INFO);
}

void Ui_Parking::CbOnAdvertisingClicked(bool isContinousUpgrade) {
    Buy<Economy::BuyAdvertising>(isContinousUpgrade, FTUEType::ADVERTISEMENT_BUTTON_CLICK,
                                 FTUEType::ADVERTISEMENT_IMPROVE_INFO_2);
}

void Ui_Parking::CbOnBackBtnClicked() {
    // Ignored during an animation, when already closing, or while the tutorial holds the panel
    // open.
    if (isAnimationPlaying || IsClosing() || CloseHeldByTutorial()) return;
    ResetFocusCamera();
    auto* sc = Context(uiHolder);
    // These missions are evaluated when the player leaves, after the panel's purchases are done;
    // without a context or a mission manager this is skipped.
    if (auto* missions = sc ? sc->MissionManager() : nullptr)
        for (MissionEnum m : {MissionEnum::Get_set_go, MissionEnum::Welcome, MissionEnum::Spacious})
            missions->EvaluateMission(m);
    if (GameSession* gm = Session(uiHolder)) gm->Purchases().EndBatch();
    // Read before the base class closes the panel and used after it, so the next tutorial step
    // appears only once closing has been requested.
    const bool tutorialClose = TutorialAt(FTUEType::PARKING_UI_CLOSE);
    UI_DepartmentBase::CbOnBackBtnClicked();
    if (tutorialClose) ShowTutorialStep(FTUEType::CONSULTATTION_QUEUE_FULL);
}

// While the tutorial runs the tabs follow the hand: only its advertising tab opens.
void Ui_Parking::CbOnUIPanelSwitchClicked(int index) {
    if (TutorialRunning()) {
        if (index != 1 || !TutorialAt(FTUEType::ADVERTISEMENT_TAB_SWITCH)) return;
        UI_DepartmentBase::CbOnUIPanelSwitchClicked(index);
        UpdateAdvertisementData();
        ShowTutorialStep(FTUEType::ADVERTISEMENT_BUTTON_CLICK);
        // The second refresh is needed: the price turns to FREE only once the tutorial has reached
        // ADVERTISEMENT_BUTTON_CLICK, which the line above brings about.
        UpdateAdvertisementData();
        return;
    }
    UI_DepartmentBase::CbOnUIPanelSwitchClicked(index);
}

}  // namespace Management::UI
