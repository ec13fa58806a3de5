#pragma once
// The plant body: what stands in a lawn cell, has hit points, a row, a camp and a height, takes hits
// from projectiles and ash and is eaten by zombies. Children (made by its template): "Area父植物",
// "影子", "进化", "睡眠动画", "植物" (the picture root, with the mini-plant holder "附属植物").
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Area.h"
#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父植物头;

class 父植物 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父植物)
public:
    explicit 父植物(std::string name = "父植物");

    // --- settings of each plant scene ---
    int 血量 = 300;
    bool 无敌 = false;
    int 最大血量 = 300;
    int 植物编号 = 0;
    bool 有影子 = true;
    bool 夜间植物 = false;
    bool 吃过咖啡 = false;
    /// "无植物", "有植物", "无条件".
    std::string 种植条件 = "无植物";
    /// "陆", "水", "水陆".
    std::string 水陆类型 = "陆";
    bool 头上可以种植物 = false;
    bool 关闭碰撞区域 = false;
    eng::Ref<父植物头> 植物头;
    bool 僵尸倒下掉落向日葵 = false;
    eng::Ref<eng::Node> 万能炮口;
    /// Which base plant this body is; selects the death explosion.
    std::string 本体植物;
    std::string 元素属性 = "木";

    // --- plain fields ---
    /// True while not in play: zombies ignore it.
    bool 无视 = true;
    eng::Ref<eng::Node> 激活植物;
    std::string 子植物名;
    eng::Ref<eng::Node> 灰烬;

    // --- operations ---
    /// Stops the body and everything it holds; zombies ignore it.
    virtual void _动画停止();
    /// Stands still 5 s in an ice block of its cell (still hit and eaten), then runs again.
    virtual void _被冻结5秒();
    virtual void _动画播放攻击();
    /// Runs again (planted, spawned, or thawed).
    virtual void _动画播放摇摆();
    virtual void _受伤闪烁();
    /// Planting skill; empty in the base.
    virtual void _种植时释放技能() {}
    virtual void _同步血量() {}
    /// Hides the children of the node at the path and shows its child named after the element.
    void _统一元素本体单个(const std::string& 部位路径);
    /// The death explosion of this kind, if it has one.
    virtual void _释放灰烬();
    virtual void _on_area父植物_area_entered(eng::Area* 区域);
    /// Removal by projectile or ash: hidden first, then freed at the end of the frame.
    void _隐藏并移除();

    eng::Area* 碰撞区域() const;
    eng::Node2D* 图像() const;
    /// The mini-plant holder inside "植物" (null when the scene has none).
    eng::Node* 附属植物() const;
    /// Standing still while frozen.
    bool 冻结中() const { return 冻结中_; }
    /// Stopped (dragged or not yet planted).
    bool 已停止() const { return 已停止_; }

    /// The path of the death explosion of a base plant, "" for none.
    static std::string 死亡爆炸模板(const std::string& 本体植物);

protected:
    父植物(const 父植物&) = default;
    void on_ready() override;

private:
    void _设置碰撞(bool 开);
    void _接线();
    bool 已停止_ = false;
    bool 冻结中_ = false;
    bool 已接线_ = false;
};

/// The plant head: the part that attacks or produces. Families define the rest of their operations.
class 父植物头 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父植物头)
public:
    explicit 父植物头(std::string name = "父植物头");
    /// False: the player fires it by clicking the plant.
    bool 自动攻击 = true;
    std::string 元素属性 = "木";
    bool 魅惑状态 = false;
    bool 吃过咖啡 = false;
    bool 僵尸倒下掉落向日葵 = false;
    bool 穿甲 = false;
    eng::Ref<父植物> 本体;

    /// Copies the head's sun flag, element and piercing to a projectile before it is fired.
    void _传递参数给子弹(eng::Node* 子弹);
    virtual void _动画停止() {}
    virtual void _动画播放攻击() {}
    virtual void _动画播放摇摆() {}
    /// An armed mine explodes when a zombie touches its body (the potato-mine head says so).
    virtual bool _可爆炸() const { return false; }
    /// A display copy: its body stands in a holder "植物预览" (almanac, card library) and only sways.
    bool 在植物预览中() const;
    /// Runs `查看` on each tick of the child timer "判断有僵尸时钟"; a display copy's timer is stopped
    /// instead, so it never looks at rows, attacks or produces.
    void _接查看时钟(std::function<void()> 查看);

protected:
    父植物头(const 父植物头&) = default;
};

/// A mini plant's head: placed at the cell's planting point plus its offset.
class 父迷你植物头 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父迷你植物头)
public:
    explicit 父迷你植物头(std::string name = "父迷你植物头");
    std::string 元素属性 = "木";
    eng::Vec2 初始位置偏移;

protected:
    父迷你植物头(const 父迷你植物头&) = default;
};

/// A data-only head that names a part attribute.
class 父零件 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父零件)
public:
    explicit 父零件(std::string name = "父零件");
    /// 弹海, 刺甲, 附魔, 穿透, 弹道, 防御, 灰烬, 溅射.
    std::string 属性;

protected:
    父零件(const 父零件&) = default;
};

/// The stem body of the shooters: its stem animation sways at its own random pace.
class 父茎和叶 : public 父植物 {
    ENG_NODE(父茎和叶)
public:
    explicit 父茎和叶(std::string name = "父茎和叶") : 父植物(std::move(name)) {}

protected:
    父茎和叶(const 父茎和叶&) = default;
    void on_ready() override;
};
