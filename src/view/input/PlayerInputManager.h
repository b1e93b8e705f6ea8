#pragma once
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "types/DepartmentType.h"
#include "view/input/CameraLimit.h"
#include "view/input/RaycastHit.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/TweenHandle.h"
#include "types/FTUEType.h"
#include "types/UiType.h"

namespace Arch::Core {
class GameContext;
}

namespace Management {

class GestureInput;
class OrthoCamera;
namespace UI {
class UiHolder;
}
namespace Hospital {
class HospitalManager;
}

// Taps, drags and pinches on the hospital, and the camera that eases towards a target kept
// inside the rectangle of the unlocked departments. A short tap opens what it hits, a long press
// pans, two fingers (or the wheel) zoom; the back key becomes a game event.
class PlayerInputManager : public Engine::Component {
  public:
    PlayerInputManager();

    static inline Engine::Event<> OnDeviceBackButtonClicked;

    // Input (defaults; the scene's values govern).
    float tapTime = 0.5f;
    float holdTime = 1.f;
    int layerMask = -1;
    // Size change per wheel notch: the mouse's stand-in for a pinch.
    float wheelZoomStep = 0.5f;
    // Room around the unlocked rooms when the view is sized to show them all (world units), and
    // the share of the screen the HUD and panels leave free around the middle.
    float overviewMargin = 5.f;
    float overviewFreeShare = 0.8f;
    // The ground rectangle (x, z) of the whole site: every room, built or not, the lot and the
    // roads. The farthest zoom shows all of it; none: only the unlocked rooms.
    std::optional<std::pair<Engine::Vector3, Engine::Vector3>> siteArea;

    // Camera.
    float panSpeed = 10.f, panSpeedX = 10.f;
    float cameraPanningSpeedX = 6.f, cameraPanningSpeedZ = 12.f;
    std::vector<CameraLimit> cameraLimitArr;
    float zoomBound[2] = {8.f, 13.f};
    float focusedSize = 8.f;
    float focusAnimTime = 1.f;
    float cameraFocusYOffset = 10.f;
    Engine::Vector3 cameraOffsetWhileFocusOnDepartment{0, 0, 0};
    // Used instead on screens taller than wide, where the panels sit at the bottom; none: the
    // same offset in both shapes.
    std::optional<Engine::Vector3> cameraOffsetWhileFocusOnDepartmentPortrait;

    bool ForcedCameraPanningByUser() const { return forceDraggedByUser; }
    bool UserPanningTheCamera() const { return userPanningTheCamera; }
    bool IsCameraFocusing() const { return isCameraFocusing; }
    float CameraFocusAnimTime() const { return focusAnimTime; }
    Engine::Transform* CameraTrans() const;
    OrthoCamera* Camera() const { return camera; }
    const Engine::Vector3& PositionFinal() const { return positionFinal; }
    const std::optional<CameraLimit>& CurrCameraLimit() const { return currCameraLimit; }
    float DefaultCameraOrthographicSize() const { return defaultCameraOrthographicSize; }
    const Engine::Vector3& DepartmentPosition() const { return _departmentPosition; }
    float CurrTime() const { return currTime; }
    const RaycastHit& LastHit() const { return hit; }

    // Input.
    void FindDepartmentTouch();
    bool OpenDepartmentUI();
    bool OpenPayementDepartmentUI();
    bool OpenParkingUI();
    bool OpenAdminUI();
    bool OpenInvestorPopup();
    bool AllowUserToDragCameraDuringFTUE() const;
    bool AllowOpeningUIInFTUE(Engine::Component* department) const;

    // The ground point (y = 0) seen at a window pixel; none for a camera looking level.
    std::optional<Engine::Vector3> GroundUnder(Engine::Vector2 screen) const;
    // The zoom range: the closest view, and the farthest, which is far enough on this screen
    // shape to see the whole site (or, without one, every unlocked room) at once, never closer
    // than the scene's own bound.
    float ZoomInLimit() const { return zoomBound[0]; }
    float ZoomOutLimit() const;
    // Changes the size keeping the ground point under `screen` where it is (the wheel and the
    // pinch zoom towards the hand).
    void ZoomAbout(Engine::Vector2 screen, float size);
    // The camera position whose view centre is the ground point `ground`.
    Engine::Vector3 CameraPositionLookingAt(const Engine::Vector3& ground) const;
    // Places the camera at once so that a department's room is whole in the view's middle.
    void FrameDepartment(Hospital::DepartmentType type);

