/*
 * Shows travel destinations as a row of cards to step through, and moves the player to the chosen
 * one through a session purchase. Enabling the screen reads the current location, builds the cards
 * and centres that location's card; the arrows change the selection, and RearrangeSelectedUI then
 * places the cards and refreshes the travel button. Cards, destination data and location values
 * share one index, and comparing the selected index with the current one decides between a price
 * and a visited caption. A separate popup presents a destination with its multiplier.
 */
#include "view/ui/UI_Prestige.h"
#include "persistence/MasterLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/LargeNumberUtils.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"
#include "platform/World.h"
#include "services/Analytics.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/actions/TravelPurchase.h"
#include "sim/progression/MissionsManager.h"
#include "view/ui/PanelSupport.h"
#include "view/ui/UIToggleButton.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"
#include "persistence/PlayerScoreModel.h"

namespace Management::UI {

using namespace PanelSupport;
using Prestige::PrestigeLocationType;

namespace {

// Wait between two checks of the travel button, so it follows the player's cash within about half
// a second.
constexpr float kRefreshSeconds = 0.5f;

std::string MultiplierOf(const Prestige::PrestigeDataCollection::PrestigeData& d) {
    return d.ProfitMultiplyer() <= 0 ? "??" : "X " + std::to_string(d.ProfitMultiplyer());
}

// Replaces the first occurrence only and returns the format unchanged when the key is missing:
// "x{0}" with "{0}" and "3" gives "x3".
std::string Replace(std::string format, const std::string& key, const std::string& value) {
    const size_t at = format.find(key);
    if (at == std::string::npos) return format;
    return format.replace(at, key.size(), value);
}

}  // namespace

// ---- one card ----

void UIPrestigeDestination::LoadFields(const nlohmann::json& fields) { refs.Load(fields); }

// Uses the keys stored by LoadFields, so it has to run after it.
void UIPrestigeDestination::ResolveReferences() {
    txtDestinationName = refs.Get<Engine::UIText>(*this, "txtDestinationName");
    imgDestination = refs.Get<Engine::UIImage>(*this, "imgDestination");
    txtMultiplyer = refs.Get<Engine::UIText>(*this, "txtMultiplyer");
}

// Fills the card from one destination; the size and place of the card are set separately by
// PlaceCard.
void UIPrestigeDestination::UpdateUI(const Prestige::PrestigeDataCollection::PrestigeData& d) {
    SetText(txtDestinationName, d.Name());
    if (imgDestination) imgDestination->overrideSprite = d.SprDestination();
    SetText(txtMultiplyer, MultiplierOf(d));
}

std::string UIPrestigeDestination::Name() const {
    return txtDestinationName ? txtDestinationName->text : std::string();
}
std::string UIPrestigeDestination::Multiplyer() const {
    return txtMultiplyer ? txtMultiplyer->text : std::string();
}
// Asks the image for the sprite it currently shows, or gives an empty string when the card has no
// image.
std::string UIPrestigeDestination::Picture() const {
    return imgDestination ? imgDestination->CurrentSprite() : std::string();
}

// ---- the screen ----

void UI_Prestige::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    cardTemplate = Engine::SceneFields::String(f, "cardTemplate", cardTemplate);
    sidebyPositionOffset = Engine::SceneFields::Float(f, "sidebyPositionOffset", sidebyPositionOffset);
    sideByScale = Engine::SceneFields::Float(f, "sideByScale", sideByScale);
    // A negative duration becomes 0, which PlaceCard treats as a jump without animation.
    animDuration = std::max(0.f, Engine::SceneFields::Float(f, "animDuration", animDuration));
}

