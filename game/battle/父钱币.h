#pragma once
// A coin: collected once, it flies to the coin counter in 0.5 s and adds its value there. A level
// reward coin collects itself at once; a dropped coin waits for the mouse to pass over it.
// Children (made by its template): the player "AnimationPlayer" with "旋转", the sounds "收集音效"
// (reward coin, pitched by the spawner) and "收集音效2" (dropped coin), the area "area钱币".
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父钱币 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父钱币)
public:
    explicit 父钱币(std::string name = "父钱币");

    static constexpr double 飞行时间 = 0.5;

    // --- settings of each scene ---
    /// "过关奖励" or "僵尸掉落".
    std::string 运动类型 = "僵尸掉落";
    int 价值 = 10;

    // --- fields ---
    bool 已收集 = false;
    double 音调 = 1;

    /// Collects the coin (once): its sound, the flight to the counter, the value counted there.
    void _收集();
    void _on_area钱币_mouse_entered() { _收集(); }

protected:
    父钱币(const 父钱币&) = default;
    void on_ready() override;

private:
    void _到达();
};
