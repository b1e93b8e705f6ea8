/*
 * Flattens the trees of enabled surfaces into one list of draw items in pixels. Build picks the
 * outermost surfaces and sorts them, then BuildCanvas walks each with Visit. Parents come before
 * their children and lower surfaces before higher ones, so later items belong on top. The walk
 * also stores each rectangle in its UIRect.
 */
#include "platform/UILayout.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/UICanvas.h"
#include "platform/UIScrollArea.h"

namespace Engine {
namespace {

struct Pass {
    float scale;
    bool portrait;
    int sortOrder;
    std::vector<UIDrawItem>* out;
};

// An inactive object drops its whole subtree. Without a UIRect an object takes its parent's
// rectangle. Alpha multiplies on the way down: 0.5 inside 0.5 gives 0.25.
void Visit(GameObject* go, const UIRectF& parent, const UIRectF& clip, float alpha,
           Vector2 contentShift, const Pass& pass) {
    if (!go->activeSelf()) return;
    UIRectF rect = parent;
    auto* r = go->GetComponent<UIRect>();
    if (r) {
        rect = r->Place(parent, pass.scale, pass.portrait);
        alpha *= r->animAlpha;
    }
    rect.x += contentShift.x;
    rect.y += contentShift.y;
    if (r) {
        r->computed = rect;
        r->computedScale = pass.scale;
    }
    pass.out->push_back({go, rect, clip, alpha, pass.scale, pass.sortOrder});

    UIRectF childClip = clip;
    auto* scroll = go->GetComponent<UIScrollArea>();
    // Only the children are cut to the scroll area; its own item was pushed with the outer clip.
    if (scroll) childClip = clip.Intersect(rect);
    for (GameObject* child : go->children()) {
        Vector2 shift{0, 0};
        // Offsets are in layout units: 50 at scale 2 moves the content by -100 pixels. Other
        // children stay put.
        if (scroll && child == scroll->Content())
            shift = {-scroll->Offset().x * pass.scale, -scroll->Offset().y * pass.scale};
        Visit(child, rect, childClip, alpha, shift, pass);
    }
}

// A surface inside another one is laid out as part of it.
bool IsNested(const UICanvas* c) {
    // Starts at the parent, so a surface does not count itself.
    for (GameObject* o = c->gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<UICanvas>()) return true;
    return false;
}

}  // namespace

// Appends to the list without clearing it, so surfaces accumulate.
void UILayout::BuildCanvas(UICanvas* canvas, int screenW, int screenH,
                           std::vector<UIDrawItem>& out) {
    if (!canvas || !canvas->gameObject()->activeInHierarchy()) return;
    UIRectF screen{0, 0, static_cast<float>(screenW), static_cast<float>(screenH)};
    Pass pass{canvas->ScaleFor(screenW, screenH), IsPortrait(screenW, screenH), canvas->sortOrder,
              &out};
    Visit(canvas->gameObject(), screen, screen, 1.f, {0, 0}, pass);
}

std::vector<UIDrawItem> UILayout::Build(int screenW, int screenH) {
    std::vector<UIDrawItem> out;
    Build(screenW, screenH, out);
    return out;
}

void UILayout::Build(int screenW, int screenH, std::vector<UIDrawItem>& out) {
    // Keeps its capacity between calls; the old pointers are cleared first.
    thread_local std::vector<UICanvas*> canvases;
    canvases.clear();
    for (UICanvas* c : UICanvas::Enabled())
        if (!c->gameObject()->destroyed() && !IsNested(c)) canvases.push_back(c);
    // Stable by sort order: an insertion sort keeps equal ones in place and needs no buffer.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortOrder < canvases[j - 1]->sortOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    out.clear();
    for (UICanvas* c : canvases) BuildCanvas(c, screenW, screenH, out);
}

}  // namespace Engine
