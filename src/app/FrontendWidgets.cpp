/*
 * Turns a list of laid-out UI items into recorded shapes and texts of a FrontendRenderer.
 * DrawWidgets walks the items in list order, sets the clip for an item and then paints its image,
 * input field and text, in that order. An image with a sprite name is tried first as a destination
 * picture, then as a small vector icon, and falls back to a plain box, circle or pie. Colours stay
 * as floats while tints are applied and become bytes, with the item's alpha multiplied in, just
 * before drawing. The clip is the state shared between the steps: the picture code narrows it and
 * has to put it back, because the loop remembers whether one is on.
 */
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

// Channels are clamped before scaling, so a colour brightened past 1 ends at 255 instead of
// wrapping round in the byte. Adding 0.5 makes the cast round: 0.5 gives 127.5 + 0.5 = 128. The
// widget's alpha scales the alpha channel alone.
Rgba ToRgba(const UIColor& c, float alpha) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a * alpha)};
}

// `a` is taken by value and serves as the result, so the caller's colour is left as it was. Alpha
// is multiplied like the other channels, so a half-transparent tint also fades the image.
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
    // The shorter side sets the scale, so a 40 x 20 rectangle gives an icon of 20 in its middle.
    // Nearly every size below is a fraction of `s` around (cx, cy), with y growing downwards;
    // shapes drawn later cover earlier ones.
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
        // The lighter facet reuses the stone's two upper left corners, so a change to those points
        // in `pts` has to be made here too.
        SDL_FPoint shine[3] = {
            {cx - s * 0.22f, cy - s * 0.38f}, {cx, cy - s * 0.1f}, {cx - s * 0.45f, cy - s * 0.1f}};
        r.Polygon(shine, 3, Shade(c, 1.25f));
    } else if (name == "close") {
        // `k` is the reach of an arm of the cross and `t` shifts its corners apart to give it
        // thickness. With s = 100 they are 30 and 7, so the first bar starts at the corners (-37,
        // -23) and (-23, -37) from the centre.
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
        // The shaft starts one pixel above the base of the head, so the two overlap and no gap
        // shows between them.
        r.Rect(cx - s * 0.14f, cy - 1, s * 0.28f, s * 0.4f, c);
    } else if (name == "doctor") {
        r.Circle(cx, cy - s * 0.2f, s * 0.18f, c);
        r.RoundedRect(cx - s * 0.3f, cy + s * 0.02f, s * 0.6f, s * 0.4f, s * 0.12f, c);
        r.Rect(cx - s * 0.04f, cy + s * 0.08f, s * 0.08f, s * 0.26f, dark);
        r.Rect(cx - s * 0.13f, cy + s * 0.17f, s * 0.26f, s * 0.08f, dark);
    } else if (name == "parking" || name == "icon_parking") {  // a "P" road sign on its post
        // The post goes first: it starts at 0.10 s and the board reaches down to 0.14 s, so the
        // board hides the top of the post.
        r.Rect(cx - s * 0.04f, cy + s * 0.1f, s * 0.08f, s * 0.36f, dark);
        r.RoundedRect(cx - s * 0.3f, cy - s * 0.44f, s * 0.6f, s * 0.58f, s * 0.1f, c);
        r.TextAt("P", cx, cy - s * 0.15f, int(s * 0.5f), true, dark);
    } else if (name == "reception" || name == "icon_reception") {  // a desk with its bell
        r.Circle(cx, cy - s * 0.12f, s * 0.2f, c);
        // The block squares off the lower part of the dome. What the circle leaves sticking out at
        // the bottom runs into the counter, which has the same colour.
        r.Rect(cx - s * 0.2f, cy - s * 0.12f, s * 0.4f, s * 0.12f, c);
        r.Rect(cx - s * 0.04f, cy - s * 0.4f, s * 0.08f, s * 0.1f, c);
        r.RoundedRect(cx - s * 0.44f, cy + s * 0.04f, s * 0.88f, s * 0.12f, s * 0.04f, c);
        r.Rect(cx - s * 0.36f, cy + s * 0.16f, s * 0.72f, s * 0.26f, dark);
    } else if (name == "clock") {
        r.Circle(cx, cy, s * 0.44f, c);
        // The face is white whatever the icon's colour but takes its alpha, so the clock fades as
        // a whole. The circle below it then shows as a rim 0.1 s wide.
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
        // The two strokes of the tick share the point (-0.1, 0.32), which closes the corner
        // between them. Move it in both arrays or in neither.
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
        // The whole hand is drawn in the dark shade first and again slightly smaller in the icon's
        // colour, which leaves a dark outline. The round fingertip reaches 0.53 s above the
        // centre, a little outside the icon's square.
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
        // The rings are full discs painted from the largest to the smallest, so this order is what
        // makes them visible.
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
        // Ten points 36 degrees apart, starting straight up (-90 degrees). Even ones are the tips
        // at 0.48 s, odd ones the notches between them at 0.2 s.
        for (int i = 0; i < 10; ++i) {
            float a = -3.14159265f / 2 + i * 3.14159265f / 5;
            float k = (i % 2 == 0) ? 0.48f : 0.2f;
            pts[i] = {cx + std::cos(a) * s * k, cy + std::sin(a) * s * k};
        }
        // Each tip gives two triangles from the centre, one to the notch before it and one to the
        // notch after it. Adding 9 modulo 10 steps back by one without going negative: tip 0 uses
        // notches 9 and 1.
        for (int i = 0; i < 10; i += 2) {
            SDL_FPoint tri[3] = {{cx, cy}, pts[(i + 9) % 10], pts[i]};
            SDL_FPoint tri2[3] = {{cx, cy}, pts[i], pts[i + 1]};
            r.Polygon(tri, 3, c);
            r.Polygon(tri2, 3, c);
        }
    } else if (name == "toggle-on" || name == "toggle-off") {
        // A switch: the whole rectangle is the track, the knob sits at the "on" or "off" end.
        const bool on = name == "toggle-on";
        // The track has its own green or grey; of the icon's colour only the alpha counts here.
        Rgba track = on ? Rgba{53, 181, 101, c.a} : Rgba{190, 200, 210, c.a};
        float h = rect.h, rr = h / 2;
        r.RoundedRect(rect.x, rect.y, rect.w, h, rr, track);
        float knob = h * 0.4f;
        // The knob's centre lies half the height in from its end, and its radius of 0.4 h leaves a
        // margin of 0.1 h. In a 100 x 40 rectangle that is a knob of radius 16 at x = 80 when on
        // and x = 20 when off.
        float kx = on ? rect.x + rect.w - rr : rect.x + rr;
        r.Circle(kx, rect.y + rr, knob, {255, 255, 255, c.a});
        // The label is centred in the part the knob leaves free, then nudged towards the knob by
        // 0.15 h. For 100 x 40 that puts "ON" at 30 + 6 = 36 and "OFF" at 70 - 6 = 64.
        r.TextAt(on ? "ON" : "OFF", on ? rect.x + (rect.w - h) / 2 + h * 0.15f
                                       : rect.x + h + (rect.w - h) / 2 - h * 0.15f,
                 rect.y + rr, int(h * 0.34f), true, {255, 255, 255, c.a});
    } else if (name == "gear") {
        for (int i = 0; i < 8; ++i) {
            float a = i * 3.14159265f / 4;
            float ca = std::cos(a), sa = std::sin(a), w = s * 0.1f;
            float r0 = s * 0.28f, r1 = s * 0.47f;
            // A tooth is a rectangle turned to the angle `a`: (ca, sa) points outwards and (-sa,
            // ca) across, with `w` as half the width. It starts at 0.28 s, inside the disc of 0.34
            // s drawn afterwards, so the tooth and the body join without a gap.
            SDL_FPoint tooth[4] = {{cx + ca * r0 - sa * w, cy + sa * r0 + ca * w},
                                   {cx + ca * r1 - sa * w, cy + sa * r1 + ca * w},
                                   {cx + ca * r1 + sa * w, cy + sa * r1 - ca * w},
                                   {cx + ca * r0 + sa * w, cy + sa * r0 - ca * w}};
            r.Polygon(tooth, 4, c);
        }
        r.Circle(cx, cy, s * 0.34f, c);
        // The hole is a dark disc painted on top, not an opening: the background does not show
        // through it.
        r.Circle(cx, cy, s * 0.14f, dark);
    } else if (name == "music") {
        r.Circle(cx - s * 0.2f, cy + s * 0.26f, s * 0.14f, c);
        r.Circle(cx + s * 0.22f, cy + s * 0.18f, s * 0.14f, c);
        r.Rect(cx - s * 0.1f, cy - s * 0.36f, s * 0.07f, s * 0.62f, c);
        r.Rect(cx + s * 0.32f, cy - s * 0.44f, s * 0.07f, s * 0.62f, c);
        // The beam runs from the outer edge of the left stem (-0.1 s) to that of the right one
        // (0.32 + 0.07 = 0.39 s) and starts at their tops, so it has to follow changes to the
        // stems.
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
        // `off` shifts the same triangle sideways: the first spans -0.38 s to 0 and the second
        // -0.02 s to 0.36 s, so the tip of one just touches the back of the other.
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
        // Three lines, at 0.16 s above the middle, on it and below it; taking off 0.03 s centres
        // the 0.06 s thick line on its height.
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
        // This block covers most of the dark part's rounded left end, so the two halves meet in a
        // straight line.
        r.Rect(cx, cy - s * 0.17f, s * 0.1f, s * 0.34f, dark);
    } else if (name == "family") {  // two grown-ups and a child
        r.Circle(cx - s * 0.24f, cy - s * 0.22f, s * 0.12f, c);
        r.RoundedRect(cx - s * 0.38f, cy - s * 0.06f, s * 0.28f, s * 0.42f, s * 0.1f, c);
        r.Circle(cx + s * 0.24f, cy - s * 0.22f, s * 0.12f, c);
        r.RoundedRect(cx + s * 0.1f, cy - s * 0.06f, s * 0.28f, s * 0.42f, s * 0.1f, c);
        r.Circle(cx, cy + s * 0.02f, s * 0.09f, c);
        r.RoundedRect(cx - s * 0.1f, cy + s * 0.12f, s * 0.2f, s * 0.26f, s * 0.07f, c);
    } else if (name == "plane") {  // an aeroplane seen from above, nose up
        r.RoundedRect(cx - s * 0.07f, cy - s * 0.44f, s * 0.14f, s * 0.84f, s * 0.07f, c);
        SDL_FPoint wings[4] = {{cx - s * 0.46f, cy + s * 0.08f}, {cx, cy - s * 0.2f},
                               {cx + s * 0.46f, cy + s * 0.08f}, {cx, cy + s * 0.02f}};
        r.Polygon(wings, 4, c);
        SDL_FPoint tail[4] = {{cx - s * 0.2f, cy + s * 0.42f}, {cx, cy + s * 0.24f},
                              {cx + s * 0.2f, cy + s * 0.42f}, {cx, cy + s * 0.36f}};
        r.Polygon(tail, 4, c);
    } else if (name == "x2") {
        r.TextAt("\u00d72", cx, cy, int(s * 0.62f), true, c);
    } else if (name == "spinner") {
        // Six radians a second is a little under one turn. The angle comes from the clock, so the
        // recorded frame keeps changing while a spinner is visible and Submit does not skip it as
        // unchanged.
        float a0 = float(Engine::Time::realtimeSinceStartup()) * 6.f;
        for (int i = 0; i < 8; ++i) {
            float a = a0 + i * 0.785f;
            Rgba dot = c;
            // Opacity rises from a quarter at dot 0 to the full value at dot 7: 63 to 255 for an
            // opaque colour. The angle grows with both time and `i`, so the bright dot leads and
            // the others trail behind it as a tail.
            dot.a = Uint8(c.a * (0.25f + 0.75f * i / 7.f));
            r.Circle(cx + std::cos(a) * s * 0.32f, cy + std::sin(a) * s * 0.32f, s * 0.07f, dot);
        }
    } else {
        // Nothing has been drawn when this is reached, so the caller can paint a plain shape
        // without leftovers beneath it.
        return false;
    }
    return true;
}


