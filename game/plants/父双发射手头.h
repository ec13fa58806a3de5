#pragma once
// The repeater head: two projectiles each attack cycle, in the windows 1.2-1.3 s and 1.8-1.9 s of the
// attack animation, re-armed at 1.3-1.4 s and at the cycle's start. Children: "AnimationPlayer",
// the shot sound "发射", the muzzle "头/嘴", the timer "判断有僵尸时钟".
#include <string>
#include <vector>

#include "game/plants/父植物.h"
#include "game/plants/射击窗口.h"

class 父双发射手头 : public 父植物头 {
    ENG_NODE(父双发射手头)
public:
    explicit 父双发射手头(std::string name = "头") : 父植物头(std::move(name)) {}

    /// Projectile template path; `概率子弹` is a second scene no step reads.
    std::string 子弹, 概率子弹;
    bool 已攻击 = false;
    bool 有僵尸 = false;
    bool 攻击状态 = false;
    double 当前动画位置 = 0;

    static const std::vector<射击窗口>& 窗口();

    void _on_判断有僵尸时钟_timeout();
    void _动画播放攻击() override;
    void _动画播放摇摆() override;
    void _动画停止() override;

    eng::AnimationPlayer* 动画() const;

protected:
    父双发射手头(const 父双发射手头&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    void _发射(int 序号);
    动画位置跟踪 跟踪_;
};

class 双发保龄球射手头 : public 父双发射手头 {
    ENG_NODE(双发保龄球射手头)
public:
    explicit 双发保龄球射手头(std::string name = "头") : 父双发射手头(std::move(name)) {}

protected:
    双发保龄球射手头(const 双发保龄球射手头&) = default;
};

/// The row test every shooter head shares: its row from its own y, then enemies in view in the row.
bool 射手看行(eng::Node* 头, std::string& 行数);
/// Plays the attack while `有僵尸`, else the idle (an animation already current runs on).
void 射手切换动画(eng::AnimationPlayer* ap, bool 有僵尸);
