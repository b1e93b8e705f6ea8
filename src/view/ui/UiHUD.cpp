/*
 * Runs the screen over the hospital: it opens other screens through the holder, shows the current
 * mission on its button and manages the row of booster offers. An offer enters through AddBooster,
 * gets a standby timer that runs on the holder, and can end by the player's answer in the popup or
 * by that timer. A taken offer goes through CbOnBoosterAdFinished to Grant, and the time boosters
 * also get a chip. uiBoostersList, standbyTimers and popupTimeBoosterInstance carry this state
 * between the handlers. OnEnable catches up on what happened while hidden and subscribes to
 * missions and wallet; OnDisable unsubscribes.
 */
#include "view/ui/UiHUD.h"
#include "sim/ledger/Wallet.h"
#include "view/ui/PopupContainer.h"
#include "sim/progression/BoosterHandler.h"
#include "data/BoostersTypeContainer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Settings.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UISlider.h"
#include "platform/World.h"
#include "services/AdvertisementManager.h"
#include "services/Analytics.h"
#include "sim/ports/GameContext.h"
#include "sim/ports/RunTallies.h"
#include "sim/session/GameSession.h"
#include "sim/actions/BoosterPurchases.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "sim/progression/MissionsManager.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/PopupTimeBooster.h"
#include "view/ui/UINotificationHUDButton.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiBooster.h"
#include "view/ui/UiBoosterTimer.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

namespace {

// Counts one more of what became of a `type` offer in the run's tallies (none in a HUD shown
// with no game, a test's).
void Count(UiHolder* holder, BoosterType type, int RunTallies::Counts::*what) {
    // A null holder or a null context means there are no tallies to write to, so the event goes
    // uncounted and the offer itself carries on as usual.
    auto* sc = holder ? holder->GetStateController() : nullptr;
    if (sc) ++(sc->Tallies().boosters[type].*what);
}

}  // namespace

void UiHUD::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    // The present value of each field is passed as its fallback, so a scene that leaves a key out
    // keeps the default from the class.
    boosterTemplate = Engine::SceneFields::String(f, "boosterTemplate", boosterTemplate);
    boosterTimerTemplate = Engine::SceneFields::String(f, "boosterTimerTemplate", boosterTimerTemplate);
    boosterSpacing = Engine::SceneFields::Float(f, "boosterSpacing", boosterSpacing);
    timerSpacing = Engine::SceneFields::Float(f, "timerSpacing", timerSpacing);
    missionCompletedSpr = Engine::SceneFields::String(f, "missionCompletedSpr", missionCompletedSpr);
}

void UiHUD::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    uiNotificationButton = refs.Get<UINotificationHUDButton>(*this, "uiNotificationButton");
    // The notification button gets a pointer back to this HUD, since the two are bound in the
    // scene as separate objects.
    if (uiNotificationButton) uiNotificationButton->SetHUD(this);
    // From here on a reference is fetched after Has confirms that the scene binds it. An unbound
    // one stays null, and the code that uses these pointers tests them first.
    if (refs.Has("boosterParentTrans")) boosterParentTrans = refs.Object(*this, "boosterParentTrans");
    if (refs.Has("boosterTimerParentTrans"))
        boosterTimerParentTrans = refs.Object(*this, "boosterTimerParentTrans");
    if (refs.Has("btnMission")) btnMission = refs.Get<UI_Button>(*this, "btnMission");
    if (refs.Has("imgMissionIcon"))
        imgMissionIcon = refs.Get<Engine::UIImage>(*this, "imgMissionIcon");
    if (refs.Has("missionProgressBar"))
        missionProgressBar = refs.Get<Engine::UISlider>(*this, "missionProgressBar");
}

