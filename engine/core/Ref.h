#pragma once
// Weak handles to nodes. A node may be freed at the end of any frame; whoever keeps a node across
// frames keeps a Ref and asks it whether the node is still there.
#include <memory>

namespace eng {

class Node;

namespace detail {
/// Shared between a node and every Ref to it; the node clears `node` when it is destroyed.
struct Anchor {
    Node* node = nullptr;
};
} // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* n);  // defined in Node.h, where Node is complete
    template <class U>
    Ref(const Ref<U>& o) : anchor_(o.anchor_) { static_assert(std::is_base_of_v<T, U>); }

    /// The node, or null when it has been freed (or was never set).
    T* get() const { return anchor_ && anchor_->node ? static_cast<T*>(anchor_->node) : nullptr; }
    bool is_valid() const { return anchor_ && anchor_->node; }
    explicit operator bool() const { return is_valid(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { anchor_.reset(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    /// A Ref of another type to the same node, empty when the node is not a U.
    template <class U>
    Ref<U> cast() const {
        Ref<U> r;
        if (auto* n = get(); n && dynamic_cast<U*>(n)) r.anchor_ = anchor_;
        return r;
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Anchor> anchor_;
};

} // namespace eng
