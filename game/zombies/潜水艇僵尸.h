#pragma once
// The submarine: an obstacle body standing still in its pool row. On each tick of its dive clock it
// dives ("矮": shots pass over it) or surfaces; on each tick of its fire clock, surfaced, it fires a
// pea along its row. Freezing tints it but stops neither clock.
// Children (made by its scene): besides the obstacle's, its player ("登场", "入水", "出水"), the
// repeating timers "潜水时钟" and "发射时钟" and the muzzle marker "炮口".
#include "game/zombies/父障碍物.h"

class 潜水艇僵尸 : public 父障碍物 {
    ENG_NODE(潜水艇僵尸)
public:
    explicit 潜水艇僵尸(std::string name = "潜水艇僵尸");

    static constexpr const char* 子弹 = "资源/合成僵尸/潜水艇僵尸/僵尸豌豆子弹水中";

    /// "出水" (surfaced) or "入水" (under).
    std::string 状态 = "出水";

    void _on_潜水时钟_timeout();
    void _on_发射时钟_timeout();

protected:
    潜水艇僵尸(const 潜水艇僵尸&) = default;
    void on_ready() override;
    /// Its row is the spawner's; it takes none from its parent.
    void _取父节点行数() override {}
};

/// The dolphin the dolphin-snorkel zombie leaves: it stands where it was left and fires when its
/// animation says, frozen or not.
class 海豚 : public 父障碍物 {
    ENG_NODE(海豚)
public:
    explicit 海豚(std::string name = "海豚");

    static constexpr const char* 子弹 = "资源/合成僵尸/海豚潜水僵尸/海豚子弹";

    /// Called by its animation: one shot from its muzzle marker "炮口" along its row.
    void _发射子弹();

protected:
    海豚(const 海豚&) = default;
    void on_ready() override;
};

/// The ripple around the submarine: plays "波动" from its start.
class 水花动画 : public eng::Node2D {
    ENG_NODE(水花动画)
public:
    explicit 水花动画(std::string name = "水花动画") : eng::Node2D(std::move(name)) {}

protected:
    水花动画(const 水花动画&) = default;
    void on_ready() override;
};
