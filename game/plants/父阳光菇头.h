#pragma once
// The sun-shroom head: on each tick of its repeating timer "计时器" (and once at setup) it sways
// asleep by day without coffee, or awake, counting its awake ticks; at the twelfth awake tick it
// grows, once. Each awake sway makes one sun as it passes 3.8 s: a mini sun while small, a normal
// sun once grown. A display copy neither grows nor produces.
// Children: "AnimationPlayer" ("睡眠小摇摆", "睡眠大摇摆", "清醒小摇摆", "清醒大摇摆", "长大"),
// "身体/闭眼睡觉", "睡眠动画", "计时器".
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"

class 父阳光菇头 : public 父植物头 {
    ENG_NODE(父阳光菇头)
public:
    explicit 父阳光菇头(std::string name = "头") : 父植物头(std::move(name)) {}

    /// Awake ticks after which it grows, and the sway position at which it makes its sun.
    static constexpr int 长大所需清醒 = 12;
    static constexpr double 生产位置 = 3.8;
    static constexpr const char* 普通太阳 = "普通太阳";
    static constexpr const char* 迷你太阳 = "资源/植物/阳光菇/迷你太阳";

    bool 长大 = false;
    bool 成长中 = false;
    int 清醒时间 = 0;
    bool 已生产 = false;
    double 当前动画位置 = 0;

    void _on_计时器_timeout();
    void _on_animation_finished(const std::string&) { 成长中 = false; }

    eng::AnimationPlayer* 动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

protected:
    父阳光菇头(const 父阳光菇头&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    void _显示(const char* 路径, bool 显示);
};
