// The arena behind scene objects, components, tweens and routines: every size and alignment
// asked for is honoured, live objects never share memory, and freed memory is reused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "platform/ObjectArena.h"

using Engine::ObjectArena;

namespace {

struct Block {
    void* p;
    size_t size, align;
};

TEST(ObjectArenaTest, EverySizeAndAlignmentIsHonouredWithoutOverlaps) {
    const size_t sizes[] = {1, 8, 63, 64, 65, 200, 320, 1000, ObjectArena::kLargest,
                            ObjectArena::kLargest + 1, 10000};
    const size_t aligns[] = {8, 16, 64, 128};
    std::vector<Block> live;
    for (int round = 0; round < 3; ++round)
        for (size_t size : sizes)
            for (size_t align : aligns) {
                void* p = ObjectArena::Allocate(size, align);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % align, 0u) << size << "/" << align;
                std::memset(p, 0xAB, size);  // the whole size is usable
                live.push_back({p, size, align});
            }
    // No two live blocks overlap.
    std::set<std::pair<uintptr_t, uintptr_t>> spans;
    for (const Block& b : live) {
        const auto start = reinterpret_cast<uintptr_t>(b.p);
        spans.insert({start, start + b.size});
    }
    uintptr_t end = 0;
    for (const auto& [start, stop] : spans) {
        EXPECT_GE(start, end);
        end = stop;
    }
    for (const Block& b : live) ObjectArena::Free(b.p, b.size, b.align);
    ObjectArena::Free(nullptr, 64);  // harmless
}

TEST(ObjectArenaTest, FreedMemoryServesTheNextObjectOfItsSize) {
    void* a = ObjectArena::Allocate(300);
    const size_t reserved = ObjectArena::ReservedBytes();
    if (reserved == 0) GTEST_SKIP() << "sanitizer build: objects come from the ordinary heap";
    ObjectArena::Free(a, 300);
    // Any size of the same cache-line count takes the freed place; churn grows nothing.
    void* b = ObjectArena::Allocate(290);
    EXPECT_EQ(a, b);
    for (int i = 0; i < 100000; ++i) ObjectArena::Free(ObjectArena::Allocate(300), 300);
    EXPECT_EQ(ObjectArena::ReservedBytes(), reserved);
    ObjectArena::Free(b, 290);
}

}  // namespace
