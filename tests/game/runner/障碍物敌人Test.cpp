// The obstacle-bodied enemies: the cart imps, the submarine and the dolphin the split leaves.
#include <functional>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "game/battle/yxmk.h"
#include "game/battle/草坪几何.h"
#include "game/zombies/小推车小鬼僵尸.h"
#include "game/zombies/海豚潜水僵尸.h"
#include "game/zombies/潜水艇僵尸.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

// Helpers for the obstacle-bodied enemies. These are looked up by node name or placed from their
// template path, since the zombie helper of the base returns a 父僵尸原版.
struct 车 : 跑测夹具 {
    /// A fresh carrier of a plant projectile's effect flags.
    std::unique_ptr<eng::Node> 载体(std::function<void(父子弹&)> set) {
        auto n = tree().resources().instantiate("资源/植物/父子弹");
        set(*dynamic_cast<父子弹*>(n.get()));
        return n;
    }
    // Looks at direct children only and matches by prefix, because siblings of one name get
    // numbers appended. Children waiting for deletion are skipped.
    std::vector<eng::Node*> 名为(eng::Node* in, const std::string& prefix) {
        std::vector<eng::Node*> out;
        for (auto& c : in->children())
            if (c->name().rfind(prefix, 0) == 0 && !c->is_queued_for_deletion()) out.push_back(c.get());
        return out;
    }
    eng::Node* 僵尸容器() { return 场景()->find_child_named("僵尸"); }
    /// A template made and put in a holder at a point, in a row.
    template <class T>
    T* 放到(eng::Node* holder, const std::string& path, eng::Vec2 at, const std::string& row) {
        auto made = tree().resources().instantiate(path);
        auto* n = dynamic_cast<T*>(made.get());
        // Position and row are set before the node joins the holder, so it finds them in place
        // when it enters the tree.
        n->set_position(at);
        n->行数 = row;
        holder->add_child(std::move(made));
        return n;
    }
};

TEST_F(车, TheCartImpEntersFarRightWithItsSignDrivesAndStandsFrozenForFiveTicks) {
    场景()->_出怪("小推车小鬼僵尸");
    auto* c = dynamic_cast<小推车小鬼僵尸*>(场景()->新僵尸.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->名称, "飙车小鬼僵尸");
    // The row is drawn by _出怪, so the expected height follows from it: row 3 gives 168 + 200 =
    // 368. The cart adds its own offset; the sign stands on the bare value.
    const double y = 168 + 100.0 * (std::stoi(c->行数) - 1);
    EXPECT_EQ(c->global_position(), eng::Vec2(1500, y + c->纵坐标偏移));
    auto signs = 名为(场景(), "小推车小鬼僵尸警示牌");
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(dynamic_cast<eng::Node2D*>(signs[0])->global_position(), eng::Vec2(760, y));
    EXPECT_TRUE(c->get<eng::AudioPlayer>("启动音效")->is_playing());
    double x = c->position().x;
    step();
    EXPECT_NEAR(c->position().x, x - 1.8, 1e-9);

    auto freeze = 载体([](父子弹& p) { p.冻结 = true; });
    c->_元素属性加成(freeze.get());
    x = c->position().x;
    // The position is checked before the tick is given, so the cart is still frozen ahead of the
    // fifth tick and moves again after it.
    for (int tick = 0; tick < 5; ++tick) {
        step(10);
        EXPECT_DOUBLE_EQ(c->position().x, x) << tick;
        c->_on_状态时钟_timeout();
    }
    step();
    EXPECT_NEAR(c->position().x, x - 1.8, 1e-9);
}

TEST_F(车, InThePreviewACartStandsSilentAndReleasesNothingButACannonDrives) {
    // The holder's name marks what is put in it as a display copy.
    auto* preview = 场景()->make_child<eng::Node2D>("僵尸预览");
    auto* c = 放到<小推车小鬼僵尸>(preview, "资源/合成僵尸/小推车小鬼僵尸/小推车小鬼僵尸", {600, 368}, "3");
    auto* k = 放到<小推车小鬼僵尸>(preview, "资源/合成僵尸/加农炮小鬼僵尸/加农炮小鬼僵尸", {600, 468}, "4");
    step();
    EXPECT_FALSE(c->get<eng::AudioPlayer>("启动音效")->is_playing());
    EXPECT_TRUE(k->get<eng::AudioPlayer>("启动音效")->is_playing());
    step(29);
    EXPECT_DOUBLE_EQ(c->position().x, 600);
    // One step and then 29 make 30 frames at 3.5 px, so the cannon imp goes from 600 to 495.
    EXPECT_NEAR(k->position().x, 600 - 30 * 3.5, 1e-9);
    // Counted before the cart is destroyed; outside the preview its imp would appear in this
    // holder.
    const size_t n = 僵尸容器()->child_count();
    c->_障碍物销毁();
    step();
    EXPECT_EQ(僵尸容器()->child_count(), n) << "no imp out of the preview";
}