// The destinations' pictures: a little scene filling the whole rectangle (sky, ground and the
// place's skyline). False for a name that is not a destination.
bool DrawPictureUnclipped(FrontendRenderer& r, const std::string& name, const UIRectF& rc,
                          Uint8 alpha) {
    const float x = rc.x, y = rc.y, w = rc.w, h = rc.h;
    // Binds the picture's alpha to every colour made through it, so a scene fades with its widget
    // while its colours stay independent of the widget's tint.
    auto C = [alpha](Uint8 cr, Uint8 cg, Uint8 cb) { return Rgba{cr, cg, cb, alpha}; };
    // The sky is six flat bands over the upper 70% of the height. Dividing by bands - 1 makes the
    // first band exactly `top` and the last exactly `bottom`; the extra pixel of height overlaps
    // the next band so that rounding leaves no seam.
    auto Sky = [&](Rgba top, Rgba bottom) {
        const int bands = 6;
        for (int i = 0; i < bands; ++i) {
            float t = float(i) / (bands - 1);
            Rgba c{Uint8(top.r + (bottom.r - top.r) * t), Uint8(top.g + (bottom.g - top.g) * t),
                   Uint8(top.b + (bottom.b - top.b) * t), alpha};
            r.Rect(x, y + h * 0.7f * i / bands, w, h * 0.7f / bands + 1, c);
        }
    };
    // Positions and sizes are fractions of the picture, and `base` is the height at which the
    // tower stands, so it grows upwards from there. The windows make three columns, at 0.15, 0.45
    // and 0.75 of the width. Rows are 0.07 h apart and stop 0.05 h above the foot: a tower of 0.42
    // h gets five.
    auto Tower = [&](float fx, float fw, float fh, Rgba body, Rgba window, float base) {
        float bx = x + w * fx, bw = w * fw, bh = h * fh, by = y + h * base - bh;
        r.Rect(bx, by, bw, bh, body);
        for (float wy = by + h * 0.04f; wy < y + h * base - h * 0.05f; wy += h * 0.07f)
            for (float wx = bx + bw * 0.15f; wx < bx + bw * 0.8f; wx += bw * 0.3f)
                r.Rect(wx, wy, bw * 0.14f, h * 0.03f, window);
    };
    // The height follows from the width, so a house keeps its proportions in a picture of another
    // shape. A house 100 wide has walls of 70 and a roof rising 50 more, which overhangs by 10 on
    // either side.
    auto House = [&](float fx, float fw, Rgba wall, Rgba roof, float base) {
        float bx = x + w * fx, bw = w * fw, bh = bw * 0.7f, by = y + h * base - bh;
        r.Rect(bx, by, bw, bh, wall);
        SDL_FPoint tri[3] = {{bx - bw * 0.1f, by}, {bx + bw / 2, by - bw * 0.5f}, {bx + bw * 1.1f, by}};
        r.Polygon(tri, 3, roof);
        r.Rect(bx + bw * 0.4f, by + bh * 0.45f, bw * 0.2f, bh * 0.55f, Shade(wall, 0.6f));
    };
    if (name == "destination_village") {
        Sky(C(120, 190, 240), C(200, 232, 250));
        r.Circle(x + w * 0.82f, y + h * 0.2f, h * 0.1f, C(255, 214, 90));
        // The hills are large circles measured by the picture's width and run past its edges: the
        // second reaches 1.3 w. The clip set by DrawPicture cuts them off.
        r.Circle(x + w * 0.2f, y + h * 0.95f, w * 0.45f, C(120, 180, 90));
        r.Circle(x + w * 0.8f, y + h * 1.0f, w * 0.5f, C(104, 166, 78));
        r.Rect(x, y + h * 0.78f, w, h * 0.22f, C(112, 172, 84));
        House(0.16f, 0.16f, C(236, 220, 180), C(170, 70, 56), 0.8f);
        House(0.42f, 0.13f, C(220, 180, 120), C(140, 74, 60), 0.78f);
        r.Rect(x + w * 0.72f, y + h * 0.52f, w * 0.025f, h * 0.26f, C(110, 80, 50));
        r.Circle(x + w * 0.733f, y + h * 0.5f, h * 0.11f, C(62, 125, 58));
        r.Rect(x, y + h * 0.88f, w, h * 0.04f, C(214, 190, 140));
    } else if (name == "destination_city") {
        Sky(C(92, 160, 225), C(180, 215, 240));
        r.Circle(x + w * 0.15f, y + h * 0.18f, h * 0.08f, C(255, 230, 120));
        Rgba win = C(235, 240, 200);
        Tower(0.06f, 0.16f, 0.42f, C(150, 164, 182), win, 0.8f);
        Tower(0.25f, 0.14f, 0.3f, C(196, 180, 160), win, 0.8f);
        Tower(0.42f, 0.18f, 0.5f, C(122, 140, 160), win, 0.8f);
        Tower(0.63f, 0.13f, 0.36f, C(210, 200, 190), win, 0.8f);
        Tower(0.79f, 0.16f, 0.44f, C(140, 156, 176), win, 0.8f);
        r.Rect(x, y + h * 0.8f, w, h * 0.2f, C(150, 180, 130));
        r.Rect(x, y + h * 0.86f, w, h * 0.06f, C(90, 96, 104));
        // Seven dashes, from 0.04 to 0.88 of the width, along the middle of the road painted just
        // before.
        for (float dx = 0.04f; dx < 1.f; dx += 0.14f)
            r.Rect(x + w * dx, y + h * 0.885f, w * 0.06f, h * 0.01f, C(240, 240, 240));
    } else if (name == "destination_metropolis") {
        Sky(C(52, 40, 110), C(230, 120, 150));
        r.Circle(x + w * 0.78f, y + h * 0.16f, h * 0.06f, C(250, 240, 220));
        Rgba win = C(255, 220, 120);
        Tower(0.02f, 0.12f, 0.55f, C(40, 46, 80), win, 0.85f);
        Tower(0.15f, 0.1f, 0.7f, C(58, 62, 100), win, 0.85f);
        Tower(0.27f, 0.14f, 0.48f, C(34, 40, 72), win, 0.85f);
        Tower(0.43f, 0.1f, 0.8f, C(66, 70, 112), win, 0.85f);
        // A mast on the tallest tower: it ends at 0.05 h, where that tower's roof is, and is
        // centred on it at 0.48 w. It begins 0.07 h above the picture, so the clip trims its tip.
        r.Rect(x + w * 0.475f, y + h * 0.85f - h * 0.92f, w * 0.01f, h * 0.12f, C(66, 70, 112));
        Tower(0.55f, 0.15f, 0.6f, C(44, 50, 86), win, 0.85f);
        Tower(0.72f, 0.11f, 0.72f, C(60, 64, 104), win, 0.85f);
        Tower(0.85f, 0.13f, 0.5f, C(38, 44, 78), win, 0.85f);
        r.Rect(x, y + h * 0.85f, w, h * 0.15f, C(30, 30, 50));
    } else if (name == "destination_newyork") {
        Sky(C(240, 140, 70), C(255, 210, 140));
        // The sun reaches down to 0.78 h, below the waterline at 0.75 h. The water is painted
        // later and hides that part, so the sun appears to be setting.
        r.Circle(x + w * 0.5f, y + h * 0.62f, h * 0.16f, C(255, 236, 160));
        Rgba body = C(70, 60, 70), win = C(255, 200, 110);
        Tower(0.04f, 0.1f, 0.4f, body, win, 0.75f);
        Tower(0.15f, 0.12f, 0.52f, C(86, 72, 80), win, 0.75f);
        // The tall tower with its stepped top and spire.
        float sx = x + w * 0.3f, sw = w * 0.12f, base = y + h * 0.75f;
        // Four boxes stacked on one another, each centred on the same axis; every start height is
        // the sum of the parts below it (0.5, 0.6, 0.68, 0.78), so changing one height moves those
        // above.
        r.Rect(sx, base - h * 0.5f, sw, h * 0.5f, C(96, 80, 86));
        r.Rect(sx + sw * 0.2f, base - h * 0.6f, sw * 0.6f, h * 0.1f, C(96, 80, 86));
        r.Rect(sx + sw * 0.35f, base - h * 0.68f, sw * 0.3f, h * 0.08f, C(96, 80, 86));
        r.Rect(sx + sw * 0.47f, base - h * 0.78f, sw * 0.06f, h * 0.1f, C(96, 80, 86));
        Tower(0.45f, 0.1f, 0.34f, body, win, 0.75f);
        Tower(0.57f, 0.13f, 0.46f, C(86, 72, 80), win, 0.75f);
        // The statue with her torch, on her island.
        float lx = x + w * 0.84f;
        r.Rect(lx - w * 0.035f, base - h * 0.08f, w * 0.07f, h * 0.08f, C(90, 140, 130));
        r.Rect(lx - w * 0.015f, base - h * 0.3f, w * 0.03f, h * 0.22f, C(110, 170, 150));
        r.Circle(lx, base - h * 0.32f, w * 0.02f, C(110, 170, 150));
        r.Rect(lx + w * 0.012f, base - h * 0.42f, w * 0.01f, h * 0.12f, C(110, 170, 150));
        r.Circle(lx + w * 0.017f, base - h * 0.44f, w * 0.014f, C(255, 220, 90));
        r.Rect(x, base, w, h * 0.25f, C(50, 90, 140));
        for (float dx = 0.05f; dx < 1.f; dx += 0.18f)
            r.Rect(x + w * dx, base + h * 0.08f, w * 0.08f, h * 0.012f, C(250, 200, 140));
    } else if (name == "destination_london") {
        Sky(C(140, 150, 168), C(206, 210, 218));
        r.Circle(x + w * 0.2f, y + h * 0.2f, h * 0.08f, C(230, 232, 238));
        r.Circle(x + w * 0.28f, y + h * 0.17f, h * 0.1f, C(230, 232, 238));
        r.Circle(x + w * 0.36f, y + h * 0.21f, h * 0.07f, C(230, 232, 238));
        float base = y + h * 0.76f;
        // The clock tower.
        float tx = x + w * 0.62f, tw = w * 0.1f;
        r.Rect(tx, base - h * 0.56f, tw, h * 0.56f, C(176, 150, 100));
        r.Circle(tx + tw / 2, base - h * 0.45f, tw * 0.36f, C(250, 246, 230));
        // The clock's hand is two pixels wide at any size, so it does not vanish in a small
        // picture. It runs from the centre of the face straight up.
        r.Rect(tx + tw / 2 - 1, base - h * 0.5f, 2, h * 0.05f, C(40, 40, 40));
        SDL_FPoint spire[3] = {{tx - tw * 0.05f, base - h * 0.56f}, {tx + tw / 2, base - h * 0.74f},
                               {tx + tw * 1.05f, base - h * 0.56f}};
        r.Polygon(spire, 3, C(90, 96, 90));
        // The long hall beside it.
        r.Rect(x + w * 0.18f, base - h * 0.2f, w * 0.44f, h * 0.2f, C(190, 164, 112));
        // Seven small pinnacles standing on the roof of the hall: they span 0.26 h to 0.2 h above
        // the base, and the hall is 0.2 h high.
        for (float dx = 0.2f; dx < 0.6f; dx += 0.06f)
            r.Rect(x + w * dx, base - h * 0.26f, w * 0.02f, h * 0.06f, C(190, 164, 112));
        r.Rect(x + w * 0.76f, base - h * 0.3f, w * 0.2f, h * 0.3f, C(150, 140, 130));
        r.Rect(x, base, w, h * 0.24f, C(80, 100, 110));
        // A red bus on the bridge.
        r.Rect(x, base - h * 0.015f, w, h * 0.03f, C(120, 120, 118));
        r.RoundedRect(x + w * 0.06f, base - h * 0.13f, w * 0.18f, h * 0.12f, h * 0.02f, C(210, 40, 40));
        r.Rect(x + w * 0.08f, base - h * 0.11f, w * 0.14f, h * 0.03f, C(240, 240, 240));
    } else {
        // A destination without its own picture: a plain horizon.
        Sky(C(150, 190, 220), C(220, 235, 245));
        r.Rect(x, y + h * 0.75f, w, h * 0.25f, C(140, 170, 120));
        r.TextAt("?", x + w / 2, y + h * 0.45f, int(h * 0.3f), true, C(255, 255, 255));
    }
    return true;
}

