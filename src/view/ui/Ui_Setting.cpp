/*
 * Shows and changes the player's settings, and gives access to sign-in, support, the promo code,
 * the review prompt and the bug report. Each time the screen opens it redraws its switches from
 * the stored preferences, so those, not the buttons, hold the state. The three preference switches
 * share Toggle, which stores the new value, redraws the button, tells listeners and reports to
 * analytics. Sign-in state is drawn in one place, GoogleSignInCallback, whether it comes from
 * opening the screen, signing out or a late answer from Play Games. That answer finds the screen
 * through the static liveInstance, which Awake sets and OnDestroy clears.
 */
#include "view/ui/Ui_Setting.h"

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayGames.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/Settings.h"
#include "platform/UIImage.h"
#include "platform/UIText.h"
#include "platform/Paths.h"
#include "services/Analytics.h"
#include "services/BugReport.h"
#include "services/GooglePlayServices.h"
#include "types/Config.h"
#include "view/ui/UI_Button.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

using Services::GooglePlayServices;

void Ui_Setting::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    // The current value serves as the default, so a scene that doesn't name a sprite keeps the one
    // set in the class.
    toggleOff = Engine::SceneFields::String(f, "toggleOff", toggleOff);
    tooggleOn = Engine::SceneFields::String(f, "tooggleOn", tooggleOn);
}

void Ui_Setting::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    btnMusic = refs.Get<UI_Button>(*this, "btnMusic");
    btnSound = refs.Get<UI_Button>(*this, "btnSound");
    btnRangeUpgrade = refs.Get<UI_Button>(*this, "btnRangeUpgrade");
    btnGoogleSave = refs.Get<UI_Button>(*this, "btnGoogleSave");
    txtStatus = refs.Get<Engine::UIText>(*this, "txtStatus");
    txtVersion = refs.Get<Engine::UIText>(*this, "txtVersion");
    // The report row is optional. Asking Has first leaves the pointers null in a scene without it,
    // and the code that uses them checks for that.
    txtReport = refs.Has("txtReport") ? refs.Get<Engine::UIText>(*this, "txtReport") : nullptr;
    btnReport = refs.Has("btnReport") ? refs.Get<UI_Button>(*this, "btnReport") : nullptr;
    // Cleared first so that resolving twice doesn't list a warning twice.
    txtCloudSavingWarnings.clear();
    // Names are numbered from 0 and the search ends at the first gap: with 0, 1 and 3 in the
    // scene, 3 is never reached. A name that exists but yields no label is skipped without ending
    // the search.
    for (int i = 0; refs.Has("txtCloudSavingWarnings" + std::to_string(i)); ++i)
        if (auto* t = refs.Get<Engine::UIText>(*this, "txtCloudSavingWarnings" + std::to_string(i)))
            txtCloudSavingWarnings.push_back(t);
}

void Ui_Setting::OnDestroy() {
    // A newer screen may already have registered itself when the old one is destroyed, and its
    // pointer must survive.
    if (liveInstance == this) liveInstance = nullptr;
}

void Ui_Setting::Awake() {
    liveInstance = this;
    struct Binding {
        const char* field;
        void (Ui_Setting::*handler)();
    };
    // Buttons are bound by field name, since several of them, such as btnSupport and btnVSync,
    // have no member of their own. A new button needs a row here and a handler that takes no
    // arguments.
    static const Binding bindings[] = {
        {"btnMusic", &Ui_Setting::CbOnMusicClicked},
        {"btnSound", &Ui_Setting::CbOnSoundClicked},
        {"btnRangeUpgrade", &Ui_Setting::CbOnRangeUpgradeToggle},
        {"btnGoogleSave", &Ui_Setting::CbOnGooglePlayClicked},
        {"btnSupport", &Ui_Setting::CbOnSupportClicked},
        {"btnPromocode", &Ui_Setting::CbOnPrmocodeBtnClicked},
        {"btnRateus", &Ui_Setting::CbOnRateusClicked},
        {"btnVSync", &Ui_Setting::CbOnVSyncToggle},
        {"btnReport", &Ui_Setting::CbOnReportClicked},
        {"btnClose", &Ui_Setting::CbOnBackBtnClicked},
    };
    // A button that the scene lacks is passed over, so one table serves scenes with different sets
    // of buttons.
    for (const Binding& b : bindings)
        if (refs.Has(b.field))
            BindClick(refs.Get<UI_Button>(*this, b.field),
                      [this, h = b.handler] { (this->*h)(); });
}

