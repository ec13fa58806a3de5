// Lawn obstacles: looks by hit points, the hit table, the outcomes, status effects and the row they
// take from their cell.
#include <functional>
#include <string>

#include "engine/core/Area.h"
#include "game/battle/父灰烬.h"
#include "game/battle/战斗辅助.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/scenes/草地方格模板.h"
#include "tests/game/battle/放障碍物.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

// Obstacle helpers on top of the battle fixture. The 放 declared here hides the base's 放 for
// zombies, so a test in this fixture that needs one must qualify the call.
struct 障碍 : 跑测夹具 {
    父草地方格* 格(int 行, int 列) {
        return dynamic_cast<父草地方格*>(mk()->草地->find_child_named(草坪几何::cell_name(行, 列)));
    }
    父障碍物* 放(int 行, int 列, const std::string& 种类 = "路障障碍物") { return 放障碍物(格(行, 列), true, 种类); }
    // Counts nodes in the whole scene whose name starts with 名. Nodes already queued for deletion
    // are left out, though their children are still visited.
    int 场上(const std::string& 名) const {
        int n = 0;
        // A std::function, because a plain lambda cannot call itself by name.
        std::function<void(eng::Node*)> walk = [&](eng::Node* x) {
            for (auto& c : x->children()) {
                // Siblings of one name get fresh names: "普通太阳", "普通太阳2"...
                if (c->name().rfind(名, 0) == 0 && !c->is_queued_for_deletion()) ++n;
                walk(c.get());
            }
        };
        walk(mk()->场景.get());
        return n;
    }
    /// The look shown now: 1..3, 0 when none.
    static int 图(父障碍物* o) {
        for (int k = 1; k <= 3; ++k)
            if (o->get<eng::Node2D>("贴图/状态" + std::to_string(k))->visible()) return k;
        return 0;
    }
};

TEST_F(障碍, LooksFollowWholeNumberThirdsAndZeroDestroysIt) {
    auto* o = 放(3, 5);
    ASSERT_EQ(o->最大血量, 370);
    struct Case { double hp; int look; };
    // 370 / 3 is 123 in whole numbers, so the first look holds above 246, the second from 246 to
    // 124 and the third from 123 down. 247 and 246 test the upper edge, 124 and 123 the lower.
    for (Case c : {Case{370, 1}, Case{247, 1}, Case{246, 2}, Case{124, 2}, Case{123, 3}, Case{1, 3}}) {
        // Deals exactly the difference to the wanted value, for example 123 to go from 370 to 247;
        // the first case deals 0.
        o->_本体被伤害(nullptr, o->血量 - c.hp);
        EXPECT_EQ(图(o), c.look) << c.hp;
    }
    eng::Ref<eng::Node> alive = o->ref();
    // The last point goes: the obstacle hides at once but is freed a frame later, so the pointer
    // may still be used for the visibility check and not after the step.
    o->_本体被伤害(nullptr, 1);
    EXPECT_FALSE(o->visible());
    step();
    EXPECT_FALSE(alive.is_valid());
}

TEST_F(障碍, AJackInTheBoxHitTwiceInItsLastFrameBurstsOnce) {
    auto* o = 放(2, 4, "小丑盒障碍物");
    o->血量 = 10;
    step();
    // A pea and the hammer in the same frame; a mower and a blast after them.
    auto pea = tree().resources().instantiate("资源/植物/豌豆射手/豌豆子弹");
    // The pea's 20 already exceeds the 10 left. The object still exists for the rest of the frame,
    // so the next two calls reach a destroyed box and must not add another blast.
    o->_饰品和本体被伤害(pea.get(), 20);
    o->_饰品和本体被伤害(nullptr, 1100);
    o->_障碍物销毁();
    EXPECT_EQ(场上("小丑盒爆炸"), 1);
    step();
    EXPECT_EQ(场上("小丑盒爆炸"), 1);
    // Its blast ends in a zombie-side cherry blast.
    tree().step_seconds(1);
    EXPECT_EQ(场上("小丑盒爆炸"), 0);
    EXPECT_GE(场上("僵尸樱桃炸弹爆炸"), 1);
}

