#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/NodeStore.h"

using namespace eng;

namespace {

struct Piece {
    unsigned char* p;
    size_t bytes;
    unsigned char mark;
};

/// Every piece still holds its own mark in every byte: no two pieces share memory.
bool marks_hold(const std::vector<Piece>& pieces) {
    for (const Piece& x : pieces)
        for (size_t k = 0; k < x.bytes; ++k)
            if (x.p[k] != x.mark) return false;
    return true;
}

} // namespace

// Mixed sizes, many runs' and blocks' worth, given back in a random order and taken again: each
// piece is aligned, apart from every other, and the store comes back to holding nothing live.
TEST(NodeStore, PiecesOfEverySizeStayApartAcrossRunsAndBlocksAndComeBack) {
    NodeStore store;
    std::mt19937 rng(5);
    const size_t sizes[] = {1, 8, 63, 64, 65, 232, 448, 600, 1360, 4095, 4096};
    std::vector<Piece> pieces;
    size_t held_live = 0;
    for (int i = 0; i < 6000; ++i) {
        const size_t n = sizes[i % std::size(sizes)];
        auto* p = static_cast<unsigned char*>(store.take(n));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % NodeStore::kGrain, 0u) << n;
        const auto mark = static_cast<unsigned char>(i);
        std::memset(p, mark, n);
        pieces.push_back({p, n, mark});
        held_live += (n + NodeStore::kGrain - 1) / NodeStore::kGrain * NodeStore::kGrain;
    }
    EXPECT_TRUE(marks_hold(pieces));
    EXPECT_EQ(store.counts().live_bytes, held_live);  // as held: rounded up to whole lines
    EXPECT_GT(store.counts().held_bytes, NodeStore::kBlock);  // more than one block was needed

    std::shuffle(pieces.begin(), pieces.end(), rng);
    const size_t held = store.counts().held_bytes;
    for (int round = 0; round < 3; ++round) {
        // Half go back, then as many of the same sizes are taken: they reuse what came back.
        for (size_t i = 0; i < pieces.size() / 2; ++i) store.give_back(pieces[i].p, pieces[i].bytes);
        for (size_t i = 0; i < pieces.size() / 2; ++i) {
            Piece& x = pieces[i];
            x.p = static_cast<unsigned char*>(store.take(x.bytes));
            x.mark = static_cast<unsigned char>(x.mark + 1);
            std::memset(x.p, x.mark, x.bytes);
        }
        EXPECT_TRUE(marks_hold(pieces)) << round;
        EXPECT_EQ(store.counts().held_bytes, held) << round;
    }
    for (const Piece& x : pieces) store.give_back(x.p, x.bytes);
    EXPECT_EQ(store.counts().live_bytes, 0u);
    EXPECT_EQ(store.counts().takes, 6000u + 3 * 3000u);
}

// What is larger than the store's sizes, or everything in a heap store, comes from the heap: it
// is counted as a take but not as the store's live bytes, which the heap counts itself.
TEST(NodeStore, LargeOrHeapPiecesAreCountedButLeftToTheHeap) {
    struct Case {
        bool from_heap;
        size_t bytes;
        size_t live;
    };
    const Case cases[] = {{false, NodeStore::kLargest + 1, 0}, {false, 100000, 0}, {true, 64, 0}, {false, 64, 64}};
    for (const Case& c : cases) {
        NodeStore store(c.from_heap);
        void* p = store.take(c.bytes);
        std::memset(p, 1, c.bytes);
        EXPECT_EQ(store.counts().takes, 1u) << c.bytes;
        EXPECT_EQ(store.counts().live_bytes, c.live) << c.bytes;
        EXPECT_EQ(store.counts().held_bytes, c.live ? NodeStore::kBlock : 0u) << c.bytes;
        store.give_back(p, c.bytes);
        EXPECT_EQ(store.counts().live_bytes, 0u) << c.bytes;
    }
}

// Loading threads build nodes while the main thread frees others.
TEST(NodeStore, ThreadsTakingAndGivingBackShareOneStore) {
    NodeStore store;
    auto work = [&store](unsigned seed) {
        std::mt19937 rng(seed);
        std::vector<Piece> mine;
        for (int i = 0; i < 4000; ++i) {
            if (!mine.empty() && rng() % 3 == 0) {
                store.give_back(mine.back().p, mine.back().bytes);
                mine.pop_back();
                continue;
            }
            const size_t n = 16 + rng() % 900;
            auto* p = static_cast<unsigned char*>(store.take(n));
            const auto mark = static_cast<unsigned char>(seed * 31 + i);
            std::memset(p, mark, n);
            mine.push_back({p, n, mark});
        }
        const bool ok = marks_hold(mine);
        for (const Piece& x : mine) store.give_back(x.p, x.bytes);
        return ok;
    };
    bool ok[4] = {};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < 4; ++t) threads.emplace_back([&, t] { ok[t] = work(t + 1); });
    for (auto& th : threads) th.join();
    for (bool b : ok) EXPECT_TRUE(b);
    EXPECT_EQ(store.counts().live_bytes, 0u);
}

// Every node, whatever its kind, is made through the node store and goes back to it.
TEST(NodeStore, NodesOfEveryKindAreMadeThroughTheStore) {
    NodeStore& store = NodeStore::nodes();
    const NodeStore::Counts before = store.counts();
    {
        auto a = std::make_unique<Node>("a");
        auto b = std::make_unique<Node2D>("b");
        b->add_child(std::make_unique<Node2D>("c"));
        std::unique_ptr<Node> copy = b->duplicate();
        EXPECT_EQ(store.counts().takes - before.takes, 5u);
    }
    EXPECT_EQ(store.counts().live_bytes, before.live_bytes);
}
