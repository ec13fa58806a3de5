#pragma once
// The triple-shot head: three projectiles each attack cycle, in the windows 1.2-1.3, 1.8-1.9 and
// 2.4-2.5 s, re-armed after each and at the cycle's start. Its projectiles carry the head's flags
// and camp but no row. Children: "AnimationPlayer", the muzzle "头/嘴", the timer "判断有僵尸时钟".
#include <string>
#include <vector>

#include "game/plants/父植物.h"
#include "game/plants/射击窗口.h"

class 父三发射手头 : public 父植物头 {
    ENG_NODE(父三发射手头)
public:
    explicit 父三发射手头(std::string name = "头") : 父植物头(std::move(name)) {}

    std::string 子弹, 概率子弹;
    bool 已攻击 = false;
    bool 有僵尸 = false;
    bool 攻击状态 = false;
    double 当前动画位置 = 0;

    static const std::vector<射击窗口>& 窗口();

    void _on_判断有僵尸时钟_timeout();
    void _创建子弹();
    void _动画播放攻击() override;
    void _动画播放摇摆() override;
    void _动画停止() override;

    eng::AnimationPlayer* 动画() const;

protected:
    父三发射手头(const 父三发射手头&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    动画位置跟踪 跟踪_;
};

class 辣椒三发射手头 : public 父三发射手头 {
    ENG_NODE(辣椒三发射手头)
public:
    explicit 辣椒三发射手头(std::string name = "头") : 父三发射手头(std::move(name)) {}

protected:
    辣椒三发射手头(const 辣椒三发射手头&) = default;
};