    // Camera.
    void FindCameraLimit(Hospital::DepartmentType cameraLimitByDepartment);
    void PanCamera(Engine::Vector2 newPanPosition);
    void FocusCameraToDepartment(Engine::Transform* focusPoint);
    void FocusCameraOnDepartment(const Engine::Vector3& departmentPosition);
    // Eases the camera over a place of the grounds (a notification's place), at the current
    // zoom; the place stays in view once the screens close.
    void LeadCameraTo(const Engine::Vector3& groundPoint);
    // Opens the panel of a place as a tap on it does, outside the tutorial: a clinic's, the
    // admin's, the reception's or the lot's (`isParking`). False for a place without a panel
    // (the pharmacy) or while the tutorial runs.
    bool OpenPanelOf(Engine::Transform* place, bool isParking);
    void ResetCamera();
    void UpdateCameraPosition(const Engine::Vector3& cameraPos);
    void UpdateCameraPositionImmediately(const Engine::Vector3& cameraPos);
    void ResetFinalPositionToCurrent();

    // Test seams: where input comes from, and the state controller.
    void SetGestureInput(GestureInput* in) { input = in; }
    void SetStateController(Arch::Core::GameContext* sc) { _stateController = sc; }
    void SetUiHolder(UI::UiHolder* holder) { uiHolder = holder; }
    void SetCamera(OrthoCamera* cam) { camera = cam; }

    void LoadFields(const nlohmann::json& fields) override;
    void ResolveReferences() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    UI::UiHolder* Holder() const;
    bool TutorialRunning() const;
    bool InputBlocked() const;
    void PinchZoom();
    void WheelZoom(float notches);
    // The unlocked rooms' ground area (x, z); false when there are none.
    bool UnlockedArea(Engine::Vector3& lo, Engine::Vector3& hi) const;
    // The half extents of a ground box as the camera sees it: across and up the screen.
    Engine::Vector2 ViewExtents(const Engine::Vector3& lo, const Engine::Vector3& hi) const;
    void ClampTarget();
    void SetOrthoSize(float size);
    void TweenOrthoSize(float to, bool endsFocus);
    void TapOrDrag();
    Engine::Vector3 FocusOffset() const;
    bool TapInTutorialRange(int from, int to) const;
    bool TutorialStepIs(FTUE::FTUEType step) const;
    void FocusIfOpened(UI::UiType opened, Engine::Transform* target);

    GestureInput* input = nullptr;
    Arch::Core::GameContext* _stateController = nullptr;
    // The hospital whose unlocks frame the view, and the screens' holder whose panels reset the
    // camera (while enabled).
    Hospital::HospitalManager* unlockSource = nullptr;
    UI::UiHolder* resetSource = nullptr;
    UI::UiHolder* uiHolder = nullptr;
    std::string stateControllerPath, cameraPath;
    OrthoCamera* camera = nullptr;

    float currTime = 0;
    RaycastHit hit;
    bool userPanningTheCamera = false;
    bool forceDraggedByUser = false;

    Engine::Vector3 positionFinal;
    Engine::Vector2 lastPanPosition;
    std::optional<CameraLimit> currCameraLimit;
    float defaultCameraOrthographicSize = 10.f, currCameraOrthoSize = 10.f;
    bool isCameraFocusing = false;
    Engine::Vector3 lastPosition;
    float lastSize = 0;
    bool framedFirstView = false;  // the size before a focus, restored with the position
    Engine::Vector3 _departmentPosition;
    float newPanX = 0, newPanZ = 0;
    Engine::TweenHandle zoomTween;

    Engine::EventToken resetToken = 0, unlockToken = 0;
};

}  // namespace Management
