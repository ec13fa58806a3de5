#pragma once
// The fields by which everything on the lawn tells everything else apart: kind, row, camp, height, name.
// A mixin beside eng::Node2D (or any node class), found again with 属性之().
#include <string>

#include "engine/core/Node.h"

struct 战斗属性 {
    virtual ~战斗属性() = default;
    /// "植物", "植物子弹", "僵尸", "障碍物", "灰烬", "本体灰烬", "小推车", "草方格", "卡牌", ...
    std::string 类型;
    /// "1".."6", "" while unset.
    std::string 行数;
    /// true on the enemy side.
    bool 僵尸阵营 = false;
    /// "正常", "高", "矮", "贴地", and for zombies "飞行".
    std::string 身高 = "正常";
    std::string 名称;
};

/// The fields of a node, or null for a node that carries none.
inline 战斗属性* 属性之(eng::Node* n) { return dynamic_cast<战斗属性*>(n); }
inline const 战斗属性* 属性之(const eng::Node* n) { return dynamic_cast<const 战斗属性*>(n); }
/// The kind of a node, "" for one without fields.
inline std::string 类型之(const eng::Node* n) {
    auto* a = 属性之(n);
    return a ? a->类型 : std::string();
}
/// Straight shots pass over these heights.
inline bool 是低矮身高(const std::string& 身高) { return 身高 == "矮" || 身高 == "贴地"; }
