/*
 * Offers a returning player the earnings from the time away, lets them be multiplied, and pays
 * them out as the screen closes. Initilize makes the offer, and the amount lives in the session's
 * OfflineEarnings, which this screen reads again whenever it draws. Doubling is bought through the
 * session's purchases, while tripling waits for a rewarded video's answer; both then run
 * MultiplySequence, which shows the new amount and collects it. Closing by hand goes to the same
 * Collect. The running sequence and waitingForCard act as locks, so the player can't close the
 * screen or start tripling in the middle of either.
 */
#include "view/ui/Ui_WelcomeBackScreen.h"
#include "sim/ledger/OfflineEarnings.h"
#include "sim/ledger/Purchase.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/LargeNumberUtils.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/UIText.h"
#include "sim/ports/GameContext.h"
#include "sim/session/GameSession.h"
#include "services/AdvertisementManager.h"
#include "sim/ports/WorldEffects.h"
#include "view/presentation/FloatingVFXHandler.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UI_Slider.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

namespace {

// Rounds down to whole minutes and leaves the hours out when there are none: 125.7 gives "2 h 5
// min" and 45.9 gives "45 min". Values below 1, negative ones included, get the fixed sentence.
std::string AwayFor(double minutes) {
    if (minutes < 1) return "You were away less than a minute";
    const long whole = static_cast<long>(std::floor(minutes));
    const long h = whole / 60, m = whole % 60;
    std::string t = "You were away ";
    if (h > 0) t += std::to_string(h) + " h ";
    t += std::to_string(m) + " min";
    return t;
}

}  // namespace

void Ui_WelcomeBackScreen::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    maxOfflineMinutes = Engine::SceneFields::Float(f, "maxOfflineMinutes", 480.f);
    doubleGemCost = Engine::SceneFields::Int(f, "doubleGemCost", 20);
    // Written as a negated comparison so that NaN is caught as well as zero and negative values.
    if (!(maxOfflineMinutes > 0)) {
        Engine::Log::Error("Welcome back: maxOfflineMinutes must be above 0; using 480");
        maxOfflineMinutes = 480;
    }
    // Zero is accepted and makes doubling cost no gems; only a negative cost is replaced.
    if (doubleGemCost < 0) {
        Engine::Log::Error("Welcome back: doubleGemCost must not be negative; using 20");
        doubleGemCost = 20;
    }
}

void Ui_WelcomeBackScreen::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    btnDouble = refs.Get<UI_Button>(*this, "btnDouble");
    btn3XMultiplyCoins = refs.Get<UI_Button>(*this, "btn3XMultiplyCoins");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
    btnGetAdmin = refs.Get<UI_Button>(*this, "btnGetAdmin");
    sliderHour = refs.Get<UI_Slider>(*this, "sliderHour");
    txtIncome = refs.Get<Engine::UIText>(*this, "txtIncome");
    txtAway = refs.Get<Engine::UIText>(*this, "txtAway");
    coinVfxStartPlaceholder = refs.Object(*this, "coinVfxStartPlaceholder");
}

void Ui_WelcomeBackScreen::Awake() {
    BindClick(btnDouble, [this] { CbOn2XClicked(); });
    BindClick(btn3XMultiplyCoins, [this] { CbOn3XClicked(); });
    BindClick(btnClose, [this] { CbOnBackBtnClicked(); });
    BindClick(btnGetAdmin, [this] { CbOnGetAdmingClicked(); });
}

// Null when there is no holder, no state controller or no session, so callers have to check the
// result.
GameSession* Ui_WelcomeBackScreen::Session() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    return sc ? sc->Session() : nullptr;
}

