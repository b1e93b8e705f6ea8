#include "ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace WardlyAudioGen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

using Buffer = std::vector<double>;

// A small fixed-seed noise source (xorshift), the same on every machine.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }
};

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

size_t At(double seconds) { return size_t(std::llround(seconds * kRate)); }

Buffer Silence(double seconds) { return Buffer(At(seconds), 0.0); }

// Adds `v` at sample `i`, wrapping round the end when `wrap` (a seamless loop).
void Put(Buffer& b, size_t i, double v, bool wrap) {
    if (i < b.size())
        b[i] += v;
    else if (wrap && !b.empty())
        b[i % b.size()] += v;
}

enum class Tone { Sine, Bell, Marimba, Square, Brass, Pluck };

// One note: a waveform under an attack/exponential-decay envelope.
void Note(Buffer& b, double start, double freq, double duration, double gain, Tone tone,
          double decay = 6.0, bool wrap = false, double attack = 0.004) {
    const size_t n = At(duration);
    const size_t s0 = At(start);
    double phase = 0;
    for (size_t k = 0; k < n; ++k) {
        const double t = double(k) / kRate;
        double env = std::exp(-decay * t) * std::min(1.0, t / attack);
        // A short fade at the very end keeps the cut-off from clicking.
        const double left = duration - t;
        if (left < 0.01) env *= left / 0.01;
        double vib = 1.0;
        if (tone == Tone::Brass) vib = 1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t);
        phase += 2 * kPi * freq * vib / kRate;
        double v = 0;
        switch (tone) {
            case Tone::Sine:
                v = std::sin(phase);
                break;
            case Tone::Bell:
                v = std::sin(phase) + 0.45 * std::sin(2.76 * phase) * std::exp(-4 * t) +
                    0.25 * std::sin(5.4 * phase) * std::exp(-8 * t);
                break;
            case Tone::Marimba:
                v = std::sin(phase) + 0.3 * std::sin(4.0 * phase) * std::exp(-18 * t);
                break;
            case Tone::Square:  // band-limited by hand: the first odd harmonics
                v = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 +
                    std::sin(7 * phase) / 7;
                break;
            case Tone::Brass:
                for (int h = 1; h <= 6; ++h)
                    v += std::sin(h * phase) / h * std::exp(-0.6 * (h - 1) * (1.0 - std::min(1.0, t * 8)));
                break;
            case Tone::Pluck:
                v = std::sin(phase) + 0.5 * std::sin(2 * phase) * std::exp(-10 * t);
                break;
        }
        Put(b, s0 + k, v * env * gain, wrap);
    }
}

// A pitch glide (menu sounds).
void Sweep(Buffer& b, double start, double f0, double f1, double duration, double gain) {
    const size_t n = At(duration);
    const size_t s0 = At(start);
    double phase = 0;
    for (size_t k = 0; k < n; ++k) {
        const double x = double(k) / double(n);
        const double f = f0 * std::pow(f1 / f0, x);
        phase += 2 * kPi * f / kRate;
        const double env = std::sin(kPi * x) * (1.0 - 0.3 * x);
        Put(b, s0 + k, std::sin(phase) * env * gain, false);
    }
}

// A burst of noise, high-passed a little by differencing: clicks, hats, the register's drawer.
void NoiseBurst(Buffer& b, double start, double duration, double gain, double decay, uint32_t seed,
                bool wrap = false) {
    Noise noise(seed);
    const size_t n = At(duration);
    const size_t s0 = At(start);
    double prev = 0;
    for (size_t k = 0; k < n; ++k) {
        const double t = double(k) / kRate;
        const double x = noise.Next();
        const double v = (x - prev) * 0.5;
        prev = x;
        Put(b, s0 + k, v * std::exp(-decay * t) * std::min(1.0, t / 0.002) * gain, wrap);
    }
}

std::vector<int16_t> Finish(const Buffer& b, double peak) {
    double m = 1e-9;
    for (double v : b) m = std::max(m, std::fabs(v));
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(b[i] / m * peak, -1.0, 1.0) * 32767.0));
    return out;
}

// ---- the sounds ----

Buffer CoinClick() {  // a purchase: the classic two-step coin
    Buffer b = Silence(0.28);
    Note(b, 0.0, Midi(83), 0.06, 0.8, Tone::Square, 10);
    Note(b, 0.055, Midi(88), 0.22, 0.9, Tone::Square, 14);
    Note(b, 0.055, Midi(100), 0.2, 0.2, Tone::Sine, 18);
    return b;
}

Buffer CashIn() {  // coins landing
    Buffer b = Silence(0.6);
    const double notes[] = {88, 95, 100};
    for (int i = 0; i < 3; ++i) Note(b, i * 0.07, Midi(notes[i]), 0.4, 0.7, Tone::Bell, 9);
    NoiseBurst(b, 0.0, 0.25, 0.25, 22, 7);
    return b;
}

Buffer MenuPopUp() {
    Buffer b = Silence(0.16);
    Sweep(b, 0.0, 420, 980, 0.14, 0.9);
    return b;
}

Buffer MenuOpen() {
    Buffer b = Silence(0.2);
    Sweep(b, 0.0, 330, 660, 0.16, 0.7);
    Note(b, 0.1, Midi(84), 0.1, 0.25, Tone::Marimba, 20);
    NoiseBurst(b, 0.0, 0.08, 0.15, 40, 11);
    return b;
}

Buffer MenuClose() {
    Buffer b = Silence(0.18);
    Sweep(b, 0.0, 640, 300, 0.15, 0.7);
    return b;
}

