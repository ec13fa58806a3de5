#pragma once
// The projectile base: its motions, its side of the combat contract and its hit particles.
// Children (made by its template): "Area父子弹", "影子", "子弹贴图" with "参考" and "子弹贴图",
// an animation player "AnimationPlayer" and a screen notifier "屏幕通知".
#include <string>

#include "engine/core/Area.h"
#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父子弹 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父子弹)
public:
    explicit 父子弹(std::string name = "父子弹");

    // --- settings of each projectile scene ---
    std::string 元素属性 = "木";
    /// "平射", "平射要求行数", "自由角度", "杨桃平射", "抛物线", "坚果保龄球", "追踪", "下射".
    std::string 运动轨迹 = "平射";
    /// "销毁", "樱桃炸弹爆炸", "毁灭菇爆炸", "变小丑盒".
    std::string 命中效果 = "销毁";
    /// Pixels per frame (homing: ×50 per second).
    double 速度 = 5.8;
    /// Degrees per frame that both pictures spin.
    double 旋转速度 = 0;
    double 旋转角度 = 0;
    double 伤害 = 20;
    /// Template paths; empty = none.
    std::string 火焰特效;
    std::string 粒子;
    eng::Look 保龄球子弹1, 保龄球子弹2, 保龄球子弹3;
    bool 保龄球子弹有变大动画 = true;
    bool 僵尸倒下掉落向日葵 = false;
    bool 穿甲 = false;
    bool 减速 = false;
    double 减速倍率 = 0.5;
    eng::Color 减速染色 = eng::Color::rgb8(48, 101, 255, 255);
    bool 冻结 = false;
    bool 火伤 = false;
    bool 魅惑 = false;
    bool 永久魅惑 = false;
    bool 子弹不伤害本行僵尸 = false;
    bool 通过子弹计算僵尸伤害 = false;
    double 饰品2不可穿透僵尸的最小距离 = 400;
    /// The scene ends the projectile with its animation.
    bool 动画结束时移除 = false;

    // --- plain fields ---
    bool 无视 = false;
    /// Radians, written by the shooter.
    double 角度 = 0;
    /// The bowling direction, radians.
    double 运动角度 = 0;
    /// Row of the ball's last bounce, as text ("-1" before any).
    std::string 上次碰撞行数 = "-1";
    std::string 子弹不伤害的行数 = "-1";
    eng::Ref<eng::Node> 目标僵尸;
    bool 已魅惑僵尸 = false;
    bool 已赋值 = false;
    double 抛物线x轴速度 = 4.5;
    double 抛物线y轴速度 = -4.6;
    // homing
    double 追踪速度 = 0;
    eng::Vec2 追踪速度向量;
    eng::Vec2 追踪方向 = eng::Vec2{1, -1}.normalized();
    double 追踪转向系数 = 0.15;
    eng::Vec2 溅射位置{-1, -1};
    eng::Ref<eng::Node> 特效, 爆开粒子;
    /// Bounces made (the third removes the ball).
    int 保龄球反弹次数 = 0;

    // --- operations subclasses use or replace ---
    virtual void _隐藏贴图() {}
    virtual void _on_area父子弹_area_entered(eng::Area* 区域);
    virtual void _命中效果(eng::Node* 目标);
    virtual void _子弹碰撞僵尸后处理(eng::Node* 目标);
    virtual void _追踪子弹处理(eng::Node* 目标);
    virtual void _保龄球子弹处理(eng::Node* 目标);
    virtual void _保龄球子弹击中反馈(eng::Node* 目标);
    virtual void _释放爆开粒子植物(eng::Node* 目标);
    virtual void _释放火焰特效();
    /// One frame of motion (called by the frame step; tests may call it too).
    void _运动(double delta);

    /// The area that enters ours belongs to this object (its owner, else its parent).
    static eng::Node* 区域所属(eng::Area* 区域);

protected:
    父子弹(const 父子弹&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    void _设置贴图(const eng::Look& 贴图);
    bool 已移除_ = false;
    void _移除();
};

/// What a projectile's hit particles are told before they enter: the object it hit (the bursts
/// below, and the fire pea's flame).
struct 碰到物品记录 {
    virtual ~碰到物品记录() = default;
    eng::Ref<eng::Node> 碰到物品;
};

/// Hit particles: a one-shot burst that plays the hit sound of what was hit, then frees itself.
class 父粒子 : public eng::Node2D, public 战场对象, public 碰到物品记录 {
    ENG_NODE(父粒子)
public:
    explicit 父粒子(std::string name = "父粒子");
    bool 粒子结束后销毁 = true;
    /// Name of a sound of the sound table played at normal pitch; empty = none.
    std::string 固定音效;
    /// Template path of a splash made as a child; empty = none.
    std::string 溅射;
    std::string 元素属性 = "木";
    /// Emission length in seconds (scene value).
    double 发射时长 = 0.3;
    bool 发射中() const { return 发射中_; }

    void _溅射();
    /// The hit sound's name in mk for what was hit ("" = none).
    static std::string 击中音效名(eng::Node* 物品);
    /// Puts a freed burst back as `原` (a fresh build) is, for the registry to hand out again.
    static bool 复原(eng::Node& 用过, const eng::Node& 原);

protected:
    父粒子(const 父粒子&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    bool 发射中_ = false;
    double 已发射_ = 0;
};
