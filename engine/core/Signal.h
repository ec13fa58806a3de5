#pragma once
// Typed signals. A connection may name the node it belongs to; it is dropped once that node is freed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "engine/core/Ref.h"

namespace eng {

/// Most signals of most nodes never get a connection, and every node carries several, so a signal
/// is one pointer: its connections live in one block made at the first connect.
template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;
    using Id = unsigned;

    /// Connects `fn`; when `owner` is given the connection lives only as long as that node.
    Id connect(Slot fn, Node* owner = nullptr, bool one_shot = false);
    void disconnect(Id id) {
        if (!b_) return;
        for (Conn& c : *b_)
            if (c.id == id) c.dead = true;
    }
    void disconnect_all() {
        if (b_) b_->truncate(0);
    }
    bool has_connections() const {
        if (!b_) return false;
        for (const Conn& c : *b_)
            if (!c.dead && (!c.has_owner || c.owner.is_valid())) return true;
        return false;
    }
    /// Calls every live connection in connection order; connections made during the emit wait for the next one.
    void emit(Args... args) {
        if (!b_ || b_->size == 0) return;
        size_t n = b_->size;
        ++b_->emitting;
        // By index and through b_ each time: a slot may connect more and so move the block.
        for (size_t i = 0; i < n && i < b_->size; ++i) {
            Conn& c = b_->at(i);
            if (c.dead) continue;
            if (c.has_owner && !c.owner.is_valid()) { c.dead = true; continue; }
            if (c.one_shot) c.dead = true;
            auto fn = c.fn;  // the slot may disconnect or destroy itself
            fn(args...);
        }
        if (--b_->emitting == 0) prune();
    }
    Signal() = default;
    // A copied node starts with no connections of its own.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    ~Signal() { Block::destroy(b_); }

private:
    struct Conn {
        Id id;
        Slot fn;
        Ref<Node> owner;
        bool has_owner = false;
        bool one_shot = false;
        bool dead = false;
    };
    /// A header and its connections right behind it, in one allocation.
    struct Block {
        uint32_t size = 0, cap = 0;
        Id next = 1;
        int emitting = 0;

        Conn* data() { return reinterpret_cast<Conn*>(this + 1); }
        const Conn* data() const { return reinterpret_cast<const Conn*>(this + 1); }
        Conn& at(size_t i) { return data()[i]; }
        Conn* begin() { return data(); }
        Conn* end() { return data() + size; }
        const Conn* begin() const { return data(); }
        const Conn* end() const { return data() + size; }

        static Block* make(uint32_t cap) {
            static_assert(alignof(Conn) <= alignof(std::max_align_t) && sizeof(Block) % alignof(Conn) == 0);
            void* raw = ::operator new(sizeof(Block) + cap * sizeof(Conn));
            Block* b = new (raw) Block;
            b->cap = cap;
            return b;
        }
        static void destroy(Block* b) {
            if (!b) return;
            b->truncate(0);
            b->~Block();
            ::operator delete(b);
        }
        void truncate(uint32_t n) {
            while (size > n) data()[--size].~Conn();
        }
        /// A block with room for one more, the connections moved over; the old one is freed.
        static Block* grow(Block* old) {
            Block* b = make(old ? old->cap * 2 : 1);
            if (!old) return b;
            b->next = old->next;
            b->emitting = old->emitting;
            for (Conn& c : *old) new (b->data() + b->size++) Conn(std::move(c));
            destroy(old);
            return b;
        }
    };
    void prune() {
        uint32_t kept = 0;
        for (uint32_t i = 0; i < b_->size; ++i) {
            Conn& c = b_->at(i);
            if (c.dead || (c.has_owner && !c.owner.is_valid())) continue;
            if (kept != i) b_->at(kept) = std::move(c);
            ++kept;
        }
        b_->truncate(kept);
    }
    Block* b_ = nullptr;
};

} // namespace eng
