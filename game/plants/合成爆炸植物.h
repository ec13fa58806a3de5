#pragma once
// The fused plants made from a one-shot plant. The cherry-blossom bomb flashes at the end of its
// fuse, hides its body and 0.18 s later plants sunflowers on its 3×3 block (no sun, no card, no
// damage). The fused potato mines arm and trigger as the potato mine does and blast when their
// head or their body is hidden (a shot, an ash or the shovel hides the body; a bite does not): the
// leaf blast (a cherry blast and 36 leaves), the firecracker ring, the pepper's column of fire at
// the lawn's top. The doom-shroom shooter shows its fuse sparks while its cannon is cooled down.
#include <functional>
#include <string>

#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/父土豆雷头.h"
#include "game/plants/父樱桃炸弹头.h"
#include "game/plants/父植物.h"

class 父草地方格;

class 父樱花炸弹头 : public eng::Node2D {
    ENG_NODE(父樱花炸弹头)
public:
    explicit 父樱花炸弹头(std::string name = "头") : eng::Node2D(std::move(name)) {}
    static constexpr double 种植等待 = 0.18;
    场景模板 向日葵{"资源/植物/向日葵/向日葵"};
    eng::Ref<父植物> 植物主体;
    eng::Ref<父草地方格> 草地格子;

    void _on_animation_finished(const std::string& 名);
    void _on_种植物时钟_timeout();
    /// A neighbour: a sunflower when the cell is free (no plant, no tombstone) and is grass or dirt
    /// path, or pool with a lily pad.
    void _种植物(父草地方格* 格);
    /// The bomb's own cell: the same without the empty-plant test (its hidden body still stands there).
    void _种植物中(父草地方格* 格);

protected:
    父樱花炸弹头(const 父樱花炸弹头&) = default;
    void on_ready() override;

private:
    父植物* 身() const;
    /// A display copy: its body stands in a holder "植物预览".
    bool 展示() const;
    void _种(父草地方格* 格, bool 要空格);
};

/// A node that says when it is hidden (the pepper mine's trigger).
class 隐藏通知点 : public eng::Node2D {
    ENG_NODE(隐藏通知点)
public:
    explicit 隐藏通知点(std::string name = "技能触发节点") : eng::Node2D(std::move(name)) {}
    std::function<void()> 被隐藏;

protected:
    隐藏通知点(const 隐藏通知点&) = default;
    void on_hidden() override {
        if (被隐藏) 被隐藏();
    }
};

/// What the three fused mines share: one blast, when the head or its body is hidden. A hidden
/// ancestor above the body (the lawn at an endless round's end) sets nothing off.
class 合成土豆雷头 : public 父土豆雷头 {
    ENG_NODE(合成土豆雷头)
public:
    explicit 合成土豆雷头(std::string name = "头") : 父土豆雷头(std::move(name)) {}
    bool 已爆炸() const { return 已爆炸_; }

protected:
    合成土豆雷头(const 合成土豆雷头&) = default;
    void on_hidden() override;
    virtual void _爆炸() {}

private:
    bool 已爆炸_ = false;
};

/// The leaf-blast mine: a cherry blast and 36 leaves, leaf i at 2π·i/27.
class 父绯樱土豆雷头 : public 合成土豆雷头 {
    ENG_NODE(父绯樱土豆雷头)
public:
    explicit 父绯樱土豆雷头(std::string name = "头") : 合成土豆雷头(std::move(name)) {}
    static constexpr int 叶子数 = 36, 方向数 = 27;
    场景模板 子弹;

protected:
    父绯樱土豆雷头(const 父绯樱土豆雷头&) = default;
    void _爆炸() override;
};

/// The firecracker mine: the ring of nine potato blasts around the head.
class 鞭炮地雷头 : public 合成土豆雷头 {
    ENG_NODE(鞭炮地雷头)
public:
    explicit 鞭炮地雷头(std::string name = "头") : 合成土豆雷头(std::move(name)) {}

protected:
    鞭炮地雷头(const 鞭炮地雷头&) = default;
    void _爆炸() override;
};

/// The pepper mine: a column of fire at its own x and the lawn's top. Its trigger node hidden plays
/// "爆炸", whose end brings the column and takes the body away.
class 辣椒土豆雷头 : public 合成土豆雷头 {
    ENG_NODE(辣椒土豆雷头)
public:
    explicit 辣椒土豆雷头(std::string name = "头") : 合成土豆雷头(std::move(name)) {}
    static constexpr double 火顶 = 96;
    eng::Vec2 位置;

    void _on_技能触发节点_hidden();
    void _on_新动画_animation_finished(const std::string& 名);

protected:
    辣椒土豆雷头(const 辣椒土豆雷头&) = default;
    void on_ready() override;
    void _爆炸() override;

private:
    void _一列火();
};

/// The charm pepper's head has no code of its own.
class 魅惑辣椒头 : public 父火爆辣椒头 {
    ENG_NODE(魅惑辣椒头)
public:
    explicit 魅惑辣椒头(std::string name = "头") : 父火爆辣椒头(std::move(name)) {}

protected:
    魅惑辣椒头(const 魅惑辣椒头&) = default;
};

/// The charm flame: plays the charm sound at its setup and leaves when its animation ends.
class 魅惑火焰特效 : public eng::Node2D {
    ENG_NODE(魅惑火焰特效)
public:
    explicit 魅惑火焰特效(std::string name = "魅惑火焰特效") : eng::Node2D(std::move(name)) {}

protected:
    魅惑火焰特效(const 魅惑火焰特效&) = default;
    void on_ready() override;
};

/// A leaf of the leaf blast: one of its three pictures, drawn at its setup.
class 绯樱土豆雷子弹 : public 父子弹 {
    ENG_NODE(绯樱土豆雷子弹)
public:
    explicit 绯樱土豆雷子弹(std::string name = "绯樱土豆雷子弹") : 父子弹(std::move(name)) {}
    eng::Look 叶子1, 叶子2, 叶子3;

protected:
    绯樱土豆雷子弹(const 绯樱土豆雷子弹&) = default;
    void on_ready() override;
};

/// The leaves' hit burst: silent, it plays "爆开" and leaves at its end.
class 绯樱土豆雷子弹粒子 : public eng::Node2D, public 战场对象 {
    ENG_NODE(绯樱土豆雷子弹粒子)
public:
    explicit 绯樱土豆雷子弹粒子(std::string name = "绯樱土豆雷子弹粒子") : eng::Node2D(std::move(name)) {}

protected:
    绯樱土豆雷子弹粒子(const 绯樱土豆雷子弹粒子&) = default;
    void on_ready() override;
};

/// The doom-shroom shooter: on each tick of "冷却时钟" its three sparks show while its cannon is
/// cooled down.
class 毁灭菇射手 : public 父植物 {
    ENG_NODE(毁灭菇射手)
public:
    explicit 毁灭菇射手(std::string name = "毁灭菇射手") : 父植物(std::move(name)) { 名称 = "毁灭菇射手"; }
    static constexpr const char* 火花[3] = {"植物/新动画/植物/绳子/火花1", "植物/新动画/植物/绳子/火花2",
                                           "植物/新动画/植物/绳子/火花3"};
    void _on_冷却时钟_timeout();

protected:
    毁灭菇射手(const 毁灭菇射手&) = default;
    void on_ready() override;
};
