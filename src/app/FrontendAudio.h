#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AudioMixer.h"


namespace WardlyApp {

// The window's sound: opens the default audio device and feeds it the game's mixed voices a
// little ahead of time, once per frame. Without a device the game runs silently (said once in
// the log).
class FrontendAudio {
  public:
    FrontendAudio() = default;
    FrontendAudio(const FrontendAudio&) = delete;
    FrontendAudio& operator=(const FrontendAudio&) = delete;
    ~FrontendAudio();

    bool Open();
    void Pump();

  private:
    SDL_AudioDeviceID device = 0;
    std::unique_ptr<Engine::AudioMixer> mixer;
    std::vector<int16_t> buffer;
    int aheadSamples = 0;
};

}  // namespace WardlyApp
