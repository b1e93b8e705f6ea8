// The window's world drawing, offscreen: the picture drawn over the cached layer of still
// scenery is, pixel for pixel, the one a full back-to-front drawing of every piece gives, while
// people walk in front of and behind walls, after a purchase reveals a building, after a zoom
// and after a pan; and the layer is really reused between frames. While a hand drags the
// ground, the layer is copied moved by whole pixels, and the picture is the full drawing but
// for edges a pixel along.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "app/FrontendRenderer.h"
#include "app/FrontendWidgets.h"
#include "app/FrontendWorld.h"
#include "e2e/GameBootFixture.h"
#include "sim/hospital/HospitalManager.h"
#include "types/DepartmentType.h"
#include "view/input/GestureInput.h"
#include "view/input/InputRouter.h"
#include "view/input/OrthoCamera.h"

namespace {

using WardlyApp::FrontendRenderer;
using WardlyApp::WorldDrawer;

constexpr int kW = 1280, kH = 720;

// A software renderer drawing into a surface of its own.
struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    FrontendRenderer r;
    WorldDrawer world;
    std::vector<Engine::UIDrawItem> widgets;

    explicit Offscreen(bool layer) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        r.Adopt(sdl, kW, kH);
        world.SetStillLayer(layer);
    }
    ~Offscreen() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void Draw(double now) {
        r.Clear({122, 170, 104, 255});
        Engine::UILayout::Build(kW, kH, widgets);
        if (auto* cam = Management::OrthoCamera::Main()) world.Draw(r, *cam, widgets, now);
        WardlyApp::DrawWidgets(r, widgets);
        r.Submit(true);
    }
    const uint32_t* Pixels() const { return static_cast<const uint32_t*>(surface->pixels); }
};

class WorldDrawerTest : public GameBootTest {
  protected:
    void SetUp() override {
        GameBootTest::SetUp();
        ASSERT_EQ(TTF_Init(), 0);
        FreshScreenAndInput(kW, kH);
        Boot();
        ASSERT_TRUE(RunUntil([this] { return InSubState(Arch::Core::SubStates::IngameInit); }, 120));
        layered = std::make_unique<Offscreen>(true);
        full = std::make_unique<Offscreen>(false);
    }
    void TearDown() override {
        layered.reset();
        full.reset();
        TTF_Quit();
        GameBootTest::TearDown();
    }

    // Steps the game `frames` frames, drawing both pictures every `every` frames; returns the
    // most pixels any drawing differed by.
    int64_t Run(int frames, int every = 4) {
        int64_t worst = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (i % every) continue;
            now += every / 60.0;
            layered->Draw(now);
            full->Draw(now);
            int64_t differ = 0;
            const uint32_t* a = layered->Pixels();
            const uint32_t* b = full->Pixels();
            for (int p = 0; p < kW * kH; ++p) differ += a[p] != b[p];
            worst = std::max(worst, differ);
        }
        return worst;
    }

    // Pixels where the two pictures differ, and of those the ones that are more than an edge
    // a pixel along: neither picture's colour there is found around that pixel in the other
    // (colours a step apart count as the same: a translucent panel over a moved edge).
    struct Difference {
        int64_t pixels = 0, strays = 0;
    };
    static bool Near(const uint32_t* img, int x, int y, uint32_t c) {
        const auto close = [](uint32_t p, uint32_t q) {
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > 2) return false;
            return true;
        };
        for (int v = std::max(0, y - 1); v <= std::min(kH - 1, y + 1); ++v)
            for (int u = std::max(0, x - 1); u <= std::min(kW - 1, x + 1); ++u)
                if (close(img[v * kW + u], c)) return true;
        return false;
    }
    Difference Compare() const {
        Difference d;
        const uint32_t* a = layered->Pixels();
        const uint32_t* b = full->Pixels();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint32_t p = a[y * kW + x], q = b[y * kW + x];
                if (p == q) continue;
                ++d.pixels;
                d.strays += !Near(b, x, y, p) && !Near(a, x, y, q);
            }
        return d;
    }

    std::unique_ptr<Offscreen> layered, full;
    double now = 0;
};

