#pragma once
// The universal muzzle: a firing point in a composite plant's scene. From the plant names of its
// root's parts it decides once, at setup, which kinds of projectile it fires; then it fires one of
// each per cycle of the animation it watches, at 1.25 s, with the motion of its setting. With
// "辣椒爆炸" its one volley is a jalapeno row: nine shots across the row, a row of fire, and the
// plant gone. The mech's muzzle is a variant: its kinds come from its scene, a timer that costs
// sun re-arms it, and its shots take a random element.
#include <map>
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Node2D.h"
#include "game/battle/mk.h"
#include "game/plants/父植物.h"
#include "game/plants/炮口子弹.h"

class 父子弹;

/// A plant made of several base plants: its main body `本体植物` and up to five parts (empty when
/// there is none).
class 父组合植物 : public 父植物 {
    ENG_NODE(父组合植物)
public:
    explicit 父组合植物(std::string name = "父组合植物") : 父植物(std::move(name)) {}
    std::string 尾巴植物, 底座植物, 轮廓植物, 头发植物, 嘴里植物;

protected:
    父组合植物(const 父组合植物&) = default;
};

/// The projectile kind (its table name, "豌豆子弹"...) each plant name selects; every name also
/// stands with the suffix 枝合体. 冰瓜子弹 is a kind no muzzle carries.
const std::map<std::string, std::string>& 植物子弹对照表();

class 万能炮口 : public eng::Node2D {
    ENG_NODE(万能炮口)
public:
    explicit 万能炮口(std::string name = "万能炮口") : eng::Node2D(std::move(name)) {}

    /// The animation player it watches.
    eng::Ref<eng::AnimationPlayer> 动画;
    /// The plant whose parts, element, row and camp it reads.
    eng::Ref<父植物> 根节点;
    /// "无", "平射", "抛物线", "追踪", "辣椒爆炸", "向日葵生产", "土豆雷斜射", "吸金磁斜射".
    std::string 运动轨迹 = "平射";
    /// The camp of each projectile it makes.
    bool 僵尸阵营 = false;
    /// The ten flags (`有豌豆子弹`...) and templates (`豌豆子弹`...).
    炮口子弹::弹仓 子弹;
    场景模板 火爆辣椒爆炸{"资源/植物/火爆辣椒/火爆辣椒爆炸完整"};

    bool 已攻击 = false;
    double 当前动画位置 = 0;
    /// The last row fire it made.
    eng::Ref<eng::Node> 灰烬;

    /// The flags again from the root's part names (after a caller changed them).
    void _判断有哪些子弹();
    void _判断勾选有子弹选项(const std::string& 植物名);
    void _清空有子弹选项();
    /// One shot of one kind, by `运动轨迹`.
    void _创建子弹(const std::string& 模板);
    /// One projectile at the muzzle (null without mk's scene or the template).
    父子弹* _创建子弹无运动(const std::string& 模板);
    /// One projectile at (x, the muzzle's y) with that motion.
    父子弹* _创建子弹按横坐标和运动轨迹(const std::string& 模板, double x, const std::string& 轨迹);

protected:
    万能炮口(const 万能炮口&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    /// True in the frame a volley fires (the universal one: at 1.25 s of each cycle).
    virtual bool _该齐射(eng::AnimationPlayer& ap);
    /// Element and turn of a projectile made at the muzzle, once it stands in the scene.
    virtual void _定向(父子弹& 弹);

private:
    /// Makes the template with the root's element and the given motion, under mk's scene.
    父子弹* _放出(const std::string& 模板, const std::string& 轨迹);
};

/// The mech's muzzle: kinds from its scene, a volley in any frame its player plays anything while
/// armed, re-armed by each tick of its timer "Timer" that finds at least 300 sun (and takes 5).
class 万能炮口机甲 : public 万能炮口 {
    ENG_NODE(万能炮口机甲)
public:
    explicit 万能炮口机甲(std::string name = "万能炮口机甲") : 万能炮口(std::move(name)) {}
    static constexpr int 重装门槛 = 300, 重装花费 = 5;

    void _on_timer_timeout();

protected:
    万能炮口机甲(const 万能炮口机甲&) = default;
    void on_ready() override;
    bool _该齐射(eng::AnimationPlayer& ap) override;
    void _定向(父子弹& 弹) override;
};
