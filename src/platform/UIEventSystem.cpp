/*
 * Follows each pointer from press to release and passes what it does to the widgets. PointerDown
 * hit-tests the layout and records the widgets found in a PointerState, which PointerMove and
 * PointerUp then use without searching again. Those records and the focused field hold raw
 * pointers, so Forget drops them when their object is destroyed.
 */
#include "platform/UIEventSystem.h"

#include "platform/GameObject.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIInputField.h"
#include "platform/UILayout.h"
#include "platform/UIScreen.h"
#include "platform/UIScrollArea.h"
#include "platform/UISlider.h"
#include "platform/UIToggle.h"
#include "platform/World.h"

namespace Engine {
namespace {

bool TakesTouches(GameObject* go) {
    if (auto* img = go->GetComponent<UIImage>(); img && img->raycastTarget) return true;
    if (go->GetComponent<UIButton>() || go->GetComponent<UIToggle>() ||
        go->GetComponent<UIInputField>() || go->GetComponent<UIScrollArea>())
        return true;
    auto* slider = go->GetComponent<UISlider>();
    return slider && slider->interactable;
}

// Nearest enabled component of this type on the object or its ancestors, so a touch on an image
// inside a button reaches the button. Disabled ones are passed over and the search goes on
// upwards.
template <class T>
T* InChain(GameObject* go) {
    for (GameObject* o = go; o; o = o->parent())
        if (auto* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
    return nullptr;
}

}  // namespace

UIEventSystem& UIEventSystem::Get() {
    static UIEventSystem instance;
    return instance;
}

UIEventSystem::UIEventSystem() {
    World::Get().OnObjectDestroyed.Subscribe([](GameObject* go) { Get().Forget(go); });
}

GameObject* UIEventSystem::HitTest(Vector2 pos) const {
    auto items = UILayout::Build(UIScreen::Width(), UIScreen::Height());
    // Walked backwards because later items are drawn on top; the clip test keeps parts cut off by
    // a scroll area from taking touches.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->rect.Contains(pos) || !it->clip.Contains(pos)) continue;
        if (TakesTouches(it->go)) return it->go;
    }
    return nullptr;
}

// Tests only the target's own rectangle, so another widget lying above it does not turn a release
// into a miss.
bool UIEventSystem::OverTarget(GameObject* target, Vector2 pos) const {
    if (!target || !target->activeInHierarchy()) return false;
    auto items = UILayout::Build(UIScreen::Width(), UIScreen::Height());
    for (auto& item : items)
        if (item.go == target) return item.rect.Contains(pos) && item.clip.Contains(pos);
    return false;
}

bool UIEventSystem::PointerDown(int pointerId, Vector2 pos) {
    GameObject* hit = HitTest(pos);
    if (!hit) {
        Unfocus();
        return false;
    }
    PointerState s;
    s.target = hit;
    s.start = s.last = pos;
    s.button = InChain<UIButton>(hit);
    s.toggle = InChain<UIToggle>(hit);
    s.field = InChain<UIInputField>(hit);
    s.scroll = InChain<UIScrollArea>(hit);
    if (auto* slider = InChain<UISlider>(hit); slider && slider->interactable) s.slider = slider;
    // Pressing the field being edited keeps its focus; pressing anything else ends the edit before
    // the new press is handled.
    if (focused && focused != s.field) Unfocus();
    pointers[pointerId] = s;
    if (s.button) s.button->Press();
    if (s.slider) DragSlider(s.slider, pos);
    return true;
}

void UIEventSystem::DragSlider(UISlider* slider, Vector2 pos) {
    auto* rect = slider->GetComponent<UIRect>();
    // A rectangle without width would divide by zero below. With x = 50 and w = 200, a pointer at
    // 100 gives t = 0.25, a quarter of the way from minimum to maximum.
    if (!rect || rect->computed.w <= 0) return;
    float t = Clamp01((pos.x - rect->computed.x) / rect->computed.w);
    slider->SetValue(Lerp(slider->MinValue(), slider->MaxValue(), t));
}

void UIEventSystem::PointerMove(int pointerId, Vector2 pos) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    PointerState& s = it->second;
    Vector2 delta = pos - s.last;
    s.last = pos;
    // A slider wins over a scroll area around it, so dragging its knob never scrolls the list.
    if (s.slider) {
        DragSlider(s.slider, pos);
        return;
    }
    if (!s.scroll) return;
    if (!s.dragging) {
        if ((pos - s.start).Magnitude() < kDragThreshold) return;
        s.dragging = true;
        // The first drag step covers the whole travel since the press, so the content does not lag
        // behind by the threshold. Moving 6 pixels and then 6 more starts the drag with 12, not 6.
        delta = pos - s.start;
        s.scroll->BeginDrag();
        if (s.button) s.button->Release(false);
        s.button = nullptr;
        s.toggle = nullptr;
    }
    auto* rect = s.scroll->GetComponent<UIRect>();
    // Pointer movement is in window pixels but scrolling is in layout units: at scale 1.5, 12
    // pixels become 8 units.
    float scale = rect && rect->computedScale > 0 ? rect->computedScale : 1.f;
    s.scroll->Drag({delta.x / scale, delta.y / scale});
}

void UIEventSystem::PointerUp(int pointerId, Vector2 pos) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return;
    // Copied and erased before any widget is called, so handlers already find this pointer no
    // longer owned.
    PointerState s = it->second;
    pointers.erase(it);
    if (s.dragging) {
        if (s.scroll) s.scroll->EndDrag();
        return;
    }
    bool over = OverTarget(s.target, pos);
    // Released even when the pointer has left the button, otherwise it would stay pressed; over
    // only decides whether it clicks.
    if (s.button) s.button->Release(over);
    if (!over) return;
    if (s.toggle) s.toggle->Click();
    if (s.field) s.field->Focus();
    // Recorded only if the field really took the focus.
    if (s.field && s.field->IsFocused()) focused = s.field;
}

bool UIEventSystem::Wheel(Vector2 pos, float notches) {
    GameObject* hit = HitTest(pos);
    if (!hit) return false;
    if (auto* scroll = InChain<UIScrollArea>(hit)) scroll->Wheel(notches);
    return true;
}

void UIEventSystem::TextInput(const std::string& utf8) {
    if (focused) focused->Type(utf8);
}

void UIEventSystem::Backspace() {
    if (focused) focused->Backspace();
}

void UIEventSystem::Submit() {
    Unfocus();
}

void UIEventSystem::Unfocus() {
    // Cleared before EndEdit, so a callback that comes back here finds no focus and cannot end the
    // edit twice.
    UIInputField* f = focused;
    focused = nullptr;
    if (f) f->EndEdit();
}

void UIEventSystem::Forget(GameObject* go) {
    for (auto it = pointers.begin(); it != pointers.end();) {
        PointerState& s = it->second;
        auto on = [go](Component* c) { return c && c->gameObject() == go; };
        if (s.target == go || on(s.button) || on(s.toggle) || on(s.field) || on(s.slider) ||
            on(s.scroll))
            it = pointers.erase(it);
        else
            ++it;
    }
    if (focused && focused->gameObject() == go) focused = nullptr;
}

// Drops everything without raising releases or ending the edit.
void UIEventSystem::Reset() {
    pointers.clear();
    focused = nullptr;
}

}  // namespace Engine
