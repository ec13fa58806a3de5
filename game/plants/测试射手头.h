#pragma once
// A plain shooter head used by the fight's tests and benchmark: it checks its row on a timer, attacks
// while a zombie is in view in that row, and fires one projectile each attack cycle past 1 s.
// Children: "AnimationPlayer" with "摇摆" and "攻击", "嘴" (muzzle), "判断有僵尸时钟".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"

class 测试射手头 : public 父植物头 {
    ENG_NODE(测试射手头)
public:
    explicit 测试射手头(std::string name = "头") : 父植物头(std::move(name)) {}
    /// Projectile template path.
    std::string 子弹;
    bool 已攻击 = false;
    bool 有僵尸 = false;
    int 发射次数 = 0;

    void _on_判断有僵尸时钟_timeout();
    /// The player's click on a manual head: one attack cycle.
    void _动画播放攻击() override;
    void _发射子弹();

protected:
    测试射手头(const 测试射手头&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    eng::Ref<eng::AnimationPlayer> 动画_;
};
