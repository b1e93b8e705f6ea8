// The sound mixer's share of a frame: one 60 fps frame's worth of samples (368 at 22 050 Hz)
// mixed from the music loop and a number of overlapping effects, the way the window pulls it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"

namespace {

std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name) {
    std::string error;
    auto clip = Engine::AudioClip::Load(std::string(WARDLY_SOURCE_ASSETS) + "/audio/" + name, &error);
    if (!clip) std::abort();
    return clip;
}

void BM_MixOneFrame(benchmark::State& state) {
    const int effects = int(state.range(0));
    auto music = Clip("music_loop.wav");
    auto coin = Clip("cash_in.wav");
    Engine::AudioMixer mixer(22050);
    mixer.Start(music, 0.45f, true, 0);
    for (int i = 0; i < effects; ++i) mixer.Start(coin, 1.f, true, 0.01 * i);
    std::vector<int16_t> out(368);
    for (auto _ : state) {
        mixer.Mix(out.data(), int(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::to_string(effects) + " effects and the music");
}
BENCHMARK(BM_MixOneFrame)->Arg(0)->Arg(4)->Arg(16);

}  // namespace
