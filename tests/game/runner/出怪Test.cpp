/*
 * Checks where and how many zombies a spawn call makes: random spawns through _出怪 and _出怪单个, and
 * fixed ones through _出怪固定位置 or 放. Results are read either from 新僵尸, which has to be looked at
 * before the next spawn, or by listing the children of the 僵尸 node. Random spawns are tested by
 * their ranges and lanes, fixed ones by exact coordinates.
 */
#include <set>

#include "engine/core/Resources.h"
#include "game/battle/出怪.h"
#include "game/scenes/战斗场景.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

using 出怪 = 跑测夹具;

// Returns plain pointers the scene still owns; children of other types are skipped by the cast.
std::vector<父僵尸原版*> 僵尸们(父游戏场景* s) {
    std::vector<父僵尸原版*> out;
    for (auto& c : s->find_child_named("僵尸")->children())
        if (auto* z = dynamic_cast<父僵尸原版*>(c.get())) out.push_back(z);
    return out;
}

TEST_F(出怪, MultiplierRepeatsSixKindsInRandomLandLanesAtTheSpawnHeight) {
    mk()->出怪倍率 = 3;
    场景()->_出怪("铁桶僵尸");
    auto zs = 僵尸们(场景());
    ASSERT_EQ(zs.size(), 3u);
    for (auto* z : zs) {
        EXPECT_EQ(z->名称, "铁桶僵尸");
        double x = z->global_position().x;
        EXPECT_GE(x, 1000);
        EXPECT_LE(x, 1018);
        EXPECT_EQ(x, std::floor(x));
        int r = std::stoi(z->行数);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 5);
        // Rows are 100 apart from 168, so row 3 stands at 168 + 200 = 368 plus the kind's own
        // offset.
        EXPECT_DOUBLE_EQ(z->global_position().y, 168 + 100.0 * (r - 1) + z->纵坐标偏移);
    }
    场景()->_出怪("撑杆僵尸");  // not a multiplied kind
    EXPECT_EQ(僵尸们(场景()).size(), 4u);
}

TEST_F(出怪, UnsetMultiplierSpawnsOnceZeroNoneUnknownKeyNothing) {
    struct Case { std::optional<int> multiplier; const char* key; size_t added; };
    for (Case c : {Case{std::nullopt, "普通僵尸", 1}, Case{0, "普通僵尸", 0}, Case{-2, "铁桶僵尸", 0},
                   Case{3, "鬼僵尸", 0}, Case{std::nullopt, "普通僵尸2", 0}}) {
        // Zombies pile up from case to case, so each case is judged by the growth in number. An
        // unset multiplier means one zombie, while 0 and -2 mean none.
        size_t before = 僵尸们(场景()).size();
        mk()->出怪倍率 = c.multiplier;
        场景()->_出怪(c.key);
        EXPECT_EQ(僵尸们(场景()).size() - before, c.added) << c.key;
    }
}

TEST_F(出怪, RandomAndFixedSpawnsUseTheirOwnTemplates) {
    // The same key gives a festive zombie when spawned at random and the plain one when placed.
    场景()->_出怪单个("路障僵尸");
    EXPECT_EQ(dynamic_cast<父僵尸原版*>(场景()->新僵尸.get())->名称, "庆典帽僵尸");
    EXPECT_EQ(放("路障僵尸", 2, 600)->名称, "路障僵尸");
    场景()->_出怪单个("坚果僵尸");
    EXPECT_EQ(dynamic_cast<父僵尸原版*>(场景()->新僵尸.get())->名称, "庆典蛋糕僵尸");
    EXPECT_EQ(放("坚果僵尸", 2, 600)->名称, "坚果僵尸");
}

TEST_F(出怪, FixedSpawnTakesTheRowAsTextOrNumberAndRefusesRowsTheLawnLacks) {
    场景()->_出怪固定位置("普通僵尸", "4", 578);
    auto* a = dynamic_cast<父僵尸原版*>(场景()->新僵尸.get());
    场景()->_出怪固定位置("普通僵尸", 4, 578);
    auto* b2 = dynamic_cast<父僵尸原版*>(场景()->新僵尸.get());
    // Both forms of the row are stored as the text "4", and the height is 168 + 3 * 100 = 468.
    for (auto* z : {a, b2}) {
        EXPECT_EQ(z->行数, "4");
        EXPECT_EQ(z->global_position(), (eng::Vec2{578, 468}));
    }
    size_t before = 僵尸们(场景()).size();
    for (const char* bad : {"6", "0", "x", ""}) 场景()->_出怪固定位置("普通僵尸", bad, 578);
    EXPECT_EQ(僵尸们(场景()).size(), before);
}

