#include "app/FrontendWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/FrontendRenderer.h"
#include "view/input/OrthoCamera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UIImage.h"
#include "platform/UILayout.h"
#include "platform/UIScreen.h"
#include "platform/Visual.h"
#include "platform/World.h"
#include "sim/hospital/Department.h"
#include "view/presentation/ParticleEffect.h"
#include "view/presentation/VFXNumberHover.h"
#include "view/presentation/WorldLabels.h"
#include "view/ui/UIUpdator.h"

namespace WardlyApp {

using Engine::Vector3;
using Shape = Engine::Visual::Shape;

namespace {

const Vector3 kLight = Vector3{0.45f, 1.f, -0.3f}.Normalized();
// A still piece waits this long before it goes into the layer, and the layer is made again for
// new still pieces at most this often.
constexpr double kStillAfterSeconds = 1.0;
constexpr int kCell = 64;  // pixels of a cell of the grid of still pieces
// Pixels of the layer beyond each edge of the screen: how far a pan goes before the layer is
// made again.
constexpr int kPanMargin = 256;
// A pan by whole pixels: a hand dragging the ground moves it by the pointer's whole pixels, give
// or take the rounding of the sums (a ten-thousandth of a pixel). Closer than this to a whole
// pixel, the picture moved by the whole pixel is the one drawn where the camera is.
constexpr float kWholePixel = 1.f / 256;
// A pan's layer stays while the camera stands this long, then the camera's own is made.
constexpr double kSettleSeconds = 0.25;

// The (scene, object, component) stamps of a component: a walk of the open scenes meets
// components in this order.
struct Stamp {
    uint64_t scene, object, component;
    bool operator<(const Stamp& o) const {
        if (scene != o.scene) return scene < o.scene;
        if (object != o.object) return object < o.object;
        return component < o.component;
    }
};
Stamp StampOf(const Engine::Component* c) {
    const Engine::GameObject* go = c->gameObject();
    return {go->scene() ? go->scene()->OrderStamp() : 0, go->OrderStamp(), c->OrderStamp()};
}

template <class T>
void SortByStamp(std::vector<T*>& list) {
    std::sort(list.begin(), list.end(),
              [](const T* a, const T* b) { return StampOf(a) < StampOf(b); });
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// What is known of a visual: where it is in the drawing order, whether it ever changed since it
// came on stage (a still piece never did), and how it looked last frame.
struct WorldDrawer::VisualInfo {
    Engine::Visual* v = nullptr;
    Engine::GameObject* go = nullptr;
    uint32_t rank = 0;     // in `visuals`
    bool onStage = false;
    bool moved = false;
    bool inLayer = false;
    bool known = false;    // the look below has been read
    double since = 0;      // came on stage
    // Its look: the world pose of its object and its own fields.
    Vector3 position, scale, size;
    Engine::Quaternion rotation;
    uint32_t color = 0;
    Shape shape = Shape::Box;
    bool visible = false;

    // True when the look changed since last read.
    bool Read() {
        const Engine::Transform& t = go->transform();
        const Vector3 p = t.position(), s = t.lossyScale();
        const Engine::Quaternion q = t.rotation();
        const bool same = known && p == position && s == scale && q == rotation &&
                          v->size == size && v->color == color && v->shape == shape &&
                          v->visible == visible;
        position = p;
        scale = s;
        rotation = q;
        size = v->size;
        color = v->color;
        shape = v->shape;
        visible = v->visible;
        const bool changed = known && !same;
        known = true;
        return changed;
    }
};

struct WorldDrawer::Piece {
    float depth = 0;
    bool flat = false;
    float flatY = 0;
    uint32_t seq = 0;  // the visual's rank and the piece's index within it
    Engine::GameObject* go = nullptr;
    Shape shape = Shape::Box;
    Vector3 lo, hi;  // local box corners (y from the base)
    Rgba color;
    SDL_Rect box{};  // the pixels it may touch (still pieces only)

    // Back to front: the ground first, then boxes from the farthest; ties in the order of the
    // scenes' walk.
    static bool Before(const Piece& a, const Piece& b) {
        if (a.flat != b.flat) return a.flat;
        if (a.flat) {
            if (a.flatY != b.flatY) return a.flatY < b.flatY;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.seq < b.seq;
        }
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.seq < b.seq;
    }
};

// Draws through the camera as it stands at `camPos`, the picture moved by whole pixels
// (`offX`, `offY`) onto a target of `viewW` x `viewH` pixels: the screen (no move), the still
// layer (moved by its margin), or the screen during a pan over a layer drawn before it.
struct WorldDrawer::Painter {
    FrontendRenderer& r;
    const Management::OrthoCamera& cam;
    Vector3 forward;
    Vector3 camPos;
    Vector3 right, up;
    float ppu = 1, halfW = 0, halfH = 0;
    float offX = 0, offY = 0;
    float viewW = 0, viewH = 0;
    // While measuring, nothing is drawn: the points that would be are gathered into `bounds`.
    mutable bool measuring = false;
    mutable float minX = 0, minY = 0, maxX = 0, maxY = 0;

    Painter(FrontendRenderer& renderer, const Management::OrthoCamera& camera,
            const Vector3& position, int dx, int dy, int w, int h)
        : r(renderer), cam(camera), forward(camera.transform().forward()), camPos(position),
          right(camera.transform().right()), up(camera.transform().up()),
          ppu(camera.PixelsPerUnit()), halfW(Engine::UIScreen::Width() * 0.5f),
          halfH(Engine::UIScreen::Height() * 0.5f), offX(float(dx)), offY(float(dy)),
          viewW(float(w)), viewH(float(h)) {}

    // The camera's own projection (with no move, the very same numbers).
    SDL_FPoint Project(const Vector3& w) const {
        const Vector3 d = w - camPos;
        const float x = Vector3::Dot(d, right), y = Vector3::Dot(d, up);
        return {halfW + x * ppu + offX, halfH - y * ppu + offY};
    }
    float Depth(const Vector3& w) const { return Vector3::Dot(w - camPos, forward); }

    void Emit(const SDL_FPoint* q, int n, Rgba c) const {
        if (!measuring) {
            r.Polygon(q, n, c);
            return;
        }
        for (int i = 0; i < n; ++i) {
            minX = std::min(minX, q[i].x);
            minY = std::min(minY, q[i].y);
            maxX = std::max(maxX, q[i].x);
            maxY = std::max(maxY, q[i].y);
        }
    }
    // A box given by two local corners of an object, shaded by a fixed light.
    void Box(const Engine::Transform& t, const Vector3& lo, const Vector3& hi, Rgba c) const {
        Vector3 p[8];
        for (int i = 0; i < 8; ++i)
            p[i] =
                t.TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        // Faces as corner indices, wound so the cross product points outwards.
        static const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5},
                                        {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
        for (auto& f : faces) {
            Vector3 n = Vector3::Cross(p[f[1]] - p[f[0]], p[f[3]] - p[f[0]]).Normalized();
            if (Vector3::Dot(n, forward) >= -1e-4f) continue;
            float light = 0.58f + 0.42f * std::max(0.f, Vector3::Dot(n, kLight));
            SDL_FPoint q[4] = {Project(p[f[0]]), Project(p[f[1]]), Project(p[f[2]]),
                               Project(p[f[3]])};
            Emit(q, 4, Shade(c, light));
        }
    }

    void Flat(const Engine::Transform& t, const Vector3& lo, const Vector3& hi, Rgba c) const {
        SDL_FPoint q[4] = {Project(t.TransformPoint({lo.x, lo.y, lo.z})),
                           Project(t.TransformPoint({hi.x, lo.y, lo.z})),
                           Project(t.TransformPoint({hi.x, lo.y, hi.z})),
                           Project(t.TransformPoint({lo.x, lo.y, hi.z}))};
        Emit(q, 4, c);
    }
};

namespace {

using Piece = WorldDrawer::Piece;
using Painter = WorldDrawer::Painter;

Rgba ColorOf(const Engine::Visual& v) {
    return FromHex(v.color);
}

// Long boxes are cut into short pieces so that sorting by depth draws them in the right order
// with the smaller things around them.
void AddBoxPieces(const Painter& p, Engine::GameObject* go, const Vector3& size, Shape shape,
                  Rgba color, uint32_t seq, std::vector<Piece>& out) {
    const Engine::Transform& t = go->transform();
    Vector3 lo{-size.x / 2, 0, -size.z / 2}, hi{size.x / 2, size.y, size.z / 2};
    Vector3 scale = t.lossyScale();
    float lenX = size.x * std::fabs(scale.x), lenZ = size.z * std::fabs(scale.z);
    int n = 1;
    bool alongX = lenX >= lenZ;
    float len = alongX ? lenX : lenZ;
    if (shape == Shape::Box && len > 2.5f) n = std::min(64, int(std::ceil(len / 2.f)));
    for (int i = 0; i < n; ++i) {
        Piece piece;
        piece.go = go;
        piece.seq = seq + uint32_t(i);
        piece.shape = shape;
        piece.color = color;
        piece.lo = lo;
        piece.hi = hi;
        if (n > 1) {
            float a = float(i) / n, b = float(i + 1) / n;
            if (alongX) {
                piece.lo.x = Engine::Lerp(lo.x, hi.x, a);
                piece.hi.x = Engine::Lerp(lo.x, hi.x, b);
            } else {
                piece.lo.z = Engine::Lerp(lo.z, hi.z, a);
                piece.hi.z = Engine::Lerp(lo.z, hi.z, b);
            }
        }
        Vector3 c = t.TransformPoint((piece.lo + piece.hi) * 0.5f);
        piece.depth = p.Depth(c);
        out.push_back(piece);
    }
}

// Whether an object of this size around `at` can be on the screen at all.
bool OnScreen(const Painter& p, const Vector3& at, float radius) {
    SDL_FPoint s = p.Project(at);
    float margin = radius * p.ppu + 40;
    return s.x > -margin && s.y > -margin && s.x < p.viewW + margin && s.y < p.viewH + margin;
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

// Pixels a piece may touch: what measuring its drawing gathers, a pixel more all round.
SDL_Rect BoxOf(const Painter& p, const Piece& piece) {
    p.measuring = true;
    p.minX = p.minY = 1e30f;
    p.maxX = p.maxY = -1e30f;
    DrawPiece(p, piece);
    p.measuring = false;
    if (p.maxX < p.minX) return {0, 0, 0, 0};
    const int x0 = int(std::floor(p.minX)) - 1, y0 = int(std::floor(p.minY)) - 1;
    const int x1 = int(std::ceil(p.maxX)) + 1, y1 = int(std::ceil(p.maxY)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

constexpr int kLabelPx = 15;
constexpr float kLabelPadX = 7, kLabelPadY = 3;

bool SameLabels(const std::vector<Management::vfx::WorldLabel>& a,
                const std::vector<Management::vfx::WorldLabel>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].room != b[i].room || a[i].anchor != b[i].anchor || a[i].text != b[i].text)
            return false;
    return true;
}

bool SameTexts(const std::vector<Management::vfx::WorldLabel>& a,
               const std::vector<Management::vfx::WorldLabel>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].room != b[i].room || a[i].text != b[i].text) return false;
    return true;
}

bool SameRects(const std::vector<Engine::UIRectF>& a, const std::vector<Engine::UIRectF>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].w != b[i].w || a[i].h != b[i].h)
            return false;
    return true;
}

}  // namespace