// The picture is kept inside its rectangle (and inside the clip the widget is drawn in), then
// that clip is put back.
bool DrawPicture(FrontendRenderer& r, const std::string& name, const Engine::UIDrawItem& item,
                 Uint8 alpha) {
    // With a start position of 0, rfind compares at the beginning only, so this is a prefix test.
    // It comes before the clip is touched, so a refused name leaves the renderer's state alone.
    if (name.rfind("destination_", 0) != 0) return false;
    const UIRectF inside = item.rect.Intersect(item.clip);
    // True although nothing is drawn: the name was a destination, and false would make DrawImage
    // go on to paint an icon or a plain box in its place.
    if (inside.w < 1 || inside.h < 1) return true;
    // Clips are whole pixels: the corner is cut down and the size rounded up, so x = 10.6 with a
    // width of 20.2 becomes 10 and 21.
    SDL_Rect c{int(inside.x), int(inside.y), int(std::ceil(inside.w)), int(std::ceil(inside.h))};
    r.SetClip(&c);
    DrawPictureUnclipped(r, name, item.rect, alpha);
    const UIRectF& outer = item.clip;
    // Same question as SameRect asks for DrawWidgets. The clip must leave here as the loop had set
    // it, since a field or text of the same object may follow and the loop's `clipped` flag is not
    // updated from here.
    const bool whole = outer.x <= 0 && outer.y <= 0 && outer.x + outer.w >= float(r.width) &&
                       outer.y + outer.h >= float(r.height);
    SDL_Rect back{int(outer.x), int(outer.y), int(std::ceil(outer.w)), int(std::ceil(outer.h))};
    r.SetClip(whole ? nullptr : &back);
    return true;
}