TEST_F(车, ACartCrashesIntoAPlantAndItsImpStepsOutButTheBlastHarmsNoOne) {
    auto* plant = 种("豌豆射手", 3, 5);
    // A plant that cannot shoot leaves the cart whole until it crashes.
    plant->植物头->set_process_mode(eng::ProcessMode::Disabled);
    auto alive = plant->ref();
    // This zombie stands 20 px from the plant, well within the crash, and is there to show that
    // the blast costs it nothing.
    auto* by = 放("普通僵尸", 3, plant->global_position().x + 20);
    by->set_process(false);
    场景()->_出怪固定位置("小推车小鬼僵尸", 3, 600);
    auto* c = dynamic_cast<小推车小鬼僵尸*>(场景()->新僵尸.get());
    ASSERT_NE(c, nullptr);
    double at = 0;
    for (int i = 0; i < 600 && alive.is_valid(); ++i) {
        // Recorded before each step, so it ends as the position ahead of the crash frame. The cart
        // drives 1.8 px more in that frame, which is why the imp appears at at - 1.8.
        at = c->global_position().x;
        step();
    }
    ASSERT_FALSE(alive.is_valid());
    EXPECT_TRUE(yxmk()->播放器("冰车爆炸音效")->is_playing());
    auto blasts = 名为(场景(), "小推车爆炸");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(dynamic_cast<eng::Node2D*>(blasts[0])->z_index(), 8);
    int imps = 0;
    for (auto& z : 僵尸容器()->children())
        if (auto* i = dynamic_cast<父僵尸原版*>(z.get()); i && i->名称 == "小鬼僵尸") {
            ++imps;
            EXPECT_NEAR(i->global_position().x, at - 1.8, 1e-6);
            EXPECT_DOUBLE_EQ(i->global_position().y, 368);
        }
    EXPECT_EQ(imps, 1);
    // Gives the blast a second to act before the bystander's hit points are read.
    step(60);
    EXPECT_EQ(by->血量, 270);
}

TEST_F(车, ACannonImpDrivesAtThreeAndAHalfFrozenOrNotAndCrashesIntoAnyPlant) {
    auto* k = 放到<小推车小鬼僵尸>(僵尸容器(), "资源/合成僵尸/加农炮小鬼僵尸/加农炮小鬼僵尸", {700, 368}, "3");
    step();
    auto freeze = 载体([](父子弹& p) { p.冻结 = true; });
    // Unlike the plain cart, the cannon imp keeps its 3.5 px a frame after a freeze.
    k->_元素属性加成(freeze.get());
    double x = k->position().x;
    step();
    EXPECT_NEAR(k->position().x, x - 3.5, 1e-9);
    auto* plant = 种("豌豆射手", 3, 4);
    plant->植物头->set_process_mode(eng::ProcessMode::Disabled);
    // The crash must remove the plant without regard to this flag.
    plant->无敌 = true;
    auto alive = plant->ref();
    for (int i = 0; i < 300 && alive.is_valid(); ++i) step();
    EXPECT_FALSE(alive.is_valid()) << "even an invincible plant";
}

// Opens a six-row lawn with water in rows 3 and 4. It replaces the inherited SetUp entirely, so
// just one battle is opened.
struct 潜水艇 : 车 {
    void SetUp() override {
        跑测::场景 s;
        s.行数 = 6;
        s.行类型 = {"陆路", "陆路", "水路", "水路", "陆路", "陆路"};
        开(s);
    }
};

TEST_F(潜水艇, AsADisplayCopyInThePreviewTheSubmarineAndTheDolphinFireNothing) {
    auto* preview = 场景()->make_child<eng::Node2D>("僵尸预览");
    auto* s = 放到<潜水艇僵尸>(preview, "资源/合成僵尸/潜水艇僵尸/潜水艇僵尸", {600, 423}, "4");
    auto* d = 放到<海豚>(preview, "资源/合成僵尸/海豚潜水僵尸/海豚", {400, 423}, "4");
    step();
    const int before = 发射数;
    // Both ways of firing are called by hand, so the unchanged count shows that the copies
    // themselves hold back.
    s->_on_发射时钟_timeout();
    d->_发射子弹();
    step();
    EXPECT_EQ(发射数, before);
}

