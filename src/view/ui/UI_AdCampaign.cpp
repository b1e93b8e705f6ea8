/*
 * Runs the panel where the player takes double income, either after a rewarded video or at once,
 * and shows how many takes have been made. A press locks the button, AdCallbackFinished runs the
 * purchase, and UpdateAdWatchSlider moves the bar; the end of that movement unlocks the button
 * again. The number of takes is not kept here: Count() reads it from the player's score model, so
 * the bar and the marks follow that value. The listeners on the session and the ad service live
 * from OnEnable to OnDisable.
 */
#include "view/ui/UI_AdCampaign.h"
#include "persistence/MasterLoader.h"

#include "base/CountdownText.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "platform/UIImage.h"
#include "platform/UISlider.h"
#include "platform/UIText.h"
#include "services/AdvertisementManager.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "sim/actions/BoosterPurchases.h"
#include "view/ui/AdCountdownManager.h"
#include "view/ui/UI2XTimer.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"
#include "persistence/PlayerScoreModel.h"

namespace Management::UI {

void UI_AdCampaign::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    minDiamondOffer = Engine::SceneFields::Int(f, "minDiamondOffer", minDiamondOffer);
    maxDiamondOffer = Engine::SceneFields::Int(f, "maxDiamondOffer", maxDiamondOffer);
    adWatchSprite = Engine::SceneFields::String(f, "adWatchSprite", adWatchSprite);
    dehighlightedTextColor = Engine::UIColors::Parse(
        Engine::SceneFields::String(f, "dehighlightedTextColor"), dehighlightedTextColor);
    highlightedTextColor = Engine::UIColors::Parse(
        Engine::SceneFields::String(f, "highlightedTextColor"), highlightedTextColor);
}

void UI_AdCampaign::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    sliderAdCampaign = refs.Get<Engine::UISlider>(*this, "sliderAdCampaign");
    txtMultiplyerTimerVal = refs.Get<Engine::UIText>(*this, "txtMultiplyerTimerVal");
    countdown = refs.Get<Engine::UIText>(*this, "countdown");
    adsWatchHighlightParent = refs.Object(*this, "adsWatchHighlightParent");
    btnGet = refs.Get<UI_Button>(*this, "btnGet");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void UI_AdCampaign::Awake() {
    BindClick(btnGet, [this] { CbOnGetBtnClicked(); });
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
    // The marks hang on the slider's own change event, so they light one after another while the
    // tween moves the bar.
    if (sliderAdCampaign)
        sliderAdCampaign->OnValueChanged.Subscribe([this](float) { OnSlidervalueChanged(); });
}

// Without a holder, a controller or a session the count is 0, which leaves the bar empty and the
// first mark unlit.
int UI_AdCampaign::Count() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    GameSession* s = sc ? sc->Session() : nullptr;
    return s ? s->MasterLoader().PlayerScoreModel().AdCampaignAdsWatchCount() : 0;
}

void UI_AdCampaign::OnEnable() {
    UiCoreHolder::OnEnable();
    UpdateAdWatchSlider();
    auto* context = uiHolder ? uiHolder->GetStateController() : nullptr;
    if (GameSession* game = context ? context->Session() : nullptr)
        timerUpdate.Follow(&game->Events().On2XTimerUpdate,
                           [this](int64_t r) { On2XTimerUpdate(r); });
    // The callback is static and does not belong to this panel, so OnDisable needs the token to
    // remove it; a subscription left behind would still call into the closed panel.
    videoToken = Services::AdvertisementManager::videoAdLoadedCallback.Subscribe([this](bool) {
        if (btnGet) btnGet->ToggleSpinner(false, true);
    });
    if (btnGet) btnGet->gameObject()->SetActive(true);
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    GameSession* s = sc ? sc->Session() : nullptr;
    if (txtMultiplyerTimerVal)
        txtMultiplyerTimerVal->SetText(
            s && s->DoubleIncomeSecondsLeft() > 0 ? UI2XTimer::Format(s->DoubleIncomeSecondsLeft())
                                                  : "0:0");
    Engine::Log::Info("adcount: " + std::to_string(Count()));
}

void UI_AdCampaign::OnDisable() {
    timerUpdate.Reset();
    Services::AdvertisementManager::videoAdLoadedCallback.Unsubscribe(videoToken);
    videoToken = 0;
    UiCoreHolder::OnDisable();
}

// At zero or below the panel hides itself directly, without going through the back button's path.
void UI_AdCampaign::On2XTimerUpdate(int64_t remaining) {
    if (txtMultiplyerTimerVal) txtMultiplyerTimerVal->SetText(CountdownTextWithHours(remaining));
    if (remaining <= 0) gameObject()->SetActive(false);
}

// The button is locked before the video starts, so a second press cannot ask for another take
// while one is pending. With sponsor cards off, or with no ad service, the take is granted without
// a video.
void UI_AdCampaign::CbOnGetBtnClicked() {
    if (btnGet) btnGet->SetInteractable(false);
    auto* ads = Services::AdvertisementManager::Instance();
    if (Engine::Settings::SponsorCardsForOffers() && ads) {
        ads->ShowRewardedVideo("double_income", [this](bool finished) { AdCallbackFinished(finished); });
        return;
    }
    AdCallbackFinished(true);
}

