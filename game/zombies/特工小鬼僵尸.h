#pragma once
// The agent imp: an imp that throws a bomb along its row on each tick of its timer "发射炸弹时钟"
// (never while it idles in the preview).
#include "game/zombies/父小鬼僵尸原版.h"

class 特工小鬼僵尸 : public 父小鬼僵尸原版 {
    ENG_NODE(特工小鬼僵尸)
public:
    explicit 特工小鬼僵尸(std::string name = "特工小鬼僵尸") : 父小鬼僵尸原版(std::move(name)) { 名称 = "特工小鬼僵尸"; }

    static constexpr const char* 炸弹 = "资源/合成僵尸/特工小鬼僵尸/特工小鬼僵尸子弹";
    static constexpr const char* 投掷点 = "原版动画/ZombieImpInnerarmLower/投掷点";

    void _on_发射炸弹时钟_timeout();

protected:
    特工小鬼僵尸(const 特工小鬼僵尸&) = default;
    void on_ready() override;
};