void Ui_Setting::OnEnable() {
    UiCoreHolder::OnEnable();
    using Engine::PlayerPrefs;
    // A missing key reads as 1, so switches start on; a stored value other than 1 shows as off.
    ShowSwitch(btnMusic, PlayerPrefs::GetInt(Config::SETTING_MUSIC, 1) == 1);
    ShowSwitch(btnSound, PlayerPrefs::GetInt(Config::SETTING_SOUND, 1) == 1);
    ShowSwitch(btnRangeUpgrade, PlayerPrefs::GetInt(Config::SETTING_RANGE_UPGRADE, 1) == 1);
    GooglePlayServices* play = GooglePlayServices::Instance();
    // Borrows the sign-in callback to draw the present state. The empty message keeps it from
    // writing to the log, and a missing service counts as signed out.
    GoogleSignInCallback(play && play->IsUserAuthenticated(), "");
    if (txtVersion) txtVersion->SetText("Ver: " + Engine::Application::version());
}

void Ui_Setting::ShowSwitch(UI_Button* button, bool on) {
    if (!button) return;
    // The switch is only a change of sprite name; a button without an image is left as it is.
    if (auto* img = button->GetComponent<Engine::UIImage>()) img->sprite = on ? tooggleOn : toggleOff;
}

// Maps the field name to its button by hand, so a new switch must be added here too. An unknown
// name or a button without an image gives an empty string.
std::string Ui_Setting::SwitchSprite(const std::string& field) const {
    UI_Button* b = field == "btnMusic"          ? btnMusic
                   : field == "btnSound"        ? btnSound
                   : field == "btnRangeUpgrade" ? btnRangeUpgrade
                   : field == "btnGoogleSave"   ? btnGoogleSave
                                                : nullptr;
    auto* img = b ? b->GetComponent<Engine::UIImage>() : nullptr;
    return img ? img->sprite : std::string();
}

void Ui_Setting::Toggle(const char* key, UI_Button* button, const char* eventName,
                        const char* parameter) {
    // On a fresh install the key is missing and reads as 1, so the first press stores 0, shows the
    // off sprite and reports OFF. A stored value other than 1 counts as off and becomes 1.
    const bool wasOn = Engine::PlayerPrefs::GetInt(key, 1) == 1;
    const int value = wasOn ? 0 : 1;
    Engine::PlayerPrefs::SetInt(key, value);
    ShowSwitch(button, value == 1);
    // Raised after the preference is written, so a listener that reads the preference instead of
    // the map sees the same value.
    OnSettingUpdated.Raise(std::map<std::string, int>{{key, value}});
    // Analytics gets the state after the press, hence OFF when the switch was on.
    Services::Analytics::SendEvent(eventName, {{parameter, wasOn ? "OFF" : "ON"}});
}

void Ui_Setting::CbOnMusicClicked() {
    Toggle(Config::SETTING_MUSIC, btnMusic, "BACKGROUND_MUSIC", "music");
}

void Ui_Setting::CbOnSoundClicked() {
    Toggle(Config::SETTING_SOUND, btnSound, "GAME_SFX", "SFX");
}

void Ui_Setting::CbOnRangeUpgradeToggle() {
    // Has to come first: the read below takes the value that Toggle has just stored.
    Toggle(Config::SETTING_RANGE_UPGRADE, btnRangeUpgrade, "GAME_RANGE_UPGRADE", "Range Upgrade");
    // This screen reads the setting when it opens; keep it current while it stays open.
    isRangeDeductionSettingEnabled =
        Engine::PlayerPrefs::GetInt(Config::SETTING_RANGE_UPGRADE, 1) == 1;
}