void UI_AdCampaign::AdCallbackFinished(bool success) {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    GameSession* s = sc ? sc->Session() : nullptr;
    // An unfinished video or a missing session grants nothing and only unlocks the button for
    // another try.
    if (!success || !s) {
        ResetAdsWatchButtons();
        return;
    }
    // The take saves itself at once (its end time and count), the sixth its countdown's start.
    Economy::TakeAdCampaign take(*s, minDiamondOffer, maxDiamondOffer);
    // The take is a named local because its count and the gems paid are read back from it after
    // Run.
    s->Purchases().Run(take);
    if (take.TakeCount() > 5) {
        if (auto* cd = AdCountdownManager::instance) cd->CheckAdstate();
        Engine::Log::Info("adcount: " + std::to_string(take.TakeCount()));
    }
    UpdateAdWatchSlider();
    if (take.GemsPaid() > 0) Engine::Log::Info("Double income: " + std::to_string(take.GemsPaid()) + " gems");
}

void UI_AdCampaign::UpdateAdWatchSlider() {
    if (!sliderAdCampaign) return;
    const float target = std::max(0.f, static_cast<float>(Count() - 1) / 5.f);
    // A running movement is stopped first, so two tweens never pull the bar towards different
    // targets.
    Engine::Tween::Kill(gameObject(), Engine::TweenKind::Value);
    // A bar that is already full, or a panel that is not showing, jumps to the target; the
    // finishing step is called by hand because no tween will do it.
    if (sliderAdCampaign->Value() >= 1.f || !gameObject()->activeInHierarchy()) {
        sliderAdCampaign->SetValue(target);
        OnSliderAnimFinisheed();
        return;
    }
    Engine::Tween::Value(gameObject(), sliderAdCampaign->Value(), target, 1.f,
                         [this](float v) { sliderAdCampaign->SetValue(v); })
        .OnComplete([this] { OnSliderAnimFinisheed(); });
}

void UI_AdCampaign::OnSliderAnimFinisheed() {
    // A full bar starts over from 0 after the movement has shown it full.
    if (sliderAdCampaign && sliderAdCampaign->Value() >= 1.f) sliderAdCampaign->SetValue(0);
    // The first mark needs the count, because the bar stands at 0 both before and after the first
    // take.
    if (adsWatchHighlightParent && !adsWatchHighlightParent->children().empty())
        Highlight(adsWatchHighlightParent->children().front(), Count() > 0);
    ResetAdsWatchButtons();
}

void UI_AdCampaign::OnSlidervalueChanged() {
    if (!adsWatchHighlightParent || !sliderAdCampaign) return;
    const auto& marks = adsWatchHighlightParent->children();
    // At 0.6 this is about 3.001, so marks 1 to 3 light up and, with the first mark, show four
    // takes. The small addition keeps rounding from leaving a mark unlit just when the bar reaches
    // it.
    const float reached = sliderAdCampaign->Value() * 5.f + 0.001f;
    // The last mark is left out of the loop. Writing the test as i + 1 < size also keeps an empty
    // list from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < marks.size(); ++i) {
        if (i == 0) continue;  // the first mark follows the count itself
        Highlight(marks[i], static_cast<float>(i) <= reached);
    }
}

void UI_AdCampaign::Highlight(Engine::GameObject* mark, bool on) {
    // The step's tick shows while it is reached (the last step shows its gem always).
    if (Engine::GameObject* check = mark->Find("Check")) {
        check->SetActive(on);
        if (auto* img = check->GetComponent<Engine::UIImage>()) img->sprite = adWatchSprite;
    }
    Engine::GameObject* label = mark->Find("Label");
    if (auto* txt = label ? label->GetComponent<Engine::UIText>() : nullptr)
        txt->color = on ? highlightedTextColor : dehighlightedTextColor;
    if (auto* img = mark->GetComponent<Engine::UIImage>())
        img->color = on ? Engine::UIColor{1.f, 0.84f, 0.29f, 1.f} : Engine::UIColor{0.85f, 0.88f, 0.91f, 1.f};
}

void UI_AdCampaign::ResetAdsWatchButtons() {
    if (btnGet && btnGet->gameObject()->activeSelf()) btnGet->SetInteractable(true);
}

// The bar is updated after the count has been restarted, since its target is read from Count().
void UI_AdCampaign::ResetAdWatch() {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    if (GameSession* s = sc ? sc->Session() : nullptr) Economy::TakeAdCampaign::StartCountAgain(*s);
    UpdateAdWatchSlider();
}

std::string UI_AdCampaign::TimerText() const {
    return txtMultiplyerTimerVal ? txtMultiplyerTimerVal->text : "";
}
std::string UI_AdCampaign::CountdownText() const { return countdown ? countdown->text : ""; }
float UI_AdCampaign::SliderValue() const { return sliderAdCampaign ? sliderAdCampaign->Value() : 0; }

// Counts visible ticks, not takes, so during the bar's movement the result can lag behind Count().
int UI_AdCampaign::HighlightedSteps() const {
    if (!adsWatchHighlightParent) return 0;
    int n = 0;
    for (Engine::GameObject* m : adsWatchHighlightParent->children()) {
        Engine::GameObject* check = m->Find("Check");
        if (check && check->activeSelf()) ++n;
    }
    return n;
}

}  // namespace Management::UI
