#pragma once
// The plant mech's cannon head: fired by clicking the mech, with the pea-shooter head's cooldown bar
// and sun price per shot; its attack fires once at 0.6667 s from the cannon "原版动画/大炮". An
// automatic one records on its timer whether an enemy is in reach, and its idle and attack chain into
// each other at their ends. Beside it: the path projectile, whose flight is an animation of its own.
#include <string>

#include "game/battle/父子弹.h"
#include "game/plants/父豌豆射手头.h"

class 父植物机甲头 : public 父豌豆射手头 {
    ENG_NODE(父植物机甲头)
public:
    explicit 父植物机甲头(std::string name = "头") : 父豌豆射手头(std::move(name)) {}
    static constexpr double 发射时刻 = 0.6667, 重装止 = 0.1;
    static constexpr const char* 炮口 = "原版动画/大炮";

    /// "整行", "3格" or "全屏" (any enemy in view, whatever its row), recorded while the battle runs.
    void _on_判断有僵尸时钟_timeout() override;
    /// Starts one attack when a click may fire; otherwise nothing, and no tip.
    void _动画播放攻击() override;
    void _on_animation_finished(const std::string& 名);

protected:
    父植物机甲头(const 父植物机甲头&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};

/// A projectile that follows the animation "飞行" of its own player: the animation moves its child
/// "路径", and the projectile keeps that offset from where it was let go. It leaves when the flight ends.
class 植物机甲子弹路径 : public 父子弹 {
    ENG_NODE(植物机甲子弹路径)
public:
    explicit 植物机甲子弹路径(std::string name = "植物机甲子弹") : 父子弹(std::move(name)) { 运动轨迹 = "无"; }
    void _on_animation_player_animation_finished(const std::string& 名);

protected:
    植物机甲子弹路径(const 植物机甲子弹路径&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    bool 起飞_ = false;
    eng::Vec2 起点_;
};