void DrawImage(FrontendRenderer& r, const Engine::UIImage& img, const Engine::UIDrawItem& item) {
    UIColor c = img.color;
    if (auto* b = img.GetComponent<Engine::UIButton>()) {
        // The tint is applied first, so the greying below works on the tinted colour, while a
        // disabledColor replaces the result altogether, its alpha included.
        c = Multiply(c, b->Tint());
        if (!b->Interactable() && b->disabledColor) {
            c = *b->disabledColor;
        } else if (!b->Interactable()) {
            // A button that cannot be pressed loses most of its colour.
            float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            // Each channel keeps 30% of its distance from the grey and is then brightened by 1.35.
            // Pure red has a grey of 0.3 and becomes about (0.69, 0.28, 0.28). White goes to 1.35,
            // which ToRgba clamps back to full.
            c = {Engine::Lerp(grey, c.r, 0.3f) * 1.35f, Engine::Lerp(grey, c.g, 0.3f) * 1.35f,
                 Engine::Lerp(grey, c.b, 0.3f) * 1.35f, c.a};
        }
    }
    Rgba col = ToRgba(c, item.alpha);
    const UIRectF& rc = item.rect;
    // Pictures are tried before icons, and either one ends the drawing here, so shape and fill
    // have no effect on them. A name neither knows falls through to the plain shapes.
    if (!img.CurrentSprite().empty() && DrawPicture(r, img.CurrentSprite(), item, col.a)) return;
    if (!img.CurrentSprite().empty() && DrawIcon(r, img.CurrentSprite(), rc, col)) return;
    // The corner is 14 units at the item's scale but at most half the height, where the ends
    // become half circles: at scale 2 a box 40 high gets 20, not 28. Shapes other than Rounded
    // have square corners at this point.
    float radius = img.shape == Engine::UIImage::ImageShape::Rounded
                       ? std::min(14.f * item.scale, rc.h / 2)
                       : 0.f;
    if (img.shape == Engine::UIImage::ImageShape::Circle) {
        // A circle heeds a radial fill only; with a horizontal or vertical fill method it is drawn
        // whole.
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
            // A vertical fill keeps the bottom edge in place and grows upwards: a box at y = 100,
            // 80 high and a quarter full, becomes 20 high at y = 160. The horizontal fill keeps
            // the left edge.
            f.h = rc.h * img.fillAmount;
            f.y = rc.y + rc.h - f.h;
            break;
        case Engine::UIImage::FillMethod::Radial:
            r.Pie(rc.x + rc.w / 2, rc.y + rc.h / 2, std::min(rc.w, rc.h) / 2, img.fillAmount, col);
            return;
        case Engine::UIImage::FillMethod::None:
            break;
    }
    // Less than half a pixel is left out, so an empty bar shows nothing rather than a sliver.
    if (f.w < 0.5f || f.h < 0.5f) return;
    // The radius is limited again by the filled width, since a bar that has just begun can be
    // narrower than two corners: 10 pixels of fill allow a radius of 5.
    r.RoundedRect(f.x, f.y, f.w, f.h, std::min(radius, f.w / 2), col);
}

