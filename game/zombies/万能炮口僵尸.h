#pragma once
// The zombie muzzle: a firing point inside a zombie's scene (a plant-headed zombie's head) that
// watches an animation player and fires one volley of its kinds per cycle, as the plants' universal
// muzzle does, on the enemy side while its carrier is. It fires only straight, lobbed and homing
// shots; with "无" or "辣椒爆炸" it fires nothing.
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Node2D.h"
#include "game/plants/炮口子弹.h"

class 父僵尸原版;

class 万能炮口僵尸 : public eng::Node2D {
    ENG_NODE(万能炮口僵尸)
public:
    explicit 万能炮口僵尸(std::string name = "万能炮口僵尸") : eng::Node2D(std::move(name)) {}

    /// The animation player it watches.
    eng::Ref<eng::AnimationPlayer> 动画;
    /// The zombie that carries it: its row, camp and element go to the shots.
    eng::Ref<父僵尸原版> 根节点;
    /// "无", "平射", "抛物线", "追踪", "辣椒爆炸".
    std::string 运动轨迹 = "平射";
    炮口子弹::弹仓 子弹;
    bool 已攻击 = false;

    /// One shot of one kind (nothing for a motion it does not fire).
    void _创建子弹(const std::string& 模板);

protected:
    万能炮口僵尸(const 万能炮口僵尸&) = default;
    void on_process(double delta) override;
};
