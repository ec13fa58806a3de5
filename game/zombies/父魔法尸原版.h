#pragma once
// The magic corpse's rig: its walk and its cast each play once, so it walks a cycle, casts a bullet
// from its staff, walks again. Losing its hat enrages it: three enraged casts, the third of which
// also ends it.
#include "game/zombies/父僵尸原版.h"

class 父魔法尸原版 : public 父僵尸原版 {
    ENG_NODE(父魔法尸原版)
public:
    explicit 父魔法尸原版(std::string name = "父魔法尸原版") : 父僵尸原版(std::move(name)) {}

    static constexpr const char* 魔法尸子弹 = "资源/合成僵尸/魔法尸/魔法尸子弹";
    static constexpr const char* 魔法尸子弹狂暴 = "资源/合成僵尸/魔法尸/魔法尸子弹狂暴";
    static constexpr const char* 法杖 = "原版动画/法杖";
    /// The cast window of the attack animations, and the window that re-arms it.
    static constexpr double 施法开始 = 0.6667, 施法结束 = 1, 重装结束 = 0.5;
    static constexpr int 狂暴施法上限 = 3;

    bool 已射击 = false;
    int 狂暴次数 = 1;

    void _掉手() override;
    void _隐藏原版头() override;
    void _显示原版头() override;
    void _on_animation_finished(const std::string& 动画名);

protected:
    父魔法尸原版(const 父魔法尸原版&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    void _施法(const std::string& 现在, double p);
};

/// The magic corpse.
class 魔法尸 : public 父魔法尸原版 {
    ENG_NODE(魔法尸)
public:
    explicit 魔法尸(std::string name = "魔法尸") : 父魔法尸原版(std::move(name)) { 名称 = "魔法尸"; }

protected:
    魔法尸(const 魔法尸&) = default;
};
