#pragma once
// The explosion carrier: an area "Area灰烬" that damages, chars or removes what it touches for as long
// as it lives. Its explosion scene sets its damage and lifetime.
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

class 父灰烬 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父灰烬)
public:
    explicit 父灰烬(std::string name = "父灰烬");
    /// 0 chars a zombie (or removes it, for a carrier that `碰到即移除`); anything else is damage.
    int 伤害 = 0;
    /// The plain potato blast: with 伤害 0 the zombies it touches go at once, uncharred.
    bool 碰到即移除 = false;
    bool 减速 = false;
    bool 冻结 = false;
    bool 穿甲 = false;
    /// Seconds until it removes itself (its explosion animation's length; 0 = stays).
    double 持续时间 = 0.5;

protected:
    父灰烬(const 父灰烬&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    double 已过_ = 0;
};
