// The periodic save's cost: one save of a furnished hospital's game through the real store
// (serialise, checksum, write, flush to the disk, keep the backup), and what it does to the frame
// it lands on. One iteration of BM_PlayHalfMinute is 30 s of 60 fps play, so it holds exactly
// one autosave when the autosave is on; worst_frame_us is the slowest frame of the iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BenchGame.h"
#include "game/Autosave.h"
#include "persistence/GameBinarySaveManager.h"
#include "persistence/KEYS.h"

namespace {

BenchGame& FurnishedGame() {
    static BenchGame* game = [] {
        auto* g = new BenchGame();
        g->FurnishHospital();
        for (int i = 0; i < 60 * 10; ++i) g->host->Step(BenchGame::kFrame);
        return g;
    }();
    return *game;
}

void BM_SaveGame(benchmark::State& state) {
    BenchGame& game = FurnishedGame();
    for (auto _ : state) game.gm->SaveGameData(false);
    const std::string path = Arch::Save::GameBinarySaveManager::GenerateFilePath(
        Management::SaveLoad::KEYS::KEY_MASYER_LOADER);
    state.counters["save_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_PlayHalfMinute(benchmark::State& state) {
    BenchGame& game = FurnishedGame();
    auto* autosave = Engine::World::Get().FindObjectOfType<Management::Autosave>(true);
    if (!autosave) {
        state.SkipWithError("no Autosave in the gameplay scene");
        return;
    }
    autosave->SetEnabled(state.range(0) != 0);
    const int savesBefore = autosave->SavesMade();
    double worst = 0;
    double worstSum = 0;
    for (auto _ : state) {
        double iterationWorst = 0;
        for (int i = 0; i < 30 * 60; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.host->Step(BenchGame::kFrame);
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count();
            iterationWorst = std::max(iterationWorst, us);
        }
        worst = std::max(worst, iterationWorst);
        worstSum += iterationWorst;
    }
    autosave->SetEnabled(true);
    state.counters["autosaves"] = autosave->SavesMade() - savesBefore;
    state.counters["worst_frame_us"] = worst;
    state.counters["mean_worst_frame_us"] = worstSum / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayHalfMinute)->ArgName("autosave")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Iterations(8);

}  // namespace
