// The area effects of mk: the freeze and freeze-or-charm waves, area damage before a line, the
// firecracker ring, the sun refund, the camera shake and the flashes.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "game/battle/太阳.h"
#include "game/plants/爆炸载体.h"
#include "game/scenes/一次性植物模板.h"
#include "game/scenes/僵尸种类模板.h"
#include "tests/game/fight/战斗夹具.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

using 战斗测试::僵尸y;

// Makes area effects comparable after the fact. For blasts, 记下来者 is called once, then 走 replaces
// step: nodes are held by reference as they enter and turned into 爆炸 records at the end of the
// frame, with place, type and frame number. The tests on zombies, plants, camera and flashes read
// the objects directly and need no recording.
struct 区域效果 : 战斗测试::战斗夹具 {
    void SetUp() override {
        战斗夹具::SetUp();
        一次性植物模板::注册(f.tree->resources());
        僵尸种类模板::注册(f.tree->resources());
    }
    /// The potato blasts that entered the scene root, as they stood at the end of their frame.
    struct 爆炸 {
        bool 有字;
        std::string 类型;
        eng::Vec2 在;
        int 帧;
    };
    std::vector<爆炸> 见到;
    // Entered since the last 记. Held by reference because a node may be freed within its first
    // frame; 记 then gets null and skips it.
    std::vector<eng::Ref<eng::Node>> 新来_;
    int 帧 = 0;
    void 记下来者() {
        scene->child_entered_tree.connect([this](eng::Node* n) { 新来_.push_back(n->ref()); }, scene);
    }
    void 记() {
        for (auto& r : 新来_)
            if (auto* b = dynamic_cast<父土豆雷爆炸*>(r.get()))
                见到.push_back({dynamic_cast<土豆雷爆炸无文字*>(b) == nullptr, b->类型, b->global_position(), 帧});
        新来_.clear();
    }
    // The 记 before the first step stamps whatever the tested call placed on the spot with the
    // current number, 0 in a fresh test; blasts placed during a step get that step's number.
    void 走(int frames) {
        记();
        for (int i = 0; i < frames; ++i) {
            ++帧;
            step();
            记();
        }
    }
};

TEST_F(区域效果, FreezeOrCharmSparesTheShieldedAndThePreviewFreezesTheListedKindsCharmsTheRest) {
    auto* 铁门 = 放僵尸(500, 1, "资源/僵尸/铁门僵尸/铁门僵尸");
    auto* 普通 = 放僵尸(500, 2);
    auto* 鸭子 = 放僵尸(500, 3);
    鸭子->名称 = "鸭子僵尸";
    auto* 飙车 = 放僵尸(500, 4);
    飙车->名称 = "飙车小鬼僵尸";
    auto* 预览 = scene->make_child<eng::Node2D>("僵尸预览");
    auto* 看客 = 放僵尸(600, 5);
    看客->reparent(预览);
    step();
    const int 门 = 铁门->饰品2血量;
    m->冻结或魅惑所有僵尸();
    EXPECT_TRUE(鸭子->寒冰冻结状态 && 飙车->寒冰冻结状态);
    // Ten seconds at 60 frames each: a charm with an end would be over on the plain zombie, and a
    // late charm would show on the two listed ones.
    step(60 * 10);  // far past a 3-tick charm and a 5-tick freeze
    EXPECT_FALSE(铁门->寒冰冻结状态 || 铁门->魅惑状态);
    EXPECT_EQ(铁门->饰品2血量, 门);
    EXPECT_TRUE(普通->魅惑状态 && !普通->僵尸阵营) << "charmed for the rest of the battle";
    for (auto* z : {鸭子, 飙车}) {
        EXPECT_FALSE(z->魅惑状态) << z->名称;
        EXPECT_TRUE(z->僵尸阵营) << z->名称;
    }
    EXPECT_FALSE(看客->寒冰冻结状态 || 看客->魅惑状态);
}

TEST_F(区域效果, TheFreezeWaveFreezesEveryEnemyAndTheListedKindsOfTheOtherWaveToo) {
    for (bool 可魅惑 : {false, true}) {
        auto* a = 放僵尸(400, 1);
        auto* b = 放僵尸(400, 2);
        b->名称 = "鸭子僵尸";
        step();
        if (可魅惑) m->冻结或魅惑所有僵尸();
        else m->冻结所有僵尸();
        EXPECT_EQ(a->寒冰冻结状态, !可魅惑);
        EXPECT_TRUE(b->寒冰冻结状态);
        // Both waves reach the whole lawn, so the first round's zombies must be gone before the
        // second round puts down its own.
        a->queue_free();
        b->queue_free();
        step();
    }
}

