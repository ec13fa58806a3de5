#pragma once
// The fume-shroom and gloom-shroom heads: they sleep by day (日间睡眠头), look for targets by
// `判定距离` on their timer, and at each shot decide what to fire: with nothing in "Area攻击判定" a
// burst of four `远程子弹` 0.2 s apart, else every sixth shot the big `大招子弹` and `子弹` otherwise
// (a scene without `远程子弹` always fires `子弹`). The fume shoots once per attack past 1 s, from
// its mouth "身体/头/嘴/口"; the gloom in four windows of its attack, from where it stands.
// Children: "AnimationPlayer", "发射", "睡眠动画", "Area攻击判定", "判断有僵尸时钟".
#include <string>

#include "game/plants/射击窗口.h"
#include "game/plants/日间睡眠头.h"

class 喷菇头 : public 日间睡眠头 {
public:
    explicit 喷菇头(std::string name) : 日间睡眠头(std::move(name)) {}

    // --- settings of each scene ---
    std::string 子弹, 大招子弹, 远程子弹;
    int 攻击次数 = 0;
    int 攻击次数达到多少放大招 = 5;
    /// "整行" (an enemy in view in its row), else its area ("大喷菇距离", "忧郁菇距离").
    std::string 判定距离;
    /// Shots of a ranged burst and the time between them.
    static constexpr int 远程连发 = 4;
    static constexpr double 远程间隔 = 0.2;

    // --- fields ---
    bool 已攻击 = false;
    double 当前动画位置 = 0;

    void _on_判断有僵尸时钟_timeout();
    /// A manual attack: "攻击" at speed 2.
    void _动画播放攻击() override;
    void _动画播放摇摆() override;
    /// One shot decision.
    void _攻击();
    /// One projectile of that scene.
    virtual void _生成子弹(const std::string& 子弹场景) = 0;

protected:
    喷菇头(const 喷菇头&) = default;
    void on_ready() override;
    /// Where its projectiles start.
    eng::Vec2 _出口(const char* 嘴) const;
    void _出一颗(const std::string& 子弹场景, const char* 嘴);
};

class 父大喷菇头 : public 喷菇头 {
    ENG_NODE(父大喷菇头)
public:
    explicit 父大喷菇头(std::string name = "头") : 喷菇头(std::move(name)) { 判定距离 = "大喷菇距离"; }
    void _生成子弹(const std::string& 子弹场景) override { _出一颗(子弹场景, "身体/头/嘴/口"); }

protected:
    父大喷菇头(const 父大喷菇头&) = default;
    void on_process(double delta) override;
};

/// The ice gatling fume-shroom: ice settings of its scene only.
class 寒冰机枪大喷菇头 : public 父大喷菇头 {
    ENG_NODE(寒冰机枪大喷菇头)
public:
    explicit 寒冰机枪大喷菇头(std::string name = "头") : 父大喷菇头(std::move(name)) {}

protected:
    寒冰机枪大喷菇头(const 寒冰机枪大喷菇头&) = default;
};

class 父忧郁菇头 : public 喷菇头 {
    ENG_NODE(父忧郁菇头)
public:
    explicit 父忧郁菇头(std::string name = "头") : 喷菇头(std::move(name)) { 判定距离 = "忧郁菇距离"; }
    void _生成子弹(const std::string& 子弹场景) override { _出一颗(子弹场景, nullptr); }

protected:
    父忧郁菇头(const 父忧郁菇头&) = default;
    void on_process(double delta) override;

private:
    动画位置跟踪 跟踪_;
};

/// The gloom lily pad: awake for good after its first cycle.
class 忧郁菇荷叶头 : public 父忧郁菇头 {
    ENG_NODE(忧郁菇荷叶头)
public:
    explicit 忧郁菇荷叶头(std::string name = "头") : 父忧郁菇头(std::move(name)) {}

protected:
    忧郁菇荷叶头(const 忧郁菇荷叶头&) = default;
    void on_ready() override;
};
