#pragma once
// A library card: stands in a card panel (the base library, the unlocked-new-plant list, the splice
// library) or in an almanac list, and makes seed cards from its own card scene `卡牌路径`. A press
// creates a seed card, flies it to its panel's bar (the seed bar, the new-plant bar, the crafting
// table) and hands it over; in an almanac list it shows the plant instead. It is visible once
// unlocked: by its scene, its player file, mk's unlock dictionary or `自动解锁`.
// Children (made by its scene): the picture "卡牌底图" with the price label "价格", the hint "提示"
// with its text "说明", the overlays "卡牌全暗" and "卡牌半暗", the area "Area库中卡牌".
#include <optional>
#include <string>

#include "engine/core/Control.h"
#include "game/battle/战场对象.h"
#include "game/cards/Mk视觉效果.h"

namespace eng {
class Area;
} // namespace eng

class 父库中卡牌 : public eng::Control, public 战场对象, public 可变暗卡牌 {
    ENG_NODE(父库中卡牌)
public:
    explicit 父库中卡牌(std::string name = "父库中卡牌");

    /// What a bar and the crafting table hold at most.
    static constexpr int 卡牌槽上限 = 8, 合成台上限 = 3;

    // --- settings of each library card scene (its 价格 is kept in 战场对象) ---
    bool 已解锁 = false;
    /// Unlocks itself at setup, and is saved so.
    bool 自动解锁 = false;
    /// The seed card a press creates; the subclasses set it when they become ready. Empty: no press.
    std::string 卡牌路径;

    // --- fields ---
    /// Picked: dark, and its press does nothing.
    bool 已选取 = false;
    /// The seed card of the last press, while it flies.
    eng::Ref<eng::Node> 卡牌;

    /// A left press on its area (by place; see the .cpp).
    void _按下();
    void _卡牌全暗() override;
    void _卡牌变亮() override;
    /// During card selection, outside the splice library: dark while a card of its plant lies on the
    /// seed bar or the new-plant bar, else bright. (No step of the game calls it.)
    void _卡牌变亮变暗判定();

    /// Where it lies: its holder's parent ("卡牌库", "已解锁新植物", "枝合卡牌库") or, for the almanac
    /// lists, its holder ("植物卡牌预览", "僵尸卡牌预览", "附属植物卡牌预览").
    std::string 所在() const;
    eng::Area* 区域() const;

protected:
    父库中卡牌(const 父库中卡牌&) = default;
    void on_enter_tree() override;
    void on_ready() override;
    void on_exit_tree() override;

private:
    /// Picks the card and flies a new seed card to `栏`; `查重` lands it with the duplicate test.
    void _取卡飞向(eng::Node* 栏, bool 查重);
    void _落地(eng::Node* 栏, bool 查重);
    void _图鉴展示(const std::string& 容器名, double 缩放);
    void _显示提示(bool 显示);
    bool 已接线_ = false;
    /// What its player file holds, once read or written.
    std::optional<bool> 文件值_;
};

/// The registrars of the card panels: each puts its child container "卡牌容器" into mk when it
/// becomes ready (before the battle scene's own setup).
class 卡牌库 : public eng::Node2D {
    ENG_NODE(卡牌库)
public:
    explicit 卡牌库(std::string name = "卡牌库") : eng::Node2D(std::move(name)) {}

protected:
    卡牌库(const 卡牌库&) = default;
    void on_ready() override;
};

class 卡牌槽 : public eng::Node2D {
    ENG_NODE(卡牌槽)
public:
    explicit 卡牌槽(std::string name = "卡牌槽") : eng::Node2D(std::move(name)) {}

protected:
    卡牌槽(const 卡牌槽&) = default;
    void on_ready() override;
};

class 卡牌槽新植物 : public eng::Node2D {
    ENG_NODE(卡牌槽新植物)
public:
    explicit 卡牌槽新植物(std::string name = "卡牌槽新植物") : eng::Node2D(std::move(name)) {}

protected:
    卡牌槽新植物(const 卡牌槽新植物&) = default;
    void on_ready() override;
};
