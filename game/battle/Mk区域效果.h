#pragma once
// The area effects of the global module that the tools, the swap item and the sun makers call: the
// hammer's strike on what its area overlaps, the free card a watered plant gives, the swap frame on a
// lawn cell, and the sun makers' suns and glow. `mk` derives from this.
#include "engine/core/Math.h"

class Mk;
namespace eng {
class Area;
class Node;
class Node2D;
} // namespace eng

class Mk区域效果 {
public:
    virtual ~Mk区域效果() = default;

    /// What one hammer strike takes off an obstacle or a zombie.
    static constexpr double 锤击伤害 = 1100;
    /// Seconds of each half of a sun maker's glow, and its peak.
    static constexpr double 生产闪烁半程 = 1.0;
    static constexpr eng::Color 生产闪烁峰值{2, 2, 2, 1};
    /// Where a watered plant's card lands, from the cell.
    static constexpr eng::Vec2 浇水卡牌偏移{40, 0};

    /// Strikes the first obstacle, zombie or tombstone the hammer's area overlaps (obstacles and zombies
    /// take 1100, a tombstone leaves) and shows the hit effect; false (and nothing) with no such overlap.
    bool 锤击区域内敌人(eng::Area* 区域);
    /// A free one-shot card of the cell's plant (or else its lily pad) thrown out beside the cell; the
    /// plant stays. False with no plant or no card of it.
    bool 浇水草地内植物并获得卡牌(eng::Node* 草地方格);
    /// A new swap frame on the cell's planting point (null without the template or the cell).
    eng::Node* 生成换位选择框(eng::Node* 草地方格);
    /// A normal sun, or a mini sun, popping out at the point, one draw order above its template's.
    void 向日葵生产阳光(eng::Vec2 位置);
    void 向日葵生产小阳光(eng::Vec2 位置);
    /// The node glows up to double brightness in 1 s and back in 1 s.
    void 向日葵生产闪烁(eng::Node2D* 节点);

private:
    Mk& 模块();
};
