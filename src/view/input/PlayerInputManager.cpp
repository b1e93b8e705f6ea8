/*
 * Turns the frame's gesture state into camera movement and into taps on the hospital. Update stops
 * while the UI blocks input, then zooms by pinch or wheel, and sorts the primary pointer into a
 * drag, which moves positionFinal, or a short tap, which casts a ray and tries the openers in a
 * fixed order. LateUpdate clamps positionFinal and brings the camera to it, so panning and
 * focusing only set that target, while zooming and framing also move the camera at once. Opening a
 * screen may start a focus, which saves the view and holds off panning until the zoom started by
 * ResetCamera has ended.
 */
#include "view/input/PlayerInputManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "sim/session/GameSession.h"
#include "sim/ports/GameContext.h"
#include "sim/hospital/AdminDepartment.h"
#include "sim/hospital/Department.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "sim/hospital/PaymentDepartment.h"
#include "sim/hospital/PharmacyDepartment.h"
#include "view/input/GestureInput.h"
#include "view/input/OrthoCamera.h"
#include "view/input/TapCollider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneRefs.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/UIScreen.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/ui/UiHUD.h"
#include "view/ui/UiHolder.h"
#include "sim/hospital/InvestorBoosterHanlder.h"
#include "view/ui/UiUtilities.h"
#include "sim/vehicles/ParkingUnit.h"

