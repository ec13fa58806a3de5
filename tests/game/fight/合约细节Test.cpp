// The finer rules of the combat contract: bowling bounces, lobs, hit effects, lily pads, water entry,
// manual heads, the element display and splashes.
#include "tests/game/fight/战斗夹具.h"

#include "game/battle/战斗辅助.h"
#include "game/plants/测试射手头.h"

namespace 战斗测试 {
namespace {

using eng::Vec2;

struct 合约细节 : 战斗夹具 {};

TEST_F(合约细节, BowlingBallFlipsOnEachNewRowAndGoesAtItsThirdBounce) {
    auto* a = 放僵尸(700, 1);
    auto* b = 放僵尸(700, 2);
    auto* c = 放僵尸(700, 3);
    // The ball is held by reference because its last bounce removes it, and a raw pointer could
    // not be checked afterwards.
    eng::Ref<父子弹> ball(发射({100, 植物y(1) - 15}, [](父子弹& p) { p.运动轨迹 = "坚果保龄球"; }));
    step();
    // The hits are delivered by hand, so the order of rows does not depend on the ball's flight.
    // Only a row different from 上次碰撞行数 counts as a bounce: rows 1, 1, 2, 3 give counts of 1, 1, 2
    // and then removal.
    ball->_保龄球子弹处理(a);
    EXPECT_GT(ball->运动角度, 0) << "row 1 heads down at its first hit";
    EXPECT_EQ(ball->上次碰撞行数, "1");
    ball->_保龄球子弹处理(a);
    EXPECT_EQ(ball->保龄球反弹次数, 1) << "the same row again: no bounce";
    ball->_保龄球子弹处理(b);
    EXPECT_LT(ball->运动角度, 0);
    EXPECT_EQ(ball->保龄球反弹次数, 2);
    ball->_保龄球子弹处理(c);
    // Removal takes effect with the frame, so one has to pass before the reference is checked.
    step();
    EXPECT_FALSE(ball.is_valid()) << "the third bounce removes the ball";
}

TEST_F(合约细节, BowlingBallSparesAPoleHolder) {
    auto* z = 放僵尸(300, 1);
    z->有撑杆状态 = true;
    发射({200, 植物y(1) - 15}, [](父子弹& p) { p.运动轨迹 = "坚果保龄球"; });
    step(30);
    EXPECT_EQ(z->血量, 270);
}

TEST_F(合约细节, LobAimsAtTheNearestZombieOfItsRowOr888) {
    auto* z = 放僵尸(600, 2);
    父子弹* aimed = 发射({100, 植物y(2) - 15}, [](父子弹& p) {
        p.运动轨迹 = "抛物线";
        p.行数 = "2";
    });
    父子弹* blind = 发射({100, 植物y(4) - 15}, [](父子弹& p) {
        p.运动轨迹 = "抛物线";
        p.行数 = "4";
    });
    step();
    // The horizontal speed is a hundredth of the distance to the target per frame: about 5 for the
    // zombie near x 600, and 7.88 for the empty row, which aims at x 888.
    EXPECT_NEAR(aimed->抛物线x轴速度, 0.01 * (z->position().x - 100), 1e-9);
    EXPECT_NEAR(blind->抛物线x轴速度, 0.01 * (888 - 100), 1e-6);
    EXPECT_NEAR(aimed->抛物线y轴速度, -4.5, 1e-9);
    double y0 = aimed->position().y;
    step();
    EXPECT_NEAR(aimed->position().y - y0, -4.5, 1e-9);
}

TEST_F(合约细节, CherryEffectExplodesAtTheFirstZombie) {
    int made = 0;
    // The projectile names only its hit effect; the blast scene is found under this resource path.
    // The counter shows that a single contact creates a single blast.
    f.tree->resources().add("资源/植物/樱桃炸弹/樱桃炸弹爆炸", [&made] {
        ++made;
        auto a = std::make_unique<父灰烬>("樱桃炸弹爆炸");
        // 1800 is far above the 270 points of the zombie, so touching the blast is always fatal
        // here.
        a->伤害 = 1800;
        auto* area = a->make_child<eng::Area>("Area灰烬");
        area->add_child(eng::CollisionShape::rect({240, 240}));
        a->claim_descendants();
        return std::unique_ptr<eng::Node>(a.release());
    });
    eng::Ref<父普通僵尸原版> z(放僵尸(300, 1));
    eng::Ref<父子弹> pea(发射({200, 植物y(1) - 15}, [](父子弹& p) { p.命中效果 = "樱桃炸弹爆炸"; }));
    step(40);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(pea.is_valid());
    EXPECT_FALSE(z.is_valid());
    EXPECT_EQ(子节点数("父倒下动画"), 1) << "the blast defeated it";
}

TEST_F(合约细节, ABiteOnALilyPadHurtsThePlantOnIt) {
    父草地方格* cell = 格子(1, 5);
    auto pad = f.tree->resources().instantiate(战斗模板::测试射手路径);
    auto* lily = dynamic_cast<父植物*>(pad.get());
    // The pad goes into the cell's 荷叶 node, beside the place of the ordinary plant, and gets its
    // position, row and idle animation by hand.
    cell->get_node_or_null("荷叶")->add_child(std::move(pad));
    lily->set_global_position(cell->global_position());
    lily->行数 = "1";
    lily->_动画播放摇摆();
    父植物* top = 种植物(1, 5);
    auto* z = 放僵尸(cell->global_position().x + 25, 1);
    step(2);
    // The target is forced to the pad, as if the zombie had met it first. The bite must then pass
    // to the plant on top, 300 to 240, and leave that plant as the current target.
    z->当前植物 = lily->ref();
    z->_咬敌人();
    EXPECT_EQ(lily->血量, 300);
    EXPECT_EQ(top->血量, 240);
    EXPECT_EQ(z->当前植物.get(), top);
}

TEST_F(合约细节, ADuckOnAPoolCellOfItsRowTakesToTheWater) {
    父草地方格* pool = 格子(3, 6, true);
    pool->方格类型 = "水池";
    auto* z = 放僵尸(pool->global_position().x + 100, 3);
    z->名称 = "鸭子僵尸";
    // Name, route and cell type have to agree before the walk changes. The second duck shares the
    // name and the cell and differs only in its route.
    z->出路类型 = "水路";
    auto* other = 放僵尸(pool->global_position().x + 100, 3);
    other->名称 = "鸭子僵尸";  // a land-route duck stays dry
    step(2);
    EXPECT_EQ(z->行走类型, "行走");
    // Until now both ducks stood 100 units to the right of the cell and walked normally. Moving
    // them into it is the only change before the next check.
    z->set_position(pool->global_position() + Vec2{0, 13});
    other->set_position(pool->global_position() + Vec2{0, 13});
    step(2);
    EXPECT_EQ(z->行走类型, "行走_鸭子_水路");
    EXPECT_EQ(other->行走类型, "行走");
}

TEST_F(合约细节, AClickOnAManualPlantFiresItsHead) {
    父植物* p = 种植物(1, 3);
    auto* head = dynamic_cast<测试射手头*>(p->植物头.get());
    // With automatic fire off, the click is the only thing that can trigger the head, so every
    // counted shot comes from it.
    head->自动攻击 = false;
    step(2);
    f.tree->click("sbzj", p->global_position() + Vec2{0, -10});
    f.tree->step_seconds(0.5);
    EXPECT_EQ(head->发射次数, 1);
    f.tree->step_seconds(2);
    EXPECT_EQ(head->发射次数, 1) << "one shot per click";
}

TEST_F(合约细节, ElementDisplayShowsTheVariantOfTheElement) {
    父植物* p = 种植物(1, 3);
    auto* parts = p->图像()->make_child<eng::Node2D>("元素");
    auto* wood = parts->make_child<eng::Node2D>("木");
    auto* fire = parts->make_child<eng::Node2D>("火");
    p->元素属性 = "火";
    // The path names the parent node, and the child called like 元素属性 is shown while its sibling is
    // hidden.
    p->_统一元素本体单个("植物/元素");
    EXPECT_FALSE(wood->visible());
    EXPECT_TRUE(fire->visible());
    // An empty path must be accepted and leave the display as it was.
    p->_统一元素本体单个("");
    EXPECT_TRUE(fire->visible());
}

// A bare splash source: a node that carries the battlefield and splash data and nothing else, so
// damage can only come from the contact of its area.
struct 测试溅射 : eng::Node2D, 战场对象, 有溅射伤害 {
    ENG_NODE(测试溅射)
public:
    测试溅射() : eng::Node2D("溅射") {}
};

TEST_F(合约细节, ASplashHurtsZombiesItTouches) {
    auto* z = 放僵尸(300, 1);
    auto s = std::make_unique<测试溅射>();
    s->溅射伤害 = 15;
    s->make_child<eng::Area>("Area溅射")->add_child(eng::CollisionShape::rect({60, 60}));
    s->claim_descendants();
    auto* raw = scene->add_child(std::move(s));
    raw->set_global_position(z->global_position() + Vec2{0, -30});
    // Two frames pass while the areas touch, yet the 15 points are taken once: 270 becomes 255.
    step(2);
    EXPECT_EQ(z->血量, 255);
}

} // namespace
} // namespace 战斗测试

