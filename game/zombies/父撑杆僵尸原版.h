#pragma once
// The pole-vaulter rig: runs at three times its animation pace with a third of its speed, vaults the
// first plant it meets (the vault animation carries the body 148.7 px, made good once by the walk's
// position correction), then walks at a third of its speed. The spear kind stabs nuts instead of
// vaulting them and is warned early by its area "Area提前跳跃".
#include "game/zombies/父僵尸原版.h"

class 父撑杆僵尸原版 : public 父僵尸原版 {
    ENG_NODE(父撑杆僵尸原版)
public:
    explicit 父撑杆僵尸原版(std::string name = "父撑杆僵尸原版") : 父僵尸原版(std::move(name)) {}

    /// How far the vault animation carries the body.
    static constexpr double 撑杆位移 = 148.7;
    /// A stabbed plant keeps at most this many hit points.
    static constexpr int 刺后血量 = 80;
    static constexpr double 奔跑动画倍率 = 3;
    static constexpr const char* 长矛模板 = "资源/合成僵尸/印第安僵尸/长矛";

    bool 位置校正状态 = false;
    bool 位置需要校正 = false;
    eng::Ref<eng::Node> 要刺的植物;
    /// The normal upper arm (the picture "资源/僵尸/撑杆僵尸/Zombie_polevaulter_outerarm_upper").
    eng::Look 上臂贴图;

    void _动画速度校正() override;
    void _掉手() override;
    void _隐藏原版头() override;
    void _显示原版头() override;
    void _隐藏里面的手臂() override;
    /// Called by the walk animation's key: the one correction after a vault.
    void _位置校正();
    void _on_area提前跳跃_area_entered(eng::Area* 区域);
    void _on_animation_finished(const std::string& 动画名);

protected:
    父撑杆僵尸原版(const 父撑杆僵尸原版&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};

/// The pole vaulter.
class 撑杆僵尸 : public 父撑杆僵尸原版 {
    ENG_NODE(撑杆僵尸)
public:
    explicit 撑杆僵尸(std::string name = "撑杆僵尸") : 父撑杆僵尸原版(std::move(name)) {}

protected:
    撑杆僵尸(const 撑杆僵尸&) = default;
};
