/*
 * Serves small requests from slots sorted by size and passes the rest to malloc. take() tries the
 * freed slots of its size, then the rest of that size's run, then new_run(), which cuts the next
 * run off the current block and gets a new block once that one is used up. Slots carry no header,
 * so give_back() finds the right list from the byte count alone. One mutex guards lists, runs,
 * blocks and counts, and blocks are released only by the destructor.
 */
#include "engine/core/NodeStore.h"

#include <cstdlib>
#include <new>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace eng {

namespace {

/// A block of NodeStore::kBlock bytes aligned to its size, so that the system can back it with one
/// huge page; null when there is no memory.
void* new_block() {
    constexpr size_t B = NodeStore::kBlock;
#if defined(__unix__)
    // Twice the size leaves room for an aligned block wherever the mapping starts: with p at
    // 0x123000, at becomes 0x200000, and the pieces before it and from 0x400000 on are unmapped.
    void* raw = ::mmap(nullptr, 2 * B, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    char* p = static_cast<char*>(raw);
    char* at = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(p) + B - 1) & ~(uintptr_t{B} - 1));
    if (at > p) ::munmap(p, static_cast<size_t>(at - p));
    if (char* end = at + B; end < p + 2 * B) ::munmap(end, static_cast<size_t>(p + 2 * B - end));
#if defined(MADV_HUGEPAGE)
    ::madvise(at, B, MADV_HUGEPAGE);
#endif
    return at;
#else
    return std::aligned_alloc(B, B);
#endif
}

void free_block(void* b) {
#if defined(__unix__)
    ::munmap(b, NodeStore::kBlock);
#else
    std::free(b);
#endif
}

} // namespace

NodeStore::~NodeStore() {
    for (void* b : blocks_) free_block(b);
}

char* NodeStore::new_run() {
    // Runs with lock_ held by take(). Both pointers start null, so the first call gets a block
    // too.
    if (block_end_ - block_ < static_cast<std::ptrdiff_t>(kRun)) {
        void* b = new_block();
        if (!b) return nullptr;
        blocks_.push_back(b);
        counts_.held_bytes += kBlock;
        block_ = static_cast<char*>(b);
        block_end_ = block_ + kBlock;
    }
    char* run = block_;
    block_ += kRun;
    return run;
}

void* NodeStore::take(size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (from_heap_ || bytes > kLargest) {
        {
            std::lock_guard<std::mutex> hold(lock_);
            ++counts_.takes;
        }
        if (void* p = std::malloc(bytes)) return p;
        throw std::bad_alloc();
    }
    // 100 bytes round up to 128 and use sizes_[1]; 4096 bytes use the last entry, sizes_[63].
    const size_t slot = (bytes + kGrain - 1) / kGrain * kGrain;
    std::lock_guard<std::mutex> hold(lock_);
    Size& s = sizes_[slot / kGrain - 1];
    void* p = nullptr;
    if (s.free) {
        p = s.free;
        s.free = s.free->next;
    } else {
        if (s.run_end - s.run < static_cast<std::ptrdiff_t>(slot)) {
            char* run = new_run();
            if (!run) throw std::bad_alloc();
            s.run = run;
            s.run_end = run + kRun;
        }
        p = s.run;
        s.run += slot;
    }
    ++counts_.takes;
    counts_.live_bytes += slot;
    return p;
}

void NodeStore::give_back(void* p, size_t bytes) noexcept {
    if (!p) return;
    // The same rounding and heap test as in take(), so both calls agree on where the memory
    // belongs.
    if (bytes == 0) bytes = 1;
    if (from_heap_ || bytes > kLargest) {
        std::free(p);
        return;
    }
    const size_t slot = (bytes + kGrain - 1) / kGrain * kGrain;
    std::lock_guard<std::mutex> hold(lock_);
    Size& s = sizes_[slot / kGrain - 1];
    // The link lives in the freed slot itself, overwriting its first bytes.
    Free* f = static_cast<Free*>(p);
    f->next = s.free;
    s.free = f;
    counts_.live_bytes -= slot;
}

NodeStore::Counts NodeStore::counts() const {
    std::lock_guard<std::mutex> hold(lock_);
    return counts_;
}

NodeStore& NodeStore::nodes() {
#if defined(__SANITIZE_ADDRESS__)
#define LG_NODES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define LG_NODES_FROM_HEAP 1
#endif
#endif
#ifdef LG_NODES_FROM_HEAP  // the sanitizer sees every node only if the heap hands it out
    constexpr bool from_heap = true;
#else
    constexpr bool from_heap = false;
#endif
    static NodeStore* store = new NodeStore(from_heap);  // outlives every node, even at exit
    return *store;
}

} // namespace eng