void UI_Prestige::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    parentDestinationUI = refs.Object(*this, "parentDestinationUI");
    btnToggleTravel = refs.Get<UIToggleButton>(*this, "btnToggleTravel");
    txtPurchaseValue = refs.Get<Engine::UIText>(*this, "txtPurchaseValue");
    // This caption and the hint below are optional: the key is tested first, and the pointer stays
    // null in a layout without them.
    txtPurchased = refs.Has("txtPurchased") ? refs.Get<Engine::UIText>(*this, "txtPurchased") : nullptr;
    txtTravelHint =
        refs.Has("txtTravelHint") ? refs.Get<Engine::UIText>(*this, "txtTravelHint") : nullptr;
    btnNext = refs.Get<UI_Button>(*this, "btnNext");
    btnPrev = refs.Get<UI_Button>(*this, "btnPrev");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
    // The toggle's own button is the travel button.
    if (btnToggleTravel && refs.Has("btnTravel")) btnTravel = refs.Get<UI_Button>(*this, "btnTravel");
}

void UI_Prestige::Awake() {
    BindClick(btnNext, [this] { CbOnNextPrevBtnPressed(true); });
    // Both arrows share one handler, and the flag gives the direction.
    BindClick(btnPrev, [this] { CbOnNextPrevBtnPressed(false); });
    BindClick(btnTravel, [this] { CbOnTravelToCurrentCityClicked(); });
    // A greyed button reports taps through a separate event, which is used to explain what is
    // still missing.
    if (btnTravel && btnTravel->Button())
        btnTravel->Button()->OnDisabledClick.Subscribe([this] { CbOnGreyedTravelTapped(); });
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
}

// Returns null when there is no game context, so callers have to check before reading the list.
const Prestige::PrestigeDataCollection* UI_Prestige::Destinations() const {
    auto* sc = Context(uiHolder);
    return sc ? sc->PrestigeDataCollection() : nullptr;
}

void UI_Prestige::OnEnable() {
    UiCoreHolder::OnEnable();
    GameSession* gm = Session(uiHolder);
    // The location's enum value is used directly as an index into the destination list, so the
    // enum and the data must keep the same order. Without a session the first destination counts
    // as the current one.
    currentLocationIndex =
        gm ? static_cast<int>(gm->MasterLoader().PlayerScoreModel().CurrentPrestigeLocation()) : 0;
    selectedDestination = currentLocationIndex;
    CreateCards();
    if (btnToggleTravel) btnToggleTravel->MarkAsPurchased(true);
    // CreateCards lays the cards out around card 0; this call moves the layout to the current
    // location without a visible slide, and sets the travel button too.
    RearrangeSelectedUI(true);
    refreshRoutine = StartRoutine(RefreshRoutine());
}

void UI_Prestige::OnDisable() {
    UiCoreHolder::OnDisable();
    // The cards last only while the screen is enabled; OnEnable builds them afresh.
    DestroyCards();
    refreshRoutine = 0;
}

Engine::Routine UI_Prestige::RefreshRoutine() {
    // Cash keeps coming in while the screen is open: the button follows it.
    for (;;) {
        // Waiting first is enough, since OnEnable has already updated the button.
        co_await Engine::Wait::Seconds(kRefreshSeconds);
        UpdateTravelButton();
    }
}

// Makes one card per destination in the data's order, so card i always belongs to entry i. The
// selection, the layout and the travel purchase depend on that match.
void UI_Prestige::CreateCards() {
    DestroyCards();
    const auto* list = Destinations();
    if (!list || !parentDestinationUI) {
        Engine::Log::Error("Travel screen: no destination list or card parent");
        return;
    }
    int index = 0;
    for (const auto& entry : list->PrestigeDataArr()) {
        Engine::GameObject* go = Engine::SceneLoader::InstantiatePrefab(cardTemplate, parentDestinationUI);
        auto* card = go ? go->GetComponent<UIPrestigeDestination>() : nullptr;
        if (!card) {
            Engine::Log::Error("Travel screen: card template '" + cardTemplate + "' has no card on it");
            // An instance without the card component is removed again, and building stops with the
            // cards made so far, since the others would use the same template.
            if (go) Engine::World::Get().Destroy(go);
            return;
        }
        card->UpdateUI(entry);
        // Cards 0 and 1 start shown (0 in the middle), the others hidden beside them.
        go->SetActive(index <= 1);
        PlaceCard(card, index == 0 ? 0.f : sidebyPositionOffset, index == 0 ? 1.f : sideByScale, false);
        prestigeDestinationArr.push_back(card);
        ++index;
    }
    // Card 0 was created first, so it is raised to lie over its neighbour.
    if (!prestigeDestinationArr.empty()) prestigeDestinationArr.front()->gameObject()->SetAsLastSibling();
}