// Without a session nothing is offered or drawn. The offer must be made before the labels and
// buttons are set, because they all read from it.
void Ui_WelcomeBackScreen::Initilize(double totalMinutes) {
    GameSession* s = Session();
    if (!s) return;
    auto& offer = s->OfflineEarnings();
    // The time away, the income per minute and the cap go in together; the decision read back
    // below tells which text fits.
    offer.Offer(totalMinutes, s->IncomePerMin(), maxOfflineMinutes);
    if (txtAway) {
        using Decision = Economy::OfflineEarnings::Decision;
        std::string away = offer.GetDecision() == Decision::ClockBehind
                               ? "Your clock reads earlier than your last visit"
                               : AwayFor(offer.MinutesAway());
        // The cap is shown in whole hours, with any fraction dropped: 480 minutes reads as 8 h.
        if (offer.GetDecision() == Decision::Capped)
            away += "  (earnings count up to " +
                    std::to_string(static_cast<long>(maxOfflineMinutes / 60)) + " h)";
        txtAway->SetText(away);
    }
    // The administrator is hired: the gauge shows the whole cap open.
    if (sliderHour) sliderHour->SetValue(1.f);
    if (btnGetAdmin) btnGetAdmin->SetInteractable(false);
    if (btnDouble) btnDouble->SetText("x2   " + std::to_string(doubleGemCost) + " gems");
    // Reset before SetButtons, because ShowTripleState reads it and would otherwise keep the x3
    // button off.
    waitingForCard = false;
    SetButtons(true);
    ShowAmount();
}

// Reads the amount from the offer each time, so calling it after a multiplier is enough to show
// the new figure.
void Ui_WelcomeBackScreen::ShowAmount() {
    GameSession* s = Session();
    if (s && txtIncome)
        txtIncome->SetText(LargeNumberUtils::ToMesureString(s->OfflineEarnings().Amount(), true));
}

// The argument governs the x2 and close buttons only. The x3 button works out its own state from
// the advertising service and the locks.
void Ui_WelcomeBackScreen::SetButtons(bool interactable) {
    GameSession* s = Session();
    // The purchase's own check decides, so the button is off when the doubling would be refused,
    // for example for lack of gems.
    const bool canDouble = interactable && s &&
                           Economy::DoubleOfflineEarnings(s->OfflineEarnings(), doubleGemCost)
                               .Query(s->Wallet())
                               .CanBuy();
    if (btnDouble) btnDouble->SetInteractable(canDouble);
    if (btnClose) btnClose->SetInteractable(interactable);
    ShowTripleState();
}

bool Ui_WelcomeBackScreen::SponsorCardAvailable() const {
    auto* ads = Services::AdvertisementManager::Instance();
    return ads && ads->IsRewardedAdAvailable();
}

// The sponsor card's button follows the advertising service: a video may load while the
// screen is open.
void Ui_WelcomeBackScreen::ShowTripleState() {
    if (!btn3XMultiplyCoins) return;
    GameSession* s = Session();
    const bool card = SponsorCardAvailable();
    btn3XMultiplyCoins->SetText(card ? "x3   Sponsor card" : "x3  \u00b7  no sponsor card yet");
    // Needs a loaded video, an offer that can still be multiplied, and no sequence, pending card
    // or closing under way.
    btn3XMultiplyCoins->SetInteractable(card && s && s->OfflineEarnings().CanMultiply() &&
                                        !IsMultiplying() && !waitingForCard && !IsClosing());
}

void Ui_WelcomeBackScreen::Update() {
    // Skipped while a sequence runs or a card is awaited, since the x3 button stays off then
    // anyway.
    if (!IsMultiplying() && !waitingForCard) ShowTripleState();
}

void Ui_WelcomeBackScreen::CbOn2XClicked() {
    GameSession* s = Session();
    if (!s || isAnimationPlaying || IsMultiplying() || IsClosing()) return;
    Economy::DoubleOfflineEarnings doubling(s->OfflineEarnings(), doubleGemCost);
    // The purchase takes care of both payment and doubling; nothing here multiplies the amount,
    // unlike the sponsor card's path.
    Economy::Quote q = s->Purchases().Run(doubling);
    if (!q.CanBuy()) {
        Engine::Log::Info("Welcome back: doubling refused (" + q.whyNot + ")");
        // After a refusal the buttons are worked out again, so x2 reflects what the wallet allows
        // now.
        SetButtons(true);
        return;
    }
    multiplyRoutine = StartRoutine(MultiplySequence());
}