namespace 战斗测试 {
namespace {

struct 植物框架 : 战斗夹具 {
    // Puts a plant under any holder, without a lawn cell. The hit points are changed before the
    // plant joins the tree because setup takes the maximum from them; set later, they would leave
    // the maximum at the scene's own value. The holder owns the plant, and the caller only borrows
    // the pointer.
    父植物* 新植物(eng::Node* holder) {
        auto made = f.tree->resources().instantiate(战斗模板::测试射手路径);
        auto* p = dynamic_cast<父植物*>(made.get());
        p->血量 = 450;
        holder->add_child(std::move(made));
        return p;
    }
};

/// A head whose mine is armed.
struct 已布雷头 : 父植物头 {
    ENG_NODE(已布雷头)
public:
    已布雷头() : 父植物头("头") {}
    bool _可爆炸() const override { return true; }
};

TEST_F(植物框架, SetupTakesTheMaximumAndHidesShadowAndPanel) {
    父植物* p = 新植物(scene);
    EXPECT_EQ(p->最大血量, 450);
    EXPECT_FALSE(p->get<eng::Node2D>("影子")->visible());
    EXPECT_FALSE(p->get<eng::Node2D>("进化")->visible());
    EXPECT_NE(p->附属植物(), nullptr) << "the mini-plant holder lives inside the picture";
    EXPECT_TRUE(p->无视);
}

TEST_F(植物框架, AMechCellPlantRunsFromItsSetupAndAPreviewIsNeverHit) {
    // Setup depends on the name of the holder: under 机甲位置 the plant starts running and shows its
    // shadow, under 植物预览 it closes its collision area.
    auto* mech = scene->make_child<eng::Node2D>("机甲位置");
    父植物* runner = 新植物(mech);
    EXPECT_FALSE(runner->已停止());
    EXPECT_TRUE(runner->get<eng::Node2D>("影子")->visible());
    auto* preview = scene->make_child<eng::Node2D>("植物预览");
    父植物* shown = 新植物(preview);
    shown->set_global_position({300, 植物y(1)});
    EXPECT_TRUE(shown->关闭碰撞区域);
    发射({340, 植物y(1) - 15}, [](父子弹& b) { b.僵尸阵营 = true; });
    step(20);
    EXPECT_EQ(shown->血量, 450);
}

TEST_F(植物框架, AnArmedMineExplodesAtAnyZombieTouchEvenACharmedOne) {
    父植物* mine = 种植物(1, 5);
    mine->set_name("土豆雷");
    mine->本体植物 = "土豆雷";
    auto head = std::make_unique<已布雷头>();
    // The mine consults 植物头 to learn whether it is armed, so the reference has to point at the new
    // head; adding it as a child would not be enough.
    mine->植物头 = mine->add_child(std::move(head))->ref_as<父植物头>();
    int blasts = 0;
    f.tree->resources().add("资源/植物/土豆雷/土豆雷爆炸", [&blasts] {
        ++blasts;
        return std::unique_ptr<eng::Node>(new 父灰烬("土豆雷爆炸"));
    });
    eng::Ref<父植物> ref(mine);
    auto* z = 放僵尸(mine->global_position().x + 25, 1);
    // The camp is switched before the first frame, so the mine meets a zombie that is already on
    // the plants' side.
    z->僵尸阵营 = false;
    step(2);
    EXPECT_FALSE(ref.is_valid());
    EXPECT_EQ(blasts, 1);
    bool found = false;
    for (auto& c : scene->children())
        if (auto* a = dynamic_cast<父灰烬*>(c.get())) found = a->类型 == "本体灰烬";
    EXPECT_TRUE(found) << "the plant's own blast never harms plants";
}

TEST_F(植物框架, AFrozenPlantIsStillEatenAndARemovedOneStaysGone) {
    父植物* p = 种植物(1, 5);
    p->_被冻结5秒();
    auto* z = 放僵尸(p->global_position().x + 25, 1);
    step(2);
    EXPECT_EQ(z->当前动画(), "吃");
    // The reference is taken while the plant still exists, since the pointer may not be used once
    // the removal has run.
    eng::Ref<父植物> ref(p);
    p->queue_free();
    f.tree->step_seconds(5.5);  // the pending restart finds nothing
    EXPECT_FALSE(ref.is_valid());
}

struct 测试小推车 : eng::Node2D, 战场对象 {
    ENG_NODE(测试小推车)
public:
    // The zombie has only 类型, the row and the area to recognise a mower by, so these are all the
    // test object provides.
    测试小推车() : eng::Node2D("小推车") { 类型 = "小推车"; }
};

TEST_F(植物框架, AMowerOfTheRowDefeatsEvenACharmedZombie) {
    auto* z = 放僵尸(300, 2);
    auto mower = std::make_unique<测试小推车>();
    // Rows are compared as strings, and this one has to match the row the zombie was placed in.
    mower->行数 = "2";
    mower->make_child<eng::Area>("Area小推车")->add_child(eng::CollisionShape::rect({40, 40}));
    mower->claim_descendants();
    auto* raw = scene->add_child(std::move(mower));
    raw->set_global_position(z->global_position() + Vec2{0, -30});
    z->僵尸阵营 = false;
    step(2);
    EXPECT_EQ(子节点数("父倒下动画"), 1);
}

TEST_F(植物框架, PermanentCharmOutlastsTheBattle) {
    auto* z = 放僵尸(600, 1);
    step();
    父子弹 src;
    src.永久魅惑 = true;
    z->_元素属性加成(&src);
    // An ordinary charm ends at its third tick, so 1000 ticks show that this one is not counted
    // down at all.
    for (int i = 0; i < 1000; ++i) z->_on_状态时钟_timeout();
    EXPECT_FALSE(z->僵尸阵营);
    EXPECT_TRUE(z->魅惑状态);
}

} // namespace
} // namespace 战斗测试

