// The window's drawing of a frame of the full hospital (every clinic open and staffed, 1,000
// patients about), into an offscreen 1280x720 target with SDL's software renderer: the world
// with its cached layer of still scenery (Arg 1) against every piece drawn back to front each
// frame (Arg 0), then the widgets, handed to the renderer. One iteration: one game frame stepped
// (not timed) and one frame drawn.
#ifdef WARDLY_BENCH_DRAW
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "persistence/MasterLoader.h"
#include "app/FrontendRenderer.h"
#include "app/FrontendWidgets.h"
#include "app/FrontendWorld.h"
#include "platform/UILayout.h"
#include "platform/UIScreen.h"
#include "sim/hospital/patients/PatientBase.h"
#include "view/input/OrthoCamera.h"
#include "persistence/ParkingUnitSaveModel.h"

namespace {

using Management::Patient::PatientBase;

void BM_DrawFullHospitalFrame(benchmark::State& state) {
    constexpr int kW = 1280, kH = 720, kPatients = 1000;
    Engine::UIScreen::SetSize(kW, kH);
    BenchGame game;
    game.gm->Session().MasterLoader().ParkingUnitSaveModel().patientsPerMin = 1;
    game.FurnishHospital();
    int toReplace = kPatients;
    const Engine::EventToken retired =
        game.gm->Session().People().OnPatientStateChanged.Subscribe(
            [&toReplace](PatientBase*, auto s) {
                if (s == Management::Patient::PatientState::INACTIVE) ++toReplace;
            });
    auto frame = [&] {
        game.host->Step(BenchGame::kFrame);
        for (; toReplace > 0; --toReplace) game.gm->Session().People().SpawnPatientAtPoint(game.arrival, game.sc);
    };
    for (int i = 0; i < 60 * 20; ++i) frame();  // patients spread through the hospital
    // The whole hospital in view.
    if (auto* cam = Management::OrthoCamera::Main()) cam->orthographicSize *= 1.6f;

    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        WardlyApp::FrontendRenderer r;
        r.Adopt(sdl, kW, kH);
        WardlyApp::WorldDrawer world;
        world.SetStillLayer(state.range(0) != 0);
        std::vector<Engine::UIDrawItem> widgets;
        double now = 0;
        auto draw = [&] {
            r.Clear({122, 170, 104, 255});
            Engine::UILayout::Build(kW, kH, widgets);
            if (auto* cam = Management::OrthoCamera::Main()) world.Draw(r, *cam, widgets, now);
            WardlyApp::DrawWidgets(r, widgets);
            r.Submit();
        };
        for (int i = 0; i < 120; ++i) {  // the still scenery settles into the layer
            frame();
            now += 1 / 60.0;
            draw();
        }
        for (auto _ : state) {
            state.PauseTiming();
            frame();
            now += 1 / 60.0;
            state.ResumeTiming();
            draw();
        }
        state.counters["still_pieces"] = double(world.StillPieces());
        state.counters["moving_pieces"] = double(world.MovingPieces());
        state.counters["layer_redraws"] = double(world.LayerRedraws());
        state.counters["live_patients"] = game.LivePatients();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    TTF_Quit();
    game.gm->Session().People().OnPatientStateChanged.Unsubscribe(retired);
}
BENCHMARK(BM_DrawFullHospitalFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
