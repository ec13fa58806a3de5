#pragma once
// An almanac screen: a press on a card of its lists shows a live preview of the subject (a plant or
// mini plant in "植物预览" at scale 3, a zombie in "僵尸预览" at scale 1.78) at the marker
// "预览位置", beside the subject's page in "图鉴内容" (named after the subject's 名称 followed by
// 图鉴内容). It stands in for a battle scene so the previews run on it: it registers itself as mk's
// scene in card selection on a day conveyor lawn of five rows, its holder "子弹" as mk's bullets,
// and gives mk 1000 sun. Its lists "植物卡牌预览", "僵尸卡牌预览" and "附属植物卡牌预览" stand two
// levels below the root; its back button "退出按钮" leads to the almanac index.
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/场景属性.h"
#include "game/cards/图鉴接口.h"

class 父图鉴界面 : public eng::Node2D, public 场景属性, public 图鉴接口 {
    ENG_NODE(父图鉴界面)
public:
    explicit 父图鉴界面(std::string name = "父图鉴界面", std::string 类型 = "植物");

    /// "植物", "附属植物", "僵尸" or "野生植物".
    std::string 图鉴类型;
    /// The page shown (null when none).
    eng::Ref<eng::Node> 对应图鉴内容;

    static constexpr double 预览阳光 = 1000;
    /// Where a page stands within "图鉴内容".
    static constexpr eng::Vec2 页面位置{674, 16};

    /// The page name of a subject's 名称 on a screen of that kind (mini plants: every "父迷你"
    /// becomes "附属", every "头" goes).
    static std::string 页名(const std::string& 图鉴类型, std::string 名称);

    eng::Node* 预览容器(const std::string& 名称) override;
    eng::Vec2 标记位置() const override;
    void _显示对应图鉴内容() override;

protected:
    父图鉴界面(const 父图鉴界面&) = default;
    void on_enter_tree() override;
};

class 僵尸图鉴界面 : public 父图鉴界面 {
    ENG_NODE(僵尸图鉴界面)
public:
    explicit 僵尸图鉴界面(std::string name = "僵尸图鉴界面") : 父图鉴界面(std::move(name), "僵尸") {}

protected:
    僵尸图鉴界面(const 僵尸图鉴界面&) = default;
};
