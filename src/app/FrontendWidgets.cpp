#include "app/FrontendWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/FrontendRenderer.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIInputField.h"
#include "platform/UILayout.h"
#include "platform/UIText.h"

namespace WardlyApp {
namespace {

using Engine::UIColor;
using Engine::UIRectF;

Rgba ToRgba(const UIColor& c, float alpha) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a * alpha)};
}

UIColor Multiply(UIColor a, const UIColor& b) {
    a.r *= b.r;
    a.g *= b.g;
    a.b *= b.b;
    a.a *= b.a;
    return a;
}

// The small icons of the screens, drawn in a square centred in the rectangle. False for a name
// it does not know (designer icon names of the data): the image is then drawn plain.
bool DrawIcon(FrontendRenderer& r, const std::string& name, const UIRectF& rect, Rgba c) {
    float s = std::min(rect.w, rect.h);
    float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    Rgba dark = Shade(c, 0.7f);
    if (name == "coin") {
        r.Circle(cx, cy, s * 0.48f, dark);
        r.Circle(cx, cy, s * 0.40f, c);
        r.TextAt("$", cx, cy, int(s * 0.55f), true, dark);
    } else if (name == "gem") {
        SDL_FPoint pts[5] = {{cx - s * 0.45f, cy - s * 0.1f},
                             {cx - s * 0.22f, cy - s * 0.38f},
                             {cx + s * 0.22f, cy - s * 0.38f},
                             {cx + s * 0.45f, cy - s * 0.1f},
                             {cx, cy + s * 0.42f}};
        r.Polygon(pts, 5, c);
        SDL_FPoint shine[3] = {
            {cx - s * 0.22f, cy - s * 0.38f}, {cx, cy - s * 0.1f}, {cx - s * 0.45f, cy - s * 0.1f}};
        r.Polygon(shine, 3, Shade(c, 1.25f));
    } else if (name == "close") {
        float k = s * 0.3f, t = s * 0.07f;
        SDL_FPoint a[4] = {{cx - k - t, cy - k + t},
                           {cx - k + t, cy - k - t},
                           {cx + k + t, cy + k - t},
                           {cx + k - t, cy + k + t}};
        SDL_FPoint b[4] = {{cx + k - t, cy - k - t},
                           {cx + k + t, cy - k + t},
                           {cx - k + t, cy + k + t},
                           {cx - k - t, cy + k - t}};
        r.Polygon(a, 4, c);
        r.Polygon(b, 4, c);
    } else if (name == "arrow-up") {
        SDL_FPoint head[3] = {{cx, cy - s * 0.42f}, {cx + s * 0.36f, cy}, {cx - s * 0.36f, cy}};
        r.Polygon(head, 3, c);
        r.Rect(cx - s * 0.14f, cy - 1, s * 0.28f, s * 0.4f, c);
    } else if (name == "doctor") {
        r.Circle(cx, cy - s * 0.2f, s * 0.18f, c);
        r.RoundedRect(cx - s * 0.3f, cy + s * 0.02f, s * 0.6f, s * 0.4f, s * 0.12f, c);
        r.Rect(cx - s * 0.04f, cy + s * 0.08f, s * 0.08f, s * 0.26f, dark);
        r.Rect(cx - s * 0.13f, cy + s * 0.17f, s * 0.26f, s * 0.08f, dark);
    } else if (name == "clock") {
        r.Circle(cx, cy, s * 0.44f, c);
        r.Circle(cx, cy, s * 0.34f, {255, 255, 255, c.a});
        r.Rect(cx - s * 0.03f, cy - s * 0.26f, s * 0.06f, s * 0.28f, c);
        r.Rect(cx - s * 0.03f, cy - s * 0.03f, s * 0.2f, s * 0.06f, c);
    } else if (name == "seat") {
        r.RoundedRect(cx - s * 0.32f, cy - s * 0.36f, s * 0.64f, s * 0.4f, s * 0.1f, c);
        r.RoundedRect(cx - s * 0.38f, cy + s * 0.02f, s * 0.76f, s * 0.2f, s * 0.06f, c);
        r.Rect(cx - s * 0.3f, cy + s * 0.2f, s * 0.08f, s * 0.2f, c);
        r.Rect(cx + s * 0.22f, cy + s * 0.2f, s * 0.08f, s * 0.2f, c);
    } else if (name == "check") {
        float t = s * 0.08f;
        SDL_FPoint a[4] = {{cx - s * 0.36f, cy},
                           {cx - s * 0.36f + t, cy - t},
                           {cx - s * 0.08f, cy + s * 0.2f},
                           {cx - s * 0.1f, cy + s * 0.32f}};
        SDL_FPoint b[4] = {{cx - s * 0.1f, cy + s * 0.32f},
                           {cx - s * 0.16f, cy + s * 0.22f},
                           {cx + s * 0.34f, cy - s * 0.3f},
                           {cx + s * 0.4f, cy - s * 0.22f}};
        r.Polygon(a, 4, c);
        r.Polygon(b, 4, c);
    } else if (name == "hand") {  // a hand pointing up, the fingertip at the top centre
        r.Rect(cx - s * 0.07f, cy - s * 0.46f, s * 0.14f, s * 0.5f, dark);
        r.Circle(cx - s * 0.0f, cy - s * 0.46f, s * 0.07f, dark);
        r.RoundedRect(cx - s * 0.26f, cy - s * 0.08f, s * 0.5f, s * 0.5f, s * 0.14f, dark);
        r.Rect(cx - s * 0.045f, cy - s * 0.43f, s * 0.09f, s * 0.46f, c);
        r.RoundedRect(cx - s * 0.22f, cy - s * 0.04f, s * 0.42f, s * 0.42f, s * 0.11f, c);
    } else if (name == "bell") {
        r.Circle(cx, cy - s * 0.05f, s * 0.3f, c);
        r.Rect(cx - s * 0.3f, cy - s * 0.05f, s * 0.6f, s * 0.25f, c);
        r.Rect(cx - s * 0.38f, cy + s * 0.18f, s * 0.76f, s * 0.08f, c);
        r.Circle(cx, cy + s * 0.32f, s * 0.08f, c);
    } else if (name == "target") {  // the mission icon: rings round a bull's eye
        r.Circle(cx, cy, s * 0.44f, c);
        r.Circle(cx, cy, s * 0.33f, dark);
        r.Circle(cx, cy, s * 0.24f, c);
        r.Circle(cx, cy, s * 0.13f, dark);
        r.Circle(cx, cy, s * 0.06f, c);
    } else if (name == "gift") {  // a mission done: a present waiting to be opened
        r.RoundedRect(cx - s * 0.38f, cy - s * 0.12f, s * 0.76f, s * 0.18f, s * 0.04f, c);
        r.Rect(cx - s * 0.32f, cy + s * 0.08f, s * 0.64f, s * 0.34f, c);
        r.Rect(cx - s * 0.06f, cy - s * 0.12f, s * 0.12f, s * 0.54f, dark);
        r.Circle(cx - s * 0.14f, cy - s * 0.22f, s * 0.1f, c);
        r.Circle(cx + s * 0.14f, cy - s * 0.22f, s * 0.1f, c);
    } else if (name == "star") {  // not convex: triangles around the centre
        SDL_FPoint pts[10];
        for (int i = 0; i < 10; ++i) {
            float a = -3.14159265f / 2 + i * 3.14159265f / 5;
            float k = (i % 2 == 0) ? 0.48f : 0.2f;
            pts[i] = {cx + std::cos(a) * s * k, cy + std::sin(a) * s * k};
        }
        for (int i = 0; i < 10; i += 2) {
            SDL_FPoint tri[3] = {{cx, cy}, pts[(i + 9) % 10], pts[i]};
            SDL_FPoint tri2[3] = {{cx, cy}, pts[i], pts[i + 1]};
            r.Polygon(tri, 3, c);
            r.Polygon(tri2, 3, c);
        }
    } else if (name == "toggle-on" || name == "toggle-off") {
        // A switch: the whole rectangle is the track, the knob sits at the "on" or "off" end.
        const bool on = name == "toggle-on";
        Rgba track = on ? Rgba{53, 181, 101, c.a} : Rgba{190, 200, 210, c.a};
        float h = rect.h, rr = h / 2;
        r.RoundedRect(rect.x, rect.y, rect.w, h, rr, track);
        float knob = h * 0.4f;
        float kx = on ? rect.x + rect.w - rr : rect.x + rr;
        r.Circle(kx, rect.y + rr, knob, {255, 255, 255, c.a});
        r.TextAt(on ? "ON" : "OFF", on ? rect.x + (rect.w - h) / 2 + h * 0.15f
                                       : rect.x + h + (rect.w - h) / 2 - h * 0.15f,
                 rect.y + rr, int(h * 0.34f), true, {255, 255, 255, c.a});
    } else if (name == "gear") {
        for (int i = 0; i < 8; ++i) {
            float a = i * 3.14159265f / 4;
            float ca = std::cos(a), sa = std::sin(a), w = s * 0.1f;
            float r0 = s * 0.28f, r1 = s * 0.47f;
            SDL_FPoint tooth[4] = {{cx + ca * r0 - sa * w, cy + sa * r0 + ca * w},
                                   {cx + ca * r1 - sa * w, cy + sa * r1 + ca * w},
                                   {cx + ca * r1 + sa * w, cy + sa * r1 - ca * w},
                                   {cx + ca * r0 + sa * w, cy + sa * r0 - ca * w}};
            r.Polygon(tooth, 4, c);
        }
        r.Circle(cx, cy, s * 0.34f, c);
        r.Circle(cx, cy, s * 0.14f, dark);
    } else if (name == "music") {
        r.Circle(cx - s * 0.2f, cy + s * 0.26f, s * 0.14f, c);
        r.Circle(cx + s * 0.22f, cy + s * 0.18f, s * 0.14f, c);
        r.Rect(cx - s * 0.1f, cy - s * 0.36f, s * 0.07f, s * 0.62f, c);
        r.Rect(cx + s * 0.32f, cy - s * 0.44f, s * 0.07f, s * 0.62f, c);
        SDL_FPoint beam[4] = {{cx - s * 0.1f, cy - s * 0.36f}, {cx + s * 0.39f, cy - s * 0.44f},
                              {cx + s * 0.39f, cy - s * 0.28f}, {cx - s * 0.1f, cy - s * 0.2f}};
        r.Polygon(beam, 4, c);
    } else if (name == "speaker") {
        r.Rect(cx - s * 0.4f, cy - s * 0.13f, s * 0.2f, s * 0.26f, c);
        SDL_FPoint cone[4] = {{cx - s * 0.2f, cy - s * 0.13f}, {cx + s * 0.05f, cy - s * 0.36f},
                              {cx + s * 0.05f, cy + s * 0.36f}, {cx - s * 0.2f, cy + s * 0.13f}};
        r.Polygon(cone, 4, c);
        r.Rect(cx + s * 0.16f, cy - s * 0.14f, s * 0.07f, s * 0.28f, c);
        r.Rect(cx + s * 0.3f, cy - s * 0.26f, s * 0.07f, s * 0.52f, c);
    } else if (name == "fast") {
        for (float off : {-0.22f, 0.14f}) {
            SDL_FPoint tri[3] = {{cx + s * (off - 0.16f), cy - s * 0.3f},
                                 {cx + s * (off + 0.22f), cy},
                                 {cx + s * (off - 0.16f), cy + s * 0.3f}};
            r.Polygon(tri, 3, c);
        }
    } else if (name == "cloud") {
        r.Circle(cx - s * 0.18f, cy + s * 0.04f, s * 0.2f, c);
        r.Circle(cx + s * 0.06f, cy - s * 0.08f, s * 0.26f, c);
        r.Circle(cx + s * 0.26f, cy + s * 0.08f, s * 0.17f, c);
        r.RoundedRect(cx - s * 0.38f, cy + s * 0.02f, s * 0.8f, s * 0.24f, s * 0.12f, c);
    } else if (name == "booster-doctor") {  // a cross on a clock face: treatment in a second
        r.Circle(cx, cy, s * 0.44f, c);
        r.Circle(cx, cy, s * 0.34f, dark);
        r.Rect(cx - s * 0.07f, cy - s * 0.24f, s * 0.14f, s * 0.48f, c);
        r.Rect(cx - s * 0.24f, cy - s * 0.07f, s * 0.48f, s * 0.14f, c);
    } else if (name == "booster-cashier") {  // a coin with speed lines
        r.Circle(cx + s * 0.1f, cy, s * 0.32f, c);
        r.TextAt("$", cx + s * 0.1f, cy, int(s * 0.42f), true, dark);
        for (int i = -1; i <= 1; ++i)
            r.Rect(cx - s * 0.46f, cy + i * s * 0.16f - s * 0.03f, s * 0.2f, s * 0.06f, c);
    } else if (name == "bus") {
        r.RoundedRect(cx - s * 0.42f, cy - s * 0.3f, s * 0.84f, s * 0.5f, s * 0.08f, c);
        r.Rect(cx - s * 0.34f, cy - s * 0.22f, s * 0.2f, s * 0.16f, dark);
        r.Rect(cx - s * 0.1f, cy - s * 0.22f, s * 0.2f, s * 0.16f, dark);
        r.Rect(cx + s * 0.14f, cy - s * 0.22f, s * 0.2f, s * 0.16f, dark);
        r.Circle(cx - s * 0.24f, cy + s * 0.24f, s * 0.1f, dark);
        r.Circle(cx + s * 0.24f, cy + s * 0.24f, s * 0.1f, dark);
    } else if (name == "investor") {  // a figure with a briefcase
        r.Circle(cx - s * 0.08f, cy - s * 0.24f, s * 0.15f, c);
        r.RoundedRect(cx - s * 0.3f, cy - s * 0.06f, s * 0.44f, s * 0.46f, s * 0.1f, c);
        r.RoundedRect(cx + s * 0.12f, cy + s * 0.08f, s * 0.3f, s * 0.24f, s * 0.04f, dark);
        r.Rect(cx + s * 0.2f, cy + s * 0.02f, s * 0.14f, s * 0.06f, dark);
    } else if (name == "flask") {  // research: a round-bottomed flask with a liquid
        r.Rect(cx - s * 0.09f, cy - s * 0.44f, s * 0.18f, s * 0.34f, c);
        r.Rect(cx - s * 0.14f, cy - s * 0.46f, s * 0.28f, s * 0.07f, c);
        r.Circle(cx, cy + s * 0.14f, s * 0.3f, c);
        r.Circle(cx, cy + s * 0.18f, s * 0.2f, dark);
        r.Circle(cx - s * 0.08f, cy + s * 0.1f, s * 0.05f, c);
    } else if (name == "pill") {  // a capsule, half dark
        r.RoundedRect(cx - s * 0.42f, cy - s * 0.17f, s * 0.84f, s * 0.34f, s * 0.17f, c);
        r.RoundedRect(cx, cy - s * 0.17f, s * 0.42f, s * 0.34f, s * 0.17f, dark);
        r.Rect(cx, cy - s * 0.17f, s * 0.1f, s * 0.34f, dark);
    } else if (name == "family") {  // two grown-ups and a child
        r.Circle(cx - s * 0.24f, cy - s * 0.22f, s * 0.12f, c);
        r.RoundedRect(cx - s * 0.38f, cy - s * 0.06f, s * 0.28f, s * 0.42f, s * 0.1f, c);
        r.Circle(cx + s * 0.24f, cy - s * 0.22f, s * 0.12f, c);
        r.RoundedRect(cx + s * 0.1f, cy - s * 0.06f, s * 0.28f, s * 0.42f, s * 0.1f, c);
        r.Circle(cx, cy + s * 0.02f, s * 0.09f, c);
        r.RoundedRect(cx - s * 0.1f, cy + s * 0.12f, s * 0.2f, s * 0.26f, s * 0.07f, c);
    } else if (name == "x2") {
        r.TextAt("\u00d72", cx, cy, int(s * 0.62f), true, c);
    } else if (name == "spinner") {
        float a0 = float(Engine::Time::realtimeSinceStartup()) * 6.f;
        for (int i = 0; i < 8; ++i) {
            float a = a0 + i * 0.785f;
            Rgba dot = c;
            dot.a = Uint8(c.a * (0.25f + 0.75f * i / 7.f));
            r.Circle(cx + std::cos(a) * s * 0.32f, cy + std::sin(a) * s * 0.32f, s * 0.07f, dot);
        }
    } else {
        return false;
    }
    return true;
}