namespace Management {

using Engine::Vector2;
using Engine::Vector3;
using FTUE::FTUEType;
using UI::UiType;

PlayerInputManager::PlayerInputManager() {
    wantsUpdate_ = true;
    wantsLateUpdate_ = true;
    input = &GestureInput::Main();
}

Engine::Transform* PlayerInputManager::CameraTrans() const {
    return camera ? &camera->transform() : nullptr;
}

UI::UiHolder* PlayerInputManager::Holder() const {
    return uiHolder;
}

// A true result also proves that the state controller and its tutorial manager exist, which
// TapInTutorialRange and TutorialStepIs rely on when they dereference both.
bool PlayerInputManager::TutorialRunning() const {
    auto* ftue = _stateController ? _stateController->FTUEManager() : nullptr;
    return ftue && ftue->IsFTUERunning();
}

// ---- set-up ----

void PlayerInputManager::LoadFields(const nlohmann::json& f) {
    using Engine::SceneFields;
    // The current value is passed as the fallback, so a field left out of the scene data keeps its
    // default.
    tapTime = SceneFields::Float(f, "tapTime", tapTime);
    holdTime = SceneFields::Float(f, "holdTime", holdTime);
    layerMask = SceneFields::Int(f, "layerMask", layerMask);
    wheelZoomStep = SceneFields::Float(f, "wheelZoomStep", wheelZoomStep);
    overviewMargin = SceneFields::Float(f, "overviewMargin", overviewMargin);
    if (auto it = f.find("siteArea"); it != f.end() && it->is_array() && it->size() == 4 &&
                                      std::all_of(it->begin(), it->end(),
                                                  [](const auto& v) { return v.is_number(); })) {
        // The corners may come in any order. For example, [30, -10, -20, 40] is stored as the low
        // corner (-20, 0, -10) and the high corner (30, 0, 40).
        const float x0 = (*it)[0].get<float>(), z0 = (*it)[1].get<float>();
        const float x1 = (*it)[2].get<float>(), z1 = (*it)[3].get<float>();
        siteArea = std::make_pair(Vector3{std::min(x0, x1), 0, std::min(z0, z1)},
                                  Vector3{std::max(x0, x1), 0, std::max(z0, z1)});
    } else if (it != f.end()) {
        Engine::Log::Error("PlayerInputManager: siteArea is not four numbers; ignored");
    }
    // The lower bound matters because SizeToShow divides by this share; at 0.5 the view is made
    // twice as large as the box needs.
    overviewFreeShare =
        Engine::Clamp(SceneFields::Float(f, "overviewFreeShare", overviewFreeShare), 0.2f, 1.f);
    panSpeed = SceneFields::Float(f, "panSpeed", panSpeed);
    panSpeedX = SceneFields::Float(f, "panSpeedX", panSpeedX);
    cameraPanningSpeedX = SceneFields::Float(f, "cameraPanningSpeedX", cameraPanningSpeedX);
    cameraPanningSpeedZ = SceneFields::Float(f, "cameraPanningSpeedZ", cameraPanningSpeedZ);
    focusedSize = SceneFields::Float(f, "focusedSize", focusedSize);
    focusAnimTime = SceneFields::Float(f, "focusAnimTime", focusAnimTime);
    cameraFocusYOffset = SceneFields::Float(f, "cameraFocusYOffset", cameraFocusYOffset);
    cameraOffsetWhileFocusOnDepartment = SceneFields::Vec3(f, "cameraOffsetWhileFocusOnDepartment",
                                                           cameraOffsetWhileFocusOnDepartment);
    // Left empty when the scene does not give it, and FocusOffset then uses the general offset in
    // portrait too.
    if (f.contains("cameraOffsetWhileFocusOnDepartmentPortrait"))
        cameraOffsetWhileFocusOnDepartmentPortrait =
            SceneFields::Vec3(f, "cameraOffsetWhileFocusOnDepartmentPortrait");
    // Both values are taken together or not at all. The second is the size beyond which
    // ClampTarget starts to widen the pan range.
    if (auto it = f.find("zoomBound"); it != f.end() && it->is_array() && it->size() == 2 &&
                                       (*it)[0].is_number() && (*it)[1].is_number()) {
        zoomBound[0] = (*it)[0].get<float>();
        zoomBound[1] = (*it)[1].get<float>();
    }
    stateControllerPath = SceneFields::String(f, "_stateController", stateControllerPath);
    cameraPath = SceneFields::String(f, "camera", cameraPath);
    if (auto it = f.find("cameraLimitArr"); it != f.end() && it->is_array()) {
        // A list in the scene data replaces the present one instead of adding to it. Its order
        // counts, since FindCameraLimit lets a later match win.
        cameraLimitArr.clear();
        for (auto& entry : *it) {
            CameraLimit limit;
            for (const std::string& name : SceneFields::Strings(entry, "limitByDepartmentArr")) {
                if (auto t = Engine::EnumParse<Hospital::DepartmentType>(name))
                    limit.limitByDepartmentArr.push_back(*t);
                else
                    Engine::Log::Error("PlayerInputManager: unknown department '" + name +
                                       "' in a camera limit");
            }
            limit.cameraLimitA = SceneFields::Vec3(entry, "cameraLimitA");
            limit.cameraLimitB = SceneFields::Vec3(entry, "cameraLimitB");
            cameraLimitArr.push_back(limit);
        }
    }
}

void PlayerInputManager::ResolveReferences() {
    // The state controller named by `_stateController` binds itself (SetStateController and
    // SetUiHolder) when it resolves its own references.
    const Engine::SceneRefs refs(*this);
    camera = refs.Get<OrthoCamera>("camera", cameraPath);
}

void PlayerInputManager::OnEnable() {
    // The state controller handed over the screens' holder and itself before anything was
    // enabled.
    resetSource = uiHolder;
    // The source is remembered separately so that OnDisable unsubscribes from the very object
    // subscribed to here, even if uiHolder has changed since.
    if (resetSource)
        resetToken = resetSource->OnFocusCameraReset.Subscribe([this] { ResetCamera(); });
    unlockSource = _stateController ? _stateController->HospitalManager() : nullptr;
    if (!unlockSource) return;
    unlockToken =
        unlockSource->OnNewDepartmentUnlocked.Subscribe([this](Hospital::DepartmentType type) {
            FindCameraLimit(type);
            // The first view shows the first clinic whole, where the first payments happen.
            if (type == Hospital::DepartmentType::ENT && !framedFirstView) {
                // The flag is set once and not cleared here, so another ENT unlock event updates
                // the limit but does not pull the camera away from the player again.
                framedFirstView = true;
                FrameDepartment(type);
            }
        });
}

void PlayerInputManager::OnDisable() {
    if (resetSource) resetSource->OnFocusCameraReset.Unsubscribe(resetToken);
    resetSource = nullptr;
    if (unlockSource) unlockSource->OnNewDepartmentUnlocked.Unsubscribe(unlockToken);
    unlockSource = nullptr;
    resetToken = unlockToken = 0;
}

void PlayerInputManager::Start() {
    // The target starts at the camera's own place, so the easing has nothing to do until something
    // moves it. The scene's zoom is kept as the fallback for ResetCamera and the smallest size
    // FrameDepartment asks for.
    if (camera) {
        positionFinal = camera->transform().position();
        defaultCameraOrthographicSize = currCameraOrthoSize = camera->orthographicSize;
        newPanX = positionFinal.x;
        newPanZ = positionFinal.z;
    }
    FindCameraLimit(Hospital::DepartmentType::ENT);
}

// ---- frame input ----

bool PlayerInputManager::InputBlocked() const {
    UI::UiHolder* holder = Holder();
    // Without a holder there is no screen that could block the world, so input passes.
    if (!holder) return false;
    if (holder->GetUiUtilities() && holder->GetUiUtilities()->IsLoadingSpinnerActivated())
        return true;
    if (holder->IsPopupActive()) return true;
    // A screen other than the HUD blocks the world only outside the tutorial. During it, TapOrDrag
    // makes its own check for open screens.
    if (holder->CurrActiveUI() != UiType::HUD && !TutorialRunning()) return true;
    return holder->IgnoreTouchWhenNotificationClicked();
}

void PlayerInputManager::Update() {
    if (!input) return;
    // Raised ahead of the block check, so the back key is still reported while a popup or another
    // screen keeps touches from the world. It is raised on each frame the key is held.
    if (input->BackKeyHeld()) OnDeviceBackButtonClicked.Raise();
    if (InputBlocked()) return;
    // The return keeps a pinch from also panning with the first finger. In the tutorial a second
    // finger does not zoom, and the first goes on as the primary pointer.
    if (input->TouchCount() > 1 && !TutorialRunning()) {
        PinchZoom();
        return;
    }
    if (input->ScrollWheel() != 0 && !TutorialRunning()) WheelZoom(input->ScrollWheel());
    TapOrDrag();
}

void PlayerInputManager::PinchZoom() {
    if (!camera) return;
    const TouchState& a = input->GetTouch(0);
    const TouchState& b = input->GetTouch(1);
    // Taking this frame's movement off each finger gives the distance of the frame before. If it
    // grows from 200 to 300 pixels, the size drops by 100 * 0.01 = 1, for example from 10 to 9,
    // which zooms in.
    float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
    float now = (a.position - b.position).Magnitude();
    // Towards the point between the fingers.
    ZoomAbout((a.position + b.position) * 0.5f, camera->orthographicSize - (now - before) * 0.01f);
}

void PlayerInputManager::WheelZoom(float notches) {
    if (!camera) return;
    // Positive notches make the size smaller and so zoom in, about the point under the pointer.
    ZoomAbout(input->PointerPosition(), camera->orthographicSize - notches * wheelZoomStep);
}

void PlayerInputManager::SetOrthoSize(float size) {
    // Needs a camera, which ZoomAbout checks before calling.
    camera->orthographicSize = Engine::Clamp(size, ZoomInLimit(), ZoomOutLimit());
}

std::optional<Vector3> PlayerInputManager::GroundUnder(Vector2 screen) const {
    if (!camera) return std::nullopt;
    Ray ray = camera->ScreenPointToRay(screen);
    // A view almost level with the ground has no usable crossing point, and the division below
    // would blow up.
    if (std::fabs(ray.direction.y) < 1e-4f) return std::nullopt;
    // The ground is the plane y = 0, so the ray meets it where origin.y + t * direction.y is 0. An
    // origin at height 20 with a direction y of -0.5 gives t = 40.
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
}

void PlayerInputManager::ZoomAbout(Vector2 screen, float size) {
    if (!camera) return;
    // The ground point must be taken once before and once after the size changes, since the shift
    // is the difference. If x 12 lay under the pointer before and x 10 does after, the camera
    // moves by +2 and 12 is under it again.
    std::optional<Vector3> before = GroundUnder(screen);
    SetOrthoSize(size);
    std::optional<Vector3> after = GroundUnder(screen);
    if (!before || !after) return;
    // The camera moves with the zoom at once (an eased move would let the point drift away).
    Vector3 shift{before->x - after->x, 0, before->z - after->z};
    Engine::Transform& t = camera->transform();
    t.SetPosition(t.position() + shift);
    // The target moves by the same shift; otherwise LateUpdate would ease the camera back and undo
    // it.
    positionFinal = positionFinal + shift;
}

// Finds the ground box around the unlocked departments, plus the consultation and pharmacy places
// where they exist. The corners are meant for use only when the result is true; with no building
// or nothing to add it is false.
bool PlayerInputManager::UnlockedArea(Vector3& lo, Vector3& hi) const {
    auto* hm = _stateController ? _stateController->HospitalManager() : nullptr;
    auto* building = hm ? hm->GetHospitalBuilding() : nullptr;
    if (!building) return false;
    bool any = false;
    auto add = [&](const Engine::Component* c) {
        if (!c) return;
        Vector3 p = c->transform().position();
        if (!any) {
            // The first place sets both corners, so the box does not wrongly include the world's
            // origin.
            lo = hi = p;
            any = true;
            return;
        }
        lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
    };
    for (Hospital::Department* d : building->GetAllUnlockedDepatments()) add(d);
    add(building->ConsultationDepartments());
    add(building->PharmacyDepartments());
    if (!any) return false;
    // The box was built from the objects' positions alone, so the margin makes room for their
    // size. Places at x 0 and 30 with a margin of 5 give -5 to 35.
    lo = {lo.x - overviewMargin, 0, lo.z - overviewMargin};
    hi = {hi.x + overviewMargin, 0, hi.z + overviewMargin};
    return true;
}

// Gives half the width and half the height that a ground box takes up on the view, in world units.
// It needs a camera, which the callers check first.
Vector2 PlayerInputManager::ViewExtents(const Vector3& lo, const Vector3& hi) const {
    const Engine::Transform& t = camera->transform();
    const Vector3 right = t.right(), up = t.up();
    float a0 = 1e30f, a1 = -1e30f, b0 = 1e30f, b1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // The two bits of i pick the corner: 0 is low x and low z, 1 high x, 2 high z, 3 both
        // high. The camera's own position is not needed, because it would cancel out in the
        // differences below.
        Vector3 p{i & 1 ? hi.x : lo.x, 0, i & 2 ? hi.z : lo.z};
        float a = Vector3::Dot(p, right), b = Vector3::Dot(p, up);
        a0 = std::min(a0, a), a1 = std::max(a1, a);
        b0 = std::min(b0, b), b1 = std::max(b1, b);
    }
    return {(a1 - a0) / 2, (b1 - b0) / 2};
}

