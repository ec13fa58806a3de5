// The water rigs on a lawn with a pool (ducks, snorkels, dolphin riders) and the newspaper rig.
#include <functional>

#include "game/battle/父音效.h"
#include "game/battle/草坪几何.h"
#include "game/zombies/父海豚僵尸.h"
#include "game/zombies/父潜水僵尸.h"
#include "game/scenes/战斗模板.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

/// Six rows, rows 3 and 4 water, as the pool levels have them.
struct 水路 : 跑测夹具 {
    void SetUp() override {
        跑测::场景 s;
        s.行数 = 6;
        s.行类型 = {"陆路", "陆路", "水路", "水路", "陆路", "陆路"};
        开(s);
    }
    /// A plant standing in a cell as it is (a pool cell takes no land plant without a lily pad),
    /// that never shoots back.
    父植物* 立(int 行, int 列) {
        auto made = tree().resources().instantiate(战斗模板::测试射手路径);
        auto* p = dynamic_cast<父植物*>(made.get());
        eng::Node* cell = mk()->草地->find_child_named(草坪几何::cell_name(行, 列));
        cell->find_child_named("植物")->add_child(std::move(made));
        p->set_global_position(草坪几何::planting_point(6, 行, 列));
        p->行数 = std::to_string(行);
        p->_动画播放摇摆();
        p->植物头->set_process_mode(eng::ProcessMode::Disabled);
        return p;
    }
    /// Frames until `done` holds (-1 after `limit`).
    int 直到(const std::function<bool()>& done, int limit = 60 * 30) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            step();
        }
        return done() ? limit : -1;
    }
};

int 正在播放(eng::Node* scene, const 音频流& s) {
    int n = 0;
    for (auto& c : scene->children())
        if (auto* e = dynamic_cast<父音效*>(c.get()); e && !e->is_queued_for_deletion())
            if (auto* p = e->播放器(); p && p->stream() == s) ++n;
    return n;
}

const double k池右 = 草坪几何::kLawnRight;  // the first pool cell's right edge

TEST_F(水路, ADuckTakesToTheWaterAtItsFirstPoolCellAndSwimsFromTheNextTick) {
    auto* z = 放("鸭子僵尸", 3, k池右 + 40);
    ASSERT_NE(z, nullptr);
    ASSERT_NE(直到([&] { return z->行走类型 == "行走_鸭子_水路"; }), -1);
    EXPECT_EQ(正在播放(场景(), mk()->种水里音效), 1);
    // It stands until the status clock starts its swim.
    const double x = z->position().x;
    int frames = 直到([&] { return z->当前动画() == "行走_鸭子_水路"; }, 120);
    ASSERT_GT(frames, 0);
    EXPECT_DOUBLE_EQ(z->position().x, x);
    step(60);
    EXPECT_LT(z->position().x, x);
    EXPECT_FALSE(z->get<eng::Node2D>("原版动画/ZombieLegs")->visible()) << "legs under the surface";
}

TEST_F(水路, ASnorkelDivesOnceSwimsLowAndSurfacesAtAPlant) {
    auto* z = dynamic_cast<父潜水僵尸*>(放("潜水僵尸", 4, k池右 + 40));
    ASSERT_NE(z, nullptr);
    ASSERT_NE(直到([&] { return z->当前动画() == "跳水"; }), -1);
    ASSERT_NE(直到([&] { return z->当前动画() == "行走_潜水"; }), -1);
    EXPECT_EQ(z->身高, "矮");
    EXPECT_EQ(正在播放(场景(), mk()->种水里音效), 1);
    // The dive's 30 px come once, at the swim's start.
    double before = z->position().x;
    step();
    EXPECT_NEAR(z->position().x, before - 父潜水僵尸::跳水位移 - 0.5, 0.6);
    before = z->position().x;
    step(60);
    EXPECT_GT(z->position().x, before - 30) << "no second correction";

    // A pea of the player passes over it; a plant in its row brings it up.
    父植物* p = 立(4, 6);
    ASSERT_NE(直到([&] { return z->当前动画() == "出水"; }), -1);
    ASSERT_NE(直到([&] { return z->当前动画() == "吃_潜水"; }), -1);
    EXPECT_EQ(z->身高, "正常");
    EXPECT_EQ(z->当前植物.get(), p);
}

