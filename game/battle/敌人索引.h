#pragma once
// The enemies of the tree's "敌人" group as the row queries read them: node, drawable and fields
// found once per change of the group's membership, not cast again on every scan.
#include <cstdint>
#include <vector>

#include "game/battle/战场对象.h"

namespace eng {
class Node;
class Node2D;
class SceneTree;
} // namespace eng

class 敌人索引 {
public:
    struct 项 {
        eng::Node* 节点;
        eng::Node2D* 画;   ///< null when the member is not drawable
        战场对象* 字段;    ///< null when it carries no fields
        bool 预览;         ///< stands in the zombie preview
    };
    /// The members, in tree order, renewed when the group changed since the last call.
    const std::vector<项>& 项们(eng::SceneTree& tree);

private:
    std::vector<项> 项_;
    const eng::SceneTree* tree_ = nullptr;
    uint64_t version_ = ~0ull;
};
