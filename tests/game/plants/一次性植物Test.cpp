// The one-shot plants and what they leave behind: the potato mine's ticks, light and blast, the
// cherry bomb, the jalapeno's row of fire, the squash's look and jump, the ice-shroom, and the fire
// pea's flame.
#include <gtest/gtest.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "game/plants/父土豆雷头.h"
#include "game/plants/父寒冰菇头.h"
#include "game/plants/父窝瓜头.h"
#include "game/plants/火豌豆子弹.h"
#include "game/plants/爆炸载体.h"
#include "game/scenes/一次性植物模板.h"
#include "game/scenes/僵尸种类模板.h"
#include "game/scenes/射手模板.h"
#include "tests/game/fight/战斗夹具.h"

namespace {

using 战斗测试::僵尸y;
using 战斗测试::植物y;
namespace 模板 = 一次性植物模板;

// Adds to the battle fixture what a blast touches outside the plant: a camera to shake, a light to
// flash, and a count of the charring scenes. Tests plant on a cell, set up zombies, then step the
// tree frame by frame until a state shows, 60 frames making one plant tick. Plants and zombies
// free themselves during these steps, so tests hold them through eng::Ref and ask is_valid()
// afterwards. Positions needed after a blast are read before it.
struct 一次性 : 战斗测试::战斗夹具 {
    eng::Camera2D* 镜头 = nullptr;
    eng::Node2D* 白光 = nullptr;
    // The base SetUp has to run first: the tree, the scene and m used below come from the base
    // fixture.
    void SetUp() override {
        战斗夹具::SetUp();
        模板::注册(f.tree->resources());
        僵尸种类模板::注册(f.tree->resources());
        射手模板::注册(f.tree->resources());
        镜头 = scene->make_child<eng::Camera2D>("Camera2D");
        // The resting position. The cherry test compares against it to see the shake begin and to
        // see the camera come back.
        镜头->set_position({-192, 0});
        m->镜头 = eng::Ref<eng::Camera2D>(镜头);
        白光 = scene->make_child<eng::Node2D>("白光");
        // Starts fully transparent, so an alpha above 0 later can only come from a flash.
        白光->set_modulate({1, 1, 1, 0});
        m->爆炸白光 = eng::Ref<eng::Node2D>(白光);
        // Counts on entry by name prefix, so a charring scene that has already been freed still
        // counts, and so does one whose name has gained a suffix.
        scene->child_entered_tree.connect([this](eng::Node* n) { 焦黑 += n->name().find("僵尸黑化动画") == 0; }, scene);
    }
    /// Charring scenes made so far.
    int 焦黑 = 0;
    /// A zombie that stays where it is put.
    父普通僵尸原版* 木桩(double x, int row) {
        auto* z = 放僵尸(x, row);
        // Turns off its own per-frame processing so that it doesn't walk; it stays in the tree and
        // can still be found, frozen or blasted.
        z->set_process(false);
        return z;
    }
    // Looks through the direct children of the scene only and leaves out those queued for
    // deletion. A non-empty name is matched as a prefix. The raw pointers are good only until a
    // step frees their nodes.
    template <class T>
    std::vector<T*> 场上(const std::string& 名 = "") {
        std::vector<T*> out;
        for (auto& c : scene->children())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->is_queued_for_deletion() && (名.empty() || c->name().find(名) == 0))
                out.push_back(t);
        return out;
    }
    /// Steps until `pred` holds; the frames it took, or -1.
    int 直到(const std::function<bool()>& pred, int limit = 2000) {
        // Steps before it asks, so a condition that already holds still costs one frame and
        // returns 1, never 0.
        for (int i = 1; i <= limit; ++i) {
            step();
            if (pred()) return i;
        }
        return -1;
    }
};

// --- potato mine ---

TEST_F(一次性, TheMineRisesWithItsSoundAtItsFifteenthTickAndArmsWhenTheRiseEnds) {
    父植物* mine = 种植物(2, 4, 模板::土豆雷);
    auto* h = dynamic_cast<父土豆雷头*>(mine->植物头.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->动画->current_animation(), "入土");
    // Fourteen ticks of 60 frames are about 840 steps, well inside the default limit of 2000.
    ASSERT_NE(直到([&] { return h->时间 == 14; }), -1);
    EXPECT_FALSE(h->已出土);
    step(60);
    EXPECT_EQ(h->时间, 15);
    EXPECT_TRUE(h->已出土);
    EXPECT_EQ(h->动画->current_animation(), "出土");
    EXPECT_TRUE(h->get<eng::AudioPlayer>("出土音效")->is_playing());
    // Risen and armed are two states: the mine can't blast while the rising animation still plays.
    EXPECT_FALSE(h->_可爆炸());
    ASSERT_NE(直到([&] { return h->_可爆炸(); }), -1);
    EXPECT_EQ(h->动画->current_animation(), "摇摆");
}

