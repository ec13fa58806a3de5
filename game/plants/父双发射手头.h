#pragma once
// The repeater head: two projectiles each attack cycle, in the windows 1.2-1.3 s and 1.8-1.9 s of the
// attack animation, re-armed at 1.3-1.4 s and at the cycle's start. Children: "AnimationPlayer",
// the shot sound "发射", the muzzle "头/嘴", the timer "判断有僵尸时钟".
#include <string>
#include <vector>

#include "game/plants/射击窗口.h"

class 父双发射手头 : public 父窗口射手头 {
    ENG_NODE(父双发射手头)
public:
    explicit 父双发射手头(std::string name = "头") : 父窗口射手头(std::move(name)) {}

    static const std::vector<射击窗口>& 窗口();

protected:
    父双发射手头(const 父双发射手头&) = default;
    void on_ready() override;
    const std::vector<射击窗口>& 攻击窗口() const override { return 窗口(); }
    void _按序号发射(int 序号) override { _发射(序号); }

private:
    void _发射(int 序号);
};

class 双发保龄球射手头 : public 父双发射手头 {
    ENG_NODE(双发保龄球射手头)
public:
    explicit 双发保龄球射手头(std::string name = "头") : 父双发射手头(std::move(name)) {}

protected:
    双发保龄球射手头(const 双发保龄球射手头&) = default;
};
