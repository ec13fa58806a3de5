#pragma once
// A difficulty slider: its child slider "HSlider" holds a position that it copies into the mk
// setting `难度名称` names when it enters the tree (from its record, Saved滑块, when there is one,
// else the scene's value) and at the end of a drag, when it also saves it. A stored value passes the
// slider's range and step before it reaches mk.
#include <string>

#include "game/screens/存档滑块.h"

class 父难度滑块 : public 存档滑块 {
    ENG_NODE(父难度滑块)
public:
    explicit 父难度滑块(std::string name = "父难度滑块", std::string 名称 = "")
        : 存档滑块(std::move(name)), 难度名称(std::move(名称)) {}

    /// "僵尸血量倍率", "障碍物数量", "出怪倍率" or "墓碑数量"; "" feeds nothing.
    std::string 难度名称;

    /// The zombie hit-point factor of health positions 1 to 6.
    static constexpr double 血量倍率表[6] = {1, 0.2, 0.5, 1.5, 2, 4};

    /// Copies a slider value into mk by `难度名称` (a health value other than 1 to 6 changes nothing).
    void _同步滑块数据到全局模块(double v);
    void _on_HSlider_drag_ended(bool changed);

protected:
    父难度滑块(const 父难度滑块&) = default;
    void on_enter_tree() override;
    void on_ready() override;
};

class 僵尸血量倍率难度滑块 : public 父难度滑块 {
    ENG_NODE(僵尸血量倍率难度滑块)
public:
    explicit 僵尸血量倍率难度滑块(std::string name = "僵尸血量倍率难度滑块") : 父难度滑块(std::move(name), "僵尸血量倍率") {}

protected:
    僵尸血量倍率难度滑块(const 僵尸血量倍率难度滑块&) = default;
};
