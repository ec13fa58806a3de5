// The fused zombies: the magic corpse's casts, the imp chicken's flight, the agent imp's bombs and
// the plant-headed zombies' muzzle.
#include <functional>
#include <string>

#include "game/scenes/战斗模板.h"
#include "game/zombies/万能炮口僵尸.h"
#include "game/zombies/父魔法尸原版.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

struct 合成 : 跑测夹具 {
    /// Projectiles entering the bullet holder and the scene root, by node name, as they come.
    std::vector<std::string> 子弹记录;
    std::vector<eng::Ref<父子弹>> 子弹们;
    void SetUp() override {
        跑测夹具::SetUp();
        for (eng::Node* n : {mk()->子弹.get(), mk()->场景.get()})
            n->child_entered_tree.connect([this](eng::Node* c) {
                if (auto* b = dynamic_cast<父子弹*>(c)) {
                    子弹记录.push_back(c->name());
                    子弹们.push_back(b->ref_as<父子弹>());
                }
            }, n);
    }
    /// A test shooter standing in a cell that never shoots back.
    父植物* 靶子(int 行, int 列) {
        auto* p = 种("豌豆射手", 行, 列);
        p->植物头->set_process_mode(eng::ProcessMode::Disabled);
        return p;
    }
    int 直到(const std::function<bool()>& done, int limit = 60 * 30) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            step();
        }
        return done() ? limit : -1;
    }
    int 数(const std::string& 名) const { return static_cast<int>(std::count(子弹记录.begin(), 子弹记录.end(), 名)); }
};

TEST_F(合成, AMagicCorpseCastsAfterEachWalkThenThreeEnragedCastsEndIt) {
    auto* z = dynamic_cast<父魔法尸原版*>(放("魔法尸", 2, 700));
    ASSERT_NE(z, nullptr);
    // Walk, cast, walk, cast: the bullets come one per cast, each after a whole walk.
    std::string seen;
    for (int i = 0; i < 60 * 14; ++i) {
        std::string a = z->当前动画();
        size_t shots = 子弹记录.size();
        step();
        if (z->当前动画() != a && !z->当前动画().empty()) seen += z->当前动画() == "行走_魔法尸" ? "W" : "A";
        if (子弹记录.size() > shots) seen += "b";
    }
    EXPECT_EQ(seen.substr(0, 6), "AbWAbW") << seen;
    EXPECT_EQ(数("魔法尸子弹"), 2);

    z->_饰品和本体被伤害(nullptr, 1000);
    EXPECT_EQ(z->当前动画(), "进入狂暴");
    EXPECT_EQ(z->行走类型, "行走_狂暴");
    // Its defeat removes it at the end of that frame.
    auto alive = z->ref();
    int enraged_at_defeat = -1;
    for (int i = 0; i < 60 * 40 && enraged_at_defeat < 0; ++i) {
        step();
        if (!alive.is_valid()) enraged_at_defeat = 数("魔法尸子弹狂暴");
        else EXPECT_LT(数("魔法尸子弹狂暴"), 3);
    }
    EXPECT_EQ(enraged_at_defeat, 3) << "the third enraged cast comes with its defeat";
    EXPECT_EQ(数("魔法尸子弹"), 2);
}

TEST_F(合成, AnImpChickenFliesOverThePlantItMeetsAndLandsWhenItIsGone) {
    父植物* p = 靶子(2, 5);
    auto* z = 放("小鬼鸡僵尸", 2, 600);
    ASSERT_NE(z, nullptr);
    ASSERT_NE(直到([&] { return z->当前动画() == "飞起"; }), -1);
    ASSERT_NE(直到([&] { return z->当前动画() == "吃_小鬼鸡"; }), -1);
    EXPECT_EQ(z->身高, "飞行");
    ASSERT_NE(直到([&] { return 数("小鬼鸡子弹") > 0; }, 60 * 5), -1) << "it throws balls from above";

    // Straight shots pass under it; a homing one finds it.
    auto shoot = [&](const char* path) {
        auto made = tree().resources().instantiate(path);
        auto* b = dynamic_cast<父子弹*>(made.get());
        mk()->子弹->add_child(std::move(made));
        b->set_global_position(z->global_position() + eng::Vec2{-40, -40});
        return b;
    };
    const int hp = z->血量;
    shoot("资源/植物/豌豆射手/豌豆子弹");
    step(30);
    EXPECT_EQ(z->血量, hp);
    父子弹* homing = shoot("资源/植物/豌豆射手/豌豆子弹");
    homing->运动轨迹 = "追踪";
    homing->追踪速度 = 300;
    step(60);
    EXPECT_LT(z->血量, hp);

    p->queue_free();
    ASSERT_NE(直到([&] { return z->当前动画() == "降落"; }, 120), -1);
    ASSERT_NE(直到([&] { return z->当前动画() == "行走_小鬼鸡"; }), -1);
    EXPECT_EQ(z->身高, "正常");
}

