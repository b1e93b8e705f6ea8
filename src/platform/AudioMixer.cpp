/*
 * Keeps a list of voices and renders them by resampling each clip to the output rate and summing
 * into a float buffer. Start appends a voice and hands out its id, which Stop and SetVolume look
 * up; an id that is no longer in the list is ignored. Mix advances the delays and positions, so
 * time passes for a voice only as samples are pulled.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioMixer::VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, float volume,
                                      bool loop, double delaySeconds) {
    // 0 is the "no voice" id. Mix relies on this check: a looping clip without samples would reach
    // fmod with a divisor of 0.
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
    Voice v;
    // Counting starts at 1 and ids are not reused, so a stale id cannot reach a newer voice.
    v.id = ++nextId;
    v.clip = std::move(clip);
    v.volume = std::max(0.f, volume);
    v.loop = loop;
    v.delay = delaySeconds > 0 ? int64_t(std::llround(delaySeconds * rate)) : 0;
    voices.push_back(std::move(v));
    return nextId;
}

void AudioMixer::Stop(VoiceId id) {
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [id](const Voice& v) { return v.id == id; }),
                 voices.end());
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    for (Voice& v : voices)
        if (v.id == id) v.volume = std::max(0.f, volume);
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    return std::any_of(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::Mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    scratch.assign(size_t(frames), 0.f);
    for (Voice& v : voices) {
        const auto& s = v.clip->samples;
        const double n = double(s.size());
        // Clip samples per output sample: a 22050 Hz clip on a 44100 Hz output moves by 0.5.
        const double step = double(v.clip->sampleRate) / rate;
        int i = 0;
        if (v.delay > 0) {
            // A delay may end inside a buffer: with 300 to wait and 256 frames per call, the
            // second call starts the clip at frame 44.
            const int wait = int(std::min<int64_t>(v.delay, frames));
            v.delay -= wait;
            i = wait;
        }
        for (; i < frames; ++i) {
            if (v.position >= n) {
                if (!v.loop) break;
                // Keeps the overshoot, so the loop has no jump in phase: 100.5 in a clip of 100
                // samples becomes 0.5.
                v.position = std::fmod(v.position, n);
            }
            // Linear interpolation between neighbouring samples (the next one wraps on a loop).
            const size_t a = size_t(v.position);
            const double frac = v.position - double(a);
            const size_t b = a + 1 < s.size() ? a + 1 : (v.loop ? 0 : a);
            scratch[size_t(i)] += float((s[a] * (1.0 - frac) + s[b] * frac) * v.volume);
            v.position += step;
        }
    }
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [](const Voice& v) {
                                    return !v.loop && v.delay == 0 &&
                                           v.position >= double(v.clip->samples.size());
                                }),
                 voices.end());
    for (int i = 0; i < frames; ++i)
        out[i] = int16_t(std::clamp(std::lround(scratch[size_t(i)]), -32768L, 32767L));
}

}  // namespace Engine
