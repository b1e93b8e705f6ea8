#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/UIColor.h"
#include "view/ui/UiCoreHolder.h"

namespace Engine { class UIText; class UISlider; class UIImage; }

namespace Management::UI {

class UI_Button;

// The double-income campaign: each take gives 30 more minutes of double income (the time adds
// up and survives a restart); the bar counts the takes towards the sixth, which pays gems and
// starts the 24-hour countdown.
class UI_AdCampaign : public UiCoreHolder {
  public:
    int minDiamondOffer = 10;
    int maxDiamondOffer = 15;

    void CbOnGetBtnClicked();
    void AdCallbackFinished(bool success);
    void UpdateAdWatchSlider();
    void OnSliderAnimFinisheed();
    void OnSlidervalueChanged();
    void ResetAdsWatchButtons();
    void ResetAdWatch();

    UI_Button* BtnGet() const { return btnGet; }
    UI_Button* BtnClose() const { return btnClose; }
    std::string TimerText() const;
    std::string CountdownText() const;
    Engine::UIText* Countdown() const { return countdown; }
    float SliderValue() const;
    int HighlightedSteps() const;

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int Count() const;
    void On2XTimerUpdate(int64_t remaining);
    void Highlight(Engine::GameObject* mark, bool on);

    Engine::UISlider* sliderAdCampaign = nullptr;
    Engine::UIText* txtMultiplyerTimerVal = nullptr;
    Engine::UIText* countdown = nullptr;
    Engine::GameObject* adsWatchHighlightParent = nullptr;
    UI_Button* btnGet = nullptr;
    UI_Button* btnClose = nullptr;
    std::string adWatchSprite = "check";
    Engine::UIColor dehighlightedTextColor = {1, 1, 1, 1};
    Engine::UIColor highlightedTextColor = {0, 0, 0, 1};
    Engine::EventToken videoToken = 0;
    Engine::EventFollower<int64_t> timerUpdate;
};

}  // namespace Management::UI
