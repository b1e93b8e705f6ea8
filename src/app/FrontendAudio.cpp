/*
 * Feeds an SDL device by queue, not by callback: Open sets up the device and a mixer at its rate,
 * and each Pump mixes just enough samples to restore a fixed lead. The mixer is set as the current
 * one until the destructor withdraws it. Pump does nothing unless Open has succeeded.
 */
#include "app/FrontendAudio.h"

#include <string>

#include "platform/AudioMixer.h"
#include "platform/Log.h"

namespace WardlyApp {
namespace {
constexpr int kRate = 22050;           // the rate of our clips; SDL converts for the device
constexpr double kAheadSeconds = 0.1;  // queued ahead: covers a slow frame, keeps mutes prompt
}  // namespace

bool FrontendAudio::Open() {
    auto silent = [](const std::string& why) {
        Engine::Log::Info("No audio device (" + why + "): the game runs silently");
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    // No changes are allowed (the last 0), so Pump can count on mono 16-bit samples.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) return silent(SDL_GetError());
    mixer = std::make_unique<Engine::AudioMixer>(have.freq);
    aheadSamples = int(have.freq * kAheadSeconds);
    Engine::AudioMixer::SetCurrent(mixer.get());
    SDL_PauseAudioDevice(device, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Engine::Log::Info(std::string("Sound on ") + (driver ? driver : "?") + " at " +
                      std::to_string(have.freq) + " Hz");
    return true;
}

void FrontendAudio::Pump() {
    if (!device) return;
    const int queued = int(SDL_GetQueuedAudioSize(device) / sizeof(int16_t));
    // With 1500 of 2205 samples still queued, 705 are mixed.
    const int need = aheadSamples - queued;
    if (need <= 0) return;
    buffer.resize(size_t(need));
    mixer->Mix(buffer.data(), need);
    SDL_QueueAudio(device, buffer.data(), Uint32(need * sizeof(int16_t)));
}

FrontendAudio::~FrontendAudio() {
    // Withdrawn before it is destroyed, but only if still current.
    if (Engine::AudioMixer::Current() == mixer.get()) Engine::AudioMixer::SetCurrent(nullptr);
    if (device) SDL_CloseAudioDevice(device);
}

}  // namespace WardlyApp
