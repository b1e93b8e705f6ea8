#include "game/bot/BotInput.h"

#include "platform/GameObject.h"
#include "platform/SessionTap.h"
#include "platform/UIButton.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIRect.h"
#include "platform/UIScreen.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/input/OrthoCamera.h"
#include "view/input/PlayerInputManager.h"
#include "view/input/TapCollider.h"
#include "view/ui/UI_Button.h"

namespace Management::Bot {

namespace {

Engine::Vector3 BoxCentre(Engine::Component* target, TapCollider* box) {
    return target->transform().TransformPoint(box->center);
}

// A box on the target itself wins over one on its children; null when the target is null or
// neither has one.
TapCollider* BoxOf(Engine::Component* target) {
    if (!target) return nullptr;
    if (auto* box = target->GetComponent<TapCollider>()) return box;
    return target->GetComponentInChildren<TapCollider>();
}

// The far edges are excluded: on a 1080-wide screen x = 1079.5 passes and x = 1080 fails.
bool OnScreen(Engine::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Engine::UIScreen::Width()) &&
           p.y < static_cast<float>(Engine::UIScreen::Height());
}

}  // namespace

bool BotInput::Step() {
    if (!pendingUp) return false;
    InputRouter::Main().PointerUp(GestureInput::kMouse, upAt);
    pendingUp = false;
    return true;
}

void BotInput::TapAt(Engine::Vector2 at) {
    // pendingUp is not checked here but by the callers: a second press would overwrite upAt and
    // leave the first without its release.
    InputRouter::Main().PointerDown(GestureInput::kMouse, at);
    pendingUp = true;
    upAt = at;
    ++taps;
}

bool BotInput::CanTap(UI::UI_Button* button) {
    if (!button || !button->gameObject()->activeInHierarchy() || !button->Button() ||
        !button->Button()->Interactable())
        return false;
    // The computed rect is read just below, so the layout is rebuilt for the current screen size
    // first.
    Engine::UILayout::Build(Engine::UIScreen::Width(), Engine::UIScreen::Height());
    auto* rect = button->GetComponent<Engine::UIRect>();
    if (!rect) return false;
    const Engine::Vector2 at = rect->computed.Center();
    if (!OnScreen(at)) return false;
    // Only what a finger could reach: the button itself (or its label) on top at its centre.
    for (Engine::GameObject* hit = Engine::UIEventSystem::Get().HitTest(at); hit; hit = hit->parent())
        if (hit == button->gameObject()) return true;
    return false;
}

bool BotInput::TapWidget(Engine::GameObject* widget) {
    if (pendingUp || !widget || !widget->activeInHierarchy()) return false;
    Engine::UILayout::Build(Engine::UIScreen::Width(), Engine::UIScreen::Height());
    auto* rect = widget->GetComponent<Engine::UIRect>();
    if (!rect) return false;
    const Engine::Vector2 at = rect->computed.Center();
    if (!OnScreen(at)) return false;
    for (Engine::GameObject* hit = Engine::UIEventSystem::Get().HitTest(at); hit; hit = hit->parent())
        if (hit == widget) {
            TapAt(at);
            return true;
        }
    return false;
}

bool BotInput::TapButton(UI::UI_Button* button) {
    if (pendingUp || !CanTap(button)) return false;
    TapAt(button->GetComponent<Engine::UIRect>()->computed.Center());
    return true;
}

void BotInput::LookAt(PlayerInputManager* input, Engine::Component* target) {
    TapCollider* box = BoxOf(target);
    if (!input || !box) return;
    const Engine::Vector3 c = BoxCentre(target, box);
    const Engine::Vector3 to{c.x + input->cameraFocusYOffset, 0, c.z - input->cameraFocusYOffset};
    // The bot's look is a player's drag: it enters the session record as one.
    Engine::Record::InputEvent e;
    e.kind = Engine::Record::InputKind::CameraTo;
    e.x = to.x;
    e.y = to.y;
    e.z = to.z;
    Engine::SessionTap::Input(e);
    Engine::SessionTap::GameScope scope;
    input->UpdateCameraPositionImmediately(to);
}

bool BotInput::TapWorld(Engine::Component* target) {
    TapCollider* box = BoxOf(target);
    OrthoCamera* cam = OrthoCamera::Main();
    if (pendingUp || !box || !cam || !box->gameObject()->activeInHierarchy()) return false;
    const Engine::Vector3 s = cam->WorldToScreenPoint(BoxCentre(target, box));
    const Engine::Vector2 at{s.x, s.y};
    // A widget of any kind under the point refuses the tap, so the press is meant for the world
    // alone.
    if (!OnScreen(at) || Engine::UIEventSystem::Get().HitTest(at)) return false;
    TapAt(at);
    return true;
}

void BotInput::PressBack() {
    InputRouter::Main().BackKey(true);
    InputRouter::Main().BackKey(false);
}

bool BotInput::TapScreen(Engine::Vector2 at) {
    if (pendingUp || !OnScreen(at)) return false;
    TapAt(at);
    return true;
}

void BotInput::Wheel(Engine::Vector2 at, float notches) {
    InputRouter::Main().Wheel(at, notches);
}

}  // namespace Management::Bot
