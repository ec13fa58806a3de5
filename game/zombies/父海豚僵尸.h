#pragma once
// The dolphin rider's rig: walks carrying its dolphin, dives at the first pool cell of its row and
// rides at three times its scene speed, jumps the first plant it meets (untouchable meanwhile) and
// walks on at 0.3 of the riding speed. The dive and the jump carry the drawn body 78 and 100 px; a
// one-off correction at the start of the next walk makes that good.
#include "game/zombies/父僵尸原版.h"

class 父海豚僵尸 : public 父僵尸原版 {
    ENG_NODE(父海豚僵尸)
public:
    explicit 父海豚僵尸(std::string name = "父海豚僵尸") : 父僵尸原版(std::move(name)) {}

    static constexpr double 跳水位移 = 78, 跳起位移 = 100;
    static constexpr double 骑行倍率 = 3, 跳后倍率 = 0.3;

    bool 位置校正状态1 = false, 位置校正状态2 = false;

    void _掉手() override;
    void _隐藏原版头() override;
    void _显示原版头() override;
    /// Called by the dive and the jump: a splash where the body lands, with its sound.
    void _生成水花_跳水() { _生成水花带音效(跳水位移); }
    void _生成水花_跳起() { _生成水花带音效(跳起位移); }
    /// Called by an animation of the kind; the dolphin rider itself does not split.
    virtual void _分身() {}
    void _on_animation_finished(const std::string& 动画名);

protected:
    父海豚僵尸(const 父海豚僵尸&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};

/// The dolphin rider.
class 海豚僵尸 : public 父海豚僵尸 {
    ENG_NODE(海豚僵尸)
public:
    explicit 海豚僵尸(std::string name = "海豚僵尸") : 父海豚僵尸(std::move(name)) {}

protected:
    海豚僵尸(const 海豚僵尸&) = default;
};
