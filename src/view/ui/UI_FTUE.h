#pragma once
#include <optional>
#include <string>

#include "sim/tutorial/IFTUEOverlay.h"
#include "view/ui/UiCoreHolder.h"

namespace Management::FTUE { class FTUEManager; }
namespace Management { class TapCollider; }

namespace Engine {
// These types appear here just as pointers, so forward declarations are enough. Code that calls
// methods on what TapCatcher() or Hand() returns must include the matching platform header itself.
class UIText;
class UIButton;
class UIRect;
class GameObject;
class Transform;
}  // namespace Engine

namespace Management::UI {

// The layer the tutorial draws on: a dimming tint, the doctor, a speech bubble whose text types
// itself out, a pointing hand and a full-screen tap catcher. It decides nothing: the tutorial
// manager drives it. It also moves the camera for the tutorial and sets the panels' states.
class UI_FTUE : public UiCoreHolder, public FTUE::IFTUEOverlay {
  public:
    // The flag is set in the constructor, so it is already in place before any lifecycle method
    // runs on the object.
    UI_FTUE() { wantsLateUpdate_ = true; }
    // A larger value types more slowly, despite the name: at 0.1 a message of 30 characters takes
    // about 3 seconds.
    float speechBubbleMsgTypeSpeed = 0.1f;  // seconds per character

    // IFTUEOverlay
    void ShowOverlay() override;
    void CloseAllAndOpenHUD() override;
    bool IsUIOpenedDuringFTUE() const override;
    void CloseAllUIOtherThanHUD() override;
    bool HasScreen(UiType type) const override;
    void PanelAction(const std::string& action, const std::string& argument) override;
    void ShowSpeechBubble(const std::string& message) override;
    void SkipSpeechBubbleTextTyping() override;
    bool IsSpeechBubbleTextAnimating() const override { return typingRoutine != 0; }
    void DisableSpeechBubble() override;
    void ShowDoctor(FTUE::FTUEAnimationType animation) override;
    void HideDoctor() override;
    void EnableTapToSkipButton() override;
    void DisableTapToSkipButton() override;
    void UpdateHandPosition(Engine::Vector2 pos) override;
    void PointHandAt(const std::string& scenePath) override;
    const std::string& HandTarget() const { return handTarget; }
    // The object the hand points at (active), and for a building its tap box.
    Engine::GameObject* HandTargetObject() const;
    TapCollider* HandTargetBox() const;
    // Where the fingertip is on the screen (pixels, as last laid out), while the hand shows.
    std::optional<Engine::Vector2> HandPoint() const;
    void ToggleHandDisplay(bool enable) override;
    void FlipHand(bool flipToX) override;
    void ResetHandFlip() override;
    void HandAnchor(Engine::Vector2 minAnchor, Engine::Vector2 maxAnchor) override;
    void ResetHandAnchor() override;
    void UpdateDoctorPosition(Engine::Vector2 pos) override;
    void PlayClip(bool playFTUEOpening) override;
    Engine::Vector2 ScreenSize() const override;
    void CameraJumpTo(const Engine::Vector3& position) override;
    void CameraFollow(Engine::Transform* target, float followTime) override;
    void RemoveCameraFollower() override;
    float CameraFocusTime() const override;

    void CbOnScreenTapped();

    // For tests and the window.
    const std::string& SpeechBubbleMessage() const { return speechBubbleMessage; }
    Engine::UIText* SpeechBubbleText() const { return txtSpeechBubbleText; }
    bool IsTapToSkipEnabled() const;
    // "Tap to continue" under the message, while a tap anywhere goes on.
    bool TapHintShown() const;
    bool HandShown() const;
    bool DoctorShown() const;
    bool TintShown() const;
    int AnimationIndex() const { return animationIndex; }
    const std::string& LastClip() const { return lastClip; }
    Engine::UIButton* TapCatcher() const { return btnTapToSkip; }
    Engine::GameObject* Hand() const { return imgHand; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;
    void ToggleUI(bool active) override;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    Engine::Routine TypeMessage();
    std::optional<Engine::Vector2> TargetPoint() const;
    void BringHandTargetIntoView();
    FTUE::FTUEManager* Manager() const;
    void UpdateTapHint();

    Engine::GameObject* imgSpeechBubble = nullptr;
    Engine::UIText* txtSpeechBubbleText = nullptr;
    Engine::GameObject* imgDoctor = nullptr;
    Engine::GameObject* imgHand = nullptr;
    Engine::GameObject* tint = nullptr;
    Engine::UIButton* btnTapToSkip = nullptr;
    Engine::GameObject* tapHint = nullptr;
    bool messageOut = false;  // the whole message shows
    Engine::Vector2 docDefaultPos{};
    Engine::Vector2 handDefaultMin{0.5f, 0.5f}, handDefaultMax{0.5f, 0.5f};
    std::string speechBubbleMessage;
    Engine::RoutineHandle typingRoutine = 0;
    int animationIndex = 0;
    std::string lastClip;
    Engine::Transform* followTarget = nullptr;
    std::string handTarget;
    Engine::Vector3 followOffset{10, 0, -10};
    // Where the camera eases to bring what the hand shows into view.
    std::optional<Engine::Vector3> focusGoal;
};

}  // namespace Management::UI
