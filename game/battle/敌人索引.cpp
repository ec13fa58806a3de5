#include "game/battle/敌人索引.h"

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

战场对象* 敌人索引::字段之(eng::Node* n) {
    const std::type_info* 类 = &typeid(*n);
    for (const 类的字段& k : 类表_)
        if (k.类 == 类) return k.有 ? reinterpret_cast<战场对象*>(reinterpret_cast<char*>(n) + k.偏移) : nullptr;
    auto* f = dynamic_cast<战场对象*>(n);
    类表_.push_back({类, f ? reinterpret_cast<char*>(f) - reinterpret_cast<char*>(n) : 0, f != nullptr});
    return f;
}

const std::vector<敌人索引::项>& 敌人索引::项们(eng::SceneTree& tree) {
    uint64_t v = tree.group_version("敌人");
    if (&tree == tree_ && v == version_) return 项_;
    项_.clear();
    for (eng::Node* n : tree.get_nodes_in_group("敌人")) {
        auto* p = n->is_canvas_item() ? static_cast<eng::Node2D*>(n) : nullptr;
        bool 预览 = n->parent() && n->parent()->name() == "僵尸预览";
        项_.push_back({n, p, 字段之(n), 预览});
    }
    tree_ = &tree;
    version_ = v;
    return 项_;
}
