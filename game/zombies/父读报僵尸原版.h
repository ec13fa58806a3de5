#pragma once
// The newspaper zombie's rig: accessory 2 is its paper. Losing it shocks the zombie ("震惊"), after
// which it walks and eats without the paper at double animation speed, and so at double pace.
#include "game/zombies/父僵尸原版.h"

class 父读报僵尸原版 : public 父僵尸原版 {
    ENG_NODE(父读报僵尸原版)
public:
    explicit 父读报僵尸原版(std::string name = "父读报僵尸原版") : 父僵尸原版(std::move(name)) {}

    static constexpr double 生气倍率 = 2;

    void _动画速度校正() override;
    void _掉手() override;
    void _隐藏原版头() override;
    void _显示原版头() override;

protected:
    父读报僵尸原版(const 父读报僵尸原版&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};

/// The newspaper zombie.
class 读报僵尸 : public 父读报僵尸原版 {
    ENG_NODE(读报僵尸)
public:
    explicit 读报僵尸(std::string name = "读报僵尸") : 父读报僵尸原版(std::move(name)) { 名称 = "读报僵尸"; }

protected:
    读报僵尸(const 读报僵尸&) = default;
};