void DrawImage(FrontendRenderer& r, const Engine::UIImage& img, const Engine::UIDrawItem& item) {
    UIColor c = img.color;
    if (auto* b = img.GetComponent<Engine::UIButton>()) {
        c = Multiply(c, b->Tint());
        if (!b->Interactable() && b->disabledColor) {
            c = *b->disabledColor;
        } else if (!b->Interactable()) {
            // A button that cannot be pressed loses most of its colour.
            float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            c = {Engine::Lerp(grey, c.r, 0.3f) * 1.35f, Engine::Lerp(grey, c.g, 0.3f) * 1.35f,
                 Engine::Lerp(grey, c.b, 0.3f) * 1.35f, c.a};
        }
    }
    Rgba col = ToRgba(c, item.alpha);
    const UIRectF& rc = item.rect;
    if (!img.CurrentSprite().empty() && DrawIcon(r, img.CurrentSprite(), rc, col)) return;
    float radius = img.shape == Engine::UIImage::ImageShape::Rounded
                       ? std::min(14.f * item.scale, rc.h / 2)
                       : 0.f;
    if (img.shape == Engine::UIImage::ImageShape::Circle) {
        float fill = img.fillMethod == Engine::UIImage::FillMethod::Radial ? img.fillAmount : 1.f;
        r.Pie(rc.x + rc.w / 2, rc.y + rc.h / 2, std::min(rc.w, rc.h) / 2, fill, col);
        return;
    }
    UIRectF f = rc;
    switch (img.fillMethod) {
        case Engine::UIImage::FillMethod::Horizontal:
            f.w = rc.w * img.fillAmount;
            break;
        case Engine::UIImage::FillMethod::Vertical:
            f.h = rc.h * img.fillAmount;
            f.y = rc.y + rc.h - f.h;
            break;
        case Engine::UIImage::FillMethod::Radial:
            r.Pie(rc.x + rc.w / 2, rc.y + rc.h / 2, std::min(rc.w, rc.h) / 2, img.fillAmount, col);
            return;
        case Engine::UIImage::FillMethod::None:
            break;
    }
    if (f.w < 0.5f || f.h < 0.5f) return;
    r.RoundedRect(f.x, f.y, f.w, f.h, std::min(radius, f.w / 2), col);
}

