#include "platform/ObjectArena.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WARDLY_ARENA_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define WARDLY_ARENA_OFF 1
#endif
#endif

namespace Engine {
namespace {

constexpr size_t kBlock = size_t{2} << 20;  // one huge page
constexpr size_t kClasses = ObjectArena::kLargest / ObjectArena::kLine;

bool FromArena(size_t size, size_t align) {
#ifdef WARDLY_ARENA_OFF
    (void)size;
    (void)align;
    return false;
#else
    return size > 0 && size <= ObjectArena::kLargest && align <= ObjectArena::kLine;
#endif
}

size_t ClassOf(size_t size) { return (size + ObjectArena::kLine - 1) / ObjectArena::kLine - 1; }

struct FreeSlot {
    FreeSlot* next;
};

class Arena {
  public:
    void* Take(size_t cls) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (FreeSlot* slot = free_[cls]) {
            free_[cls] = slot->next;
            return slot;
        }
        const size_t bytes = (cls + 1) * ObjectArena::kLine;
        if (static_cast<size_t>(end_ - next_) < bytes && !NewBlock()) return nullptr;
        void* p = next_;
        next_ += bytes;
        return p;
    }
    void Give(void* p, size_t cls) noexcept {
        std::lock_guard<std::mutex> lock(mutex_);
        auto* slot = static_cast<FreeSlot*>(p);
        slot->next = free_[cls];
        free_[cls] = slot;
    }
    size_t Reserved() {
        std::lock_guard<std::mutex> lock(mutex_);
        return reserved_;
    }

  private:
    bool NewBlock() {
        // The tail of the old block is left unused: at most one object's worth.
        void* block = std::aligned_alloc(kBlock, kBlock);
        if (!block) return false;
#ifdef MADV_HUGEPAGE
        ::madvise(block, kBlock, MADV_HUGEPAGE);  // a hint: normal pages do as well, slower
#endif
        next_ = static_cast<char*>(block);
        end_ = next_ + kBlock;
        reserved_ += kBlock;
        return true;
    }

    std::mutex mutex_;
    FreeSlot* free_[kClasses] = {};
    char* next_ = nullptr;
    char* end_ = nullptr;
    size_t reserved_ = 0;
};

// Never destroyed: objects may be freed by other static destructors at exit.
Arena& TheArena() {
    static Arena* arena = new Arena;
    return *arena;
}

}  // namespace

void* ObjectArena::Allocate(size_t size, size_t align) {
    if (FromArena(size, align)) {
        // Every object of an arena size lives in the arena, so that Free can tell by the size.
        if (void* p = TheArena().Take(ClassOf(size))) return p;
        throw std::bad_alloc();
    }
    if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return ::operator new(size, std::align_val_t(align));
    return ::operator new(size);
}

void ObjectArena::Free(void* p, size_t size, size_t align) noexcept {
    if (!p) return;
    if (FromArena(size, align)) {
        TheArena().Give(p, ClassOf(size));
        return;
    }
    // The unsized forms: some compilers leave the sized ones out by default.
    if (align > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        ::operator delete(p, std::align_val_t(align));
    else
        ::operator delete(p);
}

size_t ObjectArena::ReservedBytes() { return TheArena().Reserved(); }

}  // namespace Engine