// The orthographic size at which a ground box fits the free middle of the screen.
static float SizeToShow(Vector2 extents, float freeShare) {
    // The cast avoids an integer division, and the lower bounds guard against a screen without
    // height or width. Half extents of 30 by 10 at aspect 2 need max(10, 15) = 15, and a free
    // share of 0.75 raises that to 20.
    float aspect = std::max(0.1f, static_cast<float>(Engine::UIScreen::Width()) /
                                      std::max(1, Engine::UIScreen::Height()));
    return std::max(extents.y, extents.x / aspect) / freeShare;
}

float PlayerInputManager::ZoomOutLimit() const {
    Vector3 lo, hi;
    if (!camera) return zoomBound[1];
    // A site given by the scene takes precedence over the unlocked rooms, so the limit then does
    // not depend on what has been unlocked.
    if (siteArea) {
        lo = siteArea->first;
        hi = siteArea->second;
    } else if (!UnlockedArea(lo, hi)) {
        return zoomBound[1];
    }
    // The limit can only widen the scene's bound. It is worked out anew on each call because it
    // depends on the screen's shape and, without a site, on the rooms unlocked so far.
    return std::max(zoomBound[1], SizeToShow(ViewExtents(lo, hi), overviewFreeShare));
}

// Finds where the camera must stand, at its present height, for its forward axis to meet the given
// ground point. With height 30, forward (0, -0.6, 0.8) and the ground point at the origin, z is
// 0.8 * 30 / -0.6 = -40.
Vector3 PlayerInputManager::CameraPositionLookingAt(const Vector3& ground) const {
    const Engine::Transform& t = camera->transform();
    Vector3 f = t.forward();
    float h = t.position().y;
    // A level view never meets the ground, so the camera is simply put above the point.
    if (std::fabs(f.y) < 1e-4f) return {ground.x, h, ground.z};
    return {ground.x + f.x * h / f.y, h, ground.z + f.z * h / f.y};
}

