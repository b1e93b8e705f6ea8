#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/Component.h"

namespace Engine {

// An audio player on a scene object: one clip, its volume and looping. Whether it is playing is
// decided on game time, so the game reads the same answer with or without a sound device; the
// sound itself goes to the installed mixer, when there is one. Deactivating the object stops it.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    void Play() { PlayDelayed(0); }
    // Playing counts from the call, through the wait, to the end of the clip.
    void PlayDelayed(float delaySeconds);
    void Stop();
    bool isPlaying() const;

    // "clip" (a WAV file relative to the assets folder), "volume", "loop".
    void LoadFields(const nlohmann::json& fields) override;

  protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    float volume_ = 1.f;
    bool playing = false;
    int64_t endMicros = 0;
    AudioMixer* voiceMixer = nullptr;
    AudioMixer::VoiceId voice = 0;
};

}  // namespace Engine