void UiHUD::Awake() {
    // Pairs a scene field name with the member function its button calls. A new button that needs
    // no argument takes one more row in the table and nothing else here.
    struct Binding {
        const char* field;
        void (UiHUD::*handler)();
    };
    static const Binding bindings[] = {
        {"btnPrestige", &UiHUD::CbOnPrestigeClicked},
        {"btnAdCampaign", &UiHUD::CbOnAdCampaignClicked},
        {"btnMegaUpgrade", &UiHUD::CbOnMegaUpgradeClicked},
        {"btnHireAdmin", &UiHUD::CbOnHireAdminClicked},
        {"btnSetting", &UiHUD::CnOnSettingBtnClicked},
        {"btnMission", &UiHUD::CbOnMissionClicked},
    };
    for (const Binding& b : bindings)
        if (refs.Has(b.field))
            BindClick(refs.Get<UI_Button>(*this, b.field),
                      [this, h = b.handler] { (this->*h)(); });
    // This button was already resolved in ResolveReferences, so its click is bound through the
    // component and not through the name table.
    if (uiNotificationButton)
        BindClick(uiNotificationButton->GetComponent<UI_Button>(),
                  [this] { uiNotificationButton->CbOnNotificationButtonClick(); });
}

void UiHUD::OnEnable() {
    UiCoreHolder::OnEnable();
    // The order of these three checks matters. Offers that ran out while the HUD was hidden must
    // leave the row before the lined-up ones come in, because AddBooster ignores a type that still
    // has an icon and starts no second standby timer for a type that still has one.
    CheckIfBoosterTimerUpdating();
    CheckForTimeoutBoosters();
    CheckForLineupBoosters();
    UpdateMissionIcon();
    // The mission manager and the wallet subscribed to are remembered, so that OnDisable
    // unsubscribes from these same objects even if the context has moved on to another game by
    // then.
    auto* context = uiHolder ? uiHolder->GetStateController() : nullptr;
    followedMissions = context ? context->MissionManager() : nullptr;
    if (followedMissions) {
        missionCompletedToken =
            followedMissions->OnMissionCompleted.Subscribe([this] { UpdateMissionIcon(); });
        missionProgressToken =
            followedMissions->OnMissionProgress.Subscribe([this] { UpdateMissionIcon(); });
    }
    // Cash only moves an earning mission's bar; other missions ignore the wallet.
    if (GameSession* s = Session()) followedWallet = &s->Wallet();
    if (followedWallet) walletToken = followedWallet->OnChanged.Subscribe([this] {
        // The current mission is looked up again on each wallet change, so the subscription stays
        // right when one mission ends and the next, of another kind, begins.
        auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
        const MissionsManager* missions = sc ? sc->MissionManager() : nullptr;
        const auto* m = missions ? missions->CurrentMission() : nullptr;
        if (m && m->missionTarget == MissionTargetEnum::EARN) UpdateMissionIcon();
    });
}

void UiHUD::OnDisable() {
    if (followedMissions) {
        followedMissions->OnMissionCompleted.Unsubscribe(missionCompletedToken);
        followedMissions->OnMissionProgress.Unsubscribe(missionProgressToken);
    }
    followedMissions = nullptr;
    if (followedWallet) followedWallet->OnChanged.Unsubscribe(walletToken);
    followedWallet = nullptr;
    // The tokens are meaningful only together with the pointers cleared above, so both are reset
    // and the next OnEnable starts from nothing.
    missionCompletedToken = missionProgressToken = walletToken = 0;
    UiCoreHolder::OnDisable();
}

void UiHUD::CbOnMissionClicked() {
    if (uiHolder) uiHolder->ShowMissionsPopup();
}

// Redraws the icon and the bar from the mission manager's present state, so it can be called at
// any time and any number of times. With no manager the icon loses its override and the bar goes
// to 0.
void UiHUD::UpdateMissionIcon() {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    const MissionsManager* missions = sc ? sc->MissionManager() : nullptr;
    const bool complete = missions && missions->IsCurrentMissionCompleted();
    // An empty override stands for "not complete". MissionIconShowsComplete reads the state back
    // from this string, so missionCompletedSpr must not be empty.
    if (imgMissionIcon) imgMissionIcon->overrideSprite = complete ? missionCompletedSpr : "";
    if (missionProgressBar)
        missionProgressBar->SetValue(
            missions ? std::clamp(missions->GetCurrentMissionProgress(), 0.f, 1.f) : 0.f);
}

bool UiHUD::MissionIconShowsComplete() const {
    return imgMissionIcon && !imgMissionIcon->overrideSprite.empty();
}

float UiHUD::MissionBarValue() const {
    return missionProgressBar ? missionProgressBar->Value() : 0.f;
}

