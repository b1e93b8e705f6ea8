// wardly_audiogen: writes the game's sound effects and music loop into an assets folder.
// Usage: wardly_audiogen [assets-dir]   (default: the source tree's assets)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ClipSynth.h"
#include "platform/AudioClip.h"

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : WARDLY_SOURCE_ASSETS;
    for (const auto& clip : WardlyAudioGen::SynthesiseAll()) {
        const std::filesystem::path path = std::filesystem::path(assets) / clip.file;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string bytes = Engine::AudioClip::EncodeWav(clip.samples, WardlyAudioGen::kSampleRate);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "wardly_audiogen: could not write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %.2f s\n", clip.file.c_str(),
                    double(clip.samples.size()) / WardlyAudioGen::kSampleRate);
    }
    return 0;
}