bool WorldDrawer::CameraKey::operator==(const CameraKey& o) const {
    return position == o.position && rotation == o.rotation && size == o.size && w == o.w &&
           h == o.h;
}

WorldDrawer::WorldDrawer() {
    hookListener =
        Engine::World::Get().AddHookListener([this](Engine::Component* c, bool on) { OnHook(c, on); });
    Rescan();
}

size_t WorldDrawer::StillPieces() const { return stills.size(); }
size_t WorldDrawer::MovingPieces() const { return moving.size(); }

WorldDrawer::~WorldDrawer() {
    Engine::World::Get().RemoveHookListener(hookListener);
    for (auto& [v, info] : infos) delete info;
}

// Whatever is on stage already when the drawer starts (the engine tells it of changes after).
void WorldDrawer::Rescan() {
    for (Engine::Scene* s : Engine::World::Get().Scenes())
        for (auto& o : s->objects()) {
            if (!o->activeInHierarchy()) continue;
            for (auto& c : o->components())
                if (c->Hooked()) OnHook(c.get(), true);
        }
}

void WorldDrawer::OnHook(Engine::Component* c, bool on) {
    if (auto* v = c->As<Engine::Visual>()) {
        VisualInfo*& info = infos[v];
        if (!info) info = new VisualInfo;
        if (on) {
            if (info->go != v->gameObject()) *info = VisualInfo{};  // another visual at that address
            if (info->onStage) return;
            info->v = v;
            info->go = v->gameObject();
            info->onStage = true;
            info->known = false;
            info->since = -1;  // set when first drawn
            visuals.push_back(v);
        } else {
            if (!info->onStage) return;
            info->onStage = false;
            if (info->inLayer) layerStale = true;
            info->inLayer = false;
            Remove(visuals, v);
        }
        listsChanged = true;
    } else if (auto* u = c->As<Management::UI::UIUpdator>()) {
        on ? bubbles.push_back(u) : Remove(bubbles, u);
        listsChanged = true;
    } else if (auto* b = c->As<Management::vfx::ParticleEffect>()) {
        on ? bursts.push_back(b) : Remove(bursts, b);
        listsChanged = true;
    } else if (auto* n = c->As<Management::vfx::VFXNumberHover>()) {
        on ? figures.push_back(n) : Remove(figures, n);
        listsChanged = true;
    }
}