FrontendRenderer::Align ToAlign(Engine::UIText::Align a) {
    switch (a) {
        case Engine::UIText::Align::Left:
            return FrontendRenderer::Align::Left;
        case Engine::UIText::Align::Right:
            return FrontendRenderer::Align::Right;
        default:
            return FrontendRenderer::Align::Center;
    }
}

void DrawText(FrontendRenderer& r, const Engine::UIText& t, const Engine::UIDrawItem& item) {
    if (t.text.empty()) return;
    int px = std::max(6, int(std::lround(t.fontSize * item.scale)));
    const UIRectF& rc = item.rect;
    r.Text(t.text, rc.x, rc.y, rc.w, rc.h, px, t.bold, ToRgba(t.color, item.alpha),
           ToAlign(t.align), t.wrap);
}

void DrawField(FrontendRenderer& r, const Engine::UIInputField& f, const Engine::UIDrawItem& item) {
    const UIRectF& rc = item.rect;
    int px = std::max(6, int(std::lround(20 * item.scale)));
    float pad = 10 * item.scale;
    bool empty = f.Text().empty();
    Rgba col = empty ? Rgba{130, 138, 150, 255} : Rgba{30, 34, 42, 255};
    col.a = Uint8(col.a * item.alpha);
    std::string shown = empty ? f.placeholder : f.Text();
    r.Text(shown, rc.x + pad, rc.y, rc.w - 2 * pad, rc.h, px, false, col,
           FrontendRenderer::Align::Left);
    if (!f.IsFocused()) return;
    bool blink = std::fmod(Engine::Time::realtimeSinceStartup(), 1.f) < 0.6f;
    if (!blink) return;
    float tw = empty ? 0.f : float(r.TextSize(f.Text(), px, false).x);
    r.Rect(rc.x + pad + tw + 2, rc.y + rc.h * 0.22f, 2 * item.scale, rc.h * 0.56f,
           {30, 34, 42, 255});
}