void Ui_WelcomeBackScreen::CbOn3XClicked() {
    GameSession* s = Session();
    if (!s || isAnimationPlaying || IsMultiplying() || IsClosing() || waitingForCard) return;
    // Checked again at the click, because the button's state dates from the last refresh and the
    // video may have gone since.
    if (!SponsorCardAvailable() || !s->OfflineEarnings().CanMultiply()) return;
    // Set before SetButtons, which reads it through ShowTripleState, and before the video is
    // requested, so an immediate answer can clear it.
    waitingForCard = true;
    SetButtons(false);
    Services::AdvertisementManager::Instance()->ShowRewardedVideo(
        "WelcomeBack", [this](bool watched) {
            // The lock is released first, whatever the outcome, so that the early returns below
            // don't leave the close button refusing clicks.
            waitingForCard = false;
            GameSession* session = Session();
            // The answer can come after the screen was hidden or the session went away; then there
            // is nothing to multiply or draw here.
            if (!session || !gameObject()->activeInHierarchy()) return;
            if (!watched) {
                Engine::Log::Info("Welcome back: the sponsor card was not watched to the end");
                SetButtons(true);
                return;
            }
            // The multiplier is applied to the offer before the sequence starts, so ShowAmount
            // finds the tripled figure: 500 becomes 1500.
            session->OfflineEarnings().ApplyMultiplier(3);
            multiplyRoutine = StartRoutine(MultiplySequence());
        });
}

Engine::Routine Ui_WelcomeBackScreen::MultiplySequence() {
    // The buttons are turned off for the whole show. The new amount appears with the sound after
    // half a second and stays for one more second before it is collected.
    SetButtons(false);
    co_await Engine::Wait::Seconds(0.5);
    if (auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr; sc && sc->Effects())
        sc->Effects()->PlaySound(Audio::AudioType::REWARD);
    ShowAmount();
    co_await Engine::Wait::Seconds(1.0);
    multiplyRoutine = 0;
    // Calls Collect directly, because CbOnBackBtnClicked has guards meant for the player's clicks
    // and could refuse.
    Collect();
}

void Ui_WelcomeBackScreen::CbOnBackBtnClicked() {
    // The opening animation, a sponsor card on screen and the multiplier's own sequence are
    // not interrupted.
    if (isAnimationPlaying || IsMultiplying() || IsClosing() || waitingForCard) return;
    Collect();
}

void Ui_WelcomeBackScreen::Collect() {
    GameSession* s = Session();
    // Only a pending offer is paid, which keeps the payout to a single time. Without one, the
    // screen still closes.
    if (s && s->OfflineEarnings().IsPending()) {
        // Noted before the payout, so the coin effect depends on what was on offer. An amount of
        // zero is settled without coins.
        const bool some = !s->OfflineEarnings().Amount().IsZero();
        s->CollectOfflineEarnings();
        auto* fx = uiHolder ? uiHolder->FloatingVFx() : nullptr;
        if (fx && some && coinVfxStartPlaceholder)
            fx->PlayVFX(vfx::FloatingVFXHandler::ScreenPointOf(coinVfxStartPlaceholder),
                        vfx::VFXType::COIN_REWARD);
    }
    SetButtons(false);
    // The base handler is called by name, since this class's own override would lead back into
    // Collect.
    UiCoreHolder::CbOnBackBtnClicked();
}

void Ui_WelcomeBackScreen::CbOnGetAdmingClicked() {
    // The administrator is already hired; the button only shows it.
}

}  // namespace Management::UI