void PlayerInputManager::FrameDepartment(Hospital::DepartmentType type) {
    auto* hm = _stateController ? _stateController->HospitalManager() : nullptr;
    auto* building = hm ? hm->GetHospitalBuilding() : nullptr;
    Hospital::Department* d = building ? building->GetDepartment(type) : nullptr;
    if (!camera || !d) return;
    Vector3 g = d->transform().position();
    Vector3 m{overviewMargin, 0, overviewMargin};
    // The box reaches overviewMargin to each side of the department. The default size is the floor
    // here, so a small box does not bring the view closer than the scene's own zoom, apart from
    // the clamp that follows.
    float size = std::max(defaultCameraOrthographicSize,
                          SizeToShow(ViewExtents(g - m, g + m), overviewFreeShare));
    camera->orthographicSize = Engine::Clamp(size, ZoomInLimit(), ZoomOutLimit());
    // Target and camera are set together so that the view jumps there and LateUpdate finds no
    // distance left to ease over.
    positionFinal = CameraPositionLookingAt({g.x, 0, g.z});
    camera->transform().SetPosition(positionFinal);
}

void PlayerInputManager::TapOrDrag() {
    Vector2 viewport =
        camera ? camera->ScreenToViewportPoint(input->PointerPosition()) : Vector2{0, 0};
    if (input->GetPrimaryDown()) {
        // The tutorial may be driving the camera itself: the player's press takes it over.
        currTime = 0;
        lastPanPosition = viewport;
    }
    if (input->GetPrimary()) {
        currTime += Engine::Time::deltaTime();
        // A press has to outlast holdTime before it pans, and a focus holds panning off
        // altogether. lastPanPosition still dates from the press, so the first pan also covers the
        // movement made while waiting.
        if (currTime > holdTime && !isCameraFocusing) {
            userPanningTheCamera = true;
            PanCamera(viewport);
        }
    } else {
        userPanningTheCamera = false;
    }
    // A tap is told from a hold by time alone: the release must come before tapTime has built up.
    // The distance moved plays no part.
    if (!input->GetPrimaryUp() || currTime >= tapTime) return;
    UI::UiHolder* holder = Holder();
    bool onHud = holder && holder->CurrActiveUI() == UiType::HUD;
    bool tutorialAllows = TutorialRunning() && holder && !holder->IsUIOpenedDuringFTUE();
    if (onHud || tutorialAllows || !holder) {
        FindDepartmentTouch();
        currTime = 0;
    }
}