bool SameRect(const UIRectF& a, float w, float h) {
    return a.x <= 0 && a.y <= 0 && a.x + a.w >= w && a.y + a.h >= h;
}

}  // namespace

void DrawWidgets(FrontendRenderer& r) {
    auto items = Engine::UILayout::Build(r.width, r.height);
    bool clipped = false;
    for (const Engine::UIDrawItem& item : items) {
        if (item.alpha <= 0.003f) continue;
        bool needClip = !SameRect(item.clip, float(r.width), float(r.height));
        if (needClip) {
            SDL_Rect c{int(item.clip.x), int(item.clip.y), int(std::ceil(item.clip.w)),
                       int(std::ceil(item.clip.h))};
            r.SetClip(&c);
            clipped = true;
        } else if (clipped) {
            r.SetClip(nullptr);
            clipped = false;
        }
        Engine::GameObject* go = item.go;
        if (auto* img = go->GetComponent<Engine::UIImage>(); img && img->isActiveAndEnabled())
            DrawImage(r, *img, item);
        if (auto* f = go->GetComponent<Engine::UIInputField>(); f && f->isActiveAndEnabled())
            DrawField(r, *f, item);
        if (auto* t = go->GetComponent<Engine::UIText>(); t && t->isActiveAndEnabled())
            DrawText(r, *t, item);
    }
    if (clipped) r.SetClip(nullptr);
}

}  // namespace WardlyApp