TEST_F(WorldDrawerTest, TheLayeredPictureIsTheFullDrawingAsPeopleMoveAndBuildingsAppear) {
    auto* camera = Management::OrthoCamera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Run(600), 0) << "people walking about the first rooms";
    EXPECT_GT(layered->world.StillPieces(), 100u);
    // Redrawn at the start and for the pieces that settled since, not every frame.
    const int64_t redraws = layered->world.LayerRedraws();
    EXPECT_LT(redraws, 30);

    auto* hospital = Controller()->HospitalManager();
    const auto dentist = Management::Hospital::DepartmentType::DENTIST;
    ASSERT_FALSE(hospital->IsDepartmentUnlocked(dentist));
    hospital->UnlockNewDepartment(dentist, nullptr);
    EXPECT_EQ(Run(300), 0) << "a building revealed";

    camera->orthographicSize *= 0.7f;
    EXPECT_EQ(Run(120), 0) << "zoomed in";

    Engine::Vector3 at = camera->transform().position();
    camera->transform().SetPosition({at.x + 3.f, at.y, at.z - 2.f});
    EXPECT_EQ(Run(120), 0) << "moved along";
    EXPECT_GT(layered->world.LayerRedraws(), redraws);
}

TEST_F(WorldDrawerTest, ADragMovesTheLayerByWholePixelsAndStandingMakesTheExactPictureAgain) {
    ASSERT_EQ(Run(300), 0) << "standing";
    const int64_t redraws = layered->world.LayerRedraws();
    auto& in = Management::InputRouter::Main();
    const int mouse = Management::GestureInput::kMouse;
    Engine::Vector2 at{900, 500};
    in.PointerDown(mouse, at);
    Frames(1);
    // 3 pixels left and 1 up a frame, drawn every other frame: 480 pixels in all, past the
    // layer's margin.
    Difference worst;
    for (int i = 0; i < 160; ++i) {
        at = at + Engine::Vector2{-3, -1};
        in.PointerMove(mouse, at);
        Frames(1);
        if (i % 2) continue;
        now += 2 / 60.0;
        layered->Draw(now);
        full->Draw(now);
        const Difference d = Compare();
        worst.pixels = std::max(worst.pixels, d.pixels);
        worst.strays = std::max(worst.strays, d.strays);
    }
    in.PointerUp(mouse, at);
    Frames(1);
    EXPECT_GT(layered->world.PannedFrames(), 60) << "the drag was drawn over a moved layer";
    // Made for the pan, again past the margin: not once a frame.
    EXPECT_LE(layered->world.LayerRedraws() - redraws, 4);
    // Edges a pixel along, and at most a few lone pixels where a crack between two pieces
    // opens or closes.
    EXPECT_LE(worst.strays, 8) << "only edges a pixel along";
    EXPECT_LT(worst.pixels, kW * kH / 200) << "half a percent of the screen at most";
    // The camera has stood a moment: the layer is made where it stands, and the picture is
    // exact.
    Run(30);
    EXPECT_EQ(Run(60), 0) << "stood after the drag";
}

// How far a pan moves the picture, in whole pixels: a camera with the axes of the world, 10
// pixels a unit, moved from the origin.
TEST(PanOffsetTest, WholePixelsWithinTheMarginAndNothingElse) {
    struct Case {
        const char* what;
        Engine::Vector3 to;  // where the camera went, in units
        int margin;
        bool ok;
        int dx, dy;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"stood", {0, 0, 0}, 256, true, 0, 0},
        {"3 pixels right: the picture goes left", {0.3f, 0, 0}, 256, true, -3, 0},
        {"2 pixels up: the picture goes down", {0, 0.2f, 0}, 256, true, 0, 2},
        {"along the view: no move on the screen", {0, 0, 5}, 256, true, 0, 0},
        {"a ten-thousandth off a whole pixel", {0.20001f, -0.1f, 0}, 256, true, -2, -1},
        {"half a pixel (easing)", {0.25f, 0, 0}, 256, false, 0, 0},
        {"a hundredth of a pixel off", {0.201f, 0, 0}, 256, false, 0, 0},
        {"just within the margin", {-25.6f, 0, 0}, 256, true, 256, 0},
        {"beyond the margin", {0, 25.7f, 0}, 256, false, 0, 0},
        {"no margin: only standing fits", {0.1f, 0, 0}, 0, false, 0, 0},
        {"not a number", {nan, 0, 0}, 256, false, 0, 0},
    };
    for (const Case& c : cases) {
        int dx = 99, dy = 99;
        const bool ok = WorldDrawer::PanOffset({1, 0, 0}, {0, 1, 0}, 10.f, {0, 0, 0}, c.to,
                                               c.margin, &dx, &dy);
        EXPECT_EQ(ok, c.ok) << c.what;
        if (ok && c.ok) {
            EXPECT_EQ(dx, c.dx) << c.what;
            EXPECT_EQ(dy, c.dy) << c.what;
        }
    }
}

}  // namespace