TEST_F(一次性, TheLightBlinksFasterTheNearerAZombieStands) {
    struct Case {
        std::optional<double> 距离;
        double 速度;
    };
    // With a zombie in reach the expected speed is 240 over the distance: 240 / 120 = 2 and 240 /
    // 60 = 4. At distance 0 it is 240, a finite value, and with no zombie it is 1.
    for (Case c : {Case{{}, 1}, Case{120, 2}, Case{60, 4}, Case{0, 240}}) {
        父植物* mine = 种植物(2, 4, 模板::土豆雷);
        auto* h = dynamic_cast<父土豆雷头*>(mine->植物头.get());
        // A sensor only: a wide area, and no trigger of its own.
        h->碰到僵尸就爆炸 = false;
        h->get<eng::Area>("Area攻击判定")->add_child(eng::CollisionShape::rect({600, 60}, {0, -10}));
        // Jumps over the waiting time, so the mine rises on its next tick and 120 frames are
        // enough.
        h->时间 = h->出土等待时间;
        父普通僵尸原版* z = c.距离 ? 木桩(mine->global_position().x + *c.距离, 2) : nullptr;
        ASSERT_NE(直到([&] { return h->已出土; }, 120), -1);
        step(60);  // the next tick reads the distance of the overlaps found meanwhile
        EXPECT_DOUBLE_EQ(h->指示灯闪烁速度, c.速度);
        EXPECT_DOUBLE_EQ(h->土豆雷指示灯->动画()->speed_scale(), c.速度);
        EXPECT_EQ(h->土豆雷指示灯->动画()->assigned_animation(), "闪烁");
        mine->queue_free();
        if (z) z->queue_free();
        // Lets the queued deletions happen before the next case plants on the same cell; a zombie
        // left over would change the distance read.
        step();
    }
}

TEST_F(一次性, AnArmedMineReachedBlastsAtItsBodyAndTakesTheZombieUncharred) {
    父植物* mine = 种植物(2, 4, 模板::土豆雷);
    auto* h = dynamic_cast<父土豆雷头*>(mine->植物头.get());
    h->时间 = h->出土等待时间;
    ASSERT_NE(直到([&] { return h->_可爆炸(); }), -1);
    const eng::Vec2 在 = mine->global_position();
    eng::Ref<父植物> 雷(mine);
    // A walking zombie, not a stake: it starts 70 to the right and has to reach the armed mine by
    // itself.
    auto* z = 放僵尸(在.x + 70, 2);
    eng::Ref<eng::Node> 僵(z);
    ASSERT_NE(直到([&] { return !雷.is_valid(); }, 600), -1);
    auto 爆 = 场上<父土豆雷爆炸>();
    ASSERT_EQ(爆.size(), 1u);
    EXPECT_EQ(爆[0]->类型, "本体灰烬");
    EXPECT_EQ(爆[0]->global_position(), 在);
    step(2);
    EXPECT_FALSE(僵.is_valid());
    EXPECT_EQ(焦黑, 0);
}

TEST_F(一次性, AZombieOverTheMineWhenItRisesSetsItOffInThatTick) {
    父植物* mine = 种植物(2, 4, 模板::土豆雷);
    auto* h = dynamic_cast<父土豆雷头*>(mine->植物头.get());
    // Two ticks short. After one tick the value is one short, 59 more frames stay inside that
    // tick, and the next 2 cross into the tick that raises the mine.
    h->时间 = h->出土等待时间 - 2;
    木桩(mine->global_position().x, 2);
    eng::Ref<父植物> 雷(mine);
    ASSERT_NE(直到([&] { return h->时间 == h->出土等待时间 - 1; }), -1);
    step(59);
    EXPECT_TRUE(雷.is_valid());
    step(2);
    EXPECT_FALSE(雷.is_valid());
    EXPECT_EQ(场上<父土豆雷爆炸>().size(), 1u);
}