FrontendRenderer::Align ToAlign(Engine::UIText::Align a) {
    switch (a) {
        case Engine::UIText::Align::Left:
            return FrontendRenderer::Align::Left;
        case Engine::UIText::Align::Right:
            return FrontendRenderer::Align::Right;
        // Center shares the default branch, so a value added to the UI's enum later is centred
        // until it gets a case of its own.
        default:
            return FrontendRenderer::Align::Center;
    }
}

void DrawText(FrontendRenderer& r, const Engine::UIText& t, const Engine::UIDrawItem& item) {
    if (t.text.empty()) return;
    // Sizes are rounded to whole pixels and kept at 6 or more, so a strongly shrunken screen does
    // not ask for a font of size 0.
    int px = std::max(6, int(std::lround(t.fontSize * item.scale)));
    const UIRectF& rc = item.rect;
    if (t.wrap) {
        // The whole text goes in along with the number of bytes revealed, so that lines break and
        // sit as in the finished text while it is being written out.
        r.WrappedText(t.text, t.revealBytes, rc.x, rc.y, rc.w, rc.h, px, t.bold,
                      ToRgba(t.color, item.alpha), ToAlign(t.align));
        return;
    }
    // Without wrapping, only the part returned by ShownText is passed on, so a centred or
    // right-aligned text is aligned by that part.
    r.Text(std::string(t.ShownText()), rc.x, rc.y, rc.w, rc.h, px, t.bold,
           ToRgba(t.color, item.alpha), ToAlign(t.align), false);
}