void WorldDrawer::SortLists() {
    if (!listsChanged) return;
    listsChanged = false;
    SortByStamp(visuals);
    for (uint32_t i = 0; i < visuals.size(); ++i) infos[visuals[i]]->rank = i;
    SortByStamp(bubbles);
    SortByStamp(bursts);
    SortByStamp(figures);
}

void WorldDrawer::AddPieces(const Painter& p, VisualInfo& info, std::vector<Piece>& out,
                            bool measure) {
    Engine::Visual* v = info.v;
    if (!v->visible) return;
    Engine::GameObject* go = info.go;
    const Vector3 pos = info.position, scale = info.scale;
    Vector3 size{v->size.x * std::fabs(scale.x), v->size.y * std::fabs(scale.y),
                 v->size.z * std::fabs(scale.z)};
    if (!OnScreen(p, pos, size.Magnitude())) return;
    const size_t first = out.size();
    const uint32_t seq = info.rank * 64;
    bool flat = v->shape == Shape::Plane || v->shape == Shape::Road;
    if (!flat) {
        AddBoxPieces(p, go, v->size, v->shape, ColorOf(*v), seq, out);
    } else {
        Piece piece;
        piece.go = go;
        piece.seq = seq;
        piece.flat = true;
        piece.flatY = pos.y + v->size.y;
        piece.shape = v->shape;
        piece.color = ColorOf(*v);
        piece.lo = {-v->size.x / 2, v->size.y, -v->size.z / 2};
        piece.hi = {v->size.x / 2, v->size.y, v->size.z / 2};
        piece.depth = p.Depth(pos);
        out.push_back(piece);
    }
    if (measure)
        for (size_t i = first; i < out.size(); ++i) out[i].box = BoxOf(p, out[i]);
}

