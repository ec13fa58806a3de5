#pragma once
// The mini plants with behaviour of their own, riding on a host (the lawn cell attaches them under
// the host's "植物/附属植物"): three row shooters, the cattail, two healers and the potato mine with
// its rolling potato. A mini stops with its host and leaves with it.
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "game/battle/mk.h"
#include "game/plants/父植物.h"

class Mk;

/// The host of a mini: the parent of its holder's parent (null when it rides on nothing).
父植物* 迷你宿主(const eng::Node& 迷你);

/// A row shooter: it checks its row on "判断有僵尸时钟", attacks while a target is in view and fires
/// one `子弹` each time the attack passes 1 s. Children: "AnimationPlayer" ("摇摆", "攻击"), the shot
/// sound "发射", the muzzle "头/身体", the timer.
class 父迷你射手头 : public 父迷你植物头 {
    ENG_NODE(父迷你射手头)
public:
    explicit 父迷你射手头(std::string name = "父迷你射手头") : 父迷你植物头(std::move(name)) {}
    static constexpr double 手动动画速度 = 1.7;

    std::string 子弹;
    bool 已攻击 = false;
    bool 有僵尸 = false;
    double 当前动画位置 = 0;

    void _on_判断有僵尸时钟_timeout();
    void _动画停止();
    void _动画播放攻击();
    void _动画播放摇摆();
    eng::AnimationPlayer* 动画() const;

protected:
    父迷你射手头(const 父迷你射手头&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    /// Whether an enemy of row `行` is a target: anywhere in view (the pea and snow-pea minis).
    virtual bool _看见目标(Mk& m, const std::string& 行);
};

class 父迷你豌豆射手头 : public 父迷你射手头 {
    ENG_NODE(父迷你豌豆射手头)
public:
    explicit 父迷你豌豆射手头(std::string name = "父迷你豌豆射手头") : 父迷你射手头(std::move(name)) {
        名称 = "父迷你豌豆射手头";
    }

protected:
    父迷你豌豆射手头(const 父迷你豌豆射手头&) = default;
};

class 父迷你寒冰射手头 : public 父迷你射手头 {
    ENG_NODE(父迷你寒冰射手头)
public:
    explicit 父迷你寒冰射手头(std::string name = "父迷你寒冰射手头") : 父迷你射手头(std::move(name)) {
        名称 = "父迷你寒冰射手头";
    }

protected:
    父迷你寒冰射手头(const 父迷你寒冰射手头&) = default;
};

/// The mini puff-shroom: a target less than 320 px ahead; it never sleeps by day.
class 父迷你小喷菇头 : public 父迷你射手头 {
    ENG_NODE(父迷你小喷菇头)
public:
    explicit 父迷你小喷菇头(std::string name = "父迷你小喷菇头2") : 父迷你射手头(std::move(name)) {
        名称 = "父迷你小喷菇头2";
    }
    static constexpr double 射程 = 320;

protected:
    父迷你小喷菇头(const 父迷你小喷菇头&) = default;
    bool _看见目标(Mk& m, const std::string& 行) override;
};

/// The mini cattail: while an enemy zombie stands anywhere on the lawn it attacks, three spikes per
/// attack from its three muzzles. Children: "AnimationPlayer" ("摇摆", "攻击"), the timer, the muzzles.
class 父迷你猫尾草头 : public 父迷你植物头 {
    ENG_NODE(父迷你猫尾草头)
public:
    explicit 父迷你猫尾草头(std::string name = "父迷你猫尾草头") : 父迷你植物头(std::move(name)) {
        名称 = "父迷你猫尾草头";
    }
    /// The shot window of "攻击" and its re-arm window, in seconds of the animation.
    static constexpr double 发射起 = 0.6667, 发射止 = 0.7667, 重装起 = 0, 重装止 = 0.1;
    static constexpr double 攻击速度 = 2;
    /// The three muzzles, right to left.
    static constexpr const char* 嘴[3] = {"原版动画/香蒲0007杆子右/香蒲0006香蒲右",
                                          "原版动画/香蒲0005杆子中间/香蒲0004香蒲中间",
                                          "原版动画/香蒲0003杆子左/香蒲0002香蒲左"};