void DrawField(FrontendRenderer& r, const Engine::UIInputField& f, const Engine::UIDrawItem& item) {
    const UIRectF& rc = item.rect;
    int px = std::max(6, int(std::lround(20 * item.scale)));
    float pad = 10 * item.scale;
    // An empty field shows its placeholder in a paler grey. The flag is needed again for the
    // caret, which must not be placed after the placeholder.
    bool empty = f.Text().empty();
    Rgba col = empty ? Rgba{130, 138, 150, 255} : Rgba{30, 34, 42, 255};
    col.a = Uint8(col.a * item.alpha);
    const std::string& shown = empty ? f.placeholder : f.Text();
    // The padding is taken off twice from the width because the box also starts one padding
    // further in.
    r.Text(shown, rc.x + pad, rc.y, rc.w - 2 * pad, rc.h, px, false, col,
           FrontendRenderer::Align::Left);
    if (!f.IsFocused()) return;
    // The caret is on for the first 0.6 of each second of the clock and off for the rest.
    bool blink = std::fmod(Engine::Time::realtimeSinceStartup(), 1.f) < 0.6f;
    if (!blink) return;
    // Measured with the same size and weight as the text drawn above, so the caret lands right
    // behind the last character; in an empty field it stands at the start.
    float tw = empty ? 0.f : float(r.TextSize(f.Text(), px, false).x);
    // 0.22 above, 0.56 of caret and 0.22 below make up the height, so the caret is centred
    // vertically like the text.
    r.Rect(rc.x + pad + tw + 2, rc.y + rc.h * 0.22f, 2 * item.scale, rc.h * 0.56f,
           {30, 34, 42, 255});
}

