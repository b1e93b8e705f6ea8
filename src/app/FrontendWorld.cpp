/*
 * Paints the open scenes with 2D calls of the renderer and uses no depth buffer, so the order of
 * drawing alone decides what covers what. DrawWorld walks the active objects once and sorts what
 * it finds into the lists of a Scan: solid and flat pieces, labels, bubbles, coin bursts and money
 * figures. The pieces are then ordered from back to front and painted, and the overlays follow on
 * top. A Painter holds the camera values shared by all these steps. The Scan borrows raw pointers
 * to scene objects and lives for one call, so nothing may destroy those objects while drawing
 * runs.
 */
#include "app/FrontendWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/FrontendRenderer.h"
#include "view/input/OrthoCamera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Visual.h"
#include "platform/UIImage.h"
#include "platform/UILayout.h"
#include "platform/World.h"
#include "sim/hospital/Department.h"
#include "view/presentation/WorldLabels.h"
#include "view/presentation/ParticleEffect.h"
#include "view/presentation/VFXNumberHover.h"
#include "view/ui/UIUpdator.h"

namespace WardlyApp {
namespace {

using Engine::Vector3;
using Shape = Engine::Visual::Shape;

// Points from the surfaces towards the light, as Box compares it with outward normals.
const Vector3 kLight = Vector3{0.45f, 1.f, -0.3f}.Normalized();

// One unit of the back-to-front sort. A long box yields several of these, all pointing to the same
// object.
struct Piece {
    float depth = 0;
    bool flat = false;
    // World height used to order flat pieces among themselves; unused for solid ones.
    float flatY = 0;
    Engine::GameObject* go = nullptr;
    Shape shape = Shape::Box;
    Vector3 lo, hi;  // local box corners (y from the base)
    Rgba color;
};

struct Painter {
    FrontendRenderer& r;
    const Management::OrthoCamera& cam;
    Vector3 forward;
    Vector3 camPos;

