/*
 * Checks the row, distance and area queries of mk on a small hand-made scene, without levels or
 * templates. The fixture registers that scene in mk itself and keeps a holder node under which
 * enemies are placed. Queries find enemies through the tree and its groups, then read row, camp
 * and state from each object's battle fields. Changes to those fields count at once, whereas
 * overlaps between areas are known only after a frame has been stepped.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/Headless.h"
#include "game/battle/mk.h"

namespace {

struct 测试场景 : eng::Node2D, 场景属性 {
    ENG_NODE(测试场景)
public:
    测试场景() : eng::Node2D("测试场景") {}
};

struct 测试对象 : eng::Node2D, 战场对象 {
    ENG_NODE(测试对象)
public:
    explicit 测试对象(std::string n = "测试对象") : eng::Node2D(std::move(n)) {}
};

struct RowFixture : ::testing::Test {
    eng::HeadlessFixture f;
    Mk* m = nullptr;
    测试场景* scene = nullptr;
    eng::Node2D* holder = nullptr;
    void SetUp() override {
        m = static_cast<Mk*>(f.tree->add_global(std::make_unique<Mk>()));
        auto s = std::make_unique<测试场景>();
        // The raw pointers are taken before ownership moves to the tree; they stay valid until the
        // tree is reset.
        scene = s.get();
        holder = scene->make_child<eng::Node2D>("僵尸");
        f.tree->set_current_scene(std::move(s));
        // No level setup runs here, so the scene the queries start from is entered by hand.
        m->场景 = eng::Ref<eng::Node>(scene);
    }
    // Builds an enemy that passes the usual filters: under the holder, in both groups and with its
    // kind set. Passing false for camp makes it a charmed one. Tests then take away one property
    // to see which query minds.
    测试对象* enemy(double x, double y, std::string row, bool camp = true) {
        auto* z = holder->make_child<测试对象>("z");
        z->set_position({x, y});
        z->行数 = std::move(row);
        z->僵尸阵营 = camp;
        z->类型 = "僵尸";
        z->add_to_group("敌人");
        z->add_to_group("僵尸");
        return z;
    }
};

TEST_F(RowFixture, AccessorFollowsTheTree) {
    EXPECT_EQ(mk(), m);
    f.tree.reset();
    EXPECT_EQ(mk(), nullptr);
}

// With five rows the bands start at y 80 and are 100 high, so 179.9 is row 1, 180 is row 2 and 580
// lies outside. With six rows they are 85 high: 80 + 85 = 165 starts row 2 and 590 ends row 6.
// Zombies use bands 28 lower, hence 108 and 618. Outside the lawn the object keeps the row it had,
// here "9".
TEST_F(RowFixture, RowBandsOfBothLawns) {
    struct Case { const char* rows; double y; bool zombie; const char* want; };
    const Case cases[] = {
        {"5", 80, false, "1"},   {"5", 179.9, false, "1"}, {"5", 180, false, "2"}, {"5", 579.9, false, "5"},
        {"5", 580, false, "9"},  {"5", 79.9, false, "9"},  {"6", 165, false, "2"}, {"6", 589.9, false, "6"},
        {"6", 617.9, true, "6"}, {"6", 618, true, "9"},    {"5", 107.9, true, "9"}, {"5", 108, true, "1"},
    };
    for (auto& c : cases) {
        scene->行数类型 = c.rows;
        auto* o = scene->make_child<测试对象>();
        o->行数 = "9";  // what its maker gave it
        o->set_position({300, c.y});
        std::string got = c.zombie ? m->僵尸行数计算(o) : m->植物行数计算(o);
        EXPECT_EQ(got, c.want) << c.rows << " rows, y " << c.y;
        EXPECT_EQ(o->行数, c.want);
        o->queue_free();
    }
}

TEST_F(RowFixture, NearestInRowSkipsAnimationsAndIs888WhenEmpty) {
    EXPECT_EQ(m->取行里最近的僵尸横坐标("3"), 888);
    // It stands nearer than any enemy below but has no battle fields, so it must not lower the
    // result.
    holder->make_child<eng::Node2D>("倒下动画")->set_position({100, 355});
    EXPECT_EQ(m->取行里最近的僵尸横坐标("3"), 888);
    enemy(500, 355, "3", false);  // charmed counts here
    enemy(400, 355, "2");
    EXPECT_EQ(m->取行里最近的僵尸横坐标("3"), 500);
}

TEST_F(RowFixture, LawnNotClearWhileAFallAnimationLingers) {
    EXPECT_TRUE(m->判断场上没有僵尸());
    auto* anim = holder->make_child<eng::Node2D>("倒下动画");
    // Any child left under the holder counts, even one that is no enemy. A queued free takes
    // effect only with the next step, which is why one is needed before the lawn is clear.
    EXPECT_FALSE(m->判断场上没有僵尸());
    anim->queue_free();
    f.step();
    EXPECT_TRUE(m->判断场上没有僵尸());
}

TEST_F(RowFixture, PresenceAndHouseLines) {
    EXPECT_FALSE(m->判断行里有没有僵尸("2"));
    // 788 is the last x that counts as present; half a pixel further the row is empty. The enemy
    // is a charmed one, so camp plays no part in these queries.
    auto* z = enemy(788, 255, "2", false);
    EXPECT_TRUE(m->判断行里有没有僵尸("2"));
    EXPECT_TRUE(m->判断有没有僵尸());
    z->set_position({788.5, 255});
    EXPECT_FALSE(m->判断行里有没有僵尸("2"));
    EXPECT_FALSE(m->判断有没有僵尸进家());
    z->set_position({-144, 255});
    EXPECT_TRUE(m->判断有没有僵尸进家());
    // With no scene registered the queries answer false, although the enemy is still in the tree.
    m->场景.reset();
    EXPECT_FALSE(m->判断有没有僵尸进家());
    EXPECT_FALSE(m->判断行里有没有僵尸("2"));
}

// Another class keeps its fields elsewhere in it: each class's own place is read.
struct 带标记的对象 : eng::Node2D {
    ENG_NODE(带标记的对象)
public:
    带标记的对象() : eng::Node2D("障碍") {}
    // The 40 bytes move the battle fields of the class derived below to another distance from the
    // node than in 测试对象, so a distance learned from one class would read wrong memory in another.
    char 标记[40] = {};
};
struct 标记后的对象 : 带标记的对象, 战场对象 {
    ENG_NODE(标记后的对象)
};

TEST_F(RowFixture, EnemiesOfSeveralClassesAreReadEachByItsOwnFields) {
    // A member of the enemy group without battle fields: the queries have to pass over it.
    auto* 无字段 = holder->make_child<带标记的对象>();
    无字段->add_to_group("敌人");
    auto* 障碍 = holder->make_child<标记后的对象>();
    障碍->行数 = "3";
    障碍->set_position({400, 355});
    障碍->add_to_group("敌人");
    enemy(500, 255, "2");
    for (int round = 0; round < 2; ++round) {  // classes met before are read the same way
        EXPECT_TRUE(m->判断行里有没有僵尸("2"));
        EXPECT_TRUE(m->判断行里有没有僵尸("3"));
        EXPECT_FALSE(m->判断行里有没有僵尸("4"));
        // This enemy leaves the group at once, so row 4 stays empty in the second round too, while
        // the change of members forces a rebuild.
        enemy(600, 455, "4")->remove_from_group("敌人");  // the index is made again
    }
    // The row is read from the object at query time, so a change shows without any change in the
    // group.
    障碍->行数 = "4";
    EXPECT_TRUE(m->判断行里有没有僵尸("4"));
    EXPECT_FALSE(m->判断行里有没有僵尸("3"));
}

TEST_F(RowFixture, AheadAndBehindOfAPlant) {
    auto* plant = scene->make_child<测试对象>("植物");
    plant->set_position({200, 255});
    auto* a = enemy(50, 255, "2");   // 150 behind, earlier in scene order
    enemy(220, 255, "2");            // 20 ahead
    // The enemy 20 pixels ahead is nearer, but the first match in scene order is returned.
    EXPECT_EQ(m->取植物身前身后的僵尸("2", plant, 320), a);
    a->set_position({520, 255});     // exactly 320 ahead: not counted
    EXPECT_TRUE(m->判断植物身前有没有僵尸("2", plant, 320));
    // The enemy 20 ahead satisfies the reach of 320 above but not a reach of 10.
    EXPECT_FALSE(m->判断植物身前有没有僵尸("2", plant, 10));
}

TEST_F(RowFixture, NearestZombieByCampAndOrder) {
    auto* only = enemy(888, 255, "2");
    // 888 is also the starting limit of the search, so an enemy exactly there is not found.
    EXPECT_EQ(m->取最近的僵尸(), nullptr);
    only->set_position({300, 255});
    only->僵尸阵营 = false;
    auto* first = enemy(500, 255, "2");
    enemy(500, 355, "3");
    // The charmed enemy at 300 is skipped, and of two at the same x the one that comes first is
    // kept.
    EXPECT_EQ(m->取最近的僵尸(), first);
    // Neither a falling zombie nor an enemy outside the zombie group is the nearest.
    enemy(100, 255, "2")->已倒下 = true;
    auto* 障碍 = enemy(120, 255, "2");
    障碍->remove_from_group("僵尸");
    EXPECT_EQ(m->取最近的僵尸(), first);
}

} // namespace

#include "engine/core/Area.h"

namespace {

TEST_F(RowFixture, RowMoveOnlyToARowTheLawnHas) {
    auto* plant = scene->make_child<测试对象>("植物");
    plant->行数 = "5";
    plant->set_position({300, 555});
    m->植物换行动画(plant, "6");
    // Longer than the 90 frames a real move takes, so a late start would show as well.
    f.step(120);
    EXPECT_EQ(plant->行数, "5");
    EXPECT_EQ(plant->position().y, 555);

    scene->行数类型 = "6";
    plant->set_position({300, 495});
    m->植物换行动画(plant, "2");
    // The row changes before the picture arrives, so row queries see the plant in its new lane
    // during the whole move. With six rows the planting lines are 85 apart: row 5 is y 495 and row
    // 2 is y 240.
    EXPECT_EQ(plant->行数, "2");  // at once
    f.step(45);
    EXPECT_GT(plant->position().y, 240);
    EXPECT_LT(plant->position().y, 495);
    f.step(45);
    EXPECT_EQ(plant->position(), (eng::Vec2{300, 240}));
}

// Areas that overlap after one collision step.
struct AreaFixture : RowFixture {
    eng::Area* area_on(eng::Node2D* parent, const std::string& name, double w = 60) {
        // The areas carry the names used in the game's own objects.
        auto* a = parent->make_child<eng::Area>(name);
        a->add_child(eng::CollisionShape::rect({w, 60}));
        return a;
    }
    测试对象* zombie_with_area(double x, std::string row, bool camp = true) {
        auto* z = enemy(x, 255, std::move(row), camp);
        area_on(z, "Area父僵尸");
        return z;
    }
};

TEST_F(AreaFixture, EnemyInAreaNeedsOtherCampAndSameRow) {
    auto* me = zombie_with_area(300, "2");
    auto* mine = me->get<eng::Area>("Area父僵尸");
    auto* same_camp = zombie_with_area(310, "2");
    (void)same_camp;
    f.step();
    EXPECT_EQ(m->取区域内敌人(mine), nullptr);
    auto* charmed_other_row = zombie_with_area(320, "3", false);
    f.step();
    EXPECT_EQ(m->取区域内敌人(mine), nullptr);
    charmed_other_row->行数 = "2";
    // No step is needed here: the overlap is already known, and only the row has changed.
    EXPECT_EQ(m->取区域内敌人(mine), charmed_other_row);
    EXPECT_EQ(m->取区域内敌人(nullptr), nullptr);
}

TEST_F(AreaFixture, DistanceQueriesKeepTheirCaps) {
    auto* head = scene->make_child<测试对象>("头");
    head->set_position({100, 255});
    // Wide enough to overlap the zombies placed below, so the results show the caps and not the
    // reach of the area.
    auto* wide = area_on(head, "Area攻击判定", 1400);
    f.step();
    // An empty area gives the cap of 240, while the shielded query gives -1 for none. A zombie 300
    // away still gives 240.
    EXPECT_EQ(m->获取区域内僵尸的最小距离(wide), 240);
    EXPECT_EQ(m->获取区域内饰品2不可穿透僵尸的最小距离(wide), -1);
    zombie_with_area(400, "2");  // 300 away
    f.step();
    EXPECT_EQ(m->获取区域内僵尸的最小距离(wide), 240);
    EXPECT_EQ(m->获取区域内饰品2不可穿透僵尸的最小距离(wide), -1);
    auto* shielded = zombie_with_area(600, "2");
    shielded->饰品2不可穿透 = true;
    zombie_with_area(250, "2");
    f.step();
    EXPECT_EQ(m->获取区域内僵尸的最小距离(wide), 150);
    // The shielded zombie is 600 - 100 = 500 away, and this query is capped at 400. Moved to x 380
    // it is 280 away and the true distance is returned.
    EXPECT_EQ(m->获取区域内饰品2不可穿透僵尸的最小距离(wide), 400);
    shielded->set_position({380, 255});
    f.step();
    EXPECT_EQ(m->获取区域内饰品2不可穿透僵尸的最小距离(wide), 280);
}

TEST_F(AreaFixture, PotatoMineIgnoresAPoleVaulterStillCarryingItsPole) {
    auto* head = scene->make_child<测试对象>("头");
    head->set_position({300, 255});
    auto* mine = area_on(head, "Area攻击判定");
    auto* pole = enemy(310, 255, "2");
    pole->有撑杆状态 = true;
    area_on(pole, "Area撑杆僵尸");
    auto* obstacle = scene->make_child<测试对象>("障碍物");
    obstacle->类型 = "障碍物";
    obstacle->set_position({300, 255});
    area_on(obstacle, "Area父障碍物");
    f.step();
    // Both overlapping objects are turned down, the zombie for its pole and the obstacle for its
    // kind. Once the pole is gone the answer changes without a step.
    EXPECT_FALSE(m->判断区域内有僵尸土豆雷版(mine));
    EXPECT_TRUE(m->判断区域内有僵尸(mine));  // the obstacle counts here
    pole->有撑杆状态 = false;
    EXPECT_TRUE(m->判断区域内有僵尸土豆雷版(mine));
}

} // namespace