TEST_F(一次性, OnlyThePlainPotatoBlastRemovesTheText_lessOneChars) {
    auto* a = 木桩(300, 1);
    auto* b = 木桩(300, 3);
    (void)a, (void)b;
    m->生成土豆雷爆炸({300, 植物y(1)});
    m->生成土豆雷爆炸无文字({300, 植物y(3)});
    m->生成土豆雷爆炸({500, 植物y(4)});  // a second plain one alive at once: still plain
    auto* c = 木桩(500, 4);
    (void)c;
    step(3);
    EXPECT_TRUE(m->判断场上没有僵尸());
    // Three zombies are gone but only the one in row 3, under the blast without text, leaves a
    // charring scene; the plain blasts in rows 1 and 4 add none.
    EXPECT_EQ(焦黑, 1);
}

// --- cherry bomb and jalapeno ---

TEST_F(一次性, TheCherryBlastsAtItsHeadCharsTheZombiesAroundAndSparesThePlants) {
    父植物* cherry = 种植物(3, 5, 模板::樱桃炸弹);
    父植物* 邻居 = 种植物(2, 4, 战斗模板::测试射手路径);
    // One row up and 60 across is inside the blast; 250 across in the cherry's own row is outside
    // it.
    auto* 近 = 木桩(cherry->global_position().x + 60, 2);
    auto* 远 = 木桩(cherry->global_position().x + 250, 3);
    (void)近;
    eng::Ref<父植物> 樱(cherry), 邻(邻居);
    eng::Ref<eng::Node> 远r(远);
    const eng::Vec2 头 = cherry->植物头->global_position();
    ASSERT_NE(直到([&] { return !场上<父樱桃炸弹爆炸动画>().empty(); }, 300), -1);
    auto* 爆 = 场上<父樱桃炸弹爆炸动画>()[0];
    EXPECT_EQ(爆->类型, "本体灰烬");
    EXPECT_EQ(爆->global_position(), 头);
    EXPECT_DOUBLE_EQ(爆->动画()->speed_scale(), 1.85);
    EXPECT_EQ(正在播放(m->樱桃炸弹爆炸音效), 1);
    step();
    EXPECT_NE(镜头->position(), (eng::Vec2{-192, 0})) << "the camera shakes";
    EXPECT_FALSE(樱.is_valid());
    step(60);
    EXPECT_EQ(焦黑, 1);
    EXPECT_TRUE(邻.is_valid());
    EXPECT_TRUE(远r.is_valid());
    EXPECT_EQ(镜头->position(), (eng::Vec2{-192, 0}));
}

TEST_F(一次性, ACherryHeadOnABodyOfAnotherNameStays) {
    父植物* cherry = 种植物(3, 5, 模板::樱桃炸弹);
    // The blast still comes, but the body is removed only under its usual name, so renaming that
    // node changes what happens to the plant.
    cherry->set_name("樱桃替身");
    eng::Ref<父植物> 樱(cherry);
    ASSERT_NE(直到([&] { return !场上<父樱桃炸弹爆炸动画>().empty(); }, 300), -1);
    step(2);
    EXPECT_TRUE(樱.is_valid());
}

TEST_F(一次性, TheCherryBowlingBallLeavesACherryBlastOfThePlainAshKind) {
    auto* z = 木桩(400, 2);
    (void)z;
    父子弹* 球 = 发射({300, 植物y(2) - 15}, [](父子弹& b) {
        b.运动轨迹 = "坚果保龄球";
        b.命中效果 = "樱桃炸弹爆炸";
    });
    (void)球;
    ASSERT_NE(直到([&] { return !场上<父樱桃炸弹爆炸动画>().empty(); }, 120), -1);
    // A planted cherry's blast has the type 本体灰烬; the one left by a ball has 灰烬.
    EXPECT_EQ(场上<父樱桃炸弹爆炸动画>()[0]->类型, "灰烬");
}

