#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace WardlyAudioGen {

constexpr int kSampleRate = 22050;

struct GeneratedClip {
    std::string file;  // relative to the assets folder
    std::vector<int16_t> samples;
};

// Every sound of the game, synthesised from notes and noise with fixed seeds, so running it
// again gives the same samples.
std::vector<GeneratedClip> SynthesiseAll();

}  // namespace WardlyAudioGen
