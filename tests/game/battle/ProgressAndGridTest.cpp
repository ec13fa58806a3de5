#include "engine/core/AnimationPlayer.h"
#include "game/battle/父草地方格.h"
#include "game/battle/草坪几何.h"
#include "game/zombies/父僵尸原版.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

struct BarFixture : BattleFixture {
    父游戏场景* s = nullptr;
    父关卡进度条* bar = nullptr;
    void SetUp() override {
        BattleFixture::SetUp();
        s = open();
        bar = s->关卡进度条.get();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->是黄昏进度条());
        to_card_choice();  // past the pan, which resets the bar
    }
    double head_x() const { return bar->进度头()->position().x; }
};

TEST_F(BarFixture, StepsAddToTheShownValueAndMoveTheHead) {
    EXPECT_EQ(head_x(), 153);  // the reset state, one pixel right of value 0
    bar->_进度条加3();
    f.step(60);
    bar->_进度条加5();
    f.step(60);
    EXPECT_DOUBLE_EQ(bar->value(), 8);
    EXPECT_NEAR(head_x(), 141.12, 1e-9);
    EXPECT_EQ(bar->进度头()->position().y, 9);
}

TEST_F(BarFixture, StepDuringAMotionAddsToTheValueShownThen) {
    bar->_进度条加10();
    f.step(30);
    double shown = bar->value();
    bar->_进度条加10();
    f.step(60);
    EXPECT_NEAR(bar->value(), shown + 10, 1e-9);
    EXPECT_LT(bar->value(), 20);
}

TEST_F(BarFixture, DuskStepBringsNight) {
    bar->set_value(24);
    bar->_进度条加到夜幕降临();
    f.step(60);
    EXPECT_DOUBLE_EQ(bar->value(), 50);
    EXPECT_NEAR(head_x(), 84, 1e-9);
    EXPECT_FALSE(s->白天);
    EXPECT_EQ(s->动画()->assigned_animation(), "白天过渡夜晚");
    EXPECT_LT(bar->get<eng::Node2D>("进度旗竿夜晚/进度旗帜夜晚")->position().y, -1);
    bar->_进度条加3();
    f.step(60);
    EXPECT_DOUBLE_EQ(bar->value(), 53);
}

TEST_F(BarFixture, FinalStepAndReset) {
    bar->set_value(71);
    bar->_进度条加到最后一波();
    f.step(60);
    EXPECT_DOUBLE_EQ(bar->value(), 100);
    EXPECT_NEAR(head_x(), 16, 1e-9);
    EXPECT_LT(bar->get<eng::Node2D>("进度旗竿/进度旗帜")->position().y, -1);
    bar->_进度条加5();
    f.step(10);
    bar->_进度条复原();
    f.step(60);  // a step still moving does not pull it back
    EXPECT_DOUBLE_EQ(bar->value(), 0);
    EXPECT_EQ(head_x(), 153);
    EXPECT_EQ(bar->get<eng::Node2D>("进度旗竿/进度旗帜")->position(), 父关卡进度条::旗帜位置);
}

TEST_F(BarFixture, ThePanResetsTheBar) {
    bar->_进度条加10();
    f.step(60);
    ASSERT_DOUBLE_EQ(bar->value(), 10);
    s->_镜头移动();
    EXPECT_DOUBLE_EQ(bar->value(), 0);
    EXPECT_EQ(head_x(), 153);
}