namespace 战斗测试 {
namespace {

struct 轨迹 : 战斗夹具 {};

TEST_F(轨迹, EachMotionMovesItsOwnWay) {
    const double v = 5.8, a = 0.5;
    struct Case { const char* motion; bool zombie_side; Vec2 delta; };
    // Each delta is the movement of one frame, 5.8 units at angle 0.5. The lob row has to use the
    // literal 3.14 like the motion it checks: with a more exact pi the x value would differ by
    // about 0.004, far outside the tolerance of 1e-9.
    const Case cases[] = {
        {"平射", false, {v, 0}},
        {"平射", true, {-v, 0}},
        {"平射要求行数", true, {-v, 0}},
        {"下射", true, {0, v}},
        {"自由角度", true, {v * std::cos(a), v * std::sin(a)}},
        {"杨桃平射", false, {v * std::cos(a), v * std::sin(a)}},
        {"杨桃平射", true, {v * std::cos(a), -v * std::sin(a)}},
        {"抛物线", true, {v * std::cos(3.14 - a), -v * std::sin(a)}},
        {"追踪", true, {0, 0}},  // the zombie camp's homing shot stays put
    };
    for (auto& c : cases) {
        父子弹* b = 发射({300, 300}, [&](父子弹& p) {
            p.运动轨迹 = c.motion;
            p.僵尸阵营 = c.zombie_side;
        });
        // The first frame lets the shot set itself up. The angle is written only after it, so
        // setup cannot replace the value the expected deltas are based on.
        step();
        b->角度 = a;
        Vec2 p0 = b->position();
        // Calling the motion directly with a fixed time isolates it from the rest of the frame, so
        // the collision and targeting steps cannot disturb the measured delta.
        b->_运动(1.0 / 60);
        EXPECT_NEAR(b->position().x - p0.x, c.delta.x, 1e-9) << c.motion << c.zombie_side;
        EXPECT_NEAR(b->position().y - p0.y, c.delta.y, 1e-9) << c.motion << c.zombie_side;
        b->queue_free();
        step();
    }
}

TEST_F(轨迹, HomingFlightWithoutZombiesKeepsItsLastDirection) {
    父子弹* b = 发射({300, 300}, [](父子弹& p) { p.运动轨迹 = "追踪"; });
    step();
    Vec2 p0 = b->position();
    step();
    Vec2 d = b->position() - p0;
    // The homing shot covers 5.8 * 50 / 60, about 4.83 units a frame, and equal x and y parts of
    // about 3.42 each mean a climb of 45 degrees.
    EXPECT_NEAR(d.length(), 5.8 * 50 / 60, 1e-9);
    EXPECT_NEAR(d.x, -d.y, 1e-9) << "up and to the right, as it started";
}

TEST_F(轨迹, AMowerVictimFallsOnTheNextFrame) {
    auto* z = 放僵尸(400, 2);
    step();
    z->血量 = 0;
    // Losing the head at zero hit points does not defeat the zombie by itself. The next frame
    // finds the body empty and starts the fall.
    z->_掉头();
    EXPECT_FALSE(z->已倒下);
    step();
    EXPECT_EQ(子节点数("父倒下动画"), 1);
}

} // namespace
} // namespace 战斗测试