TEST_F(一次性, TheJalapenoBurnsItsWholeRowFromTheFirstColumnAndNoOther) {
    父植物* pepper = 种植物(3, 7, 模板::火爆辣椒);
    const double y = pepper->global_position().y;
    // Nine stakes, three in each of three rows: the fire in row 3 chars 3 and leaves 6.
    for (int row : {2, 3, 4})
        for (double x : {60.0, 300.0, 690.0}) 木桩(x, row);
    eng::Ref<父植物> 椒(pepper);
    std::vector<eng::Ref<eng::Node>> 段;
    ASSERT_NE(直到([&] { return !场上<父火爆辣椒爆炸完整>().empty(); }, 300), -1);
    auto* 火 = 场上<父火爆辣椒爆炸完整>()[0];
    // x is 50 although the pepper stands in column 7: the fire starts from a fixed place, and only
    // its y follows the plant.
    EXPECT_EQ(火->global_position(), (eng::Vec2{50, y + 20}));
    EXPECT_EQ(火->类型, "本体灰烬");
    for (int i = 1; i <= 父火爆辣椒爆炸完整::段数; ++i) {
        auto* s = 火->get<父火爆辣椒爆炸>(父火爆辣椒爆炸完整::段名(i));
        ASSERT_NE(s, nullptr) << i;
        EXPECT_DOUBLE_EQ(s->动画()->playing_speed(), 0.6 * s->动画速度) << i;
        EXPECT_NEAR(s->动画()->current_position(), 0, 1e-9) << "slowed before it played: " << i;
    }
    step();
    EXPECT_FALSE(椒.is_valid());
    step(60);
    EXPECT_EQ(焦黑, 3);
    int 剩 = 0;
    for (auto& c : 僵尸容器->children()) 剩 += !c->is_queued_for_deletion();
    EXPECT_EQ(剩, 6) << "rows 2 and 4 stand";
}

// --- squash ---

TEST_F(一次性, TheSquashLooksAtAnEnemyWithinThreeCellsAndJumpsOntoIt) {
    struct Case {
        double 偏;
        const char* 看;
    };
    // -319 is one unit inside the reach of 320. An enemy straight above, at offset 0, counts as
    // being on the right.
    for (Case c : {Case{-319, "左看"}, Case{0, "右看"}, Case{200, "右看"}}) {
        父植物* sq = 种植物(2, 6, 模板::窝瓜);
        auto* h = dynamic_cast<父窝瓜头*>(sq->植物头.get());
        const eng::Vec2 起 = h->global_position();
        auto* z = 木桩(起.x + c.偏, 2);
        eng::Ref<父植物> 身(sq);
        ASSERT_NE(直到([&] { return h->动画()->current_animation() == c.看; }, 60), -1) << c.偏;
        EXPECT_EQ(正在播放(m->窝瓜嗯音效), 1);
        ASSERT_NE(直到([&] { return h->动画()->current_animation() == "跳起"; }, 120), -1);
        // From the jump on the squash hangs under the scene instead of its cell, with a raised z
        // index.
        EXPECT_EQ(sq->parent(), scene);
        EXPECT_EQ(sq->z_index(), 父窝瓜头::置顶层);
        const double 上 = 起.y - 父窝瓜头::跳高;
        // Exact equality works only if the movement ends precisely on its target height; a frame
        // that merely passed it would not match.
        const int 到顶 = 直到([&] { return sq->global_position().y == 上; }, 60);
        ASSERT_NE(到顶, -1);
        EXPECT_EQ(sq->global_position().x, z->global_position().x);
        const int 落下 = 直到([&] { return sq->global_position().y == 起.y; }, 60);
        EXPECT_EQ(落下, 18) << "0.3 s down";
        EXPECT_EQ(h->动画()->current_animation(), "落地");
        EXPECT_DOUBLE_EQ(h->动画()->playing_speed(), 父窝瓜头::落地速度);
        ASSERT_NE(直到([&] { return !身.is_valid(); }, 120), -1);
        // Clears the stakes so that the next squash can't pick an enemy of this case.
        for (auto& ch : 僵尸容器->children()) ch->queue_free();
        step();
    }
}

TEST_F(一次性, TheSquashIgnoresAnEnemyAtItsReachAndLooksAgainWhenItsEnemyGoes) {
    父植物* sq = 种植物(2, 6, 模板::窝瓜);
    auto* h = dynamic_cast<父窝瓜头*>(sq->植物头.get());
    // Exactly at the reach, which is exclusive: 319 is seen, 320 is not.
    auto* 远 = 木桩(h->global_position().x + 320, 2);
    step(60);
    EXPECT_EQ(h->动画()->current_animation(), "摇摆");
    远->queue_free();
    auto* 近 = 木桩(h->global_position().x + 100, 2);
    ASSERT_NE(直到([&] { return h->动画()->current_animation() == "右看"; }, 60), -1);
    近->queue_free();
    ASSERT_NE(直到([&] { return h->动画()->current_animation() == "摇摆"; }, 120), -1);
    EXPECT_EQ(sq->parent()->name(), "植物") << "no enemy: it stays in its cell";
    auto* 又 = 木桩(h->global_position().x - 100, 2);
    (void)又;
    EXPECT_NE(直到([&] { return h->动画()->current_animation() == "左看"; }, 60), -1) << "looking again";
}