void UiHUD::Open(UiType type) {
    // The flags ask for the menu sound and leave the score header and the tutorial overlay as they
    // are. keepHUD is false, so the HUD goes away when the panel comes up. ShowUi may still
    // refuse, for example while another panel is open.
    if (uiHolder) uiHolder->ShowUi(type, false, true, false, false);
}

void UiHUD::CbOnPrestigeClicked() { Open(UiType::Prestige); }
void UiHUD::CbOnAdCampaignClicked() { Open(UiType::Ad_Campaign); }
void UiHUD::CbOnMegaUpgradeClicked() { Open(UiType::Mega_Upgrade); }
void UiHUD::CbOnHireAdminClicked() { Open(UiType::Hire_Admin); }
void UiHUD::CnOnSettingBtnClicked() { Open(UiType::Setting); }

void UiHUD::UpdateNotificationCount(int count) {
    if (uiNotificationButton) uiNotificationButton->ShowNotification(count);
}

const Scriptable::BoostersTypeContainer& UiHUD::BoosterTuning() const {
    // Without a holder a null context is passed on, and BoosterTuningOf decides which tuning
    // applies then.
    return Arch::Core::BoosterTuningOf(uiHolder ? uiHolder->GetStateController() : nullptr);
}

GameSession* UiHUD::Session() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    return sc ? sc->Session() : nullptr;
}

// ---- booster offers ----

void UiHUD::CheckIfBoosterTimerUpdating() {
    GameSession* s = Session();
    if (!boosterTimerParentTrans || !s) return;
    // Walks a copy of the child list, so destroying a chip cannot disturb the loop. Chips whose
    // booster ended while the HUD was hidden are removed here; children that carry no
    // UiBoosterTimer are left alone.
    for (Engine::GameObject* child : std::vector<Engine::GameObject*>(boosterTimerParentTrans->children())) {
        auto* chip = child->GetComponent<UiBoosterTimer>();
        if (chip && !s->GetBoosterHandler().IsBoosterRunning(chip->GetBoosterType()))
            Engine::World::Get().Destroy(child);
    }
}

void UiHUD::CheckForTimeoutBoosters() {
    if (!uiHolder) return;
    // The holder fills its list when a standby timer ends while the HUD is inactive. Swapping it
    // with an empty one clears it before the handlers run, so each entry is handled once.
    std::vector<BoosterType> timedOut;
    timedOut.swap(uiHolder->TimeoutBoosterList());
    for (BoosterType t : timedOut) OnStandbyBoosterTimerEnded(t);
}

void UiHUD::CheckForLineupBoosters() {
    GameSession* s = Session();
    if (!s) return;
    // The line is copied before it is erased, and erased before the offers are added. An offer
    // that AddBooster then drops is not put back in the line.
    std::vector<BoosterType> lined = s->GetBoosterHandler().LineUpBooster();
    s->GetBoosterHandler().EaraseAllLineupBoosters();
    for (BoosterType t : lined) AddBooster(t);
}

UI_Button* UiHUD::AdCampaignButton() const {
    return refs.Has("btnAdCampaign") ? refs.Get<UI_Button>(*this, "btnAdCampaign") : nullptr;
}

UiBooster* UiHUD::OfferOf(BoosterType type) const {
    // There is at most one icon for a type, because AddBooster refuses a second, so the first
    // match is the answer.
    for (UiBooster* b : uiBoostersList)
        if (b->GetBoosterType() == type) return b;
    return nullptr;
}