// The lawn grid against the fixed lines of the battle.
TEST(LawnGrid, AgreesWithTheBattleLines) {
    namespace G = 草坪几何;
    constexpr double viewW = eng::SceneTree::kViewW;
    for (int rows : {5, 6}) {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= G::kColumns; ++c) {
                eng::Vec2 p = G::planting_point(rows, r, c);
                EXPECT_EQ(G::row_of(rows, p.y, false), r) << rows << " rows, row " << r;
                EXPECT_TRUE(G::cell_rect(rows, r, c).has_point(p));
                EXPECT_GT(p.x, 48);   // potato-explosion box holds every column
                EXPECT_LT(p.x, 704);
            }
        EXPECT_EQ(G::plant_y(rows, 1), 155);
        EXPECT_LE(G::lawn_bottom(rows), 600);
        EXPECT_LE(G::kTop, 136);  // the explosion box lies on the lawn
        EXPECT_GE(G::lawn_bottom(rows), 552);
        EXPECT_EQ(G::row_of(rows, 96, false), 1);  // the pepper column's y is in row 1
    }
    EXPECT_EQ(G::plant_y(6, 6), 580);
    EXPECT_EQ(G::plant_y(5, 5), 555);
    // The pepper's fire starts at column 1 and steps one column at a time.
    EXPECT_EQ(G::column_x(1), 50);
    EXPECT_EQ(G::column_x(2) - G::column_x(1), 80);
    // The house line lies left of the lawn, the view limit right of it and inside the battle view.
    EXPECT_LT(G::kHouseLineX, G::kLawnLeft);
    EXPECT_GT(G::kViewLimitX, G::kLawnRight);
    EXPECT_LT(G::kViewLimitX, G::kBattleCamera.x + viewW);
    EXPECT_GE(G::kHouseLineX, G::kBattleCamera.x);
    // The search start is off the battle view; the spawn x range 1000..1018 shows in the zombie view.
    EXPECT_GT(G::kSearchStartX, G::kBattleCamera.x + viewW);
    EXPECT_GT(1000, G::kZombieViewCamera.x);
    EXPECT_LT(1018, G::kZombieViewCamera.x + viewW);
    EXPECT_GE(G::kLawnLeft, G::kZombieViewCamera.x - 100);
}

TEST_F(BattleFixture, CellsSitOnTheGridWithTheirRowsAndPlantingPoints) {
    auto* s = open(k测试关卡水路);
    for (auto [grid, rows] : {std::pair{"草地/五行草地", 5}, std::pair{"草地/六行草地", 6}}) {
        auto* g = s->get_node_or_null(grid);
        ASSERT_EQ(g->child_count(), static_cast<size_t>(rows * 9));
        auto* cell = dynamic_cast<父草地方格*>(g->find_child_named(rows == 6 ? "29" : "49"));
        ASSERT_NE(cell, nullptr);
        int row = rows == 6 ? 3 : 5;
        EXPECT_EQ(cell->行数, std::to_string(row));
        EXPECT_EQ(cell->种植位置()->global_position(), 草坪几何::planting_point(rows, row, 9));
        if (rows == 6) {  // the grid in use
            EXPECT_EQ(m->植物行数计算(cell), std::to_string(row));
        }
    }
    // The grid the level does not use takes no mouse and meets no zombie.
    EXPECT_EQ(s->get_node_or_null("草地/五行草地")->process_mode(), eng::ProcessMode::Disabled);
    auto* pool = dynamic_cast<父草地方格*>(s->get_node_or_null("草地/六行草地/35"));
    EXPECT_EQ(pool->方格类型, "水池");
    auto* grass = dynamic_cast<父草地方格*>(s->get_node_or_null("草地/六行草地/15"));
    EXPECT_EQ(grass->方格类型, "草地");
}

TEST_F(BattleFixture, ADuckSpawnedOnTheWaterLevelTakesToThePoolCellsOfItsRow) {
    open(k测试关卡水路);
    to_card_choice();
    press_start();
    ASSERT_NE(frames_until([&] { return scene()->游戏进程 == "开始游戏"; }), -1);
    scene()->_出怪("鸭子僵尸");
    auto* duck = dynamic_cast<父僵尸原版*>(scene()->新僵尸.get());
    ASSERT_NE(duck, nullptr);
    EXPECT_TRUE(duck->行数 == "3" || duck->行数 == "4") << duck->行数;
    EXPECT_EQ(duck->行走类型, "行走");
    EXPECT_NE(frames_until([&] { return duck->行走类型 == "行走_鸭子_水路"; }, 60 * 60), -1)
        << "the duck reached x " << duck->global_position().x << " without entering the water";
}

} // namespace