void PlayerInputManager::FindDepartmentTouch() {
    if (!camera) return;
    Ray ray = camera->ScreenPointToRay(input->PointerPosition());
    RaycastHit h;
    // A miss returns before the assignment, so the member hit keeps the result of the last
    // successful cast.
    if (!TapCollider::Raycast(ray, 100.f, layerMask, h)) return;
    hit = h;
    // The first opener to return true ends the search. True means the tap was used up, which does
    // not promise that a screen opened; each opener reads the stored hit.
    if (OpenDepartmentUI()) return;
    if (OpenPayementDepartmentUI()) return;
    if (OpenParkingUI()) return;
    if (OpenAdminUI()) return;
    OpenInvestorPopup();
}


// Both ends are included, and the test relies on the numeric order of the FTUEType values. Outside
// the tutorial it is false, so the callers' restrictions fall away.
bool PlayerInputManager::TapInTutorialRange(int from, int to) const {
    if (!TutorialRunning()) return false;
    int step = static_cast<int>(_stateController->FTUEManager()->CurrentFTUEType());
    return step >= from && step <= to;
}

namespace {

int Step(FTUEType t) {
    return static_cast<int>(t);
}

template <class T>
T* TappedComponent(const RaycastHit& hit) {
    // The search goes up through the parents, so a collider on a child object still leads to the
    // building it belongs to.
    return hit.gameObject ? hit.gameObject->GetComponentInParent<T>() : nullptr;
}

}  // namespace

bool PlayerInputManager::TutorialStepIs(FTUEType step) const {
    return TutorialRunning() && _stateController->FTUEManager()->CurrentFTUEType() == step;
}

// The camera moves onto a building only when its screen really opened: a focus without a
// screen would never be reset and would keep the camera from panning.
void PlayerInputManager::FocusIfOpened(UiType opened, Engine::Transform* target) {
    UI::UiHolder* holder = Holder();
    if (holder && holder->CurrActiveUI() == opened) FocusCameraToDepartment(target);
}

// Opens the panel of a place handed in directly, without a tap or the stored hit. Unlike the tap
// openers, it returns true only if the expected screen is the current one afterwards, and it
// refuses while the tutorial runs.
bool PlayerInputManager::OpenPanelOf(Engine::Transform* place, bool isParking) {
    UI::UiHolder* holder = Holder();
    if (!holder || !place || TutorialRunning() || !holder->CanOpenUI()) return false;
    Engine::GameObject* go = place->gameObject();
    if (isParking) {
        holder->ShowParkingInfo(UiType::Parking);
        FocusIfOpened(UiType::Parking, place);
        return holder->CurrActiveUI() == UiType::Parking;
    }
    // The admin place is looked for before the general department because its screen opens through
    // ShowUi, without department info.
    if (auto* admin = go->GetComponent<Hospital::AdminDepartment>()) {
        holder->ShowUi(admin->uiType, false, true, false, false);
        FocusIfOpened(admin->uiType, place);
        return holder->CurrActiveUI() == admin->uiType;
    }
    if (auto* department = go->GetComponent<Hospital::Department>()) {
        holder->ShowUiWithDepartmentInfo(department->uiType, department);
        FocusIfOpened(department->uiType, place);
        return holder->CurrActiveUI() == department->uiType;
    }
    auto* payment = go->GetComponent<Hospital::PaymentDepartment>();
    // Of the payment places only the consultation desk has a panel here; for the others the result
    // is false.
    if (payment && payment->departmentType == Hospital::DepartmentType::CONSULTATION_FEES) {
        holder->ShowUiWithDepartmentInfo(payment->uiType, payment);
        FocusIfOpened(payment->uiType, place);
        return holder->CurrActiveUI() == payment->uiType;
    }
    return false;
}

