/*
 * Holds raw events back until the frame asks for them, then replays them into a snapshot that the
 * getters read. BeginFrame first ages what the last frame left behind, then runs the queue through
 * Apply until a release has to wait, and at the end UpdatePrimary folds fingers and mouse into one
 * pointer. Nothing queued shows in the getters before the next BeginFrame. Only the shared Main
 * instance reports to the session tap, so separately built instances leave the record untouched.
 */
#include "view/input/GestureInput.h"

#include <algorithm>
#include <set>

#include "platform/SessionTap.h"

namespace Management {

using Engine::Vector2;

namespace {
void NoteForRecord(Engine::Record::InputKind kind) {
    Engine::Record::InputEvent e;
    e.kind = kind;
    Engine::SessionTap::Input(e);
}
}  // namespace

GestureInput& GestureInput::Main() {
    static GestureInput instance;
    return instance;
}

void GestureInput::PointerDown(int id, Vector2 pos) {
    queue.push_back({Kind::Down, id, pos, 0});
}
void GestureInput::PointerMove(int id, Vector2 pos) {
    queue.push_back({Kind::Move, id, pos, 0});
}
void GestureInput::PointerUp(int id, Vector2 pos) {
    queue.push_back({Kind::Up, id, pos, 0});
}
void GestureInput::Wheel(float notches) {
    queue.push_back({Kind::Wheel, 0, {}, notches});
}
void GestureInput::BackKey(bool down) {
    queue.push_back({down ? Kind::BackDown : Kind::BackUp, 0, {}, 0});
}
void GestureInput::CancelAll() {
    queue.push_back({Kind::Cancel, 0, {}, 0});
}

// Replaces the whole object, so events still queued and buttons still held are dropped along with
// the frame's state.
void GestureInput::Reset() {
    if (this == &Main()) NoteForRecord(Engine::Record::InputKind::Reset);
    *this = GestureInput();
}

TouchState* GestureInput::Find(int id) {
    for (auto& t : touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool GestureInput::IsPointerDown(int id) const {
    if (id == kMouse) return mouseHeld;
    for (auto& t : touches)
        if (t.fingerId == id)
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    return false;
}

void GestureInput::Apply(const RawEvent& e) {
    switch (e.kind) {
        case Kind::Down:
            if (e.id == kMouse) {
                // The press edge is set only on the change from up to down; a repeated Down while
                // held moves the pointer but gives no second press.
                if (!mouseHeld) mouseDown = true;
                mouseHeld = true;
                mousePos = e.pos;
            } else if (!Find(e.id)) {
                touches.push_back({e.id, e.pos, {0, 0}, TouchPhase::Began});
            }
            break;
        case Kind::Move:
            if (e.id == kMouse) {
                mousePos = e.pos;
            } else if (TouchState* t = Find(e.id)) {
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
                // A finger that began this frame keeps Began and a zero delta, and just its
                // position follows. Later moves add up: from x 10, moves to 14 and 20 within one
                // frame give a delta of 10.
                if (t->phase != TouchPhase::Began) {
                    t->deltaPosition = t->deltaPosition + (e.pos - t->position);
                    t->phase = TouchPhase::Moved;
                }
                t->position = e.pos;
            }
            break;
        case Kind::Up:
            if (e.id == kMouse) {
                if (mouseHeld) mouseUp = true;
                mouseHeld = false;
                mousePos = e.pos;
            } else if (TouchState* t = Find(e.id)) {
                if (t->phase != TouchPhase::Began)
                    t->deltaPosition = t->deltaPosition + (e.pos - t->position);
                t->position = e.pos;
                t->phase = TouchPhase::Ended;
            }
            break;
        case Kind::Wheel:
            wheel += e.value;
            break;
        case Kind::BackDown:
            backHeld = true;
            break;
        case Kind::BackUp:
            backHeld = false;
            break;
        case Kind::Cancel:
            // Cancelled fingers stay listed for the rest of the frame so readers can see them end;
            // the next BeginFrame removes them.
            for (auto& t : touches) t.phase = TouchPhase::Canceled;
            if (mouseHeld) mouseUp = true;
            mouseHeld = false;
            backHeld = false;
            break;
    }
}

void GestureInput::BeginFrame() {
    // When the frame reads its input is part of the session record.
    if (this == &Main()) NoteForRecord(Engine::Record::InputKind::BeginFrame);
    // Ended fingers were visible for one frame. They must go before new events are applied,
    // because Apply ignores a Down whose id is still listed.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const TouchState& t) {
                                     return t.phase == TouchPhase::Ended ||
                                            t.phase == TouchPhase::Canceled;
                                 }),
                  touches.end());
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    mouseDown = mouseUp = false;
    wheel = 0;

    std::set<int> pressedNow;
    bool backPressedNow = false;
    size_t used = 0;
    // The loop stops at a held-back release instead of skipping it, which keeps the order. With
    // Down 3, Up 3, Down 4 queued, one frame applies Down 3 and the next applies the other two.
    for (; used < queue.size(); ++used) {
        const RawEvent& e = queue[used];
        // A release of something pressed in this same frame waits for the next one.
        if (e.kind == Kind::Up && pressedNow.count(e.id)) break;
        if (e.kind == Kind::BackUp && backPressedNow) break;
        if (e.kind == Kind::Down) pressedNow.insert(e.id);
        if (e.kind == Kind::BackDown) backPressedNow = true;
        Apply(e);
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(used));
    UpdatePrimary();
}

void GestureInput::UpdatePrimary() {
    // Any listed finger takes precedence over the mouse. When the first finger is gone, the next
    // one becomes primary as held, without a press edge if it began in an earlier frame.
    if (!touches.empty()) {
        const TouchState& t = touches.front();
        primaryDown = t.phase == TouchPhase::Began;
        primaryUp = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        primaryHeld = !primaryUp;
        pointer = t.position;
        return;
    }
    primaryDown = mouseDown;
    primaryUp = mouseUp;
    primaryHeld = mouseHeld;
    pointer = mousePos;
}

}  // namespace Management
