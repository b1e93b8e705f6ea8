/*
 * Plays one clip by keeping two records: a game-time end that isPlaying reads, and a mixer voice
 * that makes the sound. PlayDelayed stops what was playing, sets the end time and then starts a
 * voice if a mixer is installed. The mixer is remembered beside the voice id because an id means
 * something only to the mixer that issued it.
 */
#include "platform/AudioSource.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"

namespace Engine {

void AudioSource::LoadFields(const nlohmann::json& f) {
    volume_ = SceneFields::Float(f, "volume", volume_);
    loop = SceneFields::Bool(f, "loop", loop);
    const std::string path = SceneFields::String(f, "clip");
    if (path.empty()) return;
    std::string error;
    // A failed load leaves `clip` null, even if one was set before, and PlayDelayed then does
    // nothing beyond stopping.
    clip = AudioClip::Load(Paths::AssetsDir() + "/" + path, &error);
    if (!clip) Log::Error("Audio clip not loaded: " + error);
}

void AudioSource::SetVolume(float v) {
    volume_ = v;
    if (voice && voiceMixer == AudioMixer::Current()) voiceMixer->SetVolume(voice, v);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    Stop();
    if (!clip) return;
    playing = true;
    const double delay = delaySeconds > 0 ? delaySeconds : 0.0;
    // A 2 s clip delayed by 0.5 s ends 2.5 s from now. For a loop this time is set but isPlaying
    // ignores it.
    endMicros = Time::TimeMicros() + Time::SecondsToMicros(delay + clip->length());
    if (AudioMixer* mixer = AudioMixer::Current()) {
        voiceMixer = mixer;
        voice = mixer->Start(clip, volume_, loop, delay);
    }
}

void AudioSource::Stop() {
    // A mixer that has gone (the window closed) took its voices with it.
    if (voice && voiceMixer && voiceMixer == AudioMixer::Current()) voiceMixer->Stop(voice);
    voice = 0;
    voiceMixer = nullptr;
    playing = false;
}

// `playing` stays true after a one-shot runs out; the time comparison is what ends it.
bool AudioSource::isPlaying() const {
    return playing && (loop || Time::TimeMicros() < endMicros);
}

}  // namespace Engine
