#pragma once
// The cattail head: it sways ("摇摆", played once) and, at the end of each sway, attacks ("攻击" at
// speed 2) when its last look on "判断有僵尸时钟" found an enemy zombie anywhere on the lawn before
// x 888; each attack fires two projectiles in two windows, each with the shot sound. The
// projectiles find their own target. A display copy never looks.
// Children: "AnimationPlayer", "判断有僵尸时钟", the muzzle "原版动画/CattailTail2".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"
#include "game/plants/射击窗口.h"

class 父猫尾草头 : public 父植物头 {
    ENG_NODE(父猫尾草头)
public:
    explicit 父猫尾草头(std::string name = "头") : 父植物头(std::move(name)) {}

    std::string 子弹;
    /// "一行", "区域", "全屏" or "猫尾草": no step reads it.
    std::string 遇敌判定 = "猫尾草";
    eng::Ref<eng::AnimationPlayer> 动画;
    bool 已攻击 = false;
    double 当前动画位置 = 0;
    eng::Ref<eng::Node> 最近的僵尸;
    bool 攻击状态 = false;

    void _on_判断有僵尸时钟_timeout();
    void _on_animation_finished(const std::string& 名);
    void _发射子弹();
    void _动画停止() override;
    void _动画播放攻击() override { 攻击状态 = true; }
    void _动画播放摇摆() override { 攻击状态 = false; }

protected:
    父猫尾草头(const 父猫尾草头&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    动画位置跟踪 跟踪_;
};

class 父魅惑菇猫尾草头旧版 : public 父猫尾草头 {
    ENG_NODE(父魅惑菇猫尾草头旧版)
public:
    explicit 父魅惑菇猫尾草头旧版(std::string name = "头") : 父猫尾草头(std::move(name)) {}

protected:
    父魅惑菇猫尾草头旧版(const 父魅惑菇猫尾草头旧版&) = default;
};
