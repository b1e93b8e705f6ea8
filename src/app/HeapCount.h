#pragma once
#include <cstdint>

namespace WardlyApp {

// Heap allocations made through operator new by the whole process (every thread) since it
// started: the window's frame statistics report them per frame. Counted by the game's own
// operator new, which only the executable has (tests and benchmarks link the default one).
struct HeapCount {
    uint64_t allocations = 0;
    uint64_t bytes = 0;
    static HeapCount Now();
};

}  // namespace WardlyApp
