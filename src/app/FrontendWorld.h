#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <string>

#include "platform/Math.h"
#include "platform/UILayout.h"
#include "view/presentation/WorldLabels.h"

namespace Engine {
class Component;
class Visual;
}  // namespace Engine
namespace Management {
class OrthoCamera;
namespace UI {
class UIUpdator;
}
namespace vfx {
class ParticleEffect;
class VFXNumberHover;
}  // namespace vfx
}  // namespace Management

namespace WardlyApp {

class FrontendRenderer;

// Draws the hospital through the game's camera as an isometric low-poly picture: every active
// object's visual description (floors, walls, furniture, people, cars, trees, signs) as shaded
// boxes sorted back to front, the labels of buildings, the work bubbles over doctors and
// cashiers, and the money effects.
//
// It keeps its work between frames. The engine tells it which visuals, bubbles and effects come
// on stage and leave (no walk of the world each frame). What has stood still since it appeared
// (ground, roads, walls, floors, furniture) is drawn once into a cached layer, made again only
// when the camera has moved or zoomed, when such a piece changes or leaves, or when new still
// pieces (a building revealed by a purchase) have stood for a second. While the camera pans or
// zooms everything is drawn straight, and the layer waits for it to stand. The moving pieces are
// drawn over the layer, and where a still piece stands in front of a moving one it is drawn
// again over that one (clipped to it), so the picture is the one a full back-to-front drawing
// gives.
class WorldDrawer {
  public:
    WorldDrawer();
    ~WorldDrawer();
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;

    // `widgets`: this frame's widget layout (no label is drawn under the HUD and the panels);
    // `nowSeconds`: a clock that says how long still pieces have stood.
    void Draw(FrontendRenderer& r, const Management::OrthoCamera& camera,
              const std::vector<Engine::UIDrawItem>& widgets, double nowSeconds);

    int64_t LayerRedraws() const { return layerRedraws; }
    // Frames drawn over a layer made for another place of the camera, moved by a pan.
    int64_t PannedFrames() const { return pannedFrames; }
    // How far in whole pixels the picture moves on the screen when an orthographic camera
    // (axes `right`, `up`, `ppu` pixels a unit) goes from `drawnAt` to `now`; false when it
    // moves more than `margin` pixels either way, or not by whole pixels (a 256th at most off).
    static bool PanOffset(const Engine::Vector3& right, const Engine::Vector3& up, float ppu,
                          const Engine::Vector3& drawnAt, const Engine::Vector3& now, int margin,
                          int* dx, int* dy);
    // Off: every piece is drawn back to front each frame, with no cached layer (the reference
    // the layered picture is checked against).
    void SetStillLayer(bool on) { useLayer = on; }
    // The layer's texture lost its picture (the renderer's targets were reset): made again.
    void InvalidateLayer() { layerStale = true; }
    size_t StillPieces() const;
    size_t MovingPieces() const;

    struct Piece;
    struct VisualInfo;
    struct Painter;

  private:
    void OnHook(Engine::Component* c, bool on);
    void Rescan();
    void SortLists();
    bool CheckVisuals(double now);
    void RedrawLayer(FrontendRenderer& r, const Painter& p, double now, int margin);
    void DropLayer();
    void AddPieces(const Painter& p, VisualInfo& info, std::vector<Piece>& out, bool measure);
    void DrawMoving(FrontendRenderer& r, const Painter& p, int toLayerX, int toLayerY);
    void DrawLabels(FrontendRenderer& r, const Painter& p,
                    const std::vector<Engine::UIDrawItem>& widgets);
    void MapMergedLabels();
    void DrawBubbles(FrontendRenderer& r, const Painter& p);
    void DrawEffects(FrontendRenderer& r, const Painter& p);

    // Visuals on stage, in the order a walk of the open scenes meets them, and what is known of
    // each visual ever seen.
    std::vector<Engine::Visual*> visuals;
    std::unordered_map<Engine::Visual*, VisualInfo*> infos;
    std::vector<Management::UI::UIUpdator*> bubbles;
    std::vector<Management::vfx::ParticleEffect*> bursts;
    std::vector<Management::vfx::VFXNumberHover*> figures;
    bool listsChanged = true;
    bool useLayer = true;
    int hookListener = 0;

    // The cached layer: its still pieces in drawing order, a grid of them by screen cell, and
    // the camera it was drawn for.
    std::vector<Piece> stills, moving;
    std::vector<std::vector<uint32_t>> grid;
    int gridW = 0, gridH = 0;
    std::vector<uint32_t> overlaps;
    struct CameraKey {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        float size = 0;
        int w = 0, h = 0;
        bool operator==(const CameraKey& o) const;
        // The same turn, zoom and screen: the two differ by a pan at most.
        bool SameView(const CameraKey& o) const;
    } layerCamera, lastCamera;
    int layerMargin = 0;  // pixels of the layer beyond each edge of the screen
    double movedAt = -1e9;  // the camera last moved
    bool layerValid = false;
    bool layerStale = true;
    double layerDrawnAt = -1e9;
    int64_t layerRedraws = 0, pannedFrames = 0;

    // The labels: what they were made from last frame, and where they went.
    std::vector<Management::vfx::WorldLabel> labelInputs, lastLabelInputs;
    std::vector<Management::vfx::WorldLabel> merged;  // merged by room, in the merge's order
    std::vector<uint32_t> mergedFrom;                 // the input each merged label stands on
    std::vector<uintptr_t> mergedRooms;
    std::vector<Management::vfx::WorldLabel> labels;  // merged, nearest the middle first
    std::vector<float> labelDistance;
    std::vector<uint32_t> labelOrder;
    std::vector<Engine::Vector2> labelSizes;
    Management::vfx::LabelLayout labelLayout;
    std::vector<Management::vfx::PlacedLabel> placed;
    std::vector<Engine::UIRectF> blocked, lastBlocked;
    bool labelsMade = false;
};

}  // namespace WardlyApp