TEST_F(障碍, EveryLineOfTheHitTableTellsWhatHurtsIt) {
    // One row of the table. make builds the hitter, whose first area is handed to a fresh obstacle
    // in row 3, and the hit points lost are compared with loss.
    struct Case {
        const char* what;
        const char* kind;  // the obstacle
        std::function<std::unique_ptr<eng::Node>(eng::SceneTree&, 父障碍物&)> make;
        double loss;  // -1: destroyed
    };
    // Returns a maker that adjusts a fresh pea. set is captured by value because the table keeps
    // the maker after this call has returned.
    auto pea = [](std::function<void(父子弹&)> set) {
        return [set](eng::SceneTree& t, 父障碍物&) {
            auto n = t.resources().instantiate("资源/植物/豌豆射手/豌豆子弹");
            set(*dynamic_cast<父子弹*>(n.get()));
            return n;
        };
    };
    // The area's name matters as much as the numbers: a zombie-side blast of 0 costs nothing as
    // Area灰烬 but takes 300 as Area灰烬削弱.
    auto ash = [](bool zombie_side, int damage, const char* area_name = "Area灰烬") {
        return [=](eng::SceneTree&, 父障碍物&) {
            auto a = std::make_unique<父灰烬>("灰烬");
            a->僵尸阵营 = zombie_side;
            a->伤害 = damage;
            a->make_child<eng::Area>(area_name);
            return std::unique_ptr<eng::Node>(a.release());
        };
    };
    // A bare node with the splash interface is enough, as the obstacle looks at the area and the
    // damage it carries.
    struct 溅射 : eng::Node2D, 有溅射伤害 {};
    const std::vector<Case> cases = {
        {"a player pea", "路障障碍物", pea([](父子弹&) {}), 20},
        {"an enemy pea", "路障障碍物", pea([](父子弹& p) { p.僵尸阵营 = true; }), 0},
        {"a pea over a low tuft", "草丛障碍物", pea([](父子弹&) {}), 0},
        {"a ball whose last bounce was in its row", "路障障碍物", pea([](父子弹& p) {
             // Row 3 is the obstacle's own row, so a ball that last bounced there does nothing,
             // while the same ball with row 2 costs 20.
             p.运动轨迹 = "坚果保龄球";
             p.上次碰撞行数 = "3";
         }), 0},
        {"a ball from another row", "路障障碍物", pea([](父子弹& p) {
             p.运动轨迹 = "坚果保龄球";
             p.上次碰撞行数 = "2";
         }), 20},
        {"a homing shot after another target", "路障障碍物", pea([](父子弹& p) { p.运动轨迹 = "追踪"; }), 0},
        {"a piercing shot sparing its row", "路障障碍物", pea([](父子弹& p) {
             p.穿甲 = true;
             p.子弹不伤害的行数 = "3";
         }), 0},
        {"a piercing shot on a door", "铁门障碍物", pea([](父子弹& p) {
             // The same two flags are used on a door and on a cone: the door still takes the 20,
             // the cone takes none because the shot reckons its own damage.
             p.穿甲 = true;
             p.通过子弹计算僵尸伤害 = true;
         }), 20},
        {"a piercing shot that deals its own damage", "路障障碍物", pea([](父子弹& p) {
             p.穿甲 = true;
             p.通过子弹计算僵尸伤害 = true;
         }), 0},
        {"a piercing shot", "路障障碍物", pea([](父子弹& p) { p.穿甲 = true; }), 20},
        {"the player's blast of no damage", "路障障碍物", ash(false, 0), -1},
        {"the player's blast of 50", "路障障碍物", ash(false, 50), 50},
        {"the zombies' own blast", "路障障碍物", ash(true, 0), 0},
        {"a weakening blast", "铁桶障碍物", ash(true, 0, "Area灰烬削弱"), 300},
        {"a mower", "铁桶障碍物",
         [](eng::SceneTree&, 父障碍物&) {
             struct 推车 : eng::Node2D, 战场对象 {};
             auto m = std::make_unique<推车>();
             m->类型 = "小推车";
             m->make_child<eng::Area>("Area小推车");
             return std::unique_ptr<eng::Node>(m.release());
         },
         -1},
        {"a splash of 30", "铁桶障碍物",
         [](eng::SceneTree&, 父障碍物&) {
             auto s = std::make_unique<溅射>();
             s->溅射伤害 = 30;
             s->make_child<eng::Area>("Area溅射");
             return std::unique_ptr<eng::Node>(s.release());
         },
         30},
    };
    for (const Case& c : cases) {
        auto* o = 放(3, 5, c.kind);
        const double hp = o->血量;
        auto hitter = c.make(tree(), *o);
        eng::Area* a = nullptr;
        for (auto& ch : hitter->children())
            if ((a = dynamic_cast<eng::Area*>(ch.get()))) break;
        // The handler is called directly, so neither positions nor collision frames play a part.
        o->_on_area父障碍物_area_entered(a);
        if (c.loss < 0) EXPECT_TRUE(o->已销毁()) << c.what;
        else EXPECT_DOUBLE_EQ(hp - o->血量, c.loss) << c.what;
        // The cell has to be empty before the next case puts its obstacle there, hence the free
        // and the step.
        o->queue_free();
        step();
    }
}

