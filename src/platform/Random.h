#pragma once
#include <cstdint>

namespace Engine {

// The one shared seeded generator (xoshiro256**, seeded through splitmix64), so a seed gives the
// same game on every machine; draw order matters and is part of the game's behaviour.
class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed();
    // Integer in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Float in [a, b] with both ends included; the bounds may come reversed.
    static float Range(float a, float b);
    static float Value();  // [0, 1]
    static uint64_t NextU64();
    // A fold of the generator's state, without drawing (replays compare it).
    static uint64_t StateHash();
};

}  // namespace Engine
