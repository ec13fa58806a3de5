#pragma once
// The small shared services of the global module: damage flash, hover highlight, hiding and showing
// nodes, darkening and revealing library cards by name, and the mini-games' achievement titles.
#include <map>
#include <string>

#include "engine/core/Node2D.h"

/// What a library card offers the card-bar services (the library card class implements it).
struct 可变暗卡牌 {
    virtual ~可变暗卡牌() = default;
    /// Marked chosen, not pressable.
    virtual void _卡牌全暗() = 0;
    /// Unmarked, pressable again.
    virtual void _卡牌变亮() = 0;
};

/// Held by the global module `mk` (it derives from this); keeps no state of its own.
struct Mk视觉效果 {
    virtual ~Mk视觉效果() = default;

    static constexpr eng::Color 普通颜色{1, 1, 1, 1};
    static constexpr eng::Color 高亮颜色{1.2f, 1.2f, 1.2f, 1};
    static constexpr eng::Color 闪烁峰值{2, 2, 2, 1};
    static constexpr double 闪烁半程 = 0.12;

    /// Flashes the node to the peak and back to plain; the tween belongs to mk, not to the node.
    void 受伤闪烁(eng::Node2D* 节点);
    void 亮度变亮(eng::Node2D* 节点);
    void 亮度恢复(eng::Node2D* 节点);
    /// Hides each direct child (their own children keep their state).
    void 隐藏子节点(eng::Node* 节点);
    void 显示节点(eng::Node* 节点);
    /// Empty tint hook that the damage steps call.
    void 子弹染色(eng::Node*) {}

    /// Darkens the first library card matching the name (every "卡牌" removed); true when one changed.
    bool 变暗选择的卡牌(const std::string& 卡牌名称);
    /// Brightens it again; true when one changed.
    bool 变亮取消选择的卡牌(const std::string& 卡牌名称);
    /// Shows the card of the unlocked-new-plant list named exactly so and marks it unlocked; true
    /// when found.
    virtual bool 显示已解锁新植物(const std::string& 卡牌名称);

    /// Mini-game key -> achievement title.
    static const std::map<std::string, std::string>& 关卡成就();

private:
    /// The containers that the battle scene registered in mk (null when not live).
    eng::Node* _已解锁新植物容器() const;
    eng::Node* _卡牌库容器() const;
    可变暗卡牌* _找库中卡牌(const std::string& 卡牌名称) const;
};

/// Every "卡牌" removed from a name.
std::string 去掉卡牌字样(std::string 名称);
