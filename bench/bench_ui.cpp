// The per-frame cost of the widget model with the real screens: laying out every surface (what
// the window does once a frame to draw, and the event system once per pointer event to hit-test)
// with the department panel open over the HUD, at a landscape and a portrait screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "game/GameHost.h"
#include "game/StateController.h"
#include "sim/hospital/HospitalBuilding.h"
#include "sim/hospital/HospitalManager.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/UIEventSystem.h"
#include "platform/UILayout.h"
#include "platform/UIScreen.h"
#include "platform/World.h"
#include "view/ui/UiHolder.h"

namespace {

class OpenPanel {
  public:
    OpenPanel() {
        auto* ent = game.sc->HospitalManager()->GetHospitalBuilding()->GetDepartment(
            Management::Hospital::DepartmentType::ENT);
        game.sc->UiHolder()->ShowUiWithDepartmentInfo(Management::UI::UiType::Hospital_Department,
                                                      ent);
        for (int i = 0; i < 60; ++i) game.host->Step(BenchGame::kFrame);
    }

  private:
    BenchGame game;
};

void BM_WidgetLayout(benchmark::State& state) {
    OpenPanel game;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    size_t items = 0;
    for (auto _ : state) {
        auto list = Engine::UILayout::Build(w, h);
        items = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["widgets"] = static_cast<double>(items);
}
BENCHMARK(BM_WidgetLayout)->Args({1280, 720})->Args({720, 1280})->Unit(benchmark::kMicrosecond);

void BM_WidgetHitTest(benchmark::State& state) {
    OpenPanel game;
    Engine::UIScreen::SetSize(1280, 720);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::UIEventSystem::Get().HitTest({984, 646}));
}
BENCHMARK(BM_WidgetHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
