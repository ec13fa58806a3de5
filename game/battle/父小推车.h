#pragma once
// The lawnmower at the left end of a row: the first enemy zombie of its row that touches it loses
// its head, and the mower drives right along the row, killing every zombie of the row it meets,
// until it leaves the lawn past x 1180. At a win each remaining mower turns into a coin. A mower
// dragged from a card is inert until it is dropped onto a standing mower, whose place it takes.
// Children (made by its template): the player "AnimationPlayer" with "开车", the sound "启动音效",
// the shadow "影子" and the area "Area小推车".
#include <string>

#include "engine/core/Node2D.h"
#include "game/battle/战场对象.h"

namespace eng {
class AnimationPlayer;
class Area;
struct InputEvent;
} // namespace eng

class 父小推车 : public eng::Node2D, public 战场对象 {
    ENG_NODE(父小推车)
public:
    explicit 父小推车(std::string name = "小推车");

    static constexpr double 每帧横移 = 5;
    static constexpr double 离场横坐标 = 1180;
    static constexpr double 开车动画速度 = 2;

    // --- settings of each scene ---
    bool 有影子 = true;
    /// Its animation player (its own child "AnimationPlayer" when unset).
    eng::Ref<eng::AnimationPlayer> 动画;

    // --- fields ---
    bool 开车 = false;
    /// True while stopped: it triggers nothing.
    bool 无视 = true;

    /// Active: processing on (following the pause), noticed by zombies.
    void _动画播放摇摆();
    /// Stopped: no processing at all, ignored.
    void _动画停止();
    /// Leaves a level-reward coin whose sound plays at `音调`, then goes.
    void _兑换钱币(double 音调);
    /// An area touched it: an enemy zombie of its row loses its head and the mower drives.
    void _on_area小推车_area_entered(eng::Area* 区域);
    /// A left press on it while a card's mower is dragged: the dragged mower takes this one's place.
    void _on_area小推车_input_event(eng::InputEvent& ev);

    bool 已激活() const { return 已激活_; }

protected:
    父小推车(const 父小推车&) = default;
    void on_ready() override;
    void on_process(double delta) override;
    /// The kind's own setup step (the snow-pea mower hides its shadow).
    virtual void _设置() {}

private:
    bool 已激活_ = false;
};

/// The mower of a pool row: the same mower.
class 泳池小推车 : public 父小推车 {
    ENG_NODE(泳池小推车)
public:
    explicit 泳池小推车(std::string name = "泳池小推车") : 父小推车(std::move(name)) {}

protected:
    泳池小推车(const 泳池小推车&) = default;
};

/// The snow-pea mower of the mower card: it carries a snow-pea head that shoots along its row.
class 寒冰射手小推车 : public 父小推车 {
    ENG_NODE(寒冰射手小推车)
public:
    explicit 寒冰射手小推车(std::string name = "寒冰射手小推车") : 父小推车(std::move(name)) {}

protected:
    寒冰射手小推车(const 寒冰射手小推车&) = default;
    void _设置() override;
};

/// Marks the rig node of a mower body (the cart imp reuses that rig).
class 父小推车头 : public eng::Node2D {
    ENG_NODE(父小推车头)
public:
    explicit 父小推车头(std::string name = "小推车头") : eng::Node2D(std::move(name)) {}

protected:
    父小推车头(const 父小推车头&) = default;
};
