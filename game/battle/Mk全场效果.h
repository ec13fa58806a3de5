#pragma once
// The area effects of the global module that reach many objects at once: the freeze of every plant,
// the freeze and freeze-or-charm waves over the enemies, the fume's area damage, the firecracker
// ring, the sun refund, the camera shake and the three explosion flashes. The ring and the refund
// are sequences owned by mk: they run on game time, on while the battle is paused and after their
// caller has gone, and stop placing anything once their battle is left. `mk` derives from this.
#include <array>
#include <initializer_list>
#include <utility>

#include "engine/core/Math.h"

class Mk;
namespace eng {
class Area;
class Node;
} // namespace eng

class Mk全场效果 {
public:
    virtual ~Mk全场效果() = default;

    /// Enemies of these `名称` are frozen by the freeze-or-charm wave, never charmed.
    static constexpr std::array<const char*, 6> 只冻结的敌人{"飙车小鬼僵尸", "海豚潜水僵尸", "魔法尸",
                                                             "潜水艇僵尸",   "鸭子僵尸",     "野生寒冰菇"};
    /// The firecracker ring: its nine blasts from the centre, in order, this far apart in time.
    static constexpr std::array<eng::Vec2, 9> 鞭炮圈偏移{eng::Vec2{0, 0},    eng::Vec2{-80, 0},  eng::Vec2{-80, -100},
                                                        eng::Vec2{0, -100}, eng::Vec2{80, -100}, eng::Vec2{80, 0},
                                                        eng::Vec2{80, 100}, eng::Vec2{0, 100},   eng::Vec2{-80, 100}};
    static constexpr double 鞭炮圈间隔 = 0.2;
    /// One normal sun for each whole 25 of price, this far apart.
    static constexpr int 返还单位 = 25;
    static constexpr double 返还间隔 = 0.1;
    /// The camera's shake: its points, each reached linearly in the step; it ends at the battle view.
    static constexpr std::array<eng::Vec2, 3> 震动点{eng::Vec2{-189, 3}, eng::Vec2{-197, 4}, eng::Vec2{-192, 0}};
    static constexpr double 震动每步 = 0.06;
    /// The flashes' colour steps on "爆炸/白光", each reached linearly.
    static constexpr double 白光每步 = 0.12, 彩光每步 = 0.18;
    static constexpr eng::Color 紫光{0.674f, 0.306f, 0.68f, 1}, 蓝光{0, 0.664f, 0.941f, 1};
    static constexpr eng::Color 光灭{1, 1, 1, 0}, 光满{1, 1, 1, 1};

    /// Every plant of the player's camp stands 5 s in an ice block.
    void 冻结所有植物5秒();
    /// Every enemy outside the preview takes the freeze carrier (scene order).
    void 冻结所有僵尸();
    /// The same; the freeze-only kinds take the freeze carrier, the others the charm for good.
    void 冻结或魅惑所有僵尸();
    /// Every zombie or obstacle whose area overlaps `区域` and whose x lies strictly left of `横坐标`
    /// takes the damage of the area's owner: through its shield when that stops piercing shots,
    /// else on its body alone. Camp and row play no part.
    void 区域内僵尸在某位置前受伤(eng::Area* 区域, double 横坐标);
    /// The centre's potato blast with its text now, then the eight around it 0.2 s apart.
    void 鞭炮地雷爆炸一圈(eng::Vec2 中心);
    /// The plant's start price (and its mini plant's) back as normal suns at its spot, 0.1 s apart.
    void 返还阳光(eng::Node* 植物);
    void 镜头震动();
    void 爆炸白光动画();
    void 爆炸紫光动画();
    void 爆炸蓝光动画();

private:
    Mk& 模块();
    /// Hands a carrier of the wave to every enemy: the freeze one, or with `可魅惑` the charm one to
    /// all but the freeze-only kinds.
    void _波及敌人(bool 可魅惑);
    void _闪光(std::initializer_list<std::pair<eng::Color, double>> 步);
};