    std::string 子弹;
    eng::Ref<eng::AnimationPlayer> 动画;
    bool 已攻击 = false;
    /// Attacking (set and cleared by the head operations; no step reads it).
    bool 攻击中 = false;
    eng::Ref<eng::Node> 最近的僵尸;

    void _on_判断有僵尸时钟_timeout();
    void _on_animation_finished(const std::string& 名);
    void _动画停止();
    void _动画播放攻击() { 攻击中 = true; }
    void _动画播放摇摆() { 攻击中 = false; }

protected:
    父迷你猫尾草头(const 父迷你猫尾草头&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    bool 在预览中() const;
    void _发射();
};

/// A healer: on each tick of "治愈时钟" a hurt host gets one run of "治愈" on the child "治愈动画",
/// and 50 hit points when that run ends (not capped at its maximum).
class 父迷你治愈头 : public 父迷你植物头 {
    ENG_NODE(父迷你治愈头)
public:
    explicit 父迷你治愈头(std::string name = "父迷你治愈头") : 父迷你植物头(std::move(name)) {}
    static constexpr int 治愈量 = 50;
    /// The host found by the last tick.
    eng::Ref<父植物> 宿主;

    void _on_治愈时钟_timeout();
    void _on_animation_finished();

protected:
    父迷你治愈头(const 父迷你治愈头&) = default;
    void on_ready() override;
};

class 父迷你向日葵头 : public 父迷你治愈头 {
    ENG_NODE(父迷你向日葵头)
public:
    explicit 父迷你向日葵头(std::string name = "父迷你向日葵头") : 父迷你治愈头(std::move(name)) {
        名称 = "父迷你向日葵头";
    }

protected:
    父迷你向日葵头(const 父迷你向日葵头&) = default;
};

class 父迷你阳光菇头 : public 父迷你治愈头 {
    ENG_NODE(父迷你阳光菇头)
public:
    explicit 父迷你阳光菇头(std::string name = "父迷你阳光菇头") : 父迷你治愈头(std::move(name)) {
        名称 = "父迷你阳光菇头";
    }

protected:
    父迷你阳光菇头(const 父迷你阳光菇头&) = default;
};

/// The mini potato mine: out of the ground ten ticks of "出土时钟" after it went under, it rolls a
/// potato at the first tick that finds an enemy in its row, and goes under again.
class 父迷你土豆雷头 : public 父迷你植物头 {
    ENG_NODE(父迷你土豆雷头)
public:
    explicit 父迷你土豆雷头(std::string name = "父迷你土豆雷头") : 父迷你植物头(std::move(name)) {
        名称 = "父迷你土豆雷头";
    }
    /// How far below the mini its potato starts.
    static constexpr double 子弹下移 = 38;

    /// "未出土", "出土中", "已出土".
    std::string 状态 = "未出土";
    int 出土时间 = 10;
    int 时间 = 0;
    场景模板 土豆子弹{"资源/迷你植物/迷你土豆雷/土豆子弹/土豆子弹"};

    void _on_出土时钟_timeout();
    void _on_animation_finished(const std::string& 名);

protected:
    父迷你土豆雷头(const 父迷你土豆雷头&) = default;
    void on_ready() override;
};

/// The potato a mini potato mine rolls: it rises until "上升时钟" fires, rolls right, jumps at the
/// first zombie or obstacle of its row it meets and blows up when its jump ends. Not a projectile of
/// the combat contract: only its blast acts. It leaves when it rolls off the screen.
class 土豆子弹 : public eng::Node2D, public 战场对象 {
    ENG_NODE(土豆子弹)
public:
    explicit 土豆子弹(std::string name = "土豆子弹");
    double 角度 = 0;
    double 移动速度 = 3.48;
    bool 前进 = false;
    bool 已飞天 = false;
    bool 已爆炸 = false;
    eng::Ref<eng::Node> 目标僵尸;
    场景模板 爆炸{"资源/迷你植物/迷你土豆雷/迷你土豆雷爆炸"};

    void _on_area土豆子弹_area_entered(eng::Area* 区域);
    void _飞天(eng::Node* 目标);
    void _on_animation_finished(const std::string& 名);
    void _on_上升时钟_timeout() { 前进 = true; }

protected:
    土豆子弹(const 土豆子弹&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};
