#pragma once
// The starfruit: once per cycle of whatever animation its player plays, as the cycle passes 1 s,
// it fires a star, one projectile from each visible child of "位置" aimed by the child's name in
// degrees (turned with the head). It has no zombie test: it fires on an empty lawn too. The older
// starfruit body fires a fixed five-point star by itself. A display copy fires nothing.
// Children: "AnimationPlayer", "位置" with the muzzle points (the older body: "位置/上", "位置/右上",
// "位置/右下", "位置/下", "位置/左").
#include <string>

#include "engine/core/AnimationPlayer.h"
#include "game/plants/父植物.h"

/// Fires past 1 s of a cycle, re-arms inside (0, 1).
struct 杨桃节拍 {
    bool 已攻击 = false;
    double 当前动画位置 = 0;
    /// True when this frame's position fires the star.
    bool 到(const eng::AnimationPlayer* ap);
};

class 父杨桃头 : public 父植物头 {
    ENG_NODE(父杨桃头)
public:
    explicit 父杨桃头(std::string name = "头") : 父植物头(std::move(name)) {}
    std::string 子弹;
    杨桃节拍 节拍;

protected:
    父杨桃头(const 父杨桃头&) = default;
    void on_process(double delta) override;
};

class 忧郁杨桃头 : public 父杨桃头 {
    ENG_NODE(忧郁杨桃头)
public:
    explicit 忧郁杨桃头(std::string name = "头") : 父杨桃头(std::move(name)) {}

protected:
    忧郁杨桃头(const 忧郁杨桃头&) = default;
};

/// The older body: five stars of `子弹` under the scene root, "杨桃平射", by the table below.
class 杨桃旧版 : public 父植物 {
    ENG_NODE(杨桃旧版)
public:
    explicit 杨桃旧版(std::string name = "杨桃旧版") : 父植物(std::move(name)) {}
    struct 炮口 {
        const char* 路径;
        double 玩家角度, 僵尸角度;  // degrees
    };
    static constexpr 炮口 炮口表[] = {{"位置/上", 270, 90},    {"位置/右上", 330, 150}, {"位置/右下", 30, 210},
                                      {"位置/下", 90, 270},    {"位置/左", 180, 0}};
    std::string 子弹;
    杨桃节拍 节拍;

protected:
    杨桃旧版(const 杨桃旧版&) = default;
    void on_process(double delta) override;
};