// Reads every visual on stage; true when the layer must be made again.
bool WorldDrawer::CheckVisuals(double now) {
    bool promote = false;
    for (Engine::Visual* v : visuals) {
        VisualInfo& info = *infos[v];
        if (info.since < 0) info.since = now;
        if (info.Read()) {
            info.moved = true;
            if (info.inLayer) layerStale = true;
        }
        if (!info.inLayer && !info.moved && now - info.since >= kStillAfterSeconds && useLayer)
            promote = true;
    }
    return layerStale || (promote && now - layerDrawnAt >= kStillAfterSeconds);
}

void WorldDrawer::RedrawLayer(FrontendRenderer& r, const Painter& p, double now, int margin) {
    stills.clear();
    for (Engine::Visual* v : visuals) {
        VisualInfo& info = *infos[v];
        info.inLayer = !info.moved && now - info.since >= kStillAfterSeconds;
        if (info.inLayer) AddPieces(p, info, stills, true);
    }
    std::sort(stills.begin(), stills.end(), Piece::Before);
    const int w = int(p.viewW), h = int(p.viewH);
    gridW = (w + kCell - 1) / kCell + 1;
    gridH = (h + kCell - 1) / kCell + 1;
    if (grid.size() < size_t(gridW * gridH)) grid.resize(size_t(gridW * gridH));
    for (auto& cell : grid) cell.clear();
    for (uint32_t i = 0; i < stills.size(); ++i) {
        const SDL_Rect& b = stills[i].box;
        if (b.w <= 0) continue;
        const int cx0 = std::clamp(b.x / kCell, 0, gridW - 1);
        const int cy0 = std::clamp(b.y / kCell, 0, gridH - 1);
        const int cx1 = std::clamp((b.x + b.w) / kCell, 0, gridW - 1);
        const int cy1 = std::clamp((b.y + b.h) / kCell, 0, gridH - 1);
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx) grid[size_t(cy * gridW + cx)].push_back(i);
    }
    // The layer of a camera that stands is the screen's own size and place (the very pixels a
    // drawing on the screen gives); a pan's has its margin, in a texture of its own.
    layerMargin = margin;
    r.BeginLayer(margin > 0 ? 1 : 0, {122, 170, 104, 255}, w, h);
    for (const Piece& piece : stills) DrawPiece(p, piece);
    r.EndLayer();
    layerDrawnAt = now;
    layerStale = false;
    layerValid = true;
    ++layerRedraws;
}