TEST_F(合成, AnAgentImpThrowsBombsOnItsTimerButNotInThePreview) {
    放("特工小鬼僵尸", 3, 700);
    auto idle = tree().resources().instantiate("资源/合成僵尸/特工小鬼僵尸/特工小鬼僵尸");
    auto* preview = 场景()->make_child<eng::Node2D>("僵尸预览");
    preview->add_child(std::move(idle));
    tree().step_seconds(11);
    EXPECT_EQ(数("特工小鬼僵尸子弹"), 2) << "one each 5 s, from the lawn's imp only";
    for (auto& b : 子弹们)
        if (auto* p = b.get()) {
            EXPECT_TRUE(p->僵尸阵营);
            EXPECT_EQ(p->行数, "3");
        }
}

TEST_F(合成, APeaZombieFiresOneEnemyPeaPerCycleAtOnePointTwoFive) {
    auto* z = 放("豌豆僵尸", 2, 700);
    ASSERT_NE(z, nullptr);
    auto* ap = z->动画();
    step();
    auto under_root = [&] {
        int n = 0;
        for (auto& c : 场景()->children())
            if (dynamic_cast<父子弹*>(c.get()) && !c->is_queued_for_deletion()) ++n;
        return n;
    };
    ap->seek(1.2);
    step();  // the muzzle sees 1.2 and re-arms only below 1
    ASSERT_EQ(under_root(), 0);
    ap->seek(1.24);
    step();
    EXPECT_EQ(under_root(), 0) << "not yet at 1.24";
    step();
    ASSERT_EQ(under_root(), 1);
    auto* pea = dynamic_cast<父子弹*>(子弹们.back().get());
    EXPECT_TRUE(pea->僵尸阵营);
    EXPECT_EQ(pea->行数, "2");
    // One volley a cycle: nothing more until the next cycle's 1.25 s.
    step(60 * 3);
    EXPECT_EQ(子弹们.size(), 1u);
    step(60);
    EXPECT_EQ(子弹们.size(), 2u);
    const int after_cycle = 2;

    // Charmed, it fires for the player.
    auto charm = tree().resources().instantiate("资源/植物/豌豆射手/豌豆子弹");
    auto* c = dynamic_cast<父子弹*>(charm.get());
    c->魅惑 = true;
    z->_元素属性加成(c);
    ap->seek(0.5);
    step();
    ap->seek(1.24);
    step(2);
    ASSERT_GT(static_cast<int>(子弹们.size()), after_cycle);
    EXPECT_FALSE(子弹们.back()->僵尸阵营);

    // Headless, the plant head and its muzzle are gone.
    z->_掉头();
    step();
    const size_t before = 子弹们.size();
    ap->seek(0.5);
    step();
    ap->seek(1.24);
    step(3);
    EXPECT_EQ(子弹们.size(), before);
}

TEST_F(合成, NoZombieOfAnyKeyCarriesAHomingMuzzle) {
    // A homing shot of the zombie side stands still where it is fired, so no kind's muzzle fires one.
    int muzzles = 0;
    std::function<void(eng::Node*)> walk = [&](eng::Node* n) {
        if (auto* m = dynamic_cast<万能炮口僵尸*>(n)) {
            ++muzzles;
            EXPECT_NE(m->运动轨迹, "追踪") << m->根节点->名称;
        }
        for (auto& c : n->children()) walk(c.get());
    };
    for (const std::string& key : 出怪模块::所有键()) {
        场景()->_出怪固定位置(key, 1, 700);
        if (auto* z = 场景()->新僵尸.get()) walk(z);
    }
    EXPECT_GE(muzzles, 2) << "the pea and star zombies carry one";
}

} // namespace
