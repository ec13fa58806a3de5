#pragma once
// The imp chicken: an imp riding a chicken. At the first plant it meets it flies up ("飞行": straight
// shots pass under it, homing ones still hit), bites from above and throws balls down at it; with the
// plant gone it lands and walks on.
#include "game/battle/父子弹.h"
#include "game/zombies/父僵尸原版.h"

class 小鬼鸡僵尸 : public 父僵尸原版 {
    ENG_NODE(小鬼鸡僵尸)
public:
    explicit 小鬼鸡僵尸(std::string name = "小鬼鸡僵尸") : 父僵尸原版(std::move(name)) { 名称 = "小鬼鸡僵尸"; }

    static constexpr const char* 小鬼鸡子弹 = "资源/合成僵尸/小鬼鸡僵尸/小鬼鸡子弹";
    static constexpr const char* 投掷点 = "原版动画/身体/篮球";

    void _动画速度校正() override;
    /// Called by its flying eat animation: one ball from its throw marker.
    void _发射子弹();
    void _on_animation_finished(const std::string& 动画名);
    // It keeps its arm and head pictures whatever befalls it.
    void _掉手() override {}
    void _隐藏原版头() override {}
    void _显示原版头() override {}

protected:
    小鬼鸡僵尸(const 小鬼鸡僵尸&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};

/// The imp chicken's ball: a projectile that also leaves when its timer "消失时钟" runs out.
class 小鬼鸡子弹 : public 父子弹 {
    ENG_NODE(小鬼鸡子弹)
public:
    explicit 小鬼鸡子弹(std::string name = "小鬼鸡子弹") : 父子弹(std::move(name)) {}

protected:
    小鬼鸡子弹(const 小鬼鸡子弹&) = default;
    void on_ready() override;
};
