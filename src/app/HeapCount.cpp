// The executable's operator new and delete: malloc and free, with a count of the allocations
// and their bytes (relaxed atomics: any thread may allocate, the window reads the totals once a
// frame). Only main's executable links this file.
#include "app/HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Each form of new below goes through one of two helpers, plain or aligned, which add to these two
// totals and then take the block from the C heap. HeapCount::Now reads the totals back. No delete
// lowers them, so the difference between two readings is what was requested in between, not what
// is still held.
std::atomic<uint64_t> g_allocations{0};
std::atomic<uint64_t> g_bytes{0};

// Counts a request once, before the first try, so retries add nothing and a request that fails is
// still counted.
void* Allocate(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(n, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhaustion here, while new must give a real
    // pointer even for zero bytes.
    if (n == 0) n = 1;
    for (;;) {
        if (void* p = std::malloc(n)) return p;
        std::new_handler h = std::get_new_handler();
        if (!h) throw std::bad_alloc();
        // The handler may free memory, so the loop tries again; it ends by success, by a throw, or
        // when no handler is installed.
        h();
    }
}

void* AllocateAligned(std::size_t n, std::align_val_t al) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(n, std::memory_order_relaxed);
    std::size_t align = static_cast<std::size_t>(al);
    if (align < sizeof(void*)) align = sizeof(void*);
    // Rounds up to a multiple of the alignment, as aligned_alloc may require: 20 bytes at 16
    // become 35 / 16 * 16 = 32. The byte total keeps the 20 asked for.
    std::size_t size = (n + align - 1) / align * align;
    if (size == 0) size = align;
    for (;;) {
        if (void* p = std::aligned_alloc(align, size)) return p;
        std::new_handler h = std::get_new_handler();
        if (!h) throw std::bad_alloc();
        h();
    }
}

}  // namespace

namespace WardlyApp {

HeapCount HeapCount::Now() {
    // Two separate loads: another thread may allocate between them, so the pair need not match
    // exactly.
    return {g_allocations.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}

}  // namespace WardlyApp

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        // An exception leaving a noexcept function would end the program, so failure becomes null.
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t al) { return AllocateAligned(n, al); }
void* operator new[](std::size_t n, std::align_val_t al) { return AllocateAligned(n, al); }
void* operator new(std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(n, al);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(n, al);
    } catch (...) {
        return nullptr;
    }
}

// Blocks of malloc and aligned_alloc both go back through free, so every form ignores size and
// alignment; null does nothing.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
