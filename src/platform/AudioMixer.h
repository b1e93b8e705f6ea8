#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/AudioClip.h"

namespace Engine {

// Mixes the playing voices into 16-bit mono samples at one output rate. The game side starts
// and stops voices (through AudioSource); the front end that owns the sound device pulls the
// mixed samples. Without a device no mixer is installed and the game plays nothing.
class AudioMixer {
  public:
    using VoiceId = uint64_t;

    explicit AudioMixer(int outputRate) : rate(outputRate) {}

    // The mixer sounds go to, or none when there is no sound device.
    static AudioMixer* Current() { return current; }
    static void SetCurrent(AudioMixer* mixer) { current = mixer; }

    int OutputRate() const { return rate; }
    // Starts `clip` after `delaySeconds`; a looping voice plays until stopped.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                  double delaySeconds);
    void Stop(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void StopAll() { voices.clear(); }
    bool IsPlaying(VoiceId id) const;
    size_t VoiceCount() const { return voices.size(); }

    // Writes the next `frames` samples (silence when nothing plays) and moves every voice on;
    // finished voices are dropped.
    void Mix(int16_t* out, int frames);

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false;
        int64_t delay = 0;     // output samples still to wait
        double position = 0;   // in clip samples
    };

    static inline AudioMixer* current = nullptr;
    int rate;
    VoiceId nextId = 0;
    std::vector<Voice> voices;
    std::vector<float> scratch;
};

}  // namespace Engine