// --- ice-shroom ---

TEST_F(一次性, TheIceShroomFreezesEveryEnemyAfterOneSwayAtNightAndSleepsByDay) {
    for (bool 白天 : {false, true}) {
        // Set before planting, because the animation is checked at once at night, before any step.
        scene->白天 = 白天;
        父植物* ice = 种植物(3, 3, 模板::寒冰菇);
        auto* h = dynamic_cast<父寒冰菇头*>(ice->植物头.get());
        // The first and the fifth row, far from the mushroom in row 3: the freeze doesn't depend
        // on the row.
        auto* a = 木桩(500, 1);
        auto* b = 木桩(600, 5);
        eng::Ref<父植物> 冰(ice);
        if (白天) {
            // Ten seconds, twice the 300 frames within which the night mushroom must be gone.
            step(60 * 10);
            EXPECT_TRUE(冰.is_valid());
            EXPECT_EQ(h->动画->current_animation(), "摇摆_睡眠");
            EXPECT_FALSE(a->寒冰冻结状态);
            ice->queue_free();
        } else {
            EXPECT_EQ(h->动画->current_animation(), "摇摆");
            ASSERT_NE(直到([&] { return !冰.is_valid(); }, 300), -1);
            EXPECT_TRUE(a->寒冰冻结状态 && b->寒冰冻结状态);
            step(3);
            EXPECT_GT(白光->modulate().a, 0) << "the blue flash";
            EXPECT_LT(白光->modulate().r, 0.9f);
        }
        a->queue_free();
        b->queue_free();
        step(30);
    }
}

// --- the fire pea ---

TEST_F(一次性, AFirePeaDealsItsOwnHitAloneItsFlameSoundsOnceAndBurnsNothing) {
    auto* z = 木桩(500, 2);
    父子弹* pea = 发射({300, 植物y(2) - 15}, [](父子弹&) {});
    pea->queue_free();
    auto made = f.tree->resources().instantiate(射手模板::火豌豆子弹无球);
    // The raw pointer is taken before the move below hands ownership to the container; after that,
    // made is empty.
    auto* fire = dynamic_cast<父子弹*>(made.get());
    子弹容器->add_child(std::move(made));
    fire->set_global_position({400, 植物y(2) - 15});
    ASSERT_NE(直到([&] { return z->血量 < z->最大血量; }, 120), -1);
    EXPECT_EQ(z->血量, 250);
    EXPECT_EQ(正在播放(m->火豌豆音效), 1);
    EXPECT_EQ(正在播放(m->普通爆开音效), 0);
    auto flames = 场上<火豌豆粒子>();
    ASSERT_EQ(flames.size(), 1u);
    EXPECT_EQ(flames[0]->碰到物品.get(), z);
    EXPECT_EQ(flames[0]->get_node_or_null("Area灰烬"), nullptr);
    step(60);
    // Still 250 a second after the hit, so the flame took nothing on top of the pea's own damage.
    EXPECT_EQ(z->血量, 250);
    EXPECT_TRUE(场上<火豌豆粒子>().empty()) << "the flame goes when it has burnt out";
}

} // namespace

namespace {

TEST_F(一次性, AnEffectWhoseTemplateIsMissingIsSaidOnceWithItsPath) {
    std::vector<std::string> 行;
    auto 旧 = eng::set_log_sink([&](const std::string& s) { 行.push_back(s); });
    m->生成小丑盒爆炸({300, 300});
    m->生成小丑盒爆炸({300, 300});
    // The old sink is put back before the checks, because the temporary one writes into a local
    // vector that ends with this test.
    eng::set_log_sink(旧);
    int 说 = 0;
    for (auto& s : 行) 说 += s.find(m->小丑盒爆炸.路径) != std::string::npos;
    EXPECT_EQ(说, 1);
}

} // namespace
