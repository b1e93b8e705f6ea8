#pragma once
#include <vector>

#include "platform/UIRect.h"

namespace Engine {

class GameObject;
class UICanvas;

// One widget object to draw, in drawing order (later ones on top).
struct UIDrawItem {
    GameObject* go = nullptr;
    UIRectF rect;       // pixels
    UIRectF clip;       // drawing and touches are limited to this rectangle
    float alpha = 1.f;  // the fades of its ancestors
    float scale = 1.f;  // pixels per layout unit
    int sortOrder = 0;  // of its drawing surface
};

// Lays out every active drawing surface of the open scenes for a screen of the given size:
// places each rectangle, records it in the widget (UIRect::computed), and lists the widgets in
// drawing order. The window draws this list; the event system hit-tests it, so what is drawn
// and what takes a touch are the same thing.
class UILayout {
  public:
    static std::vector<UIDrawItem> Build(int screenW, int screenH);
    // The same into `out` (cleared first), keeping its room: a window lays out every frame.
    static void Build(int screenW, int screenH, std::vector<UIDrawItem>& out);
    // Lays out one surface only (tests of a single screen).
    static void BuildCanvas(UICanvas* canvas, int screenW, int screenH,
                            std::vector<UIDrawItem>& out);
    static bool IsPortrait(int screenW, int screenH) { return screenH > screenW; }
};

}  // namespace Engine