TEST_F(出怪, SixRowLawnHeightsAndWaterLanes) {
    跑测::场景 s;
    s.行数 = 6;
    s.行类型 = {"陆路", "陆路", "水路", "水路", "陆路", "陆路"};
    开(s);
    // Six rows sit 85 apart instead of 100: row 6 is at 168 + 5 * 85 = 593 and row 2 at 168 + 85 =
    // 253.
    EXPECT_EQ(放("普通僵尸", 6, 700)->global_position().y, 593);
    EXPECT_EQ(放("普通僵尸", 2, 700)->global_position().y, 253);
    for (int i = 0; i < 20; ++i) 场景()->_出怪单个("鸭子僵尸");  // a water kind
    for (auto* z : 僵尸们(场景())) {
        // Skips the two ordinary zombies placed above on land rows. The twenty random spawns give
        // a wrong lane many chances to show.
        if (z->名称 != "鸭子僵尸") continue;
        EXPECT_TRUE(z->行数 == "3" || z->行数 == "4") << z->行数;
    }
}

TEST_F(出怪, WaterKindOnAnAllLandLawnIsNotAdded) {
    场景()->_出怪单个("鸭子僵尸");
    EXPECT_TRUE(僵尸们(场景()).empty());
}

// A tree that registers the battle scenes but no enemy kind: a key whose scene is missing.
TEST(出怪未建, AKindWhoseSceneIsNotRegisteredMakesNothingAndSaysSoOnce) {
    eng::HeadlessFixture f;
    注册战斗场景(f.tree->resources());
    f.tree->add_global(std::make_unique<Mk>());
    f.tree->change_scene(k安静关卡);
    f.step();
    auto* s = dynamic_cast<父游戏场景*>(f.tree->current_scene());
    ASSERT_NE(s, nullptr);
    // Capturing starts after the scene is up, so its start-up output is not counted. Two spawns by
    // different routes must then print a single line.
    testing::internal::CaptureStdout();
    s->_出怪("读报僵尸");
    s->_出怪固定位置("读报僵尸", 2, 600);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(僵尸们(s).empty());
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("读报僵尸"), std::string::npos);
}

TEST_F(出怪, CartImpEntersFarRightWithItsWarningSign) {
    auto& res = tree().resources();
    res.add(出怪模块::固定模板("小推车小鬼僵尸"), [] {
        auto z = std::make_unique<父僵尸原版>("飙车小鬼僵尸");
        z->名称 = "飙车小鬼僵尸";
        z->纵坐标偏移 = 7;
        return std::unique_ptr<eng::Node>(z.release());
    });
    res.add(出怪模块::小推车小鬼警示牌, [] { return std::make_unique<eng::Node2D>("小推车小鬼僵尸警示牌"); });
    场景()->_出怪单个("小推车小鬼僵尸");
    auto* z = dynamic_cast<父僵尸原版*>(场景()->新僵尸.get());
    ASSERT_NE(z, nullptr);
    double y = 168 + 100.0 * (std::stoi(z->行数) - 1);
    // The cart imp ignores the usual 1000 to 1018 range. In row 3 it would stand at y 375, its
    // offset of 7 included, while the sign stays at 368.
    EXPECT_EQ(z->global_position(), (eng::Vec2{1500, y + 7}));
    auto* sign = 场景()->get<eng::Node2D>("小推车小鬼僵尸警示牌");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->global_position(), (eng::Vec2{760, y}));
}

TEST_F(出怪, SpawnXIsUniformOverTheWholeRange) {
    std::set<int> seen;
    // There are 1018 - 1000 + 1 = 19 whole values; with 2000 even draws, missing one of them is
    // practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(场景()->_僵尸出生横坐标随机());
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_EQ(*seen.begin(), 1000);
    EXPECT_EQ(*seen.rbegin(), 1018);
}

} // namespace
