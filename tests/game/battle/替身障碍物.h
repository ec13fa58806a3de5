#pragma once
// A stand-in lawn obstacle for tests, until the obstacles are built: an immobile enemy of kind
// "障碍物" in the group "障碍物" with its area "Area父障碍物", its hit points and the enemies' damage side
// (a hit takes hit points off; at 0 it leaves).
#include <memory>
#include <string>

#include "engine/core/Area.h"
#include "game/battle/可受伤.h"
#include "game/battle/战场对象.h"

struct 替身障碍物 : eng::Node2D, 战场对象, 可受伤 {
    ENG_NODE(替身障碍物)
public:
    explicit 替身障碍物(std::string name = "替身障碍物") : eng::Node2D(std::move(name)) {
        类型 = "障碍物";
        名称 = "替身障碍物";
        僵尸阵营 = true;
        add_to_group("障碍物");
        add_to_group("敌人");
        auto* a = make_child<eng::Area>("Area父障碍物");
        a->add_child(eng::CollisionShape::rect({60, 70}, {0, -30}));
    }
    int 血量 = 370;
    /// What hit it last, and how many element passes it took.
    eng::Node* 上次来源 = nullptr;
    int 元素次数 = 0;

    void _饰品和本体被伤害(eng::Node* 来源, double 伤害) override { _本体被伤害(来源, 伤害); }
    void _本体被伤害(eng::Node* 来源, double 伤害) override {
        上次来源 = 来源;
        血量 -= static_cast<int>(伤害);
        _元素属性加成(来源);
        if (血量 <= 0) queue_free();
    }
    void _元素属性加成(eng::Node*) override { ++元素次数; }

protected:
    替身障碍物(const 替身障碍物&) = default;
};

/// A stand-in obstacle put into a lawn cell's holder "障碍物" (or under the cell itself, as a lawn
/// scene places one), at its planting point, taking the cell's row.
inline 替身障碍物* 放替身障碍物(eng::Node* 格子, bool 在容器里 = true) {
    eng::Node* into = 在容器里 ? 格子->find_child_named("障碍物") : 格子;
    auto* o = into->add_child(std::make_unique<替身障碍物>());
    if (auto* f = dynamic_cast<战场对象*>(格子)) o->行数 = f->行数;
    if (auto* p = 格子->get<eng::Node2D>("种植位置")) o->set_global_position(p->global_position());
    return o;
}
