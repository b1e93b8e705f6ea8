#pragma once
#include <string>

#include "platform/Math.h"
#include "types/FTUEAnimationType.h"
#include "types/UiType.h"

namespace Engine { class Transform; }

namespace Management::FTUE {

// What the tutorial asks of the screen: the overlay (doctor, speech bubble, hand, tap catcher),
// the camera, and the panels' tutorial states. The view implements it; the manager decides.
class IFTUEOverlay {
public:
    virtual ~IFTUEOverlay() = default;

    // Screens.
    virtual void ShowOverlay() = 0;
    virtual void CloseAllAndOpenHUD() = 0;
    virtual bool IsUIOpenedDuringFTUE() const = 0;
    virtual void CloseAllUIOtherThanHUD() = 0;
    virtual bool HasScreen(UI::UiType type) const = 0;
    // A panel's tutorial state ("FTUEEntUpgradeClickState", "ToggleCloseBtn:true", ...).
    virtual void PanelAction(const std::string& action, const std::string& argument) = 0;

    // The overlay.
    virtual void ShowSpeechBubble(const std::string& message) = 0;
    virtual void SkipSpeechBubbleTextTyping() = 0;
    virtual bool IsSpeechBubbleTextAnimating() const = 0;
    virtual void DisableSpeechBubble() = 0;
    virtual void ShowDoctor(FTUEAnimationType animation) = 0;
    virtual void HideDoctor() = 0;
    virtual void EnableTapToSkipButton() = 0;
    virtual void DisableTapToSkipButton() = 0;
    virtual void UpdateHandPosition(Engine::Vector2 pos) = 0;
    // Keeps the hand on a scene object (a button, a building) by its path, wherever it shows.
    virtual void PointHandAt(const std::string& scenePath) = 0;
    virtual void ToggleHandDisplay(bool enable) = 0;
    virtual void FlipHand(bool flipToX) = 0;
    virtual void ResetHandFlip() = 0;
    virtual void HandAnchor(Engine::Vector2 minAnchor, Engine::Vector2 maxAnchor) = 0;
    virtual void ResetHandAnchor() = 0;
    virtual void UpdateDoctorPosition(Engine::Vector2 pos) = 0;
    virtual void PlayClip(bool playFTUEOpening) = 0;
    virtual Engine::Vector2 ScreenSize() const = 0;

    // The camera.
    virtual void CameraJumpTo(const Engine::Vector3& position) = 0;
    virtual void CameraFollow(Engine::Transform* target, float followTime) = 0;
    virtual void RemoveCameraFollower() = 0;
    virtual float CameraFocusTime() const = 0;
};

}  // namespace Management::FTUE
