#pragma once
// The imp rig: glides anywhere from 0 to 3.9 s of its walk, eats at its plain pace with the common
// bite windows, drains one hit point a frame once headless.
#include "game/zombies/父僵尸原版.h"

class 父小鬼僵尸原版 : public 父僵尸原版 {
    ENG_NODE(父小鬼僵尸原版)
public:
    explicit 父小鬼僵尸原版(std::string name = "父小鬼僵尸原版") : 父僵尸原版(std::move(name)) {}

    static bool 在滑行窗口(double p) { return p >= 0 && p <= 3.9; }

    void _掉手() override;
    void _隐藏原版头() override;
    void _显示原版头() override;

protected:
    父小鬼僵尸原版(const 父小鬼僵尸原版&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};

/// The imp.
class 小鬼僵尸 : public 父小鬼僵尸原版 {
    ENG_NODE(小鬼僵尸)
public:
    explicit 小鬼僵尸(std::string name = "小鬼僵尸") : 父小鬼僵尸原版(std::move(name)) {}

protected:
    小鬼僵尸(const 小鬼僵尸&) = default;
};