Buffer DepartmentFanfare() {  // a new department: a short brass fanfare in C
    Buffer b = Silence(1.6);
    const double steps[][3] = {{0.0, 72, 0.16}, {0.15, 76, 0.16}, {0.3, 79, 0.16}};
    for (auto& s : steps) Note(b, s[0], Midi(s[1]), s[2], 0.5, Tone::Brass, 3);
    for (double n : {72.0, 76.0, 79.0, 84.0}) Note(b, 0.46, Midi(n), 1.1, 0.38, Tone::Brass, 2.4, false, 0.02);
    Note(b, 0.46, Midi(48), 1.1, 0.45, Tone::Pluck, 2.8);
    NoiseBurst(b, 0.46, 0.5, 0.12, 8, 23);  // a cymbal's wash
    return b;
}

Buffer Reward() {  // sparkling arpeggio up
    Buffer b = Silence(0.9);
    const double notes[] = {79, 83, 86, 91, 95};
    for (int i = 0; i < 5; ++i) Note(b, i * 0.075, Midi(notes[i]), 0.55, 0.55, Tone::Bell, 6);
    return b;
}

Buffer BusHorn() {  // honk honk
    Buffer b = Silence(0.75);
    for (double t : {0.0, 0.32}) {
        Note(b, t, Midi(57), 0.26, 0.5, Tone::Brass, 1.0, false, 0.015);
        Note(b, t, Midi(61), 0.26, 0.45, Tone::Brass, 1.0, false, 0.015);
    }
    return b;
}

Buffer ItemUnlocked() {  // a new tier: a quick level-up run
    Buffer b = Silence(0.62);
    const double notes[] = {76, 79, 84, 88};
    for (int i = 0; i < 4; ++i) Note(b, i * 0.065, Midi(notes[i]), i == 3 ? 0.4 : 0.08, 0.6, Tone::Square, i == 3 ? 7 : 12);
    Note(b, 0.195, Midi(100), 0.35, 0.2, Tone::Bell, 8);
    return b;
}

Buffer Investor() {  // the cash register
    Buffer b = Silence(0.9);
    NoiseBurst(b, 0.0, 0.05, 0.8, 60, 31);    // the key
    NoiseBurst(b, 0.08, 0.18, 0.45, 25, 37);  // the drawer
    for (double n : {91.0, 95.0, 98.0}) Note(b, 0.12, Midi(n), 0.7, 0.45, Tone::Bell, 5);
    return b;
}

Buffer MusicLoop() {
    // Four bars at 120 beats a minute, C - Am - F - G, played twice with a small change, as a
    // seamless loop: notes that ring past the end come in again at the start.
    constexpr double beat = 0.5;
    constexpr int bars = 8;
    Buffer b = Silence(bars * 4 * beat);
    const int roots[4] = {48, 45, 41, 43};
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    // Eighth-note melody per bar (-1 = rest), on the C major pentatonic.
    const int melodyA[4][8] = {{72, -1, 76, 79, 76, -1, 74, 72},
                               {69, -1, 72, 76, 74, -1, 72, -1},
                               {72, -1, 69, 72, 77, 76, 74, -1},
                               {74, -1, 79, -1, 76, 74, 71, -1}};
    const int melodyB[4][8] = {{79, -1, 76, 79, 84, -1, 81, 79},
                               {76, -1, 72, 76, 81, -1, 79, -1},
                               {77, 76, 74, 72, 69, -1, 72, -1},
                               {74, 76, 79, -1, 83, -1, 84, -1}};
    for (int bar = 0; bar < bars; ++bar) {
        const int c = bar % 4;
        const double t0 = bar * 4 * beat;
        const auto& melody = bar < 4 ? melodyA[c] : melodyB[c];
        // Bass on beats one and three, a passing note on four.
        Note(b, t0, Midi(roots[c]), 0.9, 0.55, Tone::Pluck, 3.5, true);
        Note(b, t0 + 2 * beat, Midi(roots[c] + 7), 0.7, 0.45, Tone::Pluck, 4, true);
        Note(b, t0 + 3.5 * beat, Midi(roots[c] + 12), 0.3, 0.3, Tone::Pluck, 6, true);
        // Off-beat chord stabs.
        for (int k = 0; k < 4; ++k)
            for (int n : chords[c])
                Note(b, t0 + (k + 0.5) * beat, Midi(n), 0.22, 0.11, Tone::Marimba, 9, true);
        for (int k = 0; k < 8; ++k)
            if (melody[k] >= 0)
                Note(b, t0 + k * beat / 2, Midi(melody[k]), 0.5, 0.32, Tone::Marimba, 5, true);
        // A light shaker on every eighth, stronger off the beat.
        for (int k = 0; k < 8; ++k)
            NoiseBurst(b, t0 + k * beat / 2, 0.06, k % 2 ? 0.09 : 0.05, 55,
                       uint32_t(1000 + bar * 8 + k), true);
    }
    return b;
}

}  // namespace

std::vector<GeneratedClip> SynthesiseAll() {
    return {
        {"audio/upgrade_click.wav", Finish(CoinClick(), 0.55)},
        {"audio/cash_in.wav", Finish(CashIn(), 0.5)},
        {"audio/menu_popup.wav", Finish(MenuPopUp(), 0.45)},
        {"audio/department_unlocked.wav", Finish(DepartmentFanfare(), 0.6)},
        {"audio/reward.wav", Finish(Reward(), 0.55)},
        {"audio/menu_open.wav", Finish(MenuOpen(), 0.4)},
        {"audio/menu_close.wav", Finish(MenuClose(), 0.4)},
        {"audio/bus_coming.wav", Finish(BusHorn(), 0.55)},
        {"audio/item_unlocked.wav", Finish(ItemUnlocked(), 0.55)},
        {"audio/investor.wav", Finish(Investor(), 0.55)},
        {"audio/music_loop.wav", Finish(MusicLoop(), 0.5)},
    };
}

}  // namespace WardlyAudioGen
