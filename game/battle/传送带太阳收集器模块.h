#pragma once
// The conveyor belt of a conveyor level: once the battle has started it deals, on each tick of its
// timer, one card drawn from its list onto the belt while the belt holds fewer than 8 (a name listed
// twice is drawn twice as often); the belt's cards cost nothing. It shows the sun in place of the
// sun counter.
// Children (made by its template): the label "阳光值", the repeating timer "生成卡牌时钟", the
// placement point "出卡位置" and the mask "传送带蒙板遮罩" holding the belt's card holder "卡牌".
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node2D.h"

class 传送带太阳收集器模块 : public eng::Node2D {
    ENG_NODE(传送带太阳收集器模块)
public:
    explicit 传送带太阳收集器模块(std::string name = "传送带太阳收集器模块") : eng::Node2D(std::move(name)) {}

    static constexpr int 卡牌上限 = 8;

    /// Which list the belt deals from: "原版卡牌" (the base cards) or one of the nine others.
    std::string 卡牌范围 = "原版卡牌";
    /// The belt's card holder (its own "传送带蒙板遮罩/卡牌" when unset).
    eng::Ref<eng::Node> 卡牌;
    bool 开始出卡 = false;
    /// The list taken at setup.
    std::vector<std::string> 卡牌列表;

    /// The cards of a list name, in list order (empty for an unknown name).
    static const std::vector<std::string>& 列表(const std::string& 卡牌范围);

    void _on_生成卡牌时钟_timeout();

protected:
    传送带太阳收集器模块(const 传送带太阳收集器模块&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    std::set<std::string> 未出卡_;
};
