#pragma once
// The lawn obstacle: an immobile enemy standing in a lawn cell's holder "障碍物" (a pot, a cone, a
// bucket, a door, a hat, a newspaper, a grass tuft, a duck, a jack-in-the-box). It soaks up the
// player's shots, keeps its cell from being planted, shows one of three looks by its hit points and,
// destroyed, leaves its outcome (a zombie-side cherry blast, a jack-in-the-box blast, or what a pot
// held). It is also the body of the enemies that move or shoot without a zombie rig (the carts, the
// submarine, the dolphin), hence its camp, height, row, status effects and spawn offset.
// Children (made by its scene): the picture "贴图" with its looks "状态1".."状态3", the optional ice
// overlay "冰", the repeating timer "状态时钟" and the area "Area父障碍物".
#include <string>

#include "engine/core/Area.h"
#include "engine/core/Node2D.h"
#include "game/battle/出怪.h"
#include "game/battle/可受伤.h"
#include "game/battle/战场对象.h"
#include "game/zombies/敌人状态.h"

class 父植物头;

class 父障碍物 : public eng::Node2D, public 战场对象, public 可受伤, public 出怪字段, public 敌人状态 {
    ENG_NODE(父障碍物)
public:
    explicit 父障碍物(std::string name = "父障碍物");

    // --- set per kind by its scene ---
    /// Hit points; shots deal real amounts, so they may become fractional. No difficulty factor.
    double 血量 = 370;
    double 最大血量 = 370;
    /// "无", "樱桃炸弹", "小丑盒" or "随机罐子": what its destruction leaves behind.
    std::string 自爆类型 = "无";
    eng::Ref<父植物头> 植物头;

    /// Its slow's factor, whatever the shot's.
    static constexpr double 减速倍率 = 0.5;
    static constexpr double 灰烬削弱伤害 = 300;

    // --- the damage side every enemy shares ---
    void _饰品和本体被伤害(eng::Node* 来源, double 伤害) override;
    void _本体被伤害(eng::Node* 来源, double 伤害) override;
    /// Slow, freeze or charm from a plant-projectile carrier (the freeze and charm waves).
    void _元素属性加成(eng::Node* 来源) override;

    /// Shows the look of its hit points; destroyed at zero or below.
    void _贴图变化();
    /// Its outcome, then hidden and removed at the end of the frame; once only, however many hits
    /// arrive in that frame.
    virtual void _障碍物销毁();
    void _on_状态时钟_timeout();
    virtual void _on_area父障碍物_area_entered(eng::Area* 区域);
    /// Destroyed already (the outcome has run).
    bool 已销毁() const { return 已销毁_; }
    /// Standing in the idle preview holder (the almanac, the lineup): a display copy.
    bool 在预览中() const { return parent() && parent()->name() == "僵尸预览"; }

protected:
    父障碍物(const 父障碍物&) = default;
    void on_ready() override;
    /// Takes its parent's row (a lawn cell's) unless it stands in the enemy holders.
    virtual void _取父节点行数();
    /// The outcome of a random pot: a draw of 1 to 4, then `_随机罐子结果`.
    void _随机罐子();

public:
    /// What a pot leaves for a draw: 1 or 2 a reward of 200 sun, 3 a 普通僵尸, 4 a 小鬼僵尸 (a 鸭子僵尸
    /// for either in a pool cell), standing in its row at its x.
    void _随机罐子结果(int 抽签);

private:
    void _重算状态();
    bool 已销毁_ = false;
};