// One button does both jobs: a signed-in player is signed out at once, while anyone else starts a
// sign-in whose result arrives later through the callback.
void Ui_Setting::CbOnGooglePlayClicked() {
    GooglePlayServices* play = GooglePlayServices::Instance();
    if (!play) {
        GoogleSignInCallback(false, "Play Games is not available");
        return;
    }
    if (play->IsUserAuthenticated()) {
        play->SignOut();
        // The silent-login preference goes together with the session when the player chooses to
        // sign out.
        Engine::PlayerPrefs::DeleteKey(Config::GOOGLE_SILENT_LOGIN);
        GoogleSignInCallback(false, "");
        return;
    }
    if (signInPending) return;  // one sign-in at a time
    // Set before the call, so an answer that arrives during SignIn itself still finds the flag up
    // and clears it.
    signInPending = true;
    // The callback captures nothing and goes through liveInstance, because this object may be gone
    // by the time the answer comes.
    play->SignIn(
        [](bool ok, const std::string& message) {
            // The answer may come after a scene reload has replaced this screen.
            if (!liveInstance) return;
            liveInstance->signInPending = false;
            liveInstance->GoogleSignInCallback(ok, message);
        },
        false);
}

// The result drives the switch, the status line and the cloud warnings together, so they can't
// disagree. The message goes only to the log, so a failed sign-in shows the player just the usual
// invitation.
void Ui_Setting::GoogleSignInCallback(bool result, const std::string& message) {
    ShowSwitch(btnGoogleSave, result);
    if (txtStatus)
        txtStatus->SetText(result ? "Signed in as: " + Engine::PlayGames::UserName()
                                  : "SIGN INTO GOOGLEPLAY TO SAVE PROGRESS.");
    for (Engine::UIText* t : txtCloudSavingWarnings) t->gameObject()->SetActive(!result);
    if (!message.empty()) Engine::Log::Info("Message: " + message);
}

void Ui_Setting::CbOnSupportClicked() {
    // The holder opens the page when there is one; otherwise the address goes straight to the
    // platform. The click is counted either way.
    if (uiHolder)
        uiHolder->OpenWebPage(Engine::Settings::SupportUrl());
    else
        Engine::Application::OpenURL(Engine::Settings::SupportUrl());
    Services::Analytics::SendEvent("SUPPORT_BTN_CLICKED");
}

void Ui_Setting::CbOnPrmocodeBtnClicked() {
    if (uiHolder) uiHolder->ShowPromocodePopup();
}

void Ui_Setting::CbOnVSyncToggle() { Engine::Application::SetVSyncCount(0); }

void Ui_Setting::CbOnRateusClicked() {
    if (GooglePlayServices* play = GooglePlayServices::Instance()) play->ShowRateReview();
}

void Ui_Setting::CbOnReportClicked() {
    std::string error;
    // A failed write gives an empty result and leaves the reason in error, which goes into the
    // text below.
    auto report = Services::BugReport::Write(Engine::Paths::DataDir(), Engine::Paths::ConfigDir(),
                                             "", &error);
    const std::string text = report ? "Saved: " + report->path
                                    : "The report could not be written: " + error;
    if (report)
        Engine::Log::Info("Report written to " + report->path);
    else
        Engine::Log::Error(text);
    // The log above is written even when the scene has no report row, so the outcome can be found
    // there.
    if (txtReport) txtReport->SetText(text);
}

std::string Ui_Setting::ReportText() const { return txtReport ? txtReport->text : ""; }

std::string Ui_Setting::StatusText() const { return txtStatus ? txtStatus->text : ""; }
std::string Ui_Setting::VersionText() const { return txtVersion ? txtVersion->text : ""; }
// One visible warning is enough; a scene without warning labels gives false.
bool Ui_Setting::CloudWarningsShown() const {
    for (Engine::UIText* t : txtCloudSavingWarnings)
        if (t->gameObject()->activeSelf()) return true;
    return false;
}

}  // namespace Management::UI
