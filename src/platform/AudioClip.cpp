/*
 * Turns WAV bytes into 16-bit mono clips and writes such samples back out as WAV bytes. Loading
 * reads a file under a size cap, hands its bytes to the parser and keeps the resulting clip in a
 * cache keyed by path, so a later load of the same path skips the disk. The parser first walks the
 * chunks to find the format and the sample data, then validates what it found, and only then
 * copies samples out. Failures return null and pass their reason through an optional error string.
 */
#include "platform/AudioClip.h"
#include "platform/BoundedRead.h"

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine {
namespace {

// The music loop is under a megabyte; a clip file far beyond is not read at all.
constexpr size_t kLargestClipFile = size_t(64) << 20;

// Reads little-endian; the caller must ensure four bytes exist at `at`. Going through uint8_t
// keeps a byte such as 0xff from sign-extending where char is signed.
uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
void Put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xff));
}
void Put16(std::string& b, uint16_t v) {
    b.push_back(char(v & 0xff));
    b.push_back(char(v >> 8));
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromWav(const std::string& b, const std::string& name,
                                                    std::string* error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        Fail(error, "not a WAV file");
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0, format = 0;
    const char* data = nullptr;
    size_t dataSize = 0;
    // Chunks may come in any order; their sizes are checked against the file before use.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = U32(b, at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so this subtraction cannot wrap;
        // comparing body + size instead could overflow where size_t is 32 bits.
        if (size > b.size() - body) {
            Fail(error, "chunk '" + id + "' runs past the end of the file");
            return nullptr;
        }
        if (id == "fmt " && size >= 16) {
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = int(U32(b, body + 4));
            bits = U16(b, body + 14);
        } else if (id == "data") {
            data = b.data() + body;
            dataSize = size;
        }
        // Chunks are padded to even length: a 5-byte chunk at 12 has its body at 20, and the next
        // header is at 26, not 25.
        at = body + size + (size & 1);
    }
    // With no usable fmt chunk, format is still 0 and is refused here.
    if (format != 1 || bits != 16) {
        Fail(error, "only 16-bit PCM WAV files are supported");
        return nullptr;
    }
    // Also keeps the divisions by channels below from dividing by zero, and catches a rate that
    // turned negative in the int conversion.
    if ((channels != 1 && channels != 2) || rate < 1000 || rate > 192000) {
        Fail(error, "unsupported channel count or sample rate");
        return nullptr;
    }
    if (!data) {
        Fail(error, "no data chunk");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    // Rounds down, so a trailing partial frame is dropped: 10 bytes of stereo give 2 frames.
    const size_t frames = dataSize / (2u * channels);
    clip->samples.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) {
            int16_t s;
            std::memcpy(&s, data + (i * channels + c) * 2, 2);  // little-endian hosts only
            sum += s;
        }
        // The sum is an int, so two samples of 32767 average to 32767 without overflow.
        clip->samples[i] = int16_t(sum / channels);
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    BoundedRead read = BoundedRead::File(path, kLargestClipFile);
    if (!read.ok()) {
        Fail(error, read.status == BoundedRead::Status::Missing ? "cannot open " + path
                                                                : read.error);
        return nullptr;
    }
    std::string why;
    std::string base = path.substr(path.find_last_of('/') + 1);
    auto clip = FromWav(read.bytes, base, &why);
    if (!clip) {
        Fail(error, path + ": " + why);
        return nullptr;
    }
    // Only successes are cached; a path that failed is read again on the next call.
    cache[path] = clip;
    return clip;
}

std::string AudioClip::EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    std::string b;
    const uint32_t dataSize = uint32_t(samples.size() * 2);
    b += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36. Three samples give 42 here and a 50-byte file.
    Put32(b, 36 + dataSize);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, 1);  // mono
    Put32(b, uint32_t(sampleRate));
    Put32(b, uint32_t(sampleRate * 2));
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, dataSize);
    for (int16_t s : samples) Put16(b, uint16_t(s));
    return b;
}

}  // namespace Engine