bool PlayerInputManager::OpenDepartmentUI() {
    UI::UiHolder* holder = Holder();
    if (!holder) return false;
    // The tutorial's "step completed" flag arrives with the tutorial: until then its step
    // DEPARTMENT_IMPROVE_INFO_4 counts as not completed.
    if (TapInTutorialRange(Step(FTUEType::PARKING_FULL_WARNING),
                           Step(FTUEType::ADVERTISEMENT_IMPROVE_INFO_2)) ||
        TapInTutorialRange(Step(FTUEType::CONSULTATION_CLICK),
                           Step(FTUEType::FTUE_FINISHING_INFO)) ||
        TutorialStepIs(FTUEType::DEPARTMENT_IMPROVE_INFO_4))
        return false;
    auto* department = TappedComponent<Hospital::Department>(hit);
    if (!department) return false;
    // Returning false passes the tap on to the openers that follow, which have tutorial conditions
    // of their own.
    if (TapInTutorialRange(0, Step(FTUEType::DEPARTMENT_IMPROVE_INFO_3))) return false;
    if (department->uiType == UiType::Admin_Department)
        holder->ShowUi(department->uiType, false, true, false, false);
    else
        holder->ShowUiWithDepartmentInfo(department->uiType, department);
    FocusIfOpened(department->uiType, &department->transform());
    // The tap counts as used once a department was hit, even if the holder did not open the
    // screen. FocusIfOpened covers that case by leaving the camera alone.
    return true;
}

bool PlayerInputManager::OpenPayementDepartmentUI() {
    UI::UiHolder* holder = Holder();
    auto* payment = TappedComponent<Hospital::PaymentDepartment>(hit);
    if (!holder || !payment) return false;
    // Payment places other than the consultation desk have no screen but still use up the tap. On
    // a pharmacy the tap collects its income, and since the tutorial check comes later, this works
    // during the tutorial as well.
    if (payment->departmentType != Hospital::DepartmentType::CONSULTATION_FEES) {
        if (auto* pharmacy = dynamic_cast<Hospital::PharmacyDepartment*>(payment))
            pharmacy->CollectAutoGeneratedIncome();
        return true;
    }
    if (TutorialRunning() && !TutorialStepIs(FTUEType::CONSULTATION_CLICK)) return false;
    holder->ShowUiWithDepartmentInfo(payment->uiType, payment);
    FocusIfOpened(payment->uiType, &payment->transform());
    return true;
}

bool PlayerInputManager::OpenParkingUI() {
    UI::UiHolder* holder = Holder();
    if (!holder) return false;
    // These steps refuse the tap before the hit is looked at. Outside the tutorial all three tests
    // are false and parking opens freely.
    if (TapInTutorialRange(Step(FTUEType::WELCOME_MESSAGE), Step(FTUEType::PARKING_FULL_WARNING)) ||
        TapInTutorialRange(Step(FTUEType::CONSULTATION_CLICK),
                           Step(FTUEType::FTUE_FINISHING_INFO)) ||
        TutorialStepIs(FTUEType::PARKING_UI_CLOSE))
        return false;
    auto* unit = TappedComponent<Parking::ParkingUnit>(hit);
    if (!unit) return false;
    holder->ShowParkingInfo(UiType::Parking);
    FocusIfOpened(UiType::Parking, &unit->transform());
    return true;
}

bool PlayerInputManager::OpenAdminUI() {
    UI::UiHolder* holder = Holder();
    auto* admin = TappedComponent<Hospital::AdminDepartment>(hit);
    if (!holder || !admin) return false;
    // During the tutorial the admin screen opens only at the step that asks for this click; at
    // other steps the tap goes on to the investor.
    if (TutorialRunning() && !TutorialStepIs(FTUEType::HOSPITAL_ADMIN_OPEN_CLICK)) return false;
    holder->ShowUi(admin->uiType, false, true, false, false);
    FocusIfOpened(admin->uiType, &admin->transform());
    return true;
}

bool PlayerInputManager::OpenInvestorPopup() {
    auto* investor = TappedComponent<Hospital::InvestorBoosterHanlder>(hit);
    // An investor without an active booster does not use up the tap.
    if (!investor || !investor->IsBoosterActive()) return false;
    UI::UiHolder* holder = Holder();
    auto* hud = holder ? holder->GetUI<UI::UiHUD>(UiType::HUD) : nullptr;
    if (!hud) return false;
    // The HUD takes over from here, so unlike the other openers this one starts no camera focus.
    hud->CbOnInvestorBoosterClickedFromHospital();
    return true;
}

bool PlayerInputManager::AllowUserToDragCameraDuringFTUE() const {
    // The tutorial's own permission to drag arrives with the tutorial; until then it never
    // lets the player drag during its steps.
    return false;
}

bool PlayerInputManager::AllowOpeningUIInFTUE(Engine::Component*) const {
    return false;
}

// ---- camera ----

