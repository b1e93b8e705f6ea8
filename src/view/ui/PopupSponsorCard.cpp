/*
 * Shows one sponsor, counts down in whole seconds and tells the caller whether the countdown ran
 * out. Play stores the callback and starts the routine, which ends in Finish(true); the close
 * button ends in Finish(false). Whichever comes first takes the callback with it, so one Play
 * reports at most once.
 */
#include "view/ui/PopupSponsorCard.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/UIButton.h"
#include "platform/UIText.h"
#include "view/ui/UI_Button.h"

namespace Management::UI {

void PopupSponsorCard::LoadFields(const nlohmann::json& f) {
    PopUpCore::LoadFields(f);
    seconds = Engine::SceneFields::Float(f, "seconds", seconds);
    if (f.contains("sponsors")) sponsors = Engine::SceneFields::Strings(f, "sponsors");
}

void PopupSponsorCard::ResolveReferences() {
    PopUpCore::ResolveReferences();
    contentParent = refs.Object(*this, "contentParent");
    txtSponsor = refs.Get<Engine::UIText>(*this, "txtSponsor");
    txtTagline = refs.Get<Engine::UIText>(*this, "txtTagline");
    txtCountdown = refs.Get<Engine::UIText>(*this, "txtCountdown");
    btnClose = refs.Get<UI_Button>(*this, "btnClose");
}

void PopupSponsorCard::Awake() {
    if (btnClose && btnClose->Button()) btnClose->Button()->OnClick.Subscribe([this] { CloseEarly(); });
}

void PopupSponsorCard::Play(bool isRewarded, std::function<void(bool)> onDone) {
    rewarded = isRewarded;
    done = std::move(onDone);
    if (!sponsors.empty()) {
        // "Name|tagline" pairs; one is picked per card.
        const std::string& pick = sponsors[Engine::Random::Range(0, static_cast<int>(sponsors.size()))];
        // "Acme|Best beds" gives the name "Acme" and the tagline "Best beds". Without a bar, find
        // returns npos, so the whole string becomes the name and the tagline is emptied.
        const auto bar = pick.find('|');
        if (txtSponsor) txtSponsor->SetText(pick.substr(0, bar));
        if (txtTagline) txtTagline->SetText(bar == std::string::npos ? "" : pick.substr(bar + 1));
    }
    PlayOpenAnimation(contentParent, nullptr);
    StartRoutine(Countdown());
}

Engine::Routine PopupSponsorCard::Countdown() {
    // Fractions round up: 4.2 counts 5, 4, 3, 2, 1 and so lasts five seconds. Zero or less skips
    // the loop and finishes at once.
    for (int left = static_cast<int>(std::ceil(seconds)); left > 0; --left) {
        if (txtCountdown)
            txtCountdown->SetText((rewarded ? "Reward in " : "Closes in ") + std::to_string(left));
        co_await Engine::Wait::Seconds(1);
    }
    Finish(true);
}

void PopupSponsorCard::CloseEarly() { Finish(false); }

void PopupSponsorCard::Finish(bool finished) {
    if (closing) return;
    // The callback is moved to a local so that it no longer depends on the popup's member once
    // Close() has run, and done is emptied because a moved-from function has no defined content.
    auto cb = std::move(done);
    done = nullptr;
    Close();
    if (cb) cb(finished);
}

std::string PopupSponsorCard::SponsorText() const { return txtSponsor ? txtSponsor->text : ""; }
std::string PopupSponsorCard::CountdownText() const {
    return txtCountdown ? txtCountdown->text : "";
}

}  // namespace Management::UI
