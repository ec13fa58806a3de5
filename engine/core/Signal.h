#pragma once
// Typed signals. A connection may name the node it belongs to; it is dropped once that node is freed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;
    using Id = unsigned;

    /// Connects `fn`; when `owner` is given the connection lives only as long as that node.
    Id connect(Slot fn, Node* owner = nullptr, bool one_shot = false);
    void disconnect(Id id) {
        for (auto& c : conns_)
            if (c.id == id) c.dead = true;
    }
    void disconnect_all() { conns_.clear(); }
    bool has_connections() const {
        for (auto& c : conns_)
            if (!c.dead && (!c.has_owner || c.owner.is_valid())) return true;
        return false;
    }
    /// Calls every live connection in connection order; connections made during the emit wait for the next one.
    void emit(Args... args) {
        if (conns_.empty()) return;
        size_t n = conns_.size();
        ++emitting_;
        for (size_t i = 0; i < n && i < conns_.size(); ++i) {
            auto& c = conns_[i];
            if (c.dead) continue;
            if (c.has_owner && !c.owner.is_valid()) { c.dead = true; continue; }
            if (c.one_shot) c.dead = true;
            auto fn = c.fn;  // the slot may disconnect or destroy itself
            fn(args...);
        }
        if (--emitting_ == 0) prune();
    }
    Signal() = default;
    // A copied node starts with no connections of its own.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

private:
    struct Conn {
        Id id;
        Slot fn;
        Ref<Node> owner;
        bool has_owner = false;
        bool one_shot = false;
        bool dead = false;
    };
    void prune() {
        std::erase_if(conns_, [](const Conn& c) { return c.dead || (c.has_owner && !c.owner.is_valid()); });
    }
    std::vector<Conn> conns_;
    Id next_ = 1;
    int emitting_ = 0;
};

} // namespace eng
