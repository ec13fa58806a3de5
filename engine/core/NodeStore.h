#pragma once
// Memory for nodes. A crowd's nodes taken from the general heap lie scattered among their names,
// looks and lists, a few kilobytes apart, so a frame that visits every zombie's player, body area
// and shape touches a new memory page at nearly every node. The store keeps nodes of one size
// together, in runs carved from large blocks (backed by huge pages where the system offers them):
// the players of a crowd sit side by side, and so do its areas and its shapes.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace eng {

class NodeStore {
public:
    /// Sizes are rounded up to this (nodes start on a cache line); larger ones go to the heap.
    static constexpr size_t kGrain = 64;
    static constexpr size_t kLargest = 4096;
    /// Each size takes runs of this many bytes from a block of kBlock bytes.
    static constexpr size_t kRun = 64 * 1024;
    static constexpr size_t kBlock = 2 * 1024 * 1024;

    /// `from_heap`: every request goes to the heap, counted all the same.
    explicit NodeStore(bool from_heap = false) : from_heap_(from_heap) {}
    ~NodeStore();
    NodeStore(const NodeStore&) = delete;
    NodeStore& operator=(const NodeStore&) = delete;

    /// `bytes` of memory aligned to kGrain (to 16 above kLargest); throws std::bad_alloc when the
    /// system has none.
    void* take(size_t bytes);
    /// Gives back what take(bytes) handed out, with the same `bytes`.
    void give_back(void* p, size_t bytes) noexcept;

    struct Counts {
        uint64_t takes = 0;     ///< allocations made, ever
        /// Bytes of the store's blocks handed out and not given back (rounded up, as they are
        /// held); what went to the heap is the heap's to count.
        size_t live_bytes = 0;
        size_t held_bytes = 0;  ///< bytes of blocks the store holds
    };
    Counts counts() const;

    /// The store every node is made in (outside sanitizer builds, where nodes come from the heap
    /// so that the sanitizer still sees each one; the counts hold either way).
    static NodeStore& nodes();

private:
    struct Free {
        Free* next;
    };
    struct Size {
        Free* free = nullptr;
        char* run = nullptr;  // the rest of this size's current run
        char* run_end = nullptr;
    };
    char* new_run();
    const bool from_heap_;
    mutable std::mutex lock_;
    Size sizes_[kLargest / kGrain];
    std::vector<void*> blocks_;
    char* block_ = nullptr;  // the rest of the current block
    char* block_end_ = nullptr;
    Counts counts_;
};

} // namespace eng
