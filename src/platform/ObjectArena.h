#pragma once
#include <cstddef>
#include <new>

namespace Engine {

// Memory for the small objects every frame walks: scene objects, their components, tweens and
// routines. They are carved from large blocks that the kernel is asked to back with huge pages,
// so a hospital of thousands of patients touches a few dozen pages a frame instead of thousands
// scattered over the heap (each one an address-translation miss). Freed memory is kept for
// objects of the same size class.
//
// Sizes are rounded up to whole cache lines; alignment up to a cache line is kept. Larger
// objects, and every object in sanitizer builds (so use-after-free is still caught), come from
// the ordinary heap.
class ObjectArena {
  public:
    static constexpr size_t kLine = 64;
    static constexpr size_t kLargest = 2048;

    static void* Allocate(size_t size, size_t align = alignof(std::max_align_t));
    static void Free(void* p, size_t size, size_t align = alignof(std::max_align_t)) noexcept;
    // Bytes held in blocks (live objects and kept free memory); for tests and diagnostics.
    static size_t ReservedBytes();
};

// Class-level allocation through the arena: put WARDLY_ARENA_ALLOCATED() in the class body.
// Derived classes inherit it (with a virtual destructor, delete passes the object's own size).
#define WARDLY_ARENA_ALLOCATED()                                                              \
    static void* operator new(std::size_t n) { return ::Engine::ObjectArena::Allocate(n); }   \
    static void* operator new(std::size_t n, std::align_val_t a) {                          \
        return ::Engine::ObjectArena::Allocate(n, static_cast<std::size_t>(a));               \
    }                                                                                         \
    static void operator delete(void* p, std::size_t n) noexcept {                            \
        ::Engine::ObjectArena::Free(p, n);                                                    \
    }                                                                                         \
    static void operator delete(void* p, std::size_t n, std::align_val_t a) noexcept {        \
        ::Engine::ObjectArena::Free(p, n, static_cast<std::size_t>(a));                       \
    }

}  // namespace Engine
