#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "view/ui/UiCoreHolder.h"

namespace Engine {
class UIText;
}

namespace Management::UI {

class UI_Button;

// The settings screen: music, sound and fast-repeat switches (integer preferences, 1 = on, a
// missing key counts as on), Play Games sign-in and sign-out, the support page, the promo-code
// popup, the review prompt, a bug report ("Send a report": one archive of this session's record,
// the saves and the log, its path shown in the row) and the version.
class Ui_Setting : public UiCoreHolder {
  public:
    // One entry per change: preference key to its new value.
    static inline Engine::Event<const std::map<std::string, int>&> OnSettingUpdated;

    void CbOnMusicClicked();
    void CbOnSoundClicked();
    void CbOnRangeUpgradeToggle();
    void CbOnGooglePlayClicked();
    void CbOnSupportClicked();
    void CbOnPrmocodeBtnClicked();
    void CbOnRateusClicked();
    // Turns vertical sync off (for measuring frame rates); there is no way back on this screen.
    void CbOnVSyncToggle();
    // Packs the bug report and shows where it is (or why it could not be written).
    void CbOnReportClicked();
    std::string ReportText() const;
    UI_Button* ReportButton() const { return btnReport; }
    void GoogleSignInCallback(bool result, const std::string& message);

    std::string StatusText() const;
    std::string VersionText() const;
    // The sprite a switch button shows now.
    std::string SwitchSprite(const std::string& field) const;
    bool CloudWarningsShown() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    static inline Ui_Setting* liveInstance = nullptr;
    void Toggle(const char* key, UI_Button* button, const char* eventName, const char* parameter);
    void ShowSwitch(UI_Button* button, bool on);

    std::string toggleOff = "toggle-off";
    std::string tooggleOn = "toggle-on";
    UI_Button* btnMusic = nullptr;
    UI_Button* btnSound = nullptr;
    UI_Button* btnRangeUpgrade = nullptr;
    UI_Button* btnGoogleSave = nullptr;
    Engine::UIText* txtStatus = nullptr;
    std::vector<Engine::UIText*> txtCloudSavingWarnings;
    Engine::UIText* txtVersion = nullptr;
    Engine::UIText* txtReport = nullptr;
    UI_Button* btnReport = nullptr;
    // Set while an interactive sign-in started here is under way, so its answer is not lost
    // when the screen is closed first.
    bool signInPending = false;
};

}  // namespace Management::UI
