#pragma once
// The common rig: glides in two windows of its walk animation, eats at double animation speed with two
// bite windows per eat cycle, drains one hit point a frame once headless.
#include "game/zombies/父僵尸原版.h"

class 父普通僵尸原版 : public 父僵尸原版 {
    ENG_NODE(父普通僵尸原版)
public:
    explicit 父普通僵尸原版(std::string name = "父普通僵尸原版") : 父僵尸原版(std::move(name)) {}

    /// Walk positions (seconds of animation time) at which the zombie glides.
    static bool 在滑行窗口(double p) { return 普通滑行窗口(p); }

    void _动画速度校正() override;
    void _掉手() override;
    void _隐藏原版头() override;
    void _显示原版头() override;

protected:
    父普通僵尸原版(const 父普通僵尸原版&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};

/// The plain zombie.
class 普通僵尸 : public 父普通僵尸原版 {
    ENG_NODE(普通僵尸)
public:
    explicit 普通僵尸(std::string name = "普通僵尸") : 父普通僵尸原版(std::move(name)) {}

protected:
    普通僵尸(const 普通僵尸&) = default;
};