    SDL_FPoint Project(const Vector3& w) const {
        Vector3 s = cam.WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    // Distance along the view direction, so a larger value is farther away and must be painted
    // earlier.
    float Depth(const Vector3& w) const { return Vector3::Dot(w - camPos, forward); }

    // A box given by two local corners of an object, shaded by a fixed light.
    void Box(const Engine::Transform& t, const Vector3& lo, const Vector3& hi, Rgba c) const {
        // The bits of a corner's index pick its side: 1 for high x, 2 for high y, 4 for high z.
        // Corner 6 is thus low x, high y, high z. The faces table relies on this numbering.
        Vector3 p[8];
        for (int i = 0; i < 8; ++i)
            p[i] =
                t.TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        // Faces as corner indices, wound so the cross product points outwards.
        static const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5},
                                        {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
        for (auto& f : faces) {
            Vector3 n = Vector3::Cross(p[f[1]] - p[f[0]], p[f[3]] - p[f[0]]).Normalized();
            // Skips faces turned away from the camera or seen edge-on. A box is convex, so the
            // faces left over do not cover each other and need no sorting.
            if (Vector3::Dot(n, forward) >= -1e-4f) continue;
            // Faces turned away from the light keep 0.58 of their colour. A level top face has a
            // dot product of about 0.88 and gets 0.58 + 0.42 * 0.88, about 0.95.
            float light = 0.58f + 0.42f * std::max(0.f, Vector3::Dot(n, kLight));
            SDL_FPoint q[4] = {Project(p[f[0]]), Project(p[f[1]]), Project(p[f[2]]),
                               Project(p[f[3]])};
            r.Polygon(q, 4, Shade(c, light));
        }
    }

    // Draws the rectangle at height lo.y in its plain colour, without light or a facing test; hi.y
    // is not used.
    void Flat(const Engine::Transform& t, const Vector3& lo, const Vector3& hi, Rgba c) const {
        SDL_FPoint q[4] = {Project(t.TransformPoint({lo.x, lo.y, lo.z})),
                           Project(t.TransformPoint({hi.x, lo.y, lo.z})),
                           Project(t.TransformPoint({hi.x, lo.y, hi.z})),
                           Project(t.TransformPoint({lo.x, lo.y, hi.z}))};
        r.Polygon(q, 4, c);
    }
};

Rgba ColorOf(const Engine::Visual& v) {
    return FromHex(v.color);
}

// Long boxes are cut into short pieces so that sorting by depth draws them in the right order
// with the smaller things around them.
void AddBoxPieces(const Painter& p, Engine::GameObject* go, const Vector3& size, Shape shape,
                  Rgba color, std::vector<Piece>& out) {
    const Engine::Transform& t = go->transform();
    Vector3 lo{-size.x / 2, 0, -size.z / 2}, hi{size.x / 2, size.y, size.z / 2};
    Vector3 scale = t.lossyScale();
    // Lengths are measured in world units, because the sort compares world depths, while the cuts
    // below are made in local coordinates.
    float lenX = size.x * std::fabs(scale.x), lenZ = size.z * std::fabs(scale.z);
    int n = 1;
    bool alongX = lenX >= lenZ;
    float len = alongX ? lenX : lenZ;
    // A box 7 units long gives ceil(3.5) = 4 pieces of 1.75 each; from 2.5 down it stays whole.
    // Past 128 units the cap of 64 holds and the pieces grow longer instead. Other shapes are
    // never cut, since DrawPiece works out their parts from the full size.
    if (shape == Shape::Box && len > 2.5f) n = std::min(64, int(std::ceil(len / 2.f)));
    for (int i = 0; i < n; ++i) {
        Piece piece;
        piece.go = go;
        piece.shape = shape;
        piece.color = color;
        piece.lo = lo;
        piece.hi = hi;
        if (n > 1) {
            // The end of one piece and the start of the next use the same fraction, so no gap
            // opens between them.
            float a = float(i) / n, b = float(i + 1) / n;
            if (alongX) {
                piece.lo.x = Engine::Lerp(lo.x, hi.x, a);
                piece.hi.x = Engine::Lerp(lo.x, hi.x, b);
            } else {
                piece.lo.z = Engine::Lerp(lo.z, hi.z, a);
                piece.hi.z = Engine::Lerp(lo.z, hi.z, b);
            }
        }
        // The depth is taken at the centre of the piece, not of the object; this is what lets
        // something small sort between two pieces of one wall.
        Vector3 c = t.TransformPoint((piece.lo + piece.hi) * 0.5f);
        piece.depth = p.Depth(c);
        out.push_back(piece);
    }
}

// Everything the world pass draws, found in one walk over the open scenes.
struct Scan {
    std::vector<Piece> pieces;
    std::vector<std::pair<Engine::GameObject*, Engine::Visual*>> labels;
    std::vector<Management::UI::UIUpdator*> bubbles;
    std::vector<Management::vfx::ParticleEffect*> bursts;
    std::vector<Management::vfx::VFXNumberHover*> figures;
};

// Whether an object of this size around `at` can be on the screen at all.
bool OnScreen(const Painter& p, const Vector3& at, float radius) {
    SDL_FPoint s = p.Project(at);
    // Callers pass the full diagonal as radius, which reaches every corner of a box standing on
    // `at`. The extra 40 pixels leave slack around it.
    float margin = radius * p.cam.PixelsPerUnit() + 40;
    return s.x > -margin && s.y > -margin && s.x < p.r.width + margin && s.y < p.r.height + margin;
}

void AddVisual(const Painter& p, Engine::GameObject* go, Engine::Visual* v, Scan& scan) {
    if (!v->visible || !v->isActiveAndEnabled()) return;
    Vector3 pos = go->transform().position();
    Vector3 scale = go->transform().lossyScale();
    Vector3 size{v->size.x * std::fabs(scale.x), v->size.y * std::fabs(scale.y),
                 v->size.z * std::fabs(scale.z)};
    if (!OnScreen(p, pos, size.Magnitude())) return;
    // Comes after the screen test, so an object out of view gives up its label along with its
    // shape.
    if (!v->label.empty()) scan.labels.push_back({go, v});
    bool flat = v->shape == Shape::Plane || v->shape == Shape::Road;
    if (!flat) {
        AddBoxPieces(p, go, v->size, v->shape, ColorOf(*v), scan.pieces);
        return;
    }
    Piece piece;
    piece.go = go;
    piece.flat = true;
    // Only ranks the layers of ground; the height actually drawn comes from lo.y through the
    // transform.
    piece.flatY = pos.y + v->size.y;
    piece.shape = v->shape;
    piece.color = ColorOf(*v);
    piece.lo = {-v->size.x / 2, v->size.y, -v->size.z / 2};
    piece.hi = {v->size.x / 2, v->size.y, v->size.z / 2};
    piece.depth = p.Depth(pos);
    scan.pieces.push_back(piece);
}

void Collect(const Painter& p, Scan& scan) {
    for (Engine::Scene* s : Engine::World::Get().Scenes()) {
        for (auto& o : s->objects()) {
            if (!o->activeInHierarchy()) continue;
            for (auto& c : o->components()) {
                Engine::Component* comp = c.get();
                // The casts form one chain, so a component lands in one list at most, while an
                // object with several components can feed several lists.
                if (auto* v = dynamic_cast<Engine::Visual*>(comp)) {
                    AddVisual(p, o.get(), v, scan);
                } else if (auto* u = dynamic_cast<Management::UI::UIUpdator*>(comp)) {
                    if (u->isActiveAndEnabled() && u->DialogVisible()) scan.bubbles.push_back(u);
                } else if (auto* b = dynamic_cast<Management::vfx::ParticleEffect*>(comp)) {
                    if (b->IsPlaying()) scan.bursts.push_back(b);
                } else if (auto* n = dynamic_cast<Management::vfx::VFXNumberHover*>(comp)) {
                    if (!n->txtAmount.empty()) scan.figures.push_back(n);
                }
            }
        }
    }
}

void DrawPiece(const Painter& p, const Piece& piece) {
    const Engine::Transform& t = piece.go->transform();
    if (piece.flat) {
        p.Flat(t, piece.lo, piece.hi, piece.color);
        return;
    }
    Vector3 lo = piece.lo, hi = piece.hi;
    Vector3 size = hi - lo;
    switch (piece.shape) {
        case Shape::Box:
            p.Box(t, lo, hi, piece.color);
            break;
        // The parts are painted from the bottom up, so the crown covers the trunk where they
        // overlap, between 0.3 and 0.4 of the height. With a width of 2 the trunk is 0.56 wide and
        // the crown the full 2.
        case Shape::Cylinder: {  // a low-poly tree: trunk and a crown
            Vector3 c = (lo + hi) * 0.5f;
            float tw = size.x * 0.14f, cw = size.x * 0.5f;
            p.Box(t, {c.x - tw, 0, c.z - tw}, {c.x + tw, size.y * 0.4f, c.z + tw},
                  {122, 88, 60, 255});
            p.Box(t, {c.x - cw, size.y * 0.3f, c.z - cw}, {c.x + cw, size.y * 0.85f, c.z + cw},
                  piece.color);
            p.Box(t, {c.x - cw * 0.6f, size.y * 0.85f, c.z - cw * 0.6f},
                  {c.x + cw * 0.6f, size.y, c.z + cw * 0.6f}, Shade(piece.color, 1.08f));
            break;
        }
        case Shape::Figure: {  // body in the figure's colour, a head on top
            float bw = size.x * 0.32f, hw = size.x * 0.22f;
            p.Box(t, {-bw, 0, -bw * 0.7f}, {bw, size.y * 0.68f, bw * 0.7f}, piece.color);
            p.Box(t, {-hw, size.y * 0.7f, -hw}, {hw, size.y, hw}, {240, 206, 172, 255});
            break;
        }
        // The pole has a fixed local thickness of 0.16, whatever the size; the board spans the
        // full width and ends 5% above the pole.
        case Shape::Marker: {  // a pole with a board
            p.Box(t, {-0.08f, 0, -0.08f}, {0.08f, size.y, 0.08f}, {96, 96, 100, 255});
            p.Box(t, {-size.x / 2, size.y * 0.7f, -0.06f}, {size.x / 2, size.y * 1.05f, 0.06f},
                  piece.color);
            break;
        }
        // Planes and roads have already returned through the flat branch.
        default:
            break;
    }
}

// The room a named object belongs to: the object whose children hold a department (the sign
// and the closed shutter of a clinic are its children); none for a name of its own.
uintptr_t RoomOf(Engine::GameObject* go) {
    Engine::GameObject* parent = go->parent();
    if (!parent) return 0;
    // The parent's address serves as the room's key, so all objects directly under one parent get
    // the same key; 0 stands for no room.
    for (Engine::GameObject* child : parent->children())
        if (child->GetComponent<Management::Hospital::Department>())
            return reinterpret_cast<uintptr_t>(parent);
    return 0;
}

// The HUD's and the open screens' rectangles: no world label is drawn under them.
std::vector<Engine::UIRectF> BlockedByWidgets(const FrontendRenderer& r) {
    std::vector<Engine::UIRectF> out;
    for (const Engine::UIDrawItem& item : Engine::UILayout::Build(r.width, r.height)) {
        auto* img = item.go->GetComponent<Engine::UIImage>();
        // Nearly invisible images do not block: a colour alpha of 0.5 in an item faded to 0.15
        // gives 0.075 and is skipped.
        if (!img || !img->isActiveAndEnabled() || img->color.a * item.alpha < 0.1f) continue;
        // Only the part left inside the clip area counts, so content scrolled out of view blocks
        // nothing.
        Engine::UIRectF rc = item.rect.Intersect(item.clip);
        if (rc.w > 0 && rc.h > 0) out.push_back(rc);
    }
    return out;
}

constexpr int kLabelPx = 15;
constexpr float kLabelPadX = 7, kLabelPadY = 3;

void DrawLabels(FrontendRenderer& r, const Painter& p, const Scan& scan) {
    std::vector<Management::vfx::WorldLabel> labels;
    for (auto [go, v] : scan.labels) {
        Vector3 scale = go->transform().lossyScale();
        // Anchors the label 0.4 world units above the top of the object.
        Vector3 top = go->transform().position() + Vector3{0, v->size.y * scale.y + 0.4f, 0};
        SDL_FPoint pt = p.Project(top);
        labels.push_back({RoomOf(go), v->label, {pt.x, pt.y}});
    }
    labels = Management::vfx::MergeRoomLabels(labels);
    // The labels nearest the middle of the screen win where two would overlap.
    const Engine::Vector2 mid{r.width / 2.f, r.height / 2.f};
    std::stable_sort(labels.begin(), labels.end(), [&](const auto& a, const auto& b) {
        return (a.anchor - mid).Magnitude() < (b.anchor - mid).Magnitude();
    });
    // Filled after merging and sorting, because sizes[i] must belong to labels[i] and placed.index
    // below looks up the same list. Do not reorder labels from here on.
    std::vector<Engine::Vector2> sizes;
    for (const auto& l : labels) {
        SDL_Point sz = r.TextSize(l.text, kLabelPx, true);
        // The padding goes on both sides, so a text of 60 by 18 pixels asks for a box of 74 by 24.
        // The same padding is taken off again when the text is drawn.
        sizes.push_back({sz.x + 2 * kLabelPadX, sz.y + 2 * kLabelPadY});
    }
    Management::vfx::LabelLayout layout;
    layout.screenW = float(r.width);
    layout.screenH = float(r.height);
    layout.blocked = BlockedByWidgets(r);
    for (const auto& placed : Management::vfx::PlaceLabels(labels, sizes, layout)) {
        const Engine::UIRectF& b = placed.box;
        r.RoundedRect(b.x, b.y, b.w, b.h, 8, {24, 36, 52, 200});
        r.Text(labels[placed.index].text, b.x + kLabelPadX, b.y + kLabelPadY,
               b.w - 2 * kLabelPadX, b.h - 2 * kLabelPadY, kLabelPx, true, {255, 255, 255, 255},
               FrontendRenderer::Align::Center);
    }
}

void DrawBubbles(FrontendRenderer& r, const Painter& p, const Scan& scan) {
    for (auto* u : scan.bubbles) {
        SDL_FPoint pt = p.Project(u->transform().position());
        // Fixed pixels, so the bar keeps its size at any zoom.
        float w = 46, h = 14;
        r.RoundedRect(pt.x - w / 2 - 3, pt.y - h / 2 - 3, w + 6, h + 6, 8, {255, 255, 255, 235});
        r.RoundedRect(pt.x - w / 2, pt.y - h / 2, w, h, 6, {206, 214, 222, 255});
        // The green part grows from the left: a fill of 0.5 covers 23 of the 46 pixels. Nothing
        // clamps it here, so FillAmount has to stay between 0 and 1.
        r.RoundedRect(pt.x - w / 2, pt.y - h / 2, w * u->FillAmount(), h, 6, {76, 186, 110, 255});
    }
}

// The coins of payments and the rising "$" figures.
void DrawEffects(FrontendRenderer& r, const Painter& p, const Scan& scan) {
    float ppu = p.cam.PixelsPerUnit();
    for (auto* fx : scan.bursts) {
        // Fade has to lie between 0 and 1 for the result to fit a Uint8.
        Uint8 a = Uint8(255 * fx->Fade());
        // Coins follow the zoom within limits: 40 pixels per unit give a radius of 7.2, while 10
        // would give 1.8 and are raised to 3.
        float radius = std::clamp(ppu * 0.18f, 3.f, 12.f);
        for (int i = 0; i < fx->count; ++i) {
            SDL_FPoint c = p.Project(fx->CoinPosition(i));
            r.Circle(c.x, c.y, radius, {176, 128, 20, a});
            // The smaller, lighter disc leaves a dark rim of a quarter of the radius.
            r.Circle(c.x, c.y, radius * 0.75f, {250, 204, 70, a});
        }
    }
    int px = int(std::clamp(ppu * 0.75f, 14.f, 30.f));
    for (auto* n : scan.figures) {
        SDL_FPoint c = p.Project(n->transform().position());
        // The shadow goes first, shifted by 1.5 pixels, so that the bright figure lies over it.
        r.TextAt(n->txtAmount, c.x + 1.5f, c.y + 1.5f, px, true, {40, 60, 20, 160});
        r.TextAt(n->txtAmount, c.x, c.y, px, true, {255, 236, 120, 255});
    }
}

}  // namespace

void DrawWorld(FrontendRenderer& r, const Management::OrthoCamera& camera) {
    Painter p{r, camera, camera.transform().forward(), camera.transform().position()};
    Scan scan;
    // Room to avoid regrowth in the usual case, not a limit.
    scan.pieces.reserve(4096);
    Collect(p, scan);
    // The sort is stable, so pieces of equal rank keep the order of the walk.
    std::stable_sort(scan.pieces.begin(), scan.pieces.end(), [](const Piece& a, const Piece& b) {
        if (a.flat != b.flat) return a.flat;  // the ground first
        // Lower ground goes first whatever its depth: a road at 0.02 is painted after a plane at 0
        // even where the road is farther away. At equal heights the farther one goes first.
        if (a.flat) return a.flatY < b.flatY || (a.flatY == b.flatY && a.depth > b.depth);
        return a.depth > b.depth;
    });
    for (const Piece& piece : scan.pieces) DrawPiece(p, piece);
    // Names under the work bubbles, and the money of payments above everything of the world.
    DrawLabels(r, p, scan);
    DrawBubbles(r, p, scan);
    DrawEffects(r, p, scan);
}

}  // namespace WardlyApp