void UI_Prestige::DestroyCards() {
    for (UIPrestigeDestination* card : prestigeDestinationArr) {
        // A running slide holds a plain pointer to the card's rect, so it must be stopped before
        // the card is destroyed.
        Engine::Tween::Kill(card->gameObject());
        card->gameObject()->SetActive(false);
        Engine::World::Get().Destroy(card->gameObject());
    }
    prestigeDestinationArr.clear();
}

// Moves a card sideways and scales it, either at once or over animDuration. The vertical position
// is left as the template has it.
void UI_Prestige::PlaceCard(UIPrestigeDestination* card, float x, float scale, bool animate) {
    Engine::GameObject* go = card->gameObject();
    auto* r = go->GetComponent<Engine::UIRect>();
    // Stops an earlier move so that two do not pull at the same card. The new one starts from
    // where the card is: interrupted at x = 40 on its way to 100, it goes from 40 to the new
    // target.
    Engine::Tween::Kill(go);
    if (!animate || animDuration <= 0.f) {
        if (r) r->SetAnchoredPosition({x, r->AnchoredPosition().y});
        go->transform().localScale = Engine::Vector3{scale, scale, scale};
        return;
    }
    if (r)
        Engine::Tween::Value(go, r->AnchoredPosition().x, x, animDuration,
                             [r](float v) { r->SetAnchoredPosition({v, r->AnchoredPosition().y}); });
    Engine::Tween::Scale(go, scale, animDuration);
}

// Lays the cards out around the selection. With the default offset and scale and card 2 of five
// selected, card 2 stands at 0 in full size, cards 1 and 3 stand at -100 and 100 at 0.8, and cards
// 0 and 4 are hidden.
void UI_Prestige::RearrangeSelectedUI(bool loadWithoutAnimation) {
    const int count = static_cast<int>(prestigeDestinationArr.size());
    const bool animate = !loadWithoutAnimation;
    UIPrestigeDestination* selected = nullptr;
    for (int i = 0; i < count; ++i) {
        UIPrestigeDestination* card = prestigeDestinationArr[static_cast<size_t>(i)];
        Engine::GameObject* go = card->gameObject();
        if (i == selectedDestination) {
            go->SetActive(true);
            PlaceCard(card, 0.f, 1.f, animate);
            selected = card;
        } else if (i == selectedDestination + 1 || i == selectedDestination - 1) {
            go->SetActive(true);
            // Neighbours are raised above the far cards, and the selected card is raised after the
            // loop so that it ends up on top.
            go->SetAsLastSibling();
            PlaceCard(card, i > selectedDestination ? sidebyPositionOffset : -sidebyPositionOffset,
                      sideByScale, animate);
        } else {
            // Far cards wait out of sight on their side, so a step brings them in from there.
            go->SetActive(false);
            PlaceCard(card, i < selectedDestination ? -sidebyPositionOffset : sidebyPositionOffset,
                      sideByScale, false);
        }
    }
    if (selected) selected->gameObject()->SetAsLastSibling();
    SetText(txtTravelHint, "");  // a hint is about the card it was asked on
    // The selection may have changed, so the price or caption is set now rather than at the next
    // timed refresh.
    UpdateTravelButton();
}

// Both tests are needed: for the current or a visited destination UpdateTravelButton changes only
// the look and leaves the button's interactable state from before.
bool UI_Prestige::CanTravel() const {
    return btnToggleTravel && !btnToggleTravel->IsMarkedPurchased() && btnTravel &&
           btnTravel->interactable();
}