TEST_F(水路, ASnorkelBelow90SinksAtOnceWithoutASun) {
    auto* z = 放("潜水僵尸", 3, 600);
    z->倒下掉落阳光 = true;
    step();
    z->_饰品和本体被伤害(nullptr, z->血量 - 50);
    int suns = 0;
    for (auto& c : 场景()->children()) suns += std::string(c->class_name()) == "父太阳";
    EXPECT_EQ(suns, 0);
    EXPECT_FALSE(z->已倒下) << "no defeat steps";
    EXPECT_TRUE(z->is_queued_for_deletion());
    bool fall = false;
    for (auto& c : 场景()->find_child_named("僵尸")->children()) fall |= c->name() == "潜水僵尸倒下";
    EXPECT_TRUE(fall);
}

TEST_F(水路, ADolphinRiderDivesRidesAtThreeTimesAndWalksOnAt0Point9AfterItsJump) {
    auto* z = dynamic_cast<父海豚僵尸*>(放("海豚僵尸", 3, k池右 + 40));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(正在播放(场景(), mk()->海豚僵尸登场音效), 1);
    ASSERT_NE(直到([&] { return z->当前动画() == "行走_骑海豚"; }), -1);
    EXPECT_NEAR(z->移动速度, 62.4, 1e-9);
    // The 78 px of the dive come once, in the ride's first frame.
    double x = z->position().x;
    step();
    EXPECT_LT(z->position().x, x - 父海豚僵尸::跳水位移 + 1);
    立(3, 4);
    ASSERT_NE(直到([&] { return z->当前动画() == "跳起"; }), -1);
    EXPECT_TRUE(z->身体区域()->shapes()[0]->disabled) << "untouchable in the jump";
    ASSERT_NE(直到([&] { return z->当前动画() == "行走_无海豚"; }), -1);
    EXPECT_NEAR(z->移动速度, 18.72, 1e-9);
    step(2);
    EXPECT_FALSE(z->身体区域()->shapes()[0]->disabled);
    EXPECT_TRUE(z->位置校正状态2);
}

using 读报 = 跑测夹具;

TEST_F(读报, LosingThePaperShocksItThenItWalksOnAtDoubleSpeed) {
    auto* z = 放("读报僵尸", 2, 700);
    ASSERT_NE(z, nullptr);
    step();
    EXPECT_EQ(z->当前动画(), "行走_读报");
    z->_饰品和本体被伤害(nullptr, 1000);
    EXPECT_EQ(z->当前动画(), "震惊");
    EXPECT_EQ(z->行走类型, "行走_无报纸");
    EXPECT_EQ(z->血量, z->最大血量) << "the paper took the whole hit";
    EXPECT_EQ(正在播放(场景(), mk()->读报生气音效), 1);
    // Shocked, it stands: the status clock lets the shock run.
    const double x = z->position().x;
    for (int i = 0; i < 600 && z->当前动画() == "震惊"; ++i) step();
    EXPECT_EQ(z->当前动画(), "行走_无报纸");
    EXPECT_NEAR(z->position().x, x, 1e-9);
    step();
    EXPECT_NEAR(z->动画()->speed_scale(), 2.0, 1e-9);
}

TEST_F(读报, ItsFallPlaysTheFallSound) {
    auto* z = 放("读报僵尸", 2, 700);
    step();
    z->_本体被伤害(nullptr, 1000);
    step();
    EXPECT_EQ(正在播放(场景(), mk()->僵尸倒下音效), 1);
}

} // namespace