TEST_F(区域效果, FreezingThePlantsLeavesTheEnemyCampsOwn) {
    父植物* 我方 = 种植物(1, 3);
    父植物* 敌方 = 种植物(2, 3);
    敌方->僵尸阵营 = true;
    m->冻结所有植物5秒();
    EXPECT_TRUE(我方->冻结中());
    EXPECT_FALSE(敌方->冻结中());
    EXPECT_EQ(格子(1, 3)->get_node_or_null("冰块")->child_count(), 1u) << "its ice block";
}

TEST_F(区域效果, AreaDamageHurtsStrictlyBeforeTheLineAndGoesThroughTheShieldOnlyWhenItStopsPiercing) {
    // An area bullet of 20 whose area covers row 1 far ahead.
    父子弹* 弹 = 发射({300, 僵尸y(1) - 30}, [](父子弹& b) {
        b.速度 = 0;
        b.伤害 = 20;
    });
    // Its own area would hit them: the damage comes through a second one that nothing reacts to.
    弹->get<eng::Area>("Area父子弹")->monitoring = false;
    弹->get<eng::Area>("Area父子弹")->collision_layer = 0;
    auto* 区域 = 弹->make_child<eng::Area>("Area伤害");
    // The shape has to take in all four zombies, x 420 to 500, because the line and not the edge
    // of the area must be what spares the one at 500.
    区域->add_child(eng::CollisionShape::rect({600, 80}, {200, 0}));
    auto* 桶 = 放僵尸(499, 1, "资源/僵尸/铁桶僵尸/铁桶僵尸");
    auto* 线上 = 放僵尸(500, 1, "资源/僵尸/铁桶僵尸/铁桶僵尸");
    // Two doors: one flagged as a shield that stops piercing shots (a fixture kind), one not.
    auto* 挡 = 放僵尸(420, 1, "资源/僵尸/铁门僵尸/铁门僵尸");
    挡->饰品2不可穿透 = true;
    auto* 不挡 = 放僵尸(440, 1, "资源/僵尸/铁门僵尸/铁门僵尸");
    不挡->饰品2不可穿透 = false;
    // One pixel of walking could carry the zombie at 500 over the line and turn the boundary check
    // around.
    for (auto* z : {桶, 线上, 挡, 不挡}) z->set_process(false);  // they stand where they are put
    step(2);
    const int 桶血 = 桶->饰品1血量, 门 = 挡->饰品2血量;
    m->区域内僵尸在某位置前受伤(区域, 500);
    EXPECT_EQ(桶->血量, 桶->最大血量 - 20) << "the body, past the bucket";
    EXPECT_EQ(桶->饰品1血量, 桶血);
    EXPECT_EQ(线上->血量, 线上->最大血量) << "x 500 is not before 500";
    EXPECT_EQ(挡->饰品2血量, 门 - 20);
    EXPECT_EQ(挡->血量, 挡->最大血量);
    EXPECT_EQ(不挡->饰品2血量, 门);
    EXPECT_EQ(不挡->血量, 不挡->最大血量 - 20);
}

// Neighbours lie 80 across and 100 down from the centre, one turn every 12 frames, beginning on
// the left. Left, upper left, above and upper right of (100, 200) fall outside the lawn but still
// use up their turns, so the right one comes at 5 x 12 = 60, then 72 and 84.
TEST_F(区域效果, TheRingBlastsAtOnceThenClockwiseFifthsOfASecondApartInsideTheLawnOnly) {
    记下来者();
    m->鞭炮地雷爆炸一圈({100, 200});
    走(120);
    for (auto& b : 见到) EXPECT_EQ(b.类型, "本体灰烬");
    ASSERT_EQ(见到.size(), 4u);
    EXPECT_TRUE(见到[0].有字);
    EXPECT_EQ(见到[0].在, (eng::Vec2{100, 200}));
    EXPECT_EQ(见到[0].帧, 0);
    const 爆炸 外圈[] = {{false, "", {180, 200}, 60}, {false, "", {180, 300}, 72}, {false, "", {100, 300}, 84}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(见到[i + 1].有字);
        EXPECT_EQ(见到[i + 1].在, 外圈[i].在) << i;
        EXPECT_EQ(见到[i + 1].帧, 外圈[i].帧) << i;
    }
}

TEST_F(区域效果, ARingOfALeftBattlePlacesNothingMore) {
    m->鞭炮地雷爆炸一圈({300, 300});
    走(30);
    auto 新场景 = std::make_unique<战斗测试::测试场景>();
    auto* 新 = 新场景.get();
    scene->add_child(std::move(新场景));
    // After 30 frames the turns at 12 and 24 are over and six are still to come. Changing m->场景
    // now must stop them both in the new scene and in the old one, which 记下来者 watches only from
    // here on.
    m->场景 = eng::Ref<eng::Node>(新);
    新->child_entered_tree.connect([](eng::Node* n) { ADD_FAILURE() << "placed " << n->name(); }, 新);
    记下来者();
    走(120);
    EXPECT_TRUE(见到.empty());
}

