#pragma once
// An evolution cell: placed by a plant's scene in its splice panel, it upgrades that plant for sun.
// The first purchase replaces the plant in place by `进化植物`; the two further levels only take sun
// and light one more star each. Closing the panel hides it and keeps it, with its level.
// Parts (made by its scene): those of 进化格子基类 and, on the button, the lock "锁" and the star row
// "星级" with "星1" and "星2".
#include <string>

#include "game/battle/mk.h"
#include "game/cards/进化格子基类.h"

class 父进化格子 : public 进化格子基类 {
    ENG_NODE(父进化格子)
public:
    explicit 父进化格子(std::string name = "父进化格子") : 进化格子基类(std::move(name)) {}

    // --- settings of each cell scene ---
    /// "未购买", "已购买", "进阶一级" or "进阶二级" (the last); it only moves forward.
    std::string 格子等级 = "未购买";
    /// What replaces the host at the first purchase.
    场景模板 进化植物;
    int 未购买价格 = 0;
    std::string 未购买技能介绍;
    /// Price and tip of the step from 已购买 to 进阶一级.
    int 已购买价格 = 0;
    std::string 已购买技能介绍;
    /// Price and tip of the step from 进阶一级 to 进阶二级.
    int 进阶一级价格 = 0;
    std::string 进阶一级技能介绍;

    // --- fields (`价格` is kept in 战场对象) ---
    /// The tip text of the current level.
    std::string 技能介绍;

    /// Sets the level and shows it: lock, stars, price and tip.
    void _格子升级(const std::string& 等级);

    void _on_进化格子按钮_mouse_entered() override { _显示提示(true); }
    void _on_进化格子按钮_mouse_exited() override { _显示提示(false); }
    /// With the overlay hidden and a price neither 0 nor above the sun: pays it and takes the step
    /// of the level (the first replaces the host; a host with no plant to become is kept, unpaid).
    void _on_进化格子按钮_pressed() override;

protected:
    父进化格子(const 父进化格子&) = default;
    void on_ready() override;
};

/// The sunflower's evolution cell (nothing of its own).
class 向日葵进化格子 : public 父进化格子 {
    ENG_NODE(向日葵进化格子)
public:
    explicit 向日葵进化格子(std::string name = "向日葵进化格子") : 父进化格子(std::move(name)) {}

protected:
    向日葵进化格子(const 向日葵进化格子&) = default;
};
