#pragma once
// A child a node asks for every frame (its animation player, its cooldown bar), looked up by path
// once and again only after the node's own subtree changed shape: no node below it can go, come or
// be renamed without that. A copied node finds its own.
#include <cstdint>
#include <string_view>

#include "engine/core/Node.h"

template <class T>
class 找过的节点 {
public:
    找过的节点() = default;
    找过的节点(const 找过的节点&) {}
    找过的节点& operator=(const 找过的节点&) { return *this; }

    T* 找(const eng::Node& 主, std::string_view 路径) {
        if (形状_ == 主.subtree_version()) return 节点_;
        节点_ = 主.get<T>(路径);
        形状_ = 主.subtree_version();
        return 节点_;
    }

private:
    T* 节点_ = nullptr;
    uint64_t 形状_ = ~0ull;
};