// Puts an offer in the row, or drops it when the tutorial runs or no rewarded ad can be shown. The
// checks come before anything is created, so a dropped or repeated offer leaves no icon, no count
// and no timer behind.
void UiHUD::AddBooster(BoosterType type) {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    FTUE::FTUEManager* ftue = sc ? sc->FTUEManager() : nullptr;
    auto* ads = Services::AdvertisementManager::Instance();
    // With no advertisement manager at all the offer is kept: PopupCallbackTimeBooster then grants
    // the booster without a video.
    const bool dropped = (ftue && ftue->IsFTUERunning()) || (ads && !ads->IsRewardedAdAvailable());
    if (dropped) {
        // An investor whose offer cannot be shown would stand there for good, and no other
        // would ever come: it flies off at once.
        if (type == BoosterType::Investor) SendBackInvestor();
        return;
    }
    // A type already in the row keeps its icon and its running timer; the repeat neither counts as
    // offered nor prolongs the first.
    if (OfferOf(type)) return;
    if (!boosterParentTrans) {
        Engine::Log::Error("HUD: no row for booster offers");
        return;
    }
    Engine::GameObject* go = Engine::SceneLoader::InstantiatePrefab(boosterTemplate, boosterParentTrans);
    auto* icon = go ? go->GetComponent<UiBooster>() : nullptr;
    if (!icon) {
        Engine::Log::Error("HUD: booster offer template '" + boosterTemplate + "' is missing");
        // The prefab was created but carries no UiBooster, so the useless object is taken out of
        // the row at once.
        if (go) Engine::World::Get().DestroyImmediate(go);
        return;
    }
    // The template's own position has to be read from the first icon before LayOutOffers moves it.
    // The flag keeps later icons from overwriting the base.
    if (auto* r = go->GetComponent<Engine::UIRect>(); r && !offerBaseKnown) {
        offerBase = r->AnchoredPosition();
        offerBaseKnown = true;
    }
    icon->UpdateBooster(type, BoosterTuning().GetBoosterSpr(type),
                        [this](UiBooster* b) { CbOnBoosterCallbackClicked(b); });
    icon->SetCaption(UiBooster::CaptionFor(type));
    // An offer can arrive while a booster popup is open. It starts locked like its neighbours, and
    // PopupCallbackTimeBooster unlocks the whole row.
    icon->SetInteractable(popupTimeBoosterInstance == nullptr);
    uiBoostersList.push_back(icon);
    Count(uiHolder, type, &RunTallies::Counts::offered);
    LayOutOffers();
    // The timer runs on the holder, not on the HUD, so that it goes on counting while a panel
    // hides the HUD. Its handle is kept so that an answer from the player can stop it.
    if (!HasStandbyTimer(type) && uiHolder)
        standbyTimers[type] = uiHolder->InitilizeBoosterStandbyTimer(
            type, [this](BoosterType t) { OnStandbyBoosterTimerEnded(t); });
}

void UiHUD::LayOutOffers() {
    // Positions follow the index in the list, so a removal closes the gap. With a base y of 10 and
    // a spacing of 84 the icons stand at 10, 94 and 178; without the second, the third moves to
    // 94.
    for (size_t i = 0; i < uiBoostersList.size(); ++i)
        if (auto* r = uiBoostersList[i]->GetComponent<Engine::UIRect>())
            r->SetAnchoredPosition({offerBase.x, offerBase.y + boosterSpacing * static_cast<float>(i)});
}

void UiHUD::LayOutTimers() {
    if (!boosterTimerParentTrans) return;
    int i = 0;
    for (Engine::GameObject* child : boosterTimerParentTrans->children()) {
        // A destroyed chip can still be among the children, so it is skipped without using up a
        // place. With a base x of 20 and a spacing of 132 three chips stand at 20, 152 and 284; if
        // the second is destroyed, the third takes 152.
        if (child->destroyed()) continue;
        if (auto* r = child->GetComponent<Engine::UIRect>())
            r->SetAnchoredPosition({timerBase.x + timerSpacing * static_cast<float>(i), timerBase.y});
        ++i;
    }
}

void UiHUD::CbOnBoosterCallbackClicked(UiBooster* uiBooster) {
    if (!uiBooster || !uiHolder) return;
    // The popup belongs over the HUD, so the HUD is brought back first if another screen is
    // active.
    if (uiHolder->CurrActiveUI() != UiType::HUD) uiHolder->ShowUi(UiType::HUD, false, false, false, false);
    ShowBoosterPopup(uiBooster->GetBoosterType());
}

