#pragma once
// The mini sun (scene "资源/植物/阳光菇/迷你太阳"): worth 15 and taken only by a press, never by
// hovering or the auto-collect setting. It pops out, turns slowly, and leaves 3 s after popping out
// or when it leaves the screen. Children: the button "按钮", its turning picture "贴图", the player
// "AnimationPlayer" ("阳光产出") and the timer "消失时钟".
#include "game/battle/太阳.h"

class 迷你太阳模块 : public 太阳基础 {
    ENG_NODE(迷你太阳模块)
public:
    explicit 迷你太阳模块(std::string name = "迷你太阳");
    static constexpr int kValue = 15;
    static constexpr double kRadius = 15;
    /// Seconds it lies after popping out; degrees its picture turns each frame.
    static constexpr double kLying = 3.0, kTurn = 2.0;
    int 价值() const override { return kValue; }

protected:
    void on_ready() override;
    void on_process(double delta) override;
    void on_collect_started() override;
};
