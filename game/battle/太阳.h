#pragma once
// Collectable suns. The produced sun 父太阳 pops out where a maker puts it and lies 7 s; the sky sun
// 掉落太阳 falls from the top by day and lies 6 s where it stops. A press or the mouse over a sun, or
// the auto-collect setting, sends it flying to the counter, which pays its value once.
#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

namespace eng {
class BaseButton;
class Timer;
} // namespace eng

/// What every sun shares: the one-time collection and its flight to the counter.
class 太阳基础 : public eng::Node2D, public 战场对象 {
    ENG_NODE(太阳基础)
public:
    explicit 太阳基础(std::string name = "太阳");

    /// Where a collected sun flies to (the counter's icon in battle).
    static constexpr eng::Vec2 kCounter{-128, 28};
    static constexpr double kFlight = 0.5;

    bool 已收集 = false;
    /// Starts the collection once: the sound, the flight, then the pay.
    void _收集阳光动画();
    /// Pays the sun and removes it.
    void _收集阳光();
    /// The whole sun this one is worth.
    virtual int 价值() const { return 25; }
    /// The clickable picture.
    eng::BaseButton* 按钮() const;

protected:
    /// Stops what would remove the sun during its flight.
    virtual void on_collect_started() {}
    bool auto_collect() const;
    void connect_button(bool any_input);
};

/// A produced sun (from plants, refunds, rewards, fallen zombies); template "普通太阳".
class 父太阳 : public 太阳基础 {
    ENG_NODE(父太阳)
public:
    explicit 父太阳(std::string name = "普通太阳");
    /// "15", "25" or "50".
    std::string 阳光值 = "25";
    std::string 状态 = "生产";
    int 价值() const override;
    static constexpr double kLying = 7.0;

protected:
    void on_ready() override;
    void on_process(double delta) override;
    void on_collect_started() override;
};

/// The sky sun; template "掉落太阳".
class 掉落太阳 : public 太阳基础 {
    ENG_NODE(掉落太阳)
public:
    explicit 掉落太阳(std::string name = "掉落太阳");
    double 最低位置 = 568;
    bool 倒计时 = false;
    static constexpr double kLying = 6.0;
    static constexpr double kStartY = 88;

protected:
    void on_ready() override;
    void on_process(double delta) override;
    void on_collect_started() override;
};

/// The look shared by suns (a sun face of the given radius).
eng::Look 太阳外观(double radius);