TEST_F(潜水艇, ItSurfacesDivesUnderShotsAndFiresOnlySurfaced) {
    场景()->_出怪固定位置("潜水艇僵尸", "4", 578);
    auto* s = dynamic_cast<潜水艇僵尸*>(场景()->新僵尸.get());
    ASSERT_NE(s, nullptr);
    // With six rows the fourth lies at y 423, not at the 468 it has on a five-row lawn.
    EXPECT_EQ(s->global_position(), eng::Vec2(578, 423 + s->纵坐标偏移));
    step();
    EXPECT_EQ(s->get<eng::AnimationPlayer>("AnimationPlayer")->current_animation(), "登场");
    EXPECT_EQ(s->状态, "出水");
    // The submarine's shots are children of the scene, not of the bullet holder, so they are
    // looked for there.
    auto shots = [&] { return static_cast<int>(名为(场景(), "僵尸豌豆子弹水中").size()); };

    // Every timeout of this clock switches between surfaced and dived. The test calls it directly
    // to choose the moment.
    s->_on_潜水时钟_timeout();
    EXPECT_EQ(s->状态, "入水");
    // The low height is what a diving enemy has and what makes shots pass over it.
    EXPECT_EQ(s->身高, "矮");
    s->_on_发射时钟_timeout();
    EXPECT_EQ(shots(), 0);
    const double hp = s->血量;
    auto pea = tree().resources().instantiate("资源/植物/豌豆射手/豌豆子弹");
    auto* p = dynamic_cast<父子弹*>(pea.get());
    mk()->子弹->add_child(std::move(pea));
    // The pea starts 60 px to the left and gets 30 frames to reach the hull.
    p->set_global_position(s->global_position() + eng::Vec2{-60, -20});
    step(30);
    EXPECT_EQ(s->血量, hp) << "under water shots pass over it";

    s->_on_潜水时钟_timeout();
    EXPECT_EQ(s->身高, "正常");
    s->_on_发射时钟_timeout();
    auto fired = 名为(场景(), "僵尸豌豆子弹水中");
    ASSERT_EQ(fired.size(), 1u);
    auto* b = dynamic_cast<父子弹*>(fired[0]);
    EXPECT_EQ(b->z_index(), 8);
    EXPECT_EQ(b->行数, "4");
    EXPECT_TRUE(b->僵尸阵营);
}

TEST_F(潜水艇, TheDolphinSnorkelSplitsIntoASwimmerAndADolphin50PxLeft) {
    场景()->_出怪固定位置("海豚潜水僵尸", "3", 500);
    auto* z = dynamic_cast<海豚潜水僵尸*>(场景()->新僵尸.get());
    ASSERT_NE(z, nullptr);
    z->_分身();
    父僵尸原版* clone = nullptr;
    海豚* dolphin = nullptr;
    for (auto& c : 僵尸容器()->children()) {
        // The swimmer shares its class with ordinary zombies and is told apart by 名称; the dolphin
        // has a class of its own.
        if (auto* k = dynamic_cast<父僵尸原版*>(c.get()); k && k->名称 == "海豚潜水僵尸潜水分身") clone = k;
        if (auto* d = dynamic_cast<海豚*>(c.get())) dolphin = d;
    }
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(dolphin, nullptr);
    EXPECT_DOUBLE_EQ(clone->global_position().x, 500);
    EXPECT_DOUBLE_EQ(dolphin->global_position().x, 450);
    EXPECT_EQ(clone->行数, "3");
    EXPECT_EQ(dolphin->行数, "3");
    EXPECT_EQ(clone->身高, "矮") << "it swims from the start";
    // The enemy that split is still present during the call and gone after a frame, so its absence
    // is checked after the step.
    step();
    for (auto& c : 僵尸容器()->children()) EXPECT_NE(c->name(), "海豚潜水僵尸");
    // The dolphin fires on its animation's key, along its row.
    tree().step_seconds(3.1);
    int shots = 0;
    for (auto& c : mk()->子弹->children())
        if (auto* b = dynamic_cast<父子弹*>(c.get()); b && b->name().rfind("海豚子弹", 0) == 0) {
            ++shots;
            EXPECT_TRUE(b->僵尸阵营);
        }
    // At least one, not an exact number, because only the shots still in the holder are counted.
    EXPECT_GE(shots, 1);
}

} // namespace

namespace {
TEST_F(车, AnEnemyIdlingInThePreviewNeverReachesTheHouse) {
    auto* preview = 场景()->make_child<eng::Node2D>("僵尸预览");
    // Both carts get the same position left of the lawn and differ only in their holder.
    auto* idle = 放到<小推车小鬼僵尸>(preview, "资源/合成僵尸/小推车小鬼僵尸/小推车小鬼僵尸", {-200, 368}, "3");
    // The preview cart has to come first: once the driving cart has set the state, a wrong answer
    // for the idle one could no longer be seen.
    场景()->_on_area_end_area_entered(idle->get<eng::Area>("Area父障碍物"));
    EXPECT_FALSE(场景()->已进家());
    auto* driving = 放到<小推车小鬼僵尸>(僵尸容器(), "资源/合成僵尸/小推车小鬼僵尸/小推车小鬼僵尸", {-200, 368}, "3");
    场景()->_on_area_end_area_entered(driving->get<eng::Area>("Area父障碍物"));
    EXPECT_TRUE(场景()->已进家());
}
} // namespace
