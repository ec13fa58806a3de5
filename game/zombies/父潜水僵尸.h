#pragma once
// The snorkel zombie's rig: dives at the first pool cell of its row and swims low ("矮", under
// straight shots), surfaces to eat the plant it meets and goes back under when the plant is gone.
// Losing its head it sinks at once: its fall-down scene, with no defeat (no sun, no fall sound).
#include "game/zombies/父僵尸原版.h"

class 父潜水僵尸 : public 父僵尸原版 {
    ENG_NODE(父潜水僵尸)
public:
    explicit 父潜水僵尸(std::string name = "父潜水僵尸") : 父僵尸原版(std::move(name)) {}

    /// How far the dive carries the drawn body.
    static constexpr double 跳水位移 = 30;

    bool 位置校正状态 = false;

    void _掉手() override;
    void _隐藏原版头() override;
    void _显示原版头() override;
    void _掉头() override;
    void _生成水花_跳水() { _生成水花带音效(跳水位移); }
    /// Called by the surfacing animation: back in reach of straight shots.
    void _身高变正常() { 身高 = "正常"; }
    void _on_animation_finished(const std::string& 动画名);

protected:
    父潜水僵尸(const 父潜水僵尸&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};
