#pragma once
// The seed card: the card the player plants from, on the seed bar, the new-plant bar, the crafting
// table and its result holder, the conveyor belt, as a free card thrown onto the lawn, and in the
// almanac's lists. During card selection a press moves it between those places; in battle a press
// takes its plant into the drag, and the lawn cell calls back to start its cooldown or to free it.
// Children (made by its scene): the price label "价格", the hint "提示" with its text "说明", the
// picture "卡牌底图", the bar "冷却进度条", the area "Area卡牌", the press button "按钮" and the
// player "AnimationPlayer" ("抛物线", "抛物线小", "闪烁消失").
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Control.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/mk.h"
#include "game/battle/战场对象.h"

namespace eng {
class Area;
} // namespace eng

class 父卡牌 : public eng::Control, public 战场对象 {
    ENG_NODE(父卡牌)
public:
    explicit 父卡牌(std::string name = "父卡牌");

    /// What the cooldown bar loses each frame, and how long a flight between places takes.
    static constexpr int 冷却每帧 = 2;
    static constexpr double 飞行时长 = 0.18;
    /// A belt card slides left until its x within the belt reaches this.
    static constexpr double 传送带左端 = -203;
    /// Draw order while flying or thrown.
    static constexpr int 飞行层 = 8;
    static constexpr eng::Color 灰色 = eng::Color::rgb8(100, 100, 100);

    // --- settings of each card scene ---
    /// Sun price shown and handed to the plant; set from the price table at setup.
    int 卡牌价格 = 0;
    /// The template a press in battle creates and drags.
    场景模板 植物;
    /// Replaces the picture "卡牌底图" at setup when set.
    std::optional<eng::Look> 卡牌底图;
    int 冷却时间 = 750;
    /// On the new-plant bar: not written to the seed-bar file.
    bool 不可取下 = false;
    /// Freed once its plant is planted, instead of cooling down.
    bool 一次性 = false;
    /// "植物", "铲子" or "植物机甲" (a mech card hides while a mech stands).
    std::string 卡牌内容类型 = "植物";
    /// "无", "抛物线" or "抛物线小": the entrance played on request.
    std::string 登场动画 = "无";

    // --- fields kept at run time ---
    /// Its node name at its first setup; recipe keys and hints use it.
    std::string 初始名称;
    /// The price-table value, handed to the plant as its refund price.
    int 初始价格 = 0;
    bool 冷却完成 = true;
    /// False only in battle while the sun is below the price.
    bool 可以选卡 = false;
    /// Global position of the library card it came from, where it flies back to.
    std::optional<eng::Vec2> 卡牌库位置;
    /// The library card that made it (a 可变暗卡牌).
    eng::Ref<eng::Node> 卡牌库卡牌;

    // --- operations ---
    /// The press of its button: by place during card selection, else the plant into the drag.
    void _按下();
    /// Takes its plant into the drag, unless something is dragged already.
    void _卡牌取植物();
    /// Called after a planting or a swap: not ready, the bar full and shown.
    void _进入卡牌冷却();
    /// Lies on the conveyor belt.
    bool _是传送带卡牌() const;
    bool _是一次性卡牌() const { return 一次性; }
    /// Plays the entrance named by `登场动画` (none for "无").
    void _播放登场动画();
    /// Removes the card (the end of "闪烁消失").
    void _销毁();

    /// Where it lies: the name of its holder's parent ("卡牌槽", "合成台", "卡牌槽新植物",
    /// "已解锁新植物", "传送带蒙板遮罩"...), or its holder's own for "合成台预览" and the almanac lists.
    std::string 所在() const;
    eng::ProgressBar* 冷却进度条() const { return 冷却条_.get(); }
    eng::Area* 区域() const;
    /// Moving between places during card selection.
    bool 飞行中() const { return 飞行中_; }
    /// Flies to a global position in 0.18 s at draw order 8, then runs `落地`.
    void _飞向(eng::Vec2 目标, std::function<void()> 落地);

protected:
    父卡牌(const 父卡牌&) = default;
    void on_ready() override;
    void on_process(double delta) override;

private:
    void _选卡时按下();
    /// End A: back to its library card, which brightens again.
    void _卡牌销毁();
    /// End B: joins the new-plant bar unless one of its name is there; the crafting table empties.
    void _卡牌槽新植物增加卡牌();
    /// End C: gone, its library card brightened.
    void _变亮新植物卡牌();
    bool 飞行中_ = false;
    /// The cooldown bar, found once at setup (the frame step reads it every frame).
    eng::Ref<eng::ProgressBar> 冷却条_;
};

/// The triple-shot card's scene class (nothing of its own).
class 三发射手卡牌 : public 父卡牌 {
    ENG_NODE(三发射手卡牌)
public:
    explicit 三发射手卡牌(std::string name = "三发射手卡牌") : 父卡牌(std::move(name)) {}

protected:
    三发射手卡牌(const 三发射手卡牌&) = default;
};
