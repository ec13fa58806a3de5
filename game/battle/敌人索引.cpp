/*
 * Keeps the enemy list until the tree or the group's version differs from the last call, then
 * rebuilds it in place, which replaces what an earlier returned reference shows.
 */
#include "game/battle/敌人索引.h"

#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "game/battle/按类转换.h"

const std::vector<敌人索引::项>& 敌人索引::项们(eng::SceneTree& tree) {
    uint64_t v = tree.group_version("敌人");
    if (&tree == tree_ && v == version_) return 项_;
    项_.clear();
    for (eng::Node* n : tree.get_nodes_in_group("敌人")) {
        auto* p = n->is_canvas_item() ? static_cast<eng::Node2D*>(n) : nullptr;
        bool 预览 = n->parent() && n->parent()->name() == "僵尸预览";
        项_.push_back({n, p, 按类转换<战场对象>(n), 预览});
    }
    tree_ = &tree;
    version_ = v;
    return 项_;
}
