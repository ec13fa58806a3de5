#pragma once
// The plants that neither shoot nor wall: the lily pad, which grows before it can carry a plant and
// meanwhile makes mini suns; the grave buster and the nut eater, which sink into a tombstone, eat it
// for a silver coin and leave; the celebration blind box, which turns into sun or a random plant; and
// the flower pot, the tangle kelp and the puff-shroom starfruit body, which only give their names.
#include <string>

#include "game/battle/mk.h"
#include "game/plants/向日葵.h"
#include "game/plants/父植物.h"

/// A body that only names its plant.
class 名称植物 : public 父植物 {
    ENG_NODE(名称植物)
public:
    explicit 名称植物(std::string name = "名称植物") : 父植物(name) { 名称 = std::move(name); }

protected:
    名称植物(const 名称植物&) = default;
};

/// The lily pad's head: grows on "长大时钟" (its rig "原版动画" to full size, then it carries a
/// plant) and makes sun on "生产时钟": mini suns before growing, normal suns after.
class 父荷叶头 : public 父植物头 {
    ENG_NODE(父荷叶头)
public:
    explicit 父荷叶头(std::string name = "父荷叶头") : 父植物头(std::move(name)) {}
    int 时间 = 0;
    bool 第一次生产 = true;
    bool 已长大 = false;
    static constexpr eng::Vec2 产出偏移{-26, 0};
    static constexpr double 长大时长 = 0.5;
    void _on_长大时钟_timeout();
    void _on_生产时钟_timeout();

protected:
    父荷叶头(const 父荷叶头&) = default;
    void on_ready() override;
};

/// The grave buster's head (the nut eater's too): sinks while "动画" plays, then eats the cell's
/// tombstone for a silver coin (and plants `吞后生成的植物`), and the eater leaves in any case.
class 父墓碑吞噬者头 : public 父植物头 {
    ENG_NODE(父墓碑吞噬者头)
public:
    explicit 父墓碑吞噬者头(std::string name = "父墓碑吞噬者头") : 父植物头(std::move(name)) {}
    场景模板 吞后生成的植物;
    bool 咬坚果变保龄球 = false;
    场景模板 坚果保龄球;
    eng::Ref<eng::Node> 草地方格, 墓碑;
    bool 音效播放 = false;
    static constexpr double 下沉每帧 = 0.15;
    void _on_animation_finished();

protected:
    父墓碑吞噬者头(const 父墓碑吞噬者头&) = default;
    void on_ready() override;
    void on_process(double delta) override;
};

class 坚果吞噬者头 : public 父墓碑吞噬者头 {
    ENG_NODE(坚果吞噬者头)
public:
    explicit 坚果吞噬者头(std::string name = "坚果吞噬者头") : 父墓碑吞噬者头(std::move(name)) {}

protected:
    坚果吞噬者头(const 坚果吞噬者头&) = default;
};

/// The blind box's head: at the end of "交互" a draw of 1..13 gives 200 sun or plants a card's plant
/// in the box's cell for free; the box leaves either way.
class 庆典盲盒头 : public 父植物头 {
    ENG_NODE(庆典盲盒头)
public:
    explicit 庆典盲盒头(std::string name = "庆典盲盒头") : 父植物头(std::move(name)) {}
    /// The card planted for draws 2..13 (draw 1 is 200 sun).
    static const char* const 抽奖表[13];
    static constexpr int 奖励阳光 = 200;
    /// The last draw (0 before any).
    int 抽到 = 0;
    void _on_animation_finished();

protected:
    庆典盲盒头(const 庆典盲盒头&) = default;
    void on_ready() override;
};

/// The flower pot's head (nothing of its own).
class 父花盆头 : public 父植物头 {
    ENG_NODE(父花盆头)
public:
    explicit 父花盆头(std::string name = "父花盆头") : 父植物头(std::move(name)) {}

protected:
    父花盆头(const 父花盆头&) = default;
};

/// The old tangle kelp head: sways with its hands hidden; it neither attacks nor pulls.
class 缠绕水草头旧版 : public 父植物头 {
    ENG_NODE(缠绕水草头旧版)
public:
    explicit 缠绕水草头旧版(std::string name = "缠绕水草头旧版") : 父植物头(std::move(name)) {}

protected:
    缠绕水草头旧版(const 缠绕水草头旧版&) = default;
    void on_ready() override;
};
