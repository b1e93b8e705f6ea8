// The window's world drawing, offscreen: the picture drawn over the cached layer of still
// scenery is, pixel for pixel, the one a full back-to-front drawing of every piece gives, while
// people walk in front of and behind walls, after a purchase reveals a building, after a zoom
// and after a pan; and the layer is really reused between frames.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/FrontendRenderer.h"
#include "app/FrontendWidgets.h"
#include "app/FrontendWorld.h"
#include "e2e/GameBootFixture.h"
#include "sim/hospital/HospitalManager.h"
#include "types/DepartmentType.h"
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

}  // namespace