void UiHUD::ShowBoosterPopup(BoosterType type) {
    // One booster popup at a time: the pointer is the lock, and PopupCallbackTimeBooster releases
    // it.
    if (popupTimeBoosterInstance || !uiHolder) return;
    auto* popup = uiHolder->GetPopupContainer().GetPopupInstance<PopupTimeBooster>(
        PopupType::TIME_BOOSTER, nullptr);
    if (!popup) return;
    popupTimeBoosterInstance = popup;
    // The type is captured here because the popup's answer carries only a result number.
    popup->Initilize(
        uiHolder, [this, type](int result, const std::any*) { PopupCallbackTimeBooster(result, type); },
        uiHolder->UICamera());
    popup->UpdateContent(type, Session());
    // The other offers are locked while this one is being answered.
    ToggleUIBoosterInteraction(false);
    Services::AnalyticsManager::CustomEvent(Services::EventStrings::BOOSTER_POPUP_CLICK,
                                            {{"BOOSTER_TYPE", Engine::EnumName(type)}});
}

// Ends an offer after the popup's answer. The popup and the icon go first, whatever the result;
// then a taken offer leads to the video or straight to the grant, and a declined one starts the
// wait timer and sends an investor away.
void UiHUD::PopupCallbackTimeBooster(int result, BoosterType type) {
    if (popupTimeBoosterInstance) popupTimeBoosterInstance->Close();
    popupTimeBoosterInstance = nullptr;
    RemoveBoosterFromNotification(type);
    GameSession* s = Session();
    if (result == PopupTimeBooster::kTake) {
        if (Engine::Settings::SponsorCardsForOffers() && Services::AdvertisementManager::Instance()) {
            // The video may finish much later, when popup and icon are gone, so the callback
            // carries the type it needs.
            Services::AdvertisementManager::Instance()->ShowRewardedVideo(
                "booster:" + Engine::EnumName(type),
                [this, type](bool finished) { CbOnBoosterAdFinished(finished, type); });
        } else {
            // With sponsor cards switched off, or no advertisement manager, the booster is granted
            // as if a video had been watched to the end.
            CbOnBoosterAdFinished(true, type);
        }
    } else if (result == PopupTimeBooster::kDecline) {
        Count(uiHolder, type, &RunTallies::Counts::declined);
        if (s) s->StartWaitTimerForBooster(type);
        Services::AnalyticsManager::CustomEvent(Services::EventStrings::BOOSTER_POPUP_AD_VIEW_REJECT,
                                                {{"BOOSTER_TYPE", Engine::EnumName(type)}});
        if (type == BoosterType::Investor) SendBackInvestor();
    }
    ToggleUIBoosterInteraction(true);
    // The offer has been answered, so its timer must not fire any more. The entry has to go as
    // well, or the next offer of this type would be taken to have a timer already and get none of
    // its own.
    if (auto it = standbyTimers.find(type); it != standbyTimers.end()) {
        if (uiHolder) uiHolder->StopRoutine(it->second);
        standbyTimers.erase(it);
    }
}

void UiHUD::Grant(BoosterType type) {
    GameSession* s = Session();
    if (!s) return;
    // The booster is taken as a purchase, so the same rules decide on it as on other purchases. A
    // refusal changes nothing on the screen and is only logged with its reason.
    Economy::TakeBooster take(*s, type);
    const Economy::Quote q = s->Purchases().Run(take);  // saved at once
    if (!q.CanBuy()) Engine::Log::Info("Booster " + Engine::EnumName(type) + " not taken: " + q.whyNot);
}

void UiHUD::CbOnBoosterAdFinished(bool granted, BoosterType type) {
    if (!granted) {
        // The investor leaves whether or not the video was finished; the granted path below sends
        // him back after the booster is taken.
        if (type == BoosterType::Investor) SendBackInvestor();
        return;
    }
    switch (type) {
        case BoosterType::Bus_of_Patients:
            Grant(type);
            break;
        case BoosterType::Investor:
            Grant(type);
            SendBackInvestor();
            break;
        case BoosterType::Doctor_Time_Booster:
        case BoosterType::Cashier_Time_Booster:
            // A time booster runs for a while, so it gets a chip besides the grant, which
            // InstantiateTimer makes itself.
            InstantiateTimer(type);
            break;
    }
}

void UiHUD::InstantiateTimer(BoosterType type) {
    // The routine waits for the end of the frame, so Grant below has already run when the chip is
    // built.
    StartRoutine(CreateTimerAtEndOfFrame(type));
    Grant(type);
}

