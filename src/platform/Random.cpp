/*
 * Holds one process-wide state that NextU64() advances, so the order of draws decides the results.
 * Without InitState() the fixed starting words still give a repeatable sequence. Value() and both
 * Range() overloads draw through NextU64(), while Seed() and StateHash() only read.
 */
#include "platform/Random.h"

namespace Engine {
namespace {

struct RngState {
    uint64_t seed = 0;
    uint64_t s[4] = {0x9E3779B97F4A7C15ULL, 0xBF58476D1CE4E5B9ULL, 0x94D049BB133111EBULL, 1};
};

RngState& State() {
    static RngState st;
    return st;
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::InitState(uint64_t seed) {
    auto& st = State();
    st.seed = seed;
    uint64_t x = seed;
    // SplitMix mixes an advancing x one-to-one, so the four words differ and cannot all be zero, a
    // state that would yield only zeros.
    for (auto& v : st.s) v = SplitMix(x);
}

uint64_t Random::Seed() { return State().seed; }

uint64_t Random::NextU64() {
    auto& s = State().s;
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    // Returns without drawing, so an empty range leaves the sequence untouched.
    if (maxExclusive <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection sampling keeps the draw unbiased.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For span 10, UINT64_MAX % 10 is 5, so the top six values are redrawn; one call may advance
    // the state several times.
    uint64_t r;
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
    return static_cast<float>(NextU64() >> 40) / 16777215.0f;
}

uint64_t Random::StateHash() {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint64_t v : State().s) h = (h ^ v) * 0x100000001b3ull;
    return h;
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace Engine