void PlayerInputManager::FindCameraLimit(Hospital::DepartmentType type) {
    // The loop runs to the end, so the last entry that lists the department wins. If none does,
    // the present limit stays in force.
    for (const CameraLimit& limit : cameraLimitArr) {
        const auto& list = limit.limitByDepartmentArr;
        if (std::find(list.begin(), list.end(), type) != list.end()) currCameraLimit = limit;
    }
}

// The ground point the pointer took hold of stays under it, whatever the zoom and the screen's
// shape: the target moves by the ground distance between the last pointer position and this.
void PlayerInputManager::PanCamera(Vector2 p) {
    // Viewport y runs upwards and window y downwards, hence the flip: (0.5, 0.25) on an 800 by 600
    // screen becomes (400, 450).
    auto toScreen = [](Vector2 v) {
        return Vector2{v.x * Engine::UIScreen::Width(), (1.f - v.y) * Engine::UIScreen::Height()};
    };
    std::optional<Vector3> from = GroundUnder(toScreen(lastPanPosition));
    std::optional<Vector3> to = GroundUnder(toScreen(p));
    if (from && to) {
        // The target moves against the pointer: if the ground point under it goes from x 10 to x
        // 12, the target's x drops by 2. Both points are cast through the same camera, so its
        // present place cancels out.
        positionFinal.x += from->x - to->x;
        positionFinal.z += from->z - to->z;
    }
    lastPanPosition = p;
}

void PlayerInputManager::ClampTarget() {
    // Without a limit the target is left free.
    if (!currCameraLimit) return;
    Vector3 a = currCameraLimit->cameraLimitA;
    Vector3 b = currCameraLimit->cameraLimitB;
    // Zoomed out past the scene's bound, the view may centre on the unlocked rooms even where
    // the designed rectangle does not reach.
    Vector3 lo, hi;
    // The small tolerance keeps rounding at exactly the scene's bound from switching to the wider
    // range.
    if (camera && camera->orthographicSize > zoomBound[1] + 1e-3f && UnlockedArea(lo, hi)) {
        // The limits hold camera positions, not ground points, so the middle of the rooms is first
        // turned into the place from which the camera looks at it. The corners are then stretched
        // just far enough to include that place.
        Vector3 c = CameraPositionLookingAt((lo + hi) * 0.5f);
        a = {std::max(a.x, c.x), 0, std::max(a.z, c.z)};
        b = {std::min(b.x, c.x), 0, std::min(b.z, c.z)};
        // Not while a focus eases in from far out: the place focused on must stay the target.
        if (siteArea && !isCameraFocusing) {
            // As an example, take a.x 40, b.x 0 and s.x 10. Halfway out the range narrows to 5 to
            // 25, and at the farthest zoom both ends are 10, which leaves the target no room to
            // move.
            const Vector3 s = CameraPositionLookingAt((siteArea->first + siteArea->second) * 0.5f);
            // How far past the scene's bound the view is, 0 to 1 at the farthest zoom.
            const float out = Engine::Clamp((camera->orthographicSize - zoomBound[1]) /
                                                std::max(1e-3f, ZoomOutLimit() - zoomBound[1]),
                                            0.f, 1.f);
            // The pan range closes in on the site's middle, which is all that is left at the
            // farthest zoom, so the whole site is in view there.
            a = a + (s - a) * out;
            b = b + (s - b) * out;
        }
    }
    if (positionFinal.x >= a.x) positionFinal.x = a.x;
    if (positionFinal.x <= b.x) positionFinal.x = b.x;
    if (positionFinal.z >= a.z) positionFinal.z = a.z;
    if (positionFinal.z <= b.z) positionFinal.z = b.z;
}

void PlayerInputManager::LateUpdate() {
    forceDraggedByUser = false;
    if (!camera) return;
    // While the tutorial runs, the method leaves here, so it neither clamps the target nor works
    // against a camera that is being moved from elsewhere.
    if (TutorialRunning() && !(userPanningTheCamera && AllowUserToDragCameraDuringFTUE())) return;
    forceDraggedByUser = true;
    // The target itself is clamped, not just the camera. A drag past the edge therefore builds up
    // no hidden distance, and dragging back takes effect at once.
    ClampTarget();
    Engine::Transform& t = camera->transform();
    Vector3 pos = t.position();
    if (userPanningTheCamera) {
        // Under the hand the camera does not ease: the ground moves with the pointer.
        newPanX = positionFinal.x;
        newPanZ = positionFinal.z;
        // Only x and z follow the target; the camera keeps its height, which the ground
        // calculations depend on.
        t.SetPosition({newPanX, pos.y, newPanZ});
        return;
    }
    float dt = Engine::Time::deltaTime();
    // The step is a share of the remaining distance, capped at 1 so that a long frame lands on the
    // target instead of overshooting. At speed 5, a frame of 0.1 s covers half the distance and
    // one of 0.3 s all of it.
    newPanX = Engine::Lerp(pos.x, positionFinal.x, Engine::Clamp01(cameraPanningSpeedX * dt));
    newPanZ = Engine::Lerp(pos.z, positionFinal.z, Engine::Clamp01(cameraPanningSpeedZ * dt));
    t.SetPosition({newPanX, pos.y, newPanZ});
}