void WorldDrawer::DropLayer() {
    if (!layerValid && stills.empty()) return;
    for (Engine::Visual* v : visuals) infos[v]->inLayer = false;
    stills.clear();
    layerValid = false;
    layerStale = true;
}

// The moving pieces back to front over the layer. After each, the still pieces that a full
// drawing would put after it and that reach into its pixels are drawn again there. A pixel of
// the screen is the layer's pixel (`toLayerX`, `toLayerY`) further on.
void WorldDrawer::DrawMoving(FrontendRenderer& r, const Painter& p, int toLayerX, int toLayerY) {
    moving.clear();
    for (Engine::Visual* v : visuals) {
        VisualInfo& info = *infos[v];
        if (!info.inLayer) AddPieces(p, info, moving, false);
    }
    std::sort(moving.begin(), moving.end(), Piece::Before);
    for (const Piece& piece : moving) {
        DrawPiece(p, piece);
        if (stills.empty()) continue;
        const SDL_Rect box = BoxOf(p, piece);
        if (box.w <= 0) continue;
        const SDL_Rect inLayer{box.x + toLayerX, box.y + toLayerY, box.w, box.h};
        overlaps.clear();
        const int cx0 = std::clamp(inLayer.x / kCell, 0, gridW - 1);
        const int cy0 = std::clamp(inLayer.y / kCell, 0, gridH - 1);
        const int cx1 = std::clamp((inLayer.x + inLayer.w) / kCell, 0, gridW - 1);
        const int cy1 = std::clamp((inLayer.y + inLayer.h) / kCell, 0, gridH - 1);
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                for (uint32_t i : grid[size_t(cy * gridW + cx)])
                    if (Piece::Before(piece, stills[i]) && Overlap(inLayer, stills[i].box))
                        overlaps.push_back(i);
        if (overlaps.empty()) continue;
        std::sort(overlaps.begin(), overlaps.end());
        overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
        r.SetClip(&box);
        for (uint32_t i : overlaps) DrawPiece(p, stills[i]);
        r.SetClip(nullptr);
    }
}

