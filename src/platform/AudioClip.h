#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A sound held in memory: 16-bit mono samples at their own rate. Clips come from WAV files
// (16-bit PCM, mono or stereo; stereo is mixed down) and are shared, never changed once loaded.
struct AudioClip {
    std::string name;
    int sampleRate = 0;
    std::vector<int16_t> samples;

    double length() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }

    // Parses a WAV file's bytes; none with the reason when it is not a 16-bit PCM WAV.
    static std::shared_ptr<const AudioClip> FromWav(const std::string& bytes,
                                                    const std::string& name, std::string* error);
    // Reads a clip from disk once per path; later calls share the same clip.
    static std::shared_ptr<const AudioClip> Load(const std::string& path, std::string* error);
    // The bytes of a 16-bit mono PCM WAV file holding `samples`.
    static std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate);
};

}  // namespace Engine