TEST_F(区域效果, TheShakeEndsAtTheBattleViewWhereverTheCameraStood) {
    auto* 镜头 = scene->make_child<eng::Camera2D>("Camera2D");
    镜头->set_position({98, 0});
    m->镜头 = eng::Ref<eng::Camera2D>(镜头);
    m->镜头震动();
    double 最左 = 98, 最低 = 0;
    for (int i = 0; i < 11; ++i) {  // 0.18 s
        step();
        最左 = std::min(最左, 镜头->position().x);
        最低 = std::max(最低, 镜头->position().y);
    }
    EXPECT_EQ(镜头->position(), (eng::Vec2{-192, 0}));
    // Frames sample the path and may miss its extremes, so the bounds leave slack: -196 for a
    // turning point at -197, 3.5 for one at 4.
    EXPECT_LT(最左, -196) << "through (-197, 4)";
    EXPECT_GT(最低, 3.5);
}

TEST_F(区域效果, FlashesStepLinearlyThroughTheirColours) {
    auto* 白光 = scene->make_child<eng::Node2D>("白光");
    m->爆炸白光 = eng::Ref<eng::Node2D>(白光);
    // Frames need not land on the animation's key times, so colours on the way are compared with a
    // tolerance per channel; the end colour is compared exactly.
    auto 近 = [](eng::Color a, eng::Color b, float tol) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
               std::abs(a.a - b.a) <= tol;
    };
    白光->set_modulate({1, 1, 1, 0});
    m->爆炸蓝光动画();
    step(11);  // 0.183 s: just past the blue
    EXPECT_TRUE(近(白光->modulate(), Mk全场效果::蓝光, 0.03f));
    step(11);  // 0.367 s
    EXPECT_EQ(白光->modulate(), (eng::Color{1, 1, 1, 0}));
    m->爆炸白光动画();
    step(11);  // 0.183 s: halfway up the second step
    EXPECT_TRUE(近(白光->modulate(), eng::Color{1, 1, 1, 0.5f}, 0.1f));
    step(11);
    EXPECT_EQ(白光->modulate(), (eng::Color{1, 1, 1, 0}));
}

// --- the refund reads the libraries' prices: a whole battle ---

struct 返还 : 跑测夹具 {
    int 太阳数() {
        int n = 0;
        for (auto& c : 场景()->children()) n += dynamic_cast<父太阳*>(c.get()) && !c->is_queued_for_deletion();
        return n;
    }
};

// With one sun per whole 25, 7 suns mean a price of 175 to 199, 9 mean 225 to 249 and 0 less than
// 25. They come every 6 frames, so the ninth arrives at frame 48, well within the 90 watched.
TEST_F(返还, APlantWithItsMiniComesBackAsOneSunPerWhole25TenthsOfASecondApartEvenPausedAndGone) {
    struct Case {
        const char* 植物;
        const char* 迷你;
        int 太阳;
    };
    for (Case c : {Case{"寒冰射手", "迷你坚果", 9}, Case{"寒冰射手", nullptr, 7}, Case{"测试射手", nullptr, 0}}) {
        开();
        父植物* p = 种(c.植物 == std::string("测试射手") ? "资源/植物/测试射手/测试射手" : c.植物, 2, 4);
        if (c.迷你) p->附属植物()->make_child<eng::Node2D>(c.迷你);
        const eng::Vec2 在 = p->global_position();
        const int 前 = 太阳数();
        mk()->返还阳光(p);
        p->queue_free();
        tree().set_paused(true);
        std::vector<int> 帧;
        if (太阳数() > 前) 帧.push_back(0);
        for (int f = 1; f <= 90; ++f) {
            const int n = 太阳数();
            step();
            // One entry per sun, so two in the same frame give the same number twice and fail the
            // k x 6 check.
            for (int k = n; k < 太阳数(); ++k) 帧.push_back(f);
        }
        ASSERT_EQ(int(帧.size()), c.太阳) << c.植物;
        for (size_t k = 0; k < 帧.size(); ++k) EXPECT_EQ(帧[k], int(k) * 6) << c.植物 << " sun " << k;
        for (auto& ch : 场景()->children())
            if (auto* s = dynamic_cast<父太阳*>(ch.get()); s && c.太阳) {
                EXPECT_EQ(s->global_position(), 在);
            }
        tree().set_paused(false);
    }
}

} // namespace