void WorldDrawer::DrawLabels(FrontendRenderer& r, const Painter& p,
                             const std::vector<Engine::UIDrawItem>& widgets) {
    // What the labels are made from; when nothing of it changed, last frame's places stand.
    size_t n = 0;
    for (Engine::Visual* v : visuals) {
        if (v->label.empty()) continue;
        const VisualInfo& info = *infos[v];
        if (!v->visible) continue;
        Vector3 scale = info.scale;
        Vector3 size{v->size.x * std::fabs(scale.x), v->size.y * std::fabs(scale.y),
                     v->size.z * std::fabs(scale.z)};
        if (!OnScreen(p, info.position, size.Magnitude())) continue;
        Vector3 top = info.position + Vector3{0, v->size.y * scale.y + 0.4f, 0};
        SDL_FPoint pt = p.Project(top);
        if (n == labelInputs.size()) labelInputs.emplace_back();
        Management::vfx::WorldLabel& l = labelInputs[n++];
        l.room = RoomOf(info.go);
        l.text.assign(v->label);
        l.anchor = {pt.x, pt.y};
    }
    labelInputs.resize(n);
    blocked.clear();
    for (const Engine::UIDrawItem& item : widgets) {
        auto* img = item.go->GetComponent<Engine::UIImage>();
        if (!img || !img->isActiveAndEnabled() || img->color.a * item.alpha < 0.1f) continue;
        Engine::UIRectF rc = item.rect.Intersect(item.clip);
        if (rc.w > 0 && rc.h > 0) blocked.push_back(rc);
    }
    // The merged texts depend on the rooms and texts only: while those stay (a pan moves the
    // anchors), the merge is kept and only its anchors follow.
    const bool textsSame = labelsMade && SameTexts(labelInputs, lastLabelInputs);
    if (!labelsMade || !SameLabels(labelInputs, lastLabelInputs) || !SameRects(blocked, lastBlocked)) {
        labelsMade = true;
        std::swap(labelInputs, lastLabelInputs);
        std::swap(blocked, lastBlocked);
        if (!textsSame || merged.size() != mergedFrom.size()) {
            merged = Management::vfx::MergeRoomLabels(lastLabelInputs);
            MapMergedLabels();
        }
        if (merged.size() == mergedFrom.size())
            for (size_t k = 0; k < merged.size(); ++k)
                merged[k].anchor = lastLabelInputs[mergedFrom[k]].anchor;
        // The labels nearest the middle of the screen win where two would overlap (ties in the
        // merged order).
        const Engine::Vector2 mid{r.width / 2.f, r.height / 2.f};
        labelDistance.resize(merged.size());
        labelOrder.resize(merged.size());
        for (uint32_t k = 0; k < merged.size(); ++k) {
            labelDistance[k] = (merged[k].anchor - mid).Magnitude();
            labelOrder[k] = k;
        }
        std::sort(labelOrder.begin(), labelOrder.end(), [this](uint32_t a, uint32_t b) {
            if (labelDistance[a] != labelDistance[b]) return labelDistance[a] < labelDistance[b];
            return a < b;
        });
        labels.resize(merged.size());
        labelSizes.clear();
        for (size_t i = 0; i < labelOrder.size(); ++i) {
            const Management::vfx::WorldLabel& from = merged[labelOrder[i]];
            Management::vfx::WorldLabel& l = labels[i];
            l.room = from.room;
            l.text.assign(from.text);
            l.anchor = from.anchor;
            SDL_Point sz = r.TextSize(l.text, kLabelPx, true);
            labelSizes.push_back({sz.x + 2 * kLabelPadX, sz.y + 2 * kLabelPadY});
        }
        labelLayout.screenW = float(r.width);
        labelLayout.screenH = float(r.height);
        labelLayout.blocked.assign(lastBlocked.begin(), lastBlocked.end());
        placed = Management::vfx::PlaceLabels(labels, labelSizes, labelLayout);
    }
    for (const auto& pl : placed) {
        const Engine::UIRectF& b = pl.box;
        r.RoundedRect(b.x, b.y, b.w, b.h, 8, {24, 36, 52, 200});
        r.Text(labels[pl.index].text, b.x + kLabelPadX, b.y + kLabelPadY, b.w - 2 * kLabelPadX,
               b.h - 2 * kLabelPadY, kLabelPx, true, {255, 255, 255, 255},
               FrontendRenderer::Align::Center);
    }
}

