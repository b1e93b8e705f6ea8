// The WAV reader: any bytes give a clip or a reason, never a crash; a clip that is read mixes
// without reading outside its samples, at the mixer's rate and at another.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto clip = Engine::AudioClip::FromWav(bytes, "fuzz", &error);
    if (!clip) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (clip->sampleRate < 1000 || clip->sampleRate > 192000) __builtin_trap();
    std::vector<int16_t> out(512);
    for (int rate : {22050, 44100}) {
        Engine::AudioMixer mixer(rate);
        mixer.Start(clip, 1.f, false, 0);
        mixer.Start(clip, 0.5f, true, 0.001);
        for (int i = 0; i < 4; ++i) mixer.Mix(out.data(), int(out.size()));
    }
    // What is written reads back the same.
    auto again = Engine::AudioClip::FromWav(Engine::AudioClip::EncodeWav(clip->samples, clip->sampleRate),
                                            "again", &error);
    if (!again || again->samples != clip->samples) __builtin_trap();
    return 0;
}
