#pragma once
// The damage side every enemy body shares: zombies and obstacles take hits through it, so the
// hammer, area damage and the freeze waves reach either kind the same way. A class adds it beside its
// node base, as it adds 战场对象.
namespace eng {
class Node;
}

struct 可受伤 {
    virtual ~可受伤() = default;
    /// Shield, then headwear, then body: one layer takes the whole amount. `来源` is what hit it.
    virtual void _饰品和本体被伤害(eng::Node* 来源, double 伤害) = 0;
    /// The body alone, past every accessory.
    virtual void _本体被伤害(eng::Node* 来源, double 伤害) = 0;
    /// The slow, freeze and charm a plant projectile carries.
    virtual void _元素属性加成(eng::Node* 来源) = 0;
};