// Which label of this frame's each merged label stands on: the first of its room (or itself,
// with no room), in the order the merge makes them.
void WorldDrawer::MapMergedLabels() {
    mergedFrom.clear();
    mergedRooms.clear();
    for (uint32_t i = 0; i < lastLabelInputs.size(); ++i) {
        const Management::vfx::WorldLabel& l = lastLabelInputs[i];
        if (l.text.empty()) continue;
        if (l.room != 0) {
            if (std::find(mergedRooms.begin(), mergedRooms.end(), l.room) != mergedRooms.end())
                continue;
            mergedRooms.push_back(l.room);
        }
        mergedFrom.push_back(i);
    }
}

void WorldDrawer::DrawBubbles(FrontendRenderer& r, const Painter& p) {
    for (auto* u : bubbles) {
        if (!u->DialogVisible()) continue;
        SDL_FPoint pt = p.Project(u->transform().position());
        float w = 46, h = 14;
        r.RoundedRect(pt.x - w / 2 - 3, pt.y - h / 2 - 3, w + 6, h + 6, 8, {255, 255, 255, 235});
        r.RoundedRect(pt.x - w / 2, pt.y - h / 2, w, h, 6, {206, 214, 222, 255});
        r.RoundedRect(pt.x - w / 2, pt.y - h / 2, w * u->FillAmount(), h, 6, {76, 186, 110, 255});
    }
}

// The coins of payments and the rising "$" figures.
void WorldDrawer::DrawEffects(FrontendRenderer& r, const Painter& p) {
    float ppu = p.cam.PixelsPerUnit();
    for (auto* fx : bursts) {
        if (!fx->IsPlaying()) continue;
        Uint8 a = Uint8(255 * fx->Fade());
        float radius = std::clamp(ppu * 0.18f, 3.f, 12.f);
        for (int i = 0; i < fx->count; ++i) {
            SDL_FPoint c = p.Project(fx->CoinPosition(i));
            r.Circle(c.x, c.y, radius, {176, 128, 20, a});
            r.Circle(c.x, c.y, radius * 0.75f, {250, 204, 70, a});
        }
    }
    int px = int(std::clamp(ppu * 0.75f, 14.f, 30.f));
    for (auto* n : figures) {
        if (n->txtAmount.empty()) continue;
        SDL_FPoint c = p.Project(n->transform().position());
        r.TextAt(n->txtAmount, c.x + 1.5f, c.y + 1.5f, px, true, {40, 60, 20, 160});
        r.TextAt(n->txtAmount, c.x, c.y, px, true, {255, 236, 120, 255});
    }
}

bool WorldDrawer::CameraKey::SameView(const CameraKey& o) const {
    return rotation == o.rotation && size == o.size && w == o.w && h == o.h;
}