Engine::Routine UiHUD::CreateTimerAtEndOfFrame(BoosterType type) {
    co_await Engine::Wait::EndOfFrame();
    if (!boosterTimerParentTrans) co_return;
    Engine::GameObject* go =
        Engine::SceneLoader::InstantiatePrefab(boosterTimerTemplate, boosterTimerParentTrans);
    // As with the offers, the first chip gives the base position before LayOutTimers moves it.
    if (auto* r = go ? go->GetComponent<Engine::UIRect>() : nullptr; r && !timerBaseKnown) {
        timerBase = r->AnchoredPosition();
        timerBaseKnown = true;
    }
    if (auto* chip = go ? go->GetComponent<UiBoosterTimer>() : nullptr)
        chip->UpdateUI(type, BoosterTuning().GetBoosterSpr(type));
    LayOutTimers();
}

void UiHUD::OnStandbyBoosterTimerEnded(BoosterType type) {
    // This has to be read before the icon is removed. An offer whose icon is already gone is not
    // counted as expired.
    const bool wasOffered = OfferOf(type) != nullptr;
    RemoveBoosterFromNotification(type);
    if (wasOffered) Count(uiHolder, type, &RunTallies::Counts::expired);
    if (GameSession* s = Session()) s->RemoveStandbyBooster(type);
    standbyTimers.erase(type);
    if (type == BoosterType::Investor) SendBackInvestor();
}

void UiHUD::RemoveBoosterFromNotification(BoosterType type) {
    UiBooster* icon = OfferOf(type);
    if (!icon) return;
    // The icon leaves the list before Remove is called, so the layout that follows no longer
    // touches it. A type without an icon has returned above, and nothing changes for it.
    uiBoostersList.erase(std::remove(uiBoostersList.begin(), uiBoostersList.end(), icon),
                         uiBoostersList.end());
    icon->Remove();
    LayOutOffers();
    if (!uiHolder) return;
    // The touch that answered an offer must not also reach what lies behind it, so touches are
    // ignored until the end of this frame.
    uiHolder->SetIgnoreTouchWhenNotificationClicked(true);
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(ClearTouchBlockAtEndOfFrame());
    }
}

Engine::Routine UiHUD::ClearTouchBlockAtEndOfFrame() {
    co_await Engine::Wait::EndOfFrame();
    if (uiHolder) uiHolder->SetIgnoreTouchWhenNotificationClicked(false);
}

void UiHUD::ToggleUIBoosterInteraction(bool interactable) {
    for (UiBooster* b : uiBoostersList) b->SetInteractable(interactable);
}

void UiHUD::SendBackInvestor() {
    GameSession* s = Session();
    // Any link from session to building may be absent, for instance before the hospital is built;
    // the call then does nothing.
    auto* hm = s && s->Context() ? s->Context()->HospitalManager() : nullptr;
    if (auto* b = hm ? hm->GetHospitalBuilding() : nullptr) b->SendBackInvestor();
}

void UiHUD::ForceDisableAllBoosters() {
    for (BoosterType t : {BoosterType::Bus_of_Patients, BoosterType::Cashier_Time_Booster,
                          BoosterType::Doctor_Time_Booster})
        RemoveBoosterFromNotification(t);
    GameSession* s = Session();
    auto* hm = s && s->Context() ? s->Context()->HospitalManager() : nullptr;
    auto* b = hm ? hm->GetHospitalBuilding() : nullptr;
    // The investor's offer is tied to a figure in the hospital, so it is withdrawn only while that
    // booster is active, and figure and icon go together.
    if (b && b->investorVFXhandler && b->investorVFXhandler->IsBoosterActive()) {
        RemoveBoosterFromNotification(BoosterType::Investor);
        b->SendBackInvestor();
    }
}

void UiHUD::CbOnInvestorBoosterClickedFromHospital() {
    // A click on the investor in the hospital takes the same way as a click on his icon, including
    // the return to the HUD.
    if (UiBooster* icon = OfferOf(BoosterType::Investor)) {
        CbOnBoosterCallbackClicked(icon);
        return;
    }
    if (uiBoostersList.empty()) return;
    ShowBoosterPopup(BoosterType::Investor);
}

}  // namespace Management::UI
