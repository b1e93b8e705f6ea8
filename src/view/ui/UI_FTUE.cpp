#include "view/ui/UI_FTUE.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/TextWrap.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "platform/UIText.h"
#include "sim/ports/GameContext.h"
#include "sim/tutorial/FTUEManager.h"
#include "view/input/OrthoCamera.h"
#include "view/input/PlayerInputManager.h"
#include "view/input/TapCollider.h"
#include "view/ui/UI_AdminDepartment.h"
#include "view/ui/UiHolder.h"

namespace Management::UI {

void UI_FTUE::LoadFields(const nlohmann::json& f) {
    UiCoreHolder::LoadFields(f);
    speechBubbleMsgTypeSpeed =
        Engine::SceneFields::Float(f, "speechBubbleMsgTypeSpeed", speechBubbleMsgTypeSpeed);
    // Written as a negated test so that NaN fails it too: NaN, -1 and 12 all become 0.1 seconds
    // per character.
    if (!(speechBubbleMsgTypeSpeed >= 0) || speechBubbleMsgTypeSpeed > 10) speechBubbleMsgTypeSpeed = 0.1f;
    followOffset = Engine::SceneFields::Vec3(f, "followOffset", followOffset);
}

void UI_FTUE::ResolveReferences() {
    UiCoreHolder::ResolveReferences();
    imgSpeechBubble = refs.Object(*this, "imgSpeechBubble");
    txtSpeechBubbleText = refs.Get<Engine::UIText>(*this, "txtSpeechBubbleText");
    imgDoctor = refs.Object(*this, "imgDoctor");
    imgHand = refs.Object(*this, "imgHandRect");
    tint = refs.Object(*this, "tint");
    btnTapToSkip = refs.Get<Engine::UIButton>(*this, "btnTapToSkip");
    tapHint = refs.Object(*this, "txtTapHint");
    if (auto* r = imgDoctor ? imgDoctor->GetComponent<Engine::UIRect>() : nullptr)
        docDefaultPos = r->AnchoredPosition();
    if (auto* r = imgHand ? imgHand->GetComponent<Engine::UIRect>() : nullptr) {
        handDefaultMin = r->landscape.anchorMin;
        handDefaultMax = r->landscape.anchorMax;
    }
}

void UI_FTUE::Awake() {
    if (btnTapToSkip) btnTapToSkip->OnClick.Subscribe([this] { CbOnScreenTapped(); });
    if (auto* m = Manager()) m->SetOverlay(this);
}

FTUE::FTUEManager* UI_FTUE::Manager() const {
    auto* sc = uiHolder ? uiHolder->GetStateController() : nullptr;
    return sc ? sc->FTUEManager() : nullptr;
}

void UI_FTUE::ToggleUI(bool active) {
    UiCoreHolder::ToggleUI(active);
    // Registered again here and in ShowOverlay, because the manager may not have been reachable
    // when Awake ran.
    if (auto* m = Manager()) m->SetOverlay(this);
}

void UI_FTUE::CbOnScreenTapped() {
    if (auto* m = Manager()) m->OnTapPressed();
}

// ---- screens ----

void UI_FTUE::ShowOverlay() {
    if (auto* m = Manager()) m->SetOverlay(this);
    if (uiHolder) uiHolder->ShowUi(UiType::FTUE, false, false, false, false);
}

void UI_FTUE::CloseAllAndOpenHUD() {
    if (uiHolder) uiHolder->CloseAllAndOpenHUD(true);
}

bool UI_FTUE::IsUIOpenedDuringFTUE() const { return uiHolder && uiHolder->IsUIOpenedDuringFTUE(); }

void UI_FTUE::CloseAllUIOtherThanHUD() {
    if (uiHolder) uiHolder->CloseAllUIOtherThanHUD();
}

bool UI_FTUE::HasScreen(UiType type) const {
    // A screen counts only once it plays its part of the tutorial.
    auto* screen = uiHolder ? uiHolder->GetUI<UiCoreHolder>(type) : nullptr;
    return screen && screen->PlaysTutorialSteps();
}

void UI_FTUE::PanelAction(const std::string& action, const std::string& argument) {
    // The department panel sets its buttons from the current step itself; the other panels'
    // states apply once those panels are in the scene.
    if (action == "Hide3DCharacter") {
        HideDoctor();
        return;
    }
    if (action == "FTUEEnableAdminCloseButton") {
        if (auto* admin = uiHolder ? uiHolder->GetUI<UI_AdminDepartment>(UiType::Admin_Department) : nullptr) {
            // Only the exact text "true" enables the button; other arguments disable it. Without
            // the admin panel the action falls through to the log.
            admin->FTUEEnableCloseButton(argument == "true");
            return;
        }
    }
    Engine::Log::Info("Tutorial: panel state " + action + (argument.empty() ? "" : ":" + argument));
}

// ---- the speech bubble ----

void UI_FTUE::ShowSpeechBubble(const std::string& message) {
    if (imgSpeechBubble) imgSpeechBubble->SetActive(true);
    if (tint) tint->SetActive(true);
    speechBubbleMessage = message;
    messageOut = false;
    if (txtSpeechBubbleText) txtSpeechBubbleText->SetText("");
    StopRoutine(typingRoutine);
    typingRoutine = 0;
    if (gameObject()->activeInHierarchy()) typingRoutine = StartRoutine(TypeMessage());
    if (!typingRoutine) {
        if (txtSpeechBubbleText) txtSpeechBubbleText->SetText(message);
        messageOut = true;
    }
    UpdateTapHint();
}

Engine::Routine UI_FTUE::TypeMessage() {
    // One character at a time (a UTF-8 sequence counts as one), then a second more. The bubble
    // holds the whole message from the start and shows more of it, so its lines break where
    // the whole message's do.
    if (txtSpeechBubbleText) txtSpeechBubbleText->SetText(speechBubbleMessage);
    for (size_t shown = 1;; ++shown) {
        const size_t bytes = Engine::TextWrap::BytesOfCharacters(speechBubbleMessage, shown);
        if (txtSpeechBubbleText) txtSpeechBubbleText->revealBytes = bytes;
        co_await Engine::Wait::Seconds(speechBubbleMsgTypeSpeed);
        if (bytes >= speechBubbleMessage.size()) break;
    }
    if (txtSpeechBubbleText) txtSpeechBubbleText->revealBytes = std::string::npos;
    messageOut = true;
    UpdateTapHint();
    co_await Engine::Wait::Seconds(1.0);
    typingRoutine = 0;
}

void UI_FTUE::SkipSpeechBubbleTextTyping() {
    StopRoutine(typingRoutine);
    typingRoutine = 0;
    if (txtSpeechBubbleText) txtSpeechBubbleText->SetText(speechBubbleMessage);
    messageOut = true;
    UpdateTapHint();
}

void UI_FTUE::DisableSpeechBubble() {
    if (imgSpeechBubble) imgSpeechBubble->SetActive(false);
    UpdateTapHint();
    if (!DoctorShown() && tint) tint->SetActive(false);
}

// ---- the doctor ----

void UI_FTUE::ShowDoctor(FTUE::FTUEAnimationType animation) {
    if (imgDoctor) imgDoctor->SetActive(true);
    if (tint) tint->SetActive(true);
    // The animation is only recorded as a number here; the doctor object itself is just switched
    // on.
    animationIndex = static_cast<int>(animation);
}

void UI_FTUE::HideDoctor() {
    if (imgDoctor) imgDoctor->SetActive(false);
    const bool bubble = imgSpeechBubble && imgSpeechBubble->activeSelf();
    if (!bubble && tint) tint->SetActive(false);
}

void UI_FTUE::UpdateDoctorPosition(Engine::Vector2 pos) {
    if (auto* r = imgDoctor ? imgDoctor->GetComponent<Engine::UIRect>() : nullptr) r->SetAnchoredPosition(pos);
}

bool UI_FTUE::DoctorShown() const { return imgDoctor && imgDoctor->activeSelf(); }
bool UI_FTUE::TintShown() const { return tint && tint->activeSelf(); }

// ---- the tap catcher ----

void UI_FTUE::EnableTapToSkipButton() {
    if (!btnTapToSkip) return;
    btnTapToSkip->gameObject()->SetActive(true);
    btnTapToSkip->SetInteractable(true);
    UpdateTapHint();
}

void UI_FTUE::DisableTapToSkipButton() {
    if (!btnTapToSkip) return;
    btnTapToSkip->SetInteractable(false);
    // Out of the way: taps reach the buttons and the world below.
    btnTapToSkip->gameObject()->SetActive(false);
    UpdateTapHint();
}

bool UI_FTUE::TapHintShown() const { return tapHint && tapHint->activeInHierarchy(); }

void UI_FTUE::UpdateTapHint() {
    // Nothing else on screen says that a tap goes on: once the message is out and the tap
    // catcher waits, the bubble says so.
    if (!tapHint) return;
    const bool show = IsTapToSkipEnabled() && imgSpeechBubble && imgSpeechBubble->activeSelf() && messageOut;
    if (tapHint->activeSelf() != show) tapHint->SetActive(show);
}

// All three conditions count: the button exists, its object is active and it accepts presses.
bool UI_FTUE::IsTapToSkipEnabled() const {
    return btnTapToSkip && btnTapToSkip->gameObject()->activeSelf() && btnTapToSkip->Interactable();
}

// ---- the hand ----

void UI_FTUE::UpdateHandPosition(Engine::Vector2 pos) {
    // A fixed position ends the pointing; with a target left set, LateUpdate would pull the hand
    // back to it.
    handTarget.clear();
    if (!imgHand) return;
    imgHand->SetActive(true);
    if (auto* r = imgHand->GetComponent<Engine::UIRect>()) r->SetAnchoredPosition(pos);
}

void UI_FTUE::PointHandAt(const std::string& scenePath) {
    handTarget = scenePath;
    focusGoal.reset();
    if (imgHand) imgHand->SetActive(true);
    BringHandTargetIntoView();
    LateUpdate();
}

void UI_FTUE::ToggleHandDisplay(bool enable) {
    if (!enable) handTarget.clear();
    if (imgHand) imgHand->SetActive(enable);
}

bool UI_FTUE::HandShown() const { return imgHand && imgHand->activeSelf(); }

void UI_FTUE::FlipHand(bool flipToX) {
    // Passing false leaves the hand as it is; only ResetHandFlip turns it back.
    if (flipToX && imgHand) imgHand->transform().localScale = Engine::Vector3{-1, 1, 1};
}

void UI_FTUE::ResetHandFlip() {
    if (imgHand) imgHand->transform().localScale = Engine::Vector3{1, 1, 1};
}

void UI_FTUE::HandAnchor(Engine::Vector2 minAnchor, Engine::Vector2 maxAnchor) {
    auto* r = imgHand ? imgHand->GetComponent<Engine::UIRect>() : nullptr;
    if (!r) return;
    // Read before the anchors change and written back afterwards, so the hand keeps the same
    // offset, now measured from the new anchors.
    const Engine::Vector2 pos = r->AnchoredPosition();
    r->landscape.anchorMin = minAnchor;
    r->landscape.anchorMax = maxAnchor;
    if (r->portrait) {
        r->portrait->anchorMin = minAnchor;
        r->portrait->anchorMax = maxAnchor;
    }
    r->SetAnchoredPosition(pos);
}

void UI_FTUE::ResetHandAnchor() { HandAnchor(handDefaultMin, handDefaultMax); }

void UI_FTUE::PlayClip(bool playFTUEOpening) {
    // A request to close is ignored while the text is still being typed; a request to open always
    // goes through.
    if (!playFTUEOpening && IsSpeechBubbleTextAnimating()) return;
    lastClip = playFTUEOpening ? "FTUEOpen" : "FTUEClose";
}

Engine::Vector2 UI_FTUE::ScreenSize() const {
    return {static_cast<float>(Engine::UIScreen::Width()), static_cast<float>(Engine::UIScreen::Height())};
}

namespace {
// One frame of the camera easing towards `goal` on the ground (its height stays).
Engine::Vector3 EasedTowards(const Engine::Vector3& at, const Engine::Vector3& goal) {
    const float k = Engine::Clamp01(Engine::Time::deltaTime() * 4.f);
    return {at.x + (goal.x - at.x) * k, at.y, at.z + (goal.z - at.z) * k};
}
}  // namespace

void UI_FTUE::LateUpdate() {
    // The camera eases towards the one it follows, or towards what the hand shows (the input
    // manager leaves the camera to the tutorial meanwhile).
    OrthoCamera* cam = OrthoCamera::Main();
    if (!cam) {
        focusGoal.reset();
    } else if (followTarget) {
        Engine::Transform& t = cam->transform();
        t.SetPosition(EasedTowards(t.position(), followTarget->position() + followOffset));
    } else if (focusGoal) {
        Engine::Transform& t = cam->transform();
        Engine::Vector3 next = EasedTowards(t.position(), *focusGoal);
        const bool there = std::abs(focusGoal->x - next.x) < 0.01f && std::abs(focusGoal->z - next.z) < 0.01f;
        if (there) next = {focusGoal->x, next.y, focusGoal->z};
        t.SetPosition(next);
        if (there) {
            focusGoal.reset();
            if (auto* in = uiHolder ? uiHolder->InputManager() : nullptr) in->ResetFinalPositionToCurrent();
        }
    }
    if (handTarget.empty() || !imgHand) return;
    const std::optional<Engine::Vector2> px = TargetPoint();
    if (!px) {
        imgHand->SetActive(false);
        return;
    }
    imgHand->SetActive(true);
    auto* r = imgHand->GetComponent<Engine::UIRect>();
    if (!r) return;
    const float scale = r->computedScale > 0 ? r->computedScale : 1.f;
    r->landscape.anchorMin = r->landscape.anchorMax = {0, 0};
    if (r->portrait) r->portrait->anchorMin = r->portrait->anchorMax = {0, 0};
    // The fingertip (the top of the hand) on the point a tap there would hit.
    const Engine::Vector2 size = r->landscape.offsetMax - r->landscape.offsetMin;
    r->SetAnchoredPosition({px->x / scale, px->y / scale + size.y * 0.5f});
}

Engine::GameObject* UI_FTUE::HandTargetObject() const {
    if (handTarget.empty() || !gameObject()->scene()) return nullptr;
    Engine::GameObject* target = gameObject()->scene()->Find(handTarget);
    return target && target->activeInHierarchy() ? target : nullptr;
}

TapCollider* UI_FTUE::HandTargetBox() const {
    Engine::GameObject* target = HandTargetObject();
    if (!target || target->GetComponent<Engine::UIRect>()) return nullptr;
    if (auto* box = target->GetComponent<TapCollider>(); box && box->enabled()) return box;
    auto* box = target->GetComponentInChildren<TapCollider>();
    return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
}

std::optional<Engine::Vector2> UI_FTUE::TargetPoint() const {
    // A widget: its centre. A building: the middle of its tap box as the camera shows it (the
    // object's own origin may lie anywhere, e.g. on the building's corner).
    Engine::GameObject* target = HandTargetObject();
    if (!target) return std::nullopt;
    if (auto* tr = target->GetComponent<Engine::UIRect>()) return tr->computed.Center();
    TapCollider* box = HandTargetBox();
    auto* cam = OrthoCamera::Main();
    if (!box || !cam) return std::nullopt;
    const auto p = cam->WorldToScreenPoint(box->transform().TransformPoint(box->center));
    return Engine::Vector2{p.x, p.y};
}

std::optional<Engine::Vector2> UI_FTUE::HandPoint() const {
    if (!HandShown()) return std::nullopt;
    auto* r = imgHand->GetComponent<Engine::UIRect>();
    if (!r) return std::nullopt;
    const float s = std::min(r->computed.w, r->computed.h);
    return Engine::Vector2{r->computed.x + r->computed.w / 2, r->computed.y + r->computed.h / 2 - s / 2};
}

void UI_FTUE::BringHandTargetIntoView() {
    // A building off the middle of the screen, or under the bubble, is brought into view the
    // way a notification leads the camera: the hand then points where a finger can tap.
    TapCollider* box = HandTargetBox();
    auto* in = uiHolder ? uiHolder->InputManager() : nullptr;
    if (!box || !in || !OrthoCamera::Main()) return;
    const auto p = OrthoCamera::Main()->WorldToScreenPoint(box->transform().TransformPoint(box->center));
    const float w = static_cast<float>(Engine::UIScreen::Width());
    const float h = static_cast<float>(Engine::UIScreen::Height());
    // Clear of the screen's edges and of the bubble above (its lower edge is at about 0.27 of
    // a tall screen).
    const bool comfortable = p.x > w * 0.25f && p.x < w * 0.75f && p.y > h * 0.3f && p.y < h * 0.7f;
    if (comfortable) return;
    const Engine::Vector3 at = box->transform().TransformPoint(box->center);
    in->LeadCameraTo(at);
    // The input manager leaves the camera alone while the tutorial runs: the overlay eases it
    // there itself, as it does for the steps that follow someone.
    focusGoal = at + followOffset;
}

// ---- the camera ----

void UI_FTUE::CameraJumpTo(const Engine::Vector3& position) {
    focusGoal.reset();
    if (auto* in = uiHolder ? uiHolder->InputManager() : nullptr) in->UpdateCameraPositionImmediately(position);
}

void UI_FTUE::CameraFollow(Engine::Transform* target, float) {
    followTarget = target;
    focusGoal.reset();
}

void UI_FTUE::RemoveCameraFollower() {
    // Following ends before the input manager takes the current position, so LateUpdate cannot
    // move the camera away from it afterwards.
    followTarget = nullptr;
    if (auto* in = uiHolder ? uiHolder->InputManager() : nullptr) in->ResetFinalPositionToCurrent();
}

float UI_FTUE::CameraFocusTime() const {
    auto* in = uiHolder ? uiHolder->InputManager() : nullptr;
    // Falls back to 1 when there is no input manager to ask.
    return in ? in->CameraFocusAnimTime() : 1.f;
}

}  // namespace Management::UI