bool WorldDrawer::PanOffset(const Vector3& right, const Vector3& up, float ppu,
                            const Vector3& drawnAt, const Vector3& now, int margin, int* dx,
                            int* dy) {
    const float x = Vector3::Dot(drawnAt - now, right) * ppu;
    const float y = Vector3::Dot(now - drawnAt, up) * ppu;
    const float rx = std::round(x), ry = std::round(y);
    // Farther than the margin, or not by whole pixels (a camera easing to its place): no.
    if (!(std::fabs(rx) <= float(margin) && std::fabs(ry) <= float(margin))) return false;
    if (!(std::fabs(x - rx) <= kWholePixel && std::fabs(y - ry) <= kWholePixel)) return false;
    *dx = int(rx);
    *dy = int(ry);
    return true;
}

void WorldDrawer::Draw(FrontendRenderer& r, const Management::OrthoCamera& camera,
                       const std::vector<Engine::UIDrawItem>& widgets, double nowSeconds) {
    const Engine::Transform& ct = camera.transform();
    SortLists();
    const CameraKey key{ct.position(), ct.rotation(), camera.orthographicSize, r.width, r.height};
    // While the camera zooms, turns or eases to a place a layer would be made for one frame
    // only: everything is drawn straight, and the layer is made once the camera stands. A hand
    // dragging the ground pans it by whole pixels: then the layer is drawn with a margin around
    // the screen and, while the pan stays within it, copied moved by those pixels, the rest of
    // the picture drawn as the camera stood for the layer, moved the same. Once the camera
    // stands the layer is made for exactly where it stands.
    const bool cameraMoving = !(key == lastCamera);
    int stepX = 0, stepY = 0;
    const bool wholePan = cameraMoving && key.SameView(lastCamera) &&
                          PanOffset(ct.right(), ct.up(), camera.PixelsPerUnit(), lastCamera.position,
                                    key.position, 1 << 20, &stepX, &stepY) &&
                          (stepX != 0 || stepY != 0);
    lastCamera = key;
    if (cameraMoving) movedAt = nowSeconds;
    const bool redraw = CheckVisuals(nowSeconds);
    if (!r.LayersWork()) useLayer = false;
    int dx = 0, dy = 0;
    bool layered = false;
    if (useLayer && (!cameraMoving || (wholePan && r.LayerWorks(1)))) {
        bool fits = layerValid && key.SameView(layerCamera) &&
                    PanOffset(ct.right(), ct.up(), camera.PixelsPerUnit(), layerCamera.position,
                              key.position, layerMargin, &dx, &dy);
        // A camera that stands gets the layer made for exactly where it is, once it has stood a
        // moment (a hand pausing between two moves keeps the pan's).
        const bool settled = nowSeconds - movedAt >= kSettleSeconds;
        if (!cameraMoving && (layerMargin == 0 || settled))
            fits = fits && layerMargin == 0 && key == layerCamera;
        if (redraw || layerStale || !fits) {
            const int margin = cameraMoving ? kPanMargin : 0;
            const Painter lp(r, camera, key.position, margin, margin, r.width + 2 * margin,
                             r.height + 2 * margin);
            RedrawLayer(r, lp, nowSeconds, margin);
            layerCamera = key;
            dx = dy = 0;
        }
        if (r.LayerWorks(layerMargin > 0 ? 1 : 0)) {
            layered = true;
        } else {
            if (!r.LayersWork()) useLayer = false;
            DropLayer();
        }
    } else {
        DropLayer();
    }
    const Painter p = layered ? Painter(r, camera, layerCamera.position, dx, dy, r.width, r.height)
                              : Painter(r, camera, key.position, 0, 0, r.width, r.height);
    if (layered) r.DrawLayer(layerMargin > 0 ? 1 : 0, layerMargin - dx, layerMargin - dy);
    pannedFrames += layered && !(key == layerCamera);
    DrawMoving(r, p, layerMargin - dx, layerMargin - dy);
    // Names under the work bubbles, and the money of payments above everything of the world.
    DrawLabels(r, p, widgets);
    DrawBubbles(r, p);
    DrawEffects(r, p);
}

}  // namespace WardlyApp
