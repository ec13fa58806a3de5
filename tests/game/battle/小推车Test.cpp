// Lawnmowers: the trigger, the drive along the row, and a card's mower dropped on a standing one.
#include "engine/core/Area.h"
#include "game/battle/tfmk.h"
#include "game/battle/父小推车.h"
#include "game/scenes/小推车模板.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

struct 小推车 : 跑测夹具 {
    void SetUp() override {
        跑测::场景 s;
        s.原文 = {{"mowers", true}};
        开(s);
        step(120);  // the mowers have shown up
    }
    父小推车* 车(int row) { return dynamic_cast<父小推车*>(mk()->小推车->find_child_named("小推车" + std::to_string(row - 1))); }
    int 启动次数() {
        int n = 0;
        const auto r = b->结果();
        for (auto& s : r["sounds"]) n += s["name"] == "小推车启动";
        return n;
    }
};

TEST_F(小推车, AZombieStartsItsRowsMowerWhichKillsTheRowAndLeaves) {
    auto* mower = 车(3);
    ASSERT_NE(mower, nullptr);
    EXPECT_TRUE(mower->已激活());
    EXPECT_EQ(mower->行数, "3");
    auto* first = 放("普通僵尸", 3, 60);
    auto* second = 放("普通僵尸", 3, 260);
    auto* other = 放("普通僵尸", 2, 300);
    auto r1 = first->ref(), r2 = second->ref();
    int frames = 0;
    while (!mower->开车 && frames++ < 2000) step();
    ASSERT_TRUE(mower->开车);
    EXPECT_TRUE(!r1.is_valid() || first->已倒下);
    double x = mower->position().x;
    step();
    EXPECT_DOUBLE_EQ(mower->position().x, x + 5);  // 5 px a frame, whatever the time scale
    auto mower_ref = mower->ref();
    for (int i = 0; i < 400 && mower_ref.is_valid(); ++i) step();
    EXPECT_FALSE(mower_ref.is_valid());  // freed past x 1180
    EXPECT_FALSE(r2.is_valid() && !second->已倒下);
    EXPECT_EQ(启动次数(), 2);
    EXPECT_FALSE(other->已倒下);
    EXPECT_GT(other->血量, 0);
    EXPECT_NE(车(2), nullptr);
    EXPECT_FALSE(车(2)->开车);
}

TEST_F(小推车, ACharmedZombieStartsNoMowerButStillFallsAtIt) {
    auto* mower = 车(4);
    auto* z = 放("普通僵尸", 4, mower->position().x);
    z->僵尸阵营 = false;
    auto zr = z->ref();
    step(3);
    EXPECT_FALSE(mower->开车);
    EXPECT_TRUE(!zr.is_valid() || z->已倒下);  // a beaten zombie leaves its fall-down scene and goes
    EXPECT_EQ(启动次数(), 0);
}

TEST_F(小推车, ACardsMowerIsInertWhileDraggedAndTakesTheClickedMowersPlace) {
    auto made = tree().resources().instantiate(小推车模板::寒冰射手小推车);
    auto* dragged = dynamic_cast<父小推车*>(场景()->add_child(std::move(made)));
    dragged->价格 = 80;  // written by its card
    mk()->阳光值 = 50;
    tfmk()->start_pick(dragged);
    step();
    EXPECT_FALSE(dragged->已激活());
    auto* old = 车(3);
    const eng::Vec2 at = old->position();
    // Dragged over a zombie of that row, it triggers nothing.
    auto* z = 木桩(3, 400);
    tree().inject_mouse_move(z->global_position() + eng::Vec2{0, -20});
    step(3);
    EXPECT_FALSE(dragged->开车);
    EXPECT_FALSE(z->已倒下);
    z->queue_free();
    auto old_ref = old->ref();
    tree().click("sbzj", old->global_position() + eng::Vec2{0, -22});
    EXPECT_FALSE(old_ref.is_valid());
    EXPECT_EQ(dragged->parent(), mk()->小推车.get());
    EXPECT_EQ(dragged->position(), at);
    EXPECT_EQ(dragged->行数, "3");
    EXPECT_TRUE(dragged->已激活());
    EXPECT_FALSE(dragged->get<eng::Node2D>("影子")->visible());
    EXPECT_EQ(mk()->阳光值, -30);  // the price is taken with no test of the sun
    EXPECT_EQ(tfmk()->pick_data.get(), nullptr);
    // Standing, it shoots snow peas along its row; a zombie reaching it starts it like any mower.
    mk()->阳光值 = 50;  // a shooter head fires only while the sun is not below its shot's price (0)
    放("普通僵尸", 3, 600);
    step(240);
    EXPECT_GT(发射数, 0);
    木桩(3, at.x);
    step(2);
    EXPECT_TRUE(dragged->开车);
}

} // namespace
