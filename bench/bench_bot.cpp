// What the player bot adds to a headless frame: the same new game played with and without it
// (arg 1 and 0), one iteration a 60 fps frame, after ten minutes of play; and the cost of one of
// its decisions (reading the hospital, listing the offers, choosing) with the whole hospital open.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "game/bot/BotStrategy.h"
#include "game/bot/PlayerBot.h"
#include "sim/ledger/Wallet.h"
#include "view/input/GestureInput.h"

namespace {

void BM_PlayedFrame(benchmark::State& state) {
    BenchGame game;
    Management::Bot::PlayerBot bot;
    const bool autoplay = state.range(0) != 0;
    game.host->SetBeforeFrame([&] {
        if (autoplay) bot.Tick();
        Management::GestureInput::Main().BeginFrame();
    });
    for (int i = 0; i < 10 * 60 * 60; ++i) game.host->Step(BenchGame::kFrame);
    for (auto _ : state) game.host->Step(BenchGame::kFrame);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bot_taps"] = bot.Taps();
}
BENCHMARK(BM_PlayedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BotDecision(benchmark::State& state) {
    BenchGame game;
    game.FurnishHospital();
    Management::Bot::BotStrategy strategy(*game.sc);
    for (auto _ : state) {
        const auto offers = strategy.Offers();
        auto choice = strategy.Choose(offers, game.gm->Session().Wallet().Cash().ToDouble(), 1000);
        benchmark::DoNotOptimize(choice);
    }
}
BENCHMARK(BM_BotDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
