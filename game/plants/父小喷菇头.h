#pragma once
// The puff-shroom head and its fusions: it sleeps by day (日间睡眠头), looks for an enemy on its
// timer by `遇敌判定`, attacks at the end of a sway when it found one, and fires one `子弹` per attack
// once the attack passes 0.75 s. The starfruit puff fires a volley from the visible children of
// `位置` at 0.33 s and attacks at speed 1; the pea puff fires peas.
// Children: "原版" (its classic rig, shown when the head drives its own player), the muzzle
// "原版/身体/口", "发射" (shot sound), "睡眠动画", "Area攻击判定", "判断有僵尸时钟", its player
// ("AnimationPlayer"; the starfruit puff's is "新动画").
#include <string>

#include "game/plants/日间睡眠头.h"

/// The puff-shroom head's player: the mushroom head pace (1.5) from its setup; the head's own
/// speeds multiply it.
class 小喷菇头动画 : public eng::AnimationPlayer {
    ENG_NODE(小喷菇头动画)
public:
    explicit 小喷菇头动画(std::string name = "AnimationPlayer") : eng::AnimationPlayer(std::move(name)) {}

protected:
    小喷菇头动画(const 小喷菇头动画&) = default;
    void on_ready() override;
};

class 父小喷菇头 : public 日间睡眠头 {
    ENG_NODE(父小喷菇头)
public:
    explicit 父小喷菇头(std::string name = "头") : 日间睡眠头(std::move(name)) {}

    // --- settings of each scene ---
    std::string 子弹;
    /// "区域" (something overlaps "Area攻击判定"), "一行" (an enemy in view in its row), "全屏" (an
    /// enemy in view anywhere).
    std::string 遇敌判定 = "区域";

    // --- fields ---
    bool 已攻击 = false;
    bool 攻击状态 = false;
    double 当前动画位置 = 0;

    void _on_判断有僵尸时钟_timeout();
    /// A click on a manual head only marks it attacking.
    void _动画播放攻击() override { 攻击状态 = true; }
    void _动画播放摇摆() override { 攻击状态 = false; }

protected:
    父小喷菇头(const 父小喷菇头&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    /// The attack position past which the shot goes (re-armed strictly between 0 and it).
    virtual double 发射位置() const { return 0.75; }
    /// One attack's shot.
    virtual void _发射();
};

class 坚果小喷菇头 : public 父小喷菇头 {
    ENG_NODE(坚果小喷菇头)
public:
    explicit 坚果小喷菇头(std::string name = "头") : 父小喷菇头(std::move(name)) {}

protected:
    坚果小喷菇头(const 坚果小喷菇头&) = default;
};

/// Fires the pea shooter's pea.
class 豌豆小喷菇头 : public 父小喷菇头 {
    ENG_NODE(豌豆小喷菇头)
public:
    explicit 豌豆小喷菇头(std::string name = "头") : 父小喷菇头(std::move(name)) {}
    static constexpr const char* 豌豆子弹 = "资源/植物/豌豆射手/豌豆子弹";

protected:
    豌豆小喷菇头(const 豌豆小喷菇头&) = default;
    void on_ready() override;
};

/// A volley from each visible child of "位置", aimed by the child's name, with one shot sound.
class 杨桃小喷菇头 : public 父小喷菇头 {
    ENG_NODE(杨桃小喷菇头)
public:
    explicit 杨桃小喷菇头(std::string name = "头") : 父小喷菇头(std::move(name)) { 攻击速度 = 1; }
    void _on_新动画_finished(const std::string& 名) { _on_animation_finished(名); }

protected:
    杨桃小喷菇头(const 杨桃小喷菇头&) = default;
    void on_ready() override;
    double 发射位置() const override { return 0.33; }
    void _发射() override;
};
