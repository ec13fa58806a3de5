#pragma once
// The sun projectile: instead of flying along a trajectory it goes straight to the sun counter and
// pays 10 there, once; an area meeting it on the way sends it off again from where it is.
#include <memory>

#include "engine/core/Tween.h"
#include "game/battle/父子弹.h"

class 太阳子弹 : public 父子弹 {
    ENG_NODE(太阳子弹)
public:
    explicit 太阳子弹(std::string name = "太阳子弹");
    static constexpr eng::Vec2 kTarget{80, 80};
    static constexpr double kFlight = 0.5;
    static constexpr int kValue = 10;

    void _on_area父子弹_area_entered(eng::Area* 区域) override;

protected:
    太阳子弹(const 太阳子弹&) = default;
    void on_ready() override;
    void on_process(double) override {}

private:
    void fly();
    std::shared_ptr<eng::Tween> flight_;
    bool paid_ = false;
};
