#pragma once
// The shovels (kind "铲子"): the default shovel "道具" of the shovel slot digs for free; the fused
// shovels 火爆熔岩铲子, 豌豆铲 and 阳光铲, made on the crafting table or restored with the seed bar,
// stand in the slot's "新道具" and add their skill to a dig while the slot is ready, which then cools.
// During card selection a press on a fused shovel moves it between the crafting result and the slot.
#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父铲子 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父铲子)
public:
    explicit 父铲子(std::string name = "铲子") : eng::Node2D(std::move(name)) { 类型 = "铲子"; }
    /// The slot's bar maximum while this shovel stands in it.
    int 冷却时间 = 750;
    /// Radius of the press that takes it during card selection.
    static constexpr double 点击半径 = 30;
    static constexpr double 飞行时长 = 0.18;

    /// The skill on the plant being dug up (a fused shovel's; the default shovel has none).
    virtual void _释放技能(eng::Node* 植物) { (void)植物; }
    /// Shows the shovel slot's skill bar, full, at this shovel's cooldown.
    virtual void _同步新铲子冷却时间();
    /// Puts this shovel into `mk.铲子槽`'s "新道具" in place of any there, at the default shovel's
    /// place, the default shovel hidden and the bar full at its cooldown (the crafting result and the
    /// seed-bar restore both go this way); false without a registered slot.
    bool _放入铲子槽();
    /// Card selection: the crafted shovel into the slot; the slot's fused shovel back to the preview.
    void _铲子更换();
    void _铲子恢复();

protected:
    父铲子(const 父铲子&) = default;
    void on_input(eng::InputEvent& ev) override;
};

/// A fused shovel's skill reads the dug plant's price (its mini plant's added) and place once.
class 火爆熔岩铲子 : public 父铲子 {
    ENG_NODE(火爆熔岩铲子)
public:
    explicit 火爆熔岩铲子(std::string name = "火爆熔岩铲子") : 父铲子(std::move(name)) {}
    std::string 火爆辣椒爆炸一格 = "资源/植物/火爆辣椒/火爆辣椒爆炸一格";
    /// One cell of fire where the plant stood.
    void _释放技能(eng::Node* 植物) override;

protected:
    火爆熔岩铲子(const 火爆熔岩铲子&) = default;
};

class 豌豆铲 : public 父铲子 {
    ENG_NODE(豌豆铲)
public:
    explicit 豌豆铲(std::string name = "豌豆铲") : 父铲子(std::move(name)) {}
    std::string 豌豆子弹 = "资源/植物/豌豆射手/豌豆子弹";
    /// int(price / 12.5) peas, 0.1 s apart.
    void _释放技能(eng::Node* 植物) override;

protected:
    豌豆铲(const 豌豆铲&) = default;
};

class 阳光铲 : public 父铲子 {
    ENG_NODE(阳光铲)
public:
    explicit 阳光铲(std::string name = "阳光铲") : 父铲子(std::move(name)) {}
    std::string 普通阳光 = "普通太阳";
    /// int(price / 25) suns, 0.1 s apart.
    void _释放技能(eng::Node* 植物) override;

protected:
    阳光铲(const 阳光铲&) = default;
};

/// A new shovel of that name: one of the three fused shovels, else a default shovel under that name.
std::unique_ptr<父铲子> 新铲子(const std::string& 名称);