// Eases the zoom over focusAnimTime. The size is written directly, without the clamp in
// SetOrthoSize, so the tween can reach a size outside the player's zoom limits.
void PlayerInputManager::TweenOrthoSize(float to, bool endsFocus) {
    if (!camera) return;
    OrthoCamera* cam = camera;
    auto handle =
        Engine::Tween::Value(camera->gameObject(), camera->orthographicSize, to, focusAnimTime,
                             [cam](float v) { cam->orthographicSize = v; });
    // The focus ends only when the zoom back has finished, so the player cannot start a pan in the
    // middle of it.
    if (endsFocus) handle.OnComplete([this] { isCameraFocusing = false; });
    zoomTween = handle;
}

Vector3 PlayerInputManager::FocusOffset() const {
    // A square screen counts as landscape.
    bool portrait = Engine::UIScreen::Height() > Engine::UIScreen::Width();
    return portrait && cameraOffsetWhileFocusOnDepartmentPortrait
               ? *cameraOffsetWhileFocusOnDepartmentPortrait
               : cameraOffsetWhileFocusOnDepartment;
}

void PlayerInputManager::FocusCameraToDepartment(Engine::Transform* focusPoint) {
    if (camera) {
        // The view is saved before the target changes, since ResetCamera returns to it. This
        // happens even for a null focus point, which then starts no focus.
        lastPosition = camera->transform().position();
        // A focus on top of a focus keeps the zoom the player had before the first.
        if (!isCameraFocusing) lastSize = camera->orthographicSize;
    }
    if (!focusPoint) return;
    isCameraFocusing = true;
    TweenOrthoSize(focusedSize, false);
    Vector3 q = focusPoint->position();
    _departmentPosition = {q.x + cameraFocusYOffset, q.y, q.z - cameraFocusYOffset};
    Vector3 offset = FocusOffset();
    // A room at x 10, z 20 with cameraFocusYOffset 5 and an offset of (1, 0, 2) puts the target at
    // x 16, z 17. The move itself is left to LateUpdate.
    positionFinal.x = q.x + cameraFocusYOffset + offset.x;
    positionFinal.z = q.z - cameraFocusYOffset + offset.z;
}

// Only moves the target, with no cameraFocusYOffset added. It saves no view, starts no zoom and
// does not set isCameraFocusing, so the player can still pan.
void PlayerInputManager::FocusCameraOnDepartment(const Vector3& p) {
    Vector3 offset = FocusOffset();
    positionFinal.x = p.x + offset.x;
    positionFinal.z = p.z + offset.z;
    _departmentPosition = p;
}

void PlayerInputManager::LeadCameraTo(const Vector3& q) {
    positionFinal.x = q.x + cameraFocusYOffset;
    positionFinal.z = q.z - cameraFocusYOffset;
    // The new place is also stored as the one to return to, so a later ResetCamera stays here
    // instead of going back to an earlier view. The height comes from the camera because the
    // target's y is not kept up to date here.
    lastPosition = positionFinal;
    if (camera) lastPosition.y = camera->transform().position().y;
}

// Back to where the player was, at the zoom the player had.
void PlayerInputManager::ResetCamera() {
    // Only the target is set, so LateUpdate eases the camera back while the zoom tween runs.
    // lastSize is not positive until a view has been saved, and the scene's starting zoom then
    // stands in.
    positionFinal = lastPosition;
    TweenOrthoSize(lastSize > 0 ? lastSize : defaultCameraOrthographicSize, true);
}

void PlayerInputManager::UpdateCameraPosition(const Vector3& p) {
    // The height of p is ignored in favour of the camera's own, so a caller can pass a point on
    // the ground.
    float y = camera ? camera->transform().position().y : positionFinal.y;
    positionFinal = {p.x, y, p.z};
}

void PlayerInputManager::UpdateCameraPositionImmediately(const Vector3& p) {
    UpdateCameraPosition(p);
    // With the camera already at the target there is nothing left to ease, but outside the
    // tutorial the next LateUpdate still applies the limits.
    if (camera) camera->transform().SetPosition(positionFinal);
}

void PlayerInputManager::ResetFinalPositionToCurrent() {
    // Stops a move that is still easing: the place reached so far becomes the target.
    if (camera) positionFinal = camera->transform().position();
}

}  // namespace Management