std::string UI_Prestige::TravelNeeds(const Prestige::PrestigeDataCollection::PrestigeData& target,
                                     const Economy::Quote& quote) {
    // The order matters: an affordable trip needs no hint, a closed destination must not promise
    // that cash will open it, and what remains is answered with the unlock value.
    if (quote.CanBuy()) return "";
    if (target.GetPrestigeLocationType() == PrestigeLocationType::UNKNOWN || !quote.available)
        return "Not open for travel yet";
    return "Reach " + LargeNumberUtils::ToMesureString(target.UnlockValue(), true) + " cash";
}

std::string UI_Prestige::HintText() const { return txtTravelHint ? txtTravelHint->text : ""; }

void UI_Prestige::CbOnGreyedTravelTapped() {
    const auto* list = Destinations();
    GameSession* gm = Session(uiHolder);
    // A hint makes sense only for a destination ahead of the current one. The upper bound protects
    // the lookup in the list below.
    if (!list || !gm || selectedDestination <= currentLocationIndex ||
        selectedDestination >= static_cast<int>(list->PrestigeDataArr().size()))
        return;
    // The purchase is built only to be queried, so asking for the hint does not travel or charge.
    Economy::TravelToDestination travel(*gm, list,
                                        static_cast<PrestigeLocationType>(currentLocationIndex),
                                        selectedDestination);
    SetText(txtTravelHint,
            TravelNeeds(list->PrestigeDataArr()[static_cast<size_t>(selectedDestination)],
                        travel.Query(gm->Wallet())));
    if (uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
}

void UI_Prestige::UpdateTravelButton() {
    const auto* list = Destinations();
    GameSession* gm = Session(uiHolder);
    // The selection indexes the destination data here, not the cards, so it is checked against the
    // length of that list.
    if (!list || !gm || selectedDestination < 0 ||
        selectedDestination >= static_cast<int>(list->PrestigeDataArr().size()))
        return;
    const auto& data = list->PrestigeDataArr()[static_cast<size_t>(selectedDestination)];
    // Being at index 2, a selection of 4 shows a price and a button that follows the wallet, 2
    // shows "You are here" and 1 shows "Visited".
    if (selectedDestination > currentLocationIndex) {
        if (btnToggleTravel) btnToggleTravel->MarkAsPurchased(false);
        Economy::TravelToDestination travel(*gm, list,
                                            static_cast<PrestigeLocationType>(currentLocationIndex),
                                            selectedDestination);
        if (btnTravel) btnTravel->SetInteractable(travel.Query(gm->Wallet()).CanBuy());
        // An unknown destination shows a notice in place of its unlock value.
        SetText(txtPurchaseValue, data.GetPrestigeLocationType() == PrestigeLocationType::UNKNOWN
                                      ? "Coming Soon"
                                      : LargeNumberUtils::ToMesureString(data.UnlockValue(), true));
    } else {
        if (btnToggleTravel) btnToggleTravel->MarkAsPurchased(true);
        SetText(txtPurchased, selectedDestination == currentLocationIndex ? "You are here" : "Visited");
    }
}

void UI_Prestige::CbOnNextPrevBtnPressed(bool isNextBtn) {
    if (uiHolder) uiHolder->PlaySound(Audio::AudioType::UPGRADE_BTN_CLICKED);
    const int count = static_cast<int>(prestigeDestinationArr.size());
    // With no cards the upper limit of the clamp would be -1, below its lower limit, which
    // std::clamp does not allow.
    if (count == 0) return;
    // The selection stops at the ends instead of wrapping: on card 4 of five, next gives 5 and is
    // held at 4.
    selectedDestination = std::clamp(selectedDestination + (isNextBtn ? 1 : -1), 0, count - 1);
    RearrangeSelectedUI(false);
}

void UI_Prestige::CbOnTravelToCurrentCityClicked() {
    GameSession* gm = Session(uiHolder);
    const auto* list = Destinations();
    if (!gm || !list) return;
    // Disabled before the purchase runs, so a second tap cannot start another trip meanwhile. A
    // refusal sets the state again through UpdateTravelButton.
    if (btnTravel) btnTravel->SetInteractable(false);
    Economy::TravelToDestination travel(*gm, list,
                                        static_cast<PrestigeLocationType>(currentLocationIndex),
                                        selectedDestination);
    // Run makes its own decision, since cash or availability may have changed since the last
    // refresh.
    const Economy::Quote quote = gm->Purchases().Run(travel);
    if (!quote.CanBuy()) {
        Engine::Log::Info("Travel refused: " + quote.whyNot);
        UpdateTravelButton();
        return;
    }
    // Reached only after an accepted purchase, so a refused trip neither evaluates missions nor
    // reports an event.
    CheckMissions();
    const auto* target = travel.Target();
    // The event carries the destination's enum name rather than its index.
    Services::AnalyticsManager::CustomEvent(
        Services::EventStrings::PRESTIGE_LEVEL_CHANGE,
        {{"PRESTIGE_LEVEL", Engine::EnumName(target->GetPrestigeLocationType())}});
}

// Has the three travel-related missions evaluated; without a mission manager the trip still stands
// and this step is skipped.
void UI_Prestige::CheckMissions() {
    auto* sc = Context(uiHolder);
    MissionsManager* missions = sc ? sc->MissionManager() : nullptr;
    if (!missions) return;
    missions->EvaluateMission(MissionEnum::Expansion);
    missions->EvaluateMission(MissionEnum::Expand_your_brand);
    missions->EvaluateMission(MissionEnum::Yeah_The_big_city);
}

std::string UI_Prestige::PurchaseValueText() const {
    return txtPurchaseValue ? txtPurchaseValue->text : std::string();
}
std::string UI_Prestige::PurchasedText() const {
    return txtPurchased ? txtPurchased->text : std::string();
}

// ---- the arrival popup ----

void UIPopupTravelToDestination::ResolveReferences() {
    PopUpCore::ResolveReferences();
    contentParent = refs.Object(*this, "contentParent");
    txtDestinationName = refs.Get<Engine::UIText>(*this, "txtDestinationName");
    txtDestinationMultiplier = refs.Get<Engine::UIText>(*this, "txtDestinationMultiplier");
    imgDestination = refs.Get<Engine::UIImage>(*this, "imgDestination");
    btnOk = refs.Get<UI_Button>(*this, "btnOk");
    // The close button is optional; a popup without it is dismissed through the OK button.
    btnClose = refs.Has("btnClose") ? refs.Get<UI_Button>(*this, "btnClose") : nullptr;
    // The label's own text is the format the multiplier goes into.
    if (txtDestinationMultiplier && !txtDestinationMultiplier->text.empty())
        multiplierFormat = txtDestinationMultiplier->text;
}

// Both buttons lead to the same handler with the same argument, so closing and confirming have the
// same effect.
void UIPopupTravelToDestination::Awake() {
    for (UI_Button* b : {btnOk, btnClose})
        if (b && b->Button()) b->Button()->OnClick.Subscribe([this] { CbOnBtnClicked(0); });
}

void UIPopupTravelToDestination::UpdateContent(
    const Prestige::PrestigeDataCollection::PrestigeData& d) {
    SetText(txtDestinationName, d.Name());
    SetText(txtDestinationMultiplier,
            Replace(multiplierFormat, "{0}", std::to_string(std::max(0, d.ProfitMultiplyer()))));
    if (imgDestination) imgDestination->overrideSprite = d.SprDestination();
    // Started last, so the popup opens with its texts and picture already filled in.
    PlayOpenAnimation(contentParent, nullptr);
}

std::string UIPopupTravelToDestination::DestinationName() const {
    return txtDestinationName ? txtDestinationName->text : std::string();
}
// Returns the finished text from the label, with the number already put into the format.
std::string UIPopupTravelToDestination::MultiplierText() const {
    return txtDestinationMultiplier ? txtDestinationMultiplier->text : std::string();
}
std::string UIPopupTravelToDestination::Picture() const {
    return imgDestination ? imgDestination->CurrentSprite() : std::string();
}

}  // namespace Management::UI
