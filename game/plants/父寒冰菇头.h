#pragma once
// The ice-shroom head: it sleeps by day like every mushroom (日间睡眠头); awake, at the end of its
// first sway it flashes blue, freezes every enemy ("全屏冻结") or freezes or charms them
// ("全屏冻结或魅惑"), and its body leaves. A click on a manual one attacks at speed 2 first.
// A display copy releases nothing.
// Children: "AnimationPlayer" ("摇摆_睡眠", "摇摆", "攻击"), "睡眠动画".
#include <string>

#include "game/plants/日间睡眠头.h"

class 父寒冰菇头 : public 日间睡眠头 {
    ENG_NODE(父寒冰菇头)
public:
    explicit 父寒冰菇头(std::string name = "头") : 日间睡眠头(std::move(name)) {}
    /// "全屏冻结" or "全屏冻结或魅惑".
    std::string 技能 = "全屏冻结";
    bool 攻击状态 = false;

    void _动画播放攻击() override;

protected:
    父寒冰菇头(const 父寒冰菇头&) = default;
    void on_ready() override { _睡眠开始(); }
    void _醒着摇摆结束() override;
};
