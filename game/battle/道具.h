#pragma once
// The tool bar: three slots (shovel "1", hammer "2", watering can "4") each hold a default tool
// "道具" and, for the shovel, a fused shovel in "新道具"; a key or a press on the slot puts its tool
// into the drag, and a left press on a lawn cell then uses it. The hammer strikes what stands there
// and the can turns the plant into a free card; both, and a fused shovel, cool the slot's bar
// ("技能进度条", 2 a frame up to the tool's 冷却时间). Beside them: the hammer's hit effect, the display
// item, the lava shovel's plant form and the older shovel slot.
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/mk.h"
#include "game/battle/战场对象.h"
#include "game/plants/父植物.h"

namespace eng {
class ProgressBar;
}
class 父草地方格;

class 父道具槽高级 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父道具槽高级)
public:
    explicit 父道具槽高级(std::string name = "铲子槽") : eng::Node2D(std::move(name)) { 类型 = "铲子槽"; }
    bool 冷却完成 = true;
    static constexpr int 每帧冷却 = 2;

    /// Puts the slot's tool into the drag (a cooling hammer or can gives nothing, silently).
    void _拿起道具();
    /// Restarts the cooldown (a can's slot only after a watering that made a card).
    void _技能冷却();
    /// The bar's maximum and value at the cooldown of the fused tool in "新道具", else of "道具".
    void _同步新道具冷却时间();
    /// The key of this slot's kind: "1", "2" or "4".
    std::string 按键() const;
    /// The kind of tool this slot holds: "铲子", "锤子" or "水壶".
    std::string 道具类型() const;
    /// The tool now in "新道具", or null.
    eng::Node2D* 新道具() const;
    eng::ProgressBar* 进度条() const;

protected:
    父道具槽高级(const 父道具槽高级&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    void on_input(eng::InputEvent& ev) override;

private:
    void _按下();
};

/// The slot a tool belongs to (its nearest slot ancestor), or null.
父道具槽高级* 所属道具槽(eng::Node* 道具);

/// The hammer: strikes on every left press on a cell while "锤" plays, and goes back when it ends.
class 父锤子 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父锤子)
public:
    explicit 父锤子(std::string name = "道具") : eng::Node2D(std::move(name)) { 类型 = "锤子"; }
    int 冷却时间 = 750;
    /// The swing's sound and animation, and the strike; true when something was struck.
    bool _锤();
    /// Strikes in this swing.
    int 击打次数 = 0;

protected:
    父锤子(const 父锤子&) = default;
    void on_ready() override;
};

/// The watering can: waters the cell while "绿水壶" plays; at its end the cell's plant gives a card.
class 父水壶 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父水壶)
public:
    explicit 父水壶(std::string name = "道具") : eng::Node2D(std::move(name)) { 类型 = "水壶"; }
    int 冷却时间 = 750;
    bool 浇水成功 = false;
    eng::Ref<eng::Node> 当前草地方格;
    static constexpr double 动画速度 = 1.667;
    void _浇水(父草地方格* 格);
    /// Watering now (between the press and the end of "绿水壶").
    bool 浇水中() const { return 当前草地方格.is_valid(); }

protected:
    父水壶(const 父水壶&) = default;
    void on_ready() override;

private:
    void _浇水结束();
};

/// The hammer's hit: plays the hit sound at setup and leaves when "消失时钟" fires.
class 锤子特效 : public eng::Node2D {
    ENG_NODE(锤子特效)
public:
    explicit 锤子特效(std::string name = "锤子特效") : eng::Node2D(std::move(name)) {}

protected:
    锤子特效(const 锤子特效&) = default;
    void on_ready() override;
};

/// A display item: while the mouse is over its area its tip "提示" shows its name less "道具".
class 父道具 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父道具)
public:
    explicit 父道具(std::string name = "父道具") : eng::Node2D(std::move(name)) { 类型 = "道具"; }

protected:
    父道具(const 父道具&) = default;
    void on_ready() override;
};

class 向日葵奖杯道具 : public 父道具 {
    ENG_NODE(向日葵奖杯道具)
public:
    explicit 向日葵奖杯道具(std::string name = "向日葵奖杯道具") : 父道具(std::move(name)) {}

protected:
    向日葵奖杯道具(const 向日葵奖杯道具&) = default;
};

/// The lava shovel as a plant: when its animation ends it leaves one cell of fire and goes.
class 火爆熔岩铲 : public 父植物 {
    ENG_NODE(火爆熔岩铲)
public:
    explicit 火爆熔岩铲(std::string name = "火爆熔岩铲") : 父植物(std::move(name)) { 名称 = "火爆熔岩铲"; }
    场景模板 火爆辣椒爆炸一格;

protected:
    火爆熔岩铲(const 火爆熔岩铲&) = default;
    void on_ready() override;
};

/// The older shovel slot (资源/UI/铲子槽): a press in any state drags its "新铲子" child, else its
/// "铲子"; no cooldown.
class 铲子槽旧版 : public eng::Node2D {
    ENG_NODE(铲子槽旧版)
public:
    explicit 铲子槽旧版(std::string name = "铲子槽") : eng::Node2D(std::move(name)) {}

protected:
    铲子槽旧版(const 铲子槽旧版&) = default;
    void on_ready() override;
};

/// The older shovel: a picture of kind "铲子".
class 铲子旧版 : public eng::Node2D, public 战场对象 {
    ENG_NODE(铲子旧版)
public:
    explicit 铲子旧版(std::string name = "铲子") : eng::Node2D(std::move(name)) { 类型 = "铲子"; }

protected:
    铲子旧版(const 铲子旧版&) = default;
};