// Asks whether `a` covers the whole area from (0, 0) to (w, h), not whether the two are equal: a
// clip larger than the screen cuts nothing and counts as no clip.
bool SameRect(const UIRectF& a, float w, float h) {
    return a.x <= 0 && a.y <= 0 && a.x + a.w >= w && a.y + a.h >= h;
}

}  // namespace

void DrawWidgets(FrontendRenderer& r, const std::vector<Engine::UIDrawItem>& items) {
    // True while a clip set by this loop is in force. It lets a run of unclipped items pass
    // without clip calls, which would flush the shapes being collected.
    bool clipped = false;
    for (const Engine::UIDrawItem& item : items) {
        // Skipped before the clip is looked at, so an invisible item costs no clip change;
        // `clipped` still describes the last clip set.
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
        // One object may carry several of these components. The image is painted first because it
        // is the background for the field and text of the same object, and a disabled component is
        // passed over on its own.
        if (auto* img = go->GetComponent<Engine::UIImage>(); img && img->isActiveAndEnabled())
            DrawImage(r, *img, item);
        if (auto* f = go->GetComponent<Engine::UIInputField>(); f && f->isActiveAndEnabled())
            DrawField(r, *f, item);
        if (auto* t = go->GetComponent<Engine::UIText>(); t && t->isActiveAndEnabled())
            DrawText(r, *t, item);
    }
    // The last item may have left its clip on; without this, whatever is drawn next in the frame
    // would be cut to it.
    if (clipped) r.SetClip(nullptr);
}

}  // namespace WardlyApp
