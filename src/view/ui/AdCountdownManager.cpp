/*
 * Runs the wait that ends one day after a moment stored in the player preferences. On waking, the
 * component registers itself as the shared instance and checks that moment; a missing or
 * unreadable one means no countdown, a recent one starts a routine. The routine rewrites the text
 * about once a second and finally hides the note and resets the campaign's ad watch. The end is
 * worked out from the stored time, so a restarted game resumes the same wait.
 */
#include "view/ui/AdCountdownManager.h"

#include "base/CountdownText.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "platform/UIText.h"
#include "platform/WallClock.h"
#include "view/ui/UI_AdCampaign.h"

namespace Management::UI {

void AdCountdownManager::LoadFields(const nlohmann::json& f) {
    countdownPath = Engine::SceneFields::String(f, "countdown", countdownPath);
    campaignPath = Engine::SceneFields::String(f, "adCampain", campaignPath);
    notePath = Engine::SceneFields::String(f, "countdownNote", notePath);
}

void AdCountdownManager::ResolveReferences() {
    // Both are needed: without them the countdown can neither show nor end.
    const Engine::SceneRefs refs(*this);
    countdown = refs.Get<Engine::UIText>("countdown", countdownPath);
    adCampain = refs.Get<UI_AdCampaign>("adCampain", campaignPath);
    if (countdownPath.empty()) refs.NotSet("countdown");
    if (campaignPath.empty()) refs.NotSet("adCampain");
    if (!notePath.empty()) note = refs.Object("countdownNote", notePath);
    // Brings the note in line with the flag, whatever state the scene gave it.
    ShowNote(incountdown);
}

void AdCountdownManager::ShowNote(bool shown) {
    if (note) note->SetActive(shown);
}

bool AdCountdownManager::NoteShown() const { return note && note->activeSelf(); }

void AdCountdownManager::Awake() {
    instance = this;
    CheckAdstate();
}

void AdCountdownManager::OnDestroy() {
    // If a later component has already registered itself, its registration must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

std::optional<int64_t> AdCountdownManager::ParseStoredTime(const std::string& text) {
    int y, mo, d, h, mi, s, oh = 0, om = 0;
    char sign = '+';
    int used = 0;
    if (text.size() > 40) return std::nullopt;
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d%n", &y, &mo, &d, &h,
                              &mi, &s, &sign, &oh, &om, &used);
    // The nine conversions don't count %n, which records how far the scan got; comparing it with
    // the length rejects trailing text.
    if (n < 9 || used != static_cast<int>(text.size())) return std::nullopt;
    // The lower bounds matter because %2d also accepts a minus sign.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 ||
        oh > 14 || om > 59 || (sign != '+' && sign != '-') || h < 0 || mi < 0 || s < 0 || oh < 0 ||
        om < 0)
        return std::nullopt;
    const int64_t offset = (oh * 60 + om) * Engine::WallClock::TicksPerMinute;
    const int64_t local = Engine::WallClock::FromCivil(y, mo, d, h, mi, s);
    // A time east of UTC is ahead of it, so its offset is taken away: 12:00:00+02:00 becomes 10:00
    // UTC.
    return sign == '+' ? local - offset : local + offset;
}

std::string AdCountdownManager::FormatLeft(int64_t seconds) {
    return CountdownTextWithHours(seconds);
}

void AdCountdownManager::CheckAdstate() {
    if (!Engine::PlayerPrefs::HasKey("last_saved_time")) {
        incountdown = false;
        return;
    }
    const std::string stored = Engine::PlayerPrefs::GetString("last_saved_time");
    auto at = ParseStoredTime(stored);
    if (!at) {
        Engine::Log::Error("Stored last_saved_time '" + stored + "' is not a time; countdown ignored");
        incountdown = false;
        return;
    }
    *at += Engine::WallClock::LeadOverSystem();  // stored in real time; read on this run's clock
    const int64_t now = Engine::WallClock::UtcNowTicks();
    if (now - *at >= 23 * Engine::WallClock::TicksPerHour) return;
    incountdown = true;
    ShowNote(true);
    // A repeated check must not leave two routines writing the same text and each resetting the
    // campaign.
    StopRoutine(routine);
    routine = StartRoutine(Countdown(*at + Engine::WallClock::TicksPerDay));
}

Engine::Routine AdCountdownManager::Countdown(int64_t end) {
    for (;;) {
        // Measured anew from the clock on each pass, so late wake-ups don't add up. Division drops
        // the fraction: 90.5 seconds show as 90, and the wait ends once less than one second is
        // left.
        const int64_t left = (end - Engine::WallClock::UtcNowTicks()) / Engine::WallClock::TicksPerSecond;
        if (left <= 0) break;
        if (countdown) countdown->SetText("Come back in \n" + FormatLeft(left));
        co_await Engine::Wait::Seconds(1);
    }
    incountdown = false;
    ShowNote(false);
    if (adCampain) adCampain->ResetAdWatch();
    if (countdown) countdown->SetText("");
}

}  // namespace Management::UI