TEST_F(障碍, APotBreaksIntoSunsOrAZombieOfItsRowAtItsX) {
    struct Case { int draw; bool pool; const char* zombie; };
    for (Case c : {Case{1, false, nullptr}, Case{2, false, nullptr}, Case{3, false, "普通僵尸"}, Case{4, false, "小鬼僵尸"},
                   Case{3, true, "鸭子僵尸"}, Case{4, true, "鸭子僵尸"}}) {
        // A new battle for each draw keeps suns and zombies of the previous case out of the
        // counts. Pointers from the old battle are dead after this.
        开();
        // The cell type has to be set before the draw, since on water both 3 and 4 give the duck
        // zombie.
        if (c.pool) 格(3, 5)->方格类型 = "水池";
        auto* o = 放(3, 5, "随机罐子障碍物");
        step();
        const size_t before = 场景()->find_child_named("僵尸")->child_count();
        o->_随机罐子结果(c.draw);
        // The pot is removed straight after the draw, so the remaining suns must come without it.
        o->queue_free();
        if (!c.zombie) {
            // Eight suns, one every 0.1 s, going on after the pot is gone.
            std::vector<int> counts;
            // 60 frames are one second, enough for eight suns 0.1 s apart. Index 30 is about half
            // a second in, when some are still to come.
            for (int i = 0; i < 60; ++i) {
                step();
                counts.push_back(场上("普通太阳"));
            }
            EXPECT_EQ(counts.back(), 8) << c.draw;
            EXPECT_LT(counts[30], 8) << "still coming after the pot left";
            continue;
        }
        auto* z = dynamic_cast<父僵尸原版*>(场景()->新僵尸.get());
        ASSERT_NE(z, nullptr) << c.draw;
        EXPECT_EQ(场景()->find_child_named("僵尸")->child_count(), before + 1);
        EXPECT_EQ(z->名称, c.zombie);
        // Row 3 lies at y 368, and the zombie's own offset is added to it.
        EXPECT_EQ(z->global_position(), eng::Vec2(370, 368 + z->纵坐标偏移));
        EXPECT_EQ(z->行数, "3");
    }
}

TEST_F(障碍, FrozenOrSlowedAlwaysByHalfAndCharmedForThreeTicks) {
    auto* o = 放(2, 6);
    auto carrier = [&](std::function<void(父子弹&)> set) {
        auto n = tree().resources().instantiate("资源/植物/父子弹");
        set(*dynamic_cast<父子弹*>(n.get()));
        return n;
    };
    auto slow = carrier([](父子弹& p) {
        // The carrier asks for 0.2, yet the obstacle takes a flat 0.5.
        p.减速 = true;
        p.减速倍率 = 0.2;
    });
    o->_元素属性加成(slow.get());
    EXPECT_DOUBLE_EQ(o->属性变速倍率, 0.5);
    auto freeze = carrier([](父子弹& p) { p.冻结 = true; });
    o->_元素属性加成(freeze.get());
    // The freeze overrides the slow effect that is still in force.
    EXPECT_DOUBLE_EQ(o->属性变速倍率, 0);
    for (int tick = 1; tick <= 5; ++tick) {
        o->_on_状态时钟_timeout();
        // The ice shows through the fourth tick and is gone on the fifth.
        EXPECT_EQ(o->get<eng::Node2D>("冰")->visible(), tick < 5) << tick;
    }
    EXPECT_FALSE(o->寒冰冻结状态);
    auto charm = carrier([](父子弹& p) { p.魅惑 = true; });
    o->_元素属性加成(charm.get());
    EXPECT_FALSE(o->僵尸阵营);
    // Being charmed also mirrors the obstacle, which shows as a negative x scale until the third
    // tick turns it back.
    EXPECT_LT(o->scale().x, 0);
    EXPECT_TRUE(dynamic_cast<父子弹*>(charm.get())->已魅惑僵尸);
    for (int tick = 0; tick < 3; ++tick) o->_on_状态时钟_timeout();
    EXPECT_TRUE(o->僵尸阵营);
    EXPECT_GT(o->scale().x, 0);
    // A door stops every effect while it stands.
    auto* door = 放(2, 7, "铁门障碍物");
    // The same carrier froze the obstacle above, so a door left unfrozen shows that the door
    // itself blocks the effect.
    door->_元素属性加成(freeze.get());
    EXPECT_FALSE(door->寒冰冻结状态);
}

TEST_F(障碍, OneLeftUnderACellTakesTheCellsRowAndMovesIntoItsHolder) {
    auto cell = 草地方格模板::构建(5, 4, 7, "草地");
    // The row is given to the cell alone; the obstacle has to pick it up from its parent once both
    // are in the tree.
    cell->行数 = "4";
    auto made = tree().resources().instantiate(障碍物模板::路径("铁桶障碍物"));
    auto* o = dynamic_cast<父障碍物*>(made.get());
    // The obstacle starts as a direct child of the cell, and one step later it must have moved
    // into the 障碍物 holder. The pointer stays good through the move.
    cell->add_child(std::move(made));
    mk()->草地->add_child(std::move(cell));
    step();
    EXPECT_EQ(o->行数, "4");
    EXPECT_EQ(o->parent()->name(), "障碍物");
}

} // namespace
