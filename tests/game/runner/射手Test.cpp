#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/plants/父三发射手头.h"
#include "game/plants/父双发射手头.h"
#include "game/plants/父机枪射手头.h"
#include "game/plants/父豌豆射手头.h"
#include "game/battle/草坪几何.h"
#include "game/scenes/射手模板.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

template <class T>
T* 头之(父植物* p) {
    return dynamic_cast<T*>(p->植物头.get());
}

using 射手 = 跑测夹具;

TEST_F(射手, WholeRowCheckSeesUpToTheViewLimitAndOnlyItsRow) {
    auto* head = 头之<父豌豆射手头>(种("豌豆射手", 3, 1));
    struct Case { int row; double x; bool attacks; };
    for (Case c : {Case{3, 788, true}, Case{3, 789, false}, Case{2, 788, false}}) {
        auto* z = 木桩(c.row, c.x);
        step(40);  // past a check tick
        EXPECT_EQ(head->有僵尸, c.attacks) << c.row << " / " << c.x;
        EXPECT_EQ(head->动画()->current_animation(), c.attacks ? "攻击" : "摇摆");
        z->queue_free();
        step(40);
    }
}

TEST_F(射手, ThreeCellCheckCountsLessThan320Ahead) {
    auto* head = 头之<父豌豆射手头>(种("豌豆射手", 3, 2));
    head->判定距离 = "3格";
    const double hx = head->global_position().x;
    struct Case { double dx; bool attacks; };
    for (Case c : {Case{319, true}, Case{320, false}, Case{-10, false}}) {
        auto* z = 木桩(3, hx + c.dx);
        step(40);
        EXPECT_EQ(head->有僵尸, c.attacks) << c.dx;
        z->queue_free();
        step(40);
    }
}

/// Shots in each whole attack cycle of a head, over `cycles` cycles once it attacks.
template <class Head>
std::vector<int> 每轮发射(跑测夹具& t, Head* head, int cycles) {
    auto* ap = head->动画();
    while (ap->current_animation() != "攻击") t.step();
    std::vector<int> out;
    double last = ap->current_position();
    int at_start = -1;
    while (int(out.size()) < cycles) {
        t.step();
        double p = ap->current_position();
        if (p < last) {  // a new cycle began
            if (at_start >= 0) out.push_back(t.发射数 - at_start);
            at_start = t.发射数;
        }
        last = p;
    }
    return out;
}

TEST_F(射手, ShotsPerCycleOfEachFamilyHead) {
    struct Case { const char* plant; int shots; };
    for (double scale : {1.0, 2.0})
        for (Case c : {Case{"豌豆射手", 1}, Case{"双发射手", 2}, Case{"三发射手", 3}, Case{"机枪射手", 4}}) {
            开();
            tree().set_time_scale(scale);
            auto* p = 种(c.plant, 2, 1);
            木桩(2, 700);
            std::vector<int> got;
            if (auto* h = 头之<父豌豆射手头>(p)) got = 每轮发射(*this, h, 3);
            else if (auto* h2 = 头之<父双发射手头>(p)) got = 每轮发射(*this, h2, 3);
            else if (auto* h3 = 头之<父三发射手头>(p)) got = 每轮发射(*this, h3, 3);
            else got = 每轮发射(*this, 头之<父机枪射手头>(p), 3);
            EXPECT_EQ(got, std::vector<int>(3, c.shots)) << c.plant << " at time scale " << scale;
        }
}

TEST_F(射手, GatlingWithoutProjectilePathFiresNothing) {
    auto* head = 头之<父机枪射手头>(种("机枪射手", 2, 1));
    head->子弹路径.clear();
    木桩(2, 700);
    step(600);
    EXPECT_EQ(head->动画()->current_animation(), "攻击");
    EXPECT_EQ(发射数, 0);
}

TEST_F(射手, PeasTakeTheHeadsRowAndCamp) {
    种("豌豆射手", 4, 1);
    木桩(4, 700);
    父子弹* pea = nullptr;
    mk()->子弹->child_entered_tree.connect([&](eng::Node* c) { pea = dynamic_cast<父子弹*>(c); }, mk()->子弹.get());
    for (int i = 0; i < 300 && !pea; ++i) step();
    ASSERT_NE(pea, nullptr);
    EXPECT_EQ(pea->行数, "4");
    EXPECT_FALSE(pea->僵尸阵营);
}

/// A pea shooter fired by clicking: a 750 cooldown bar and a sun price per shot.
struct 手动射手 : 跑测夹具 {
    父植物* body = nullptr;
    父豌豆射手头* head = nullptr;
    void SetUp() override {
        开();
        auto made = tree().resources().instantiate("资源/植物/豌豆射手/豌豆射手");
        body = dynamic_cast<父植物*>(made.get());
        head = 头之<父豌豆射手头>(body);
        head->自动攻击 = false;
        head->冷却时间 = 750;
        head->手动技能价格 = 50;
        head->make_child<eng::ProgressBar>("冷却进度条");
        eng::Node* cell = mk()->草地->find_child_named("21");
        cell->find_child_named("植物")->add_child(std::move(made));
        body->行数 = "3";
        body->set_global_position(cell->get<eng::Node2D>("种植位置")->global_position());
        body->_动画播放摇摆();
        step();
    }
    std::string 提示() { return 场景()->get<eng::Label>("提示/内容")->text(); }
};

TEST_F(手动射手, CooldownBarEmptiesIn375FramesAndEachShotCostsSun) {
    mk()->阳光值 = 100;
    step(5);
    head->_动画播放攻击();
    EXPECT_EQ(head->冷却进度条()->value(), 750);
    step(374);
    EXPECT_GT(head->冷却进度条()->value(), 0);
    EXPECT_FALSE(head->冷却完成);
    step(1);
    EXPECT_EQ(head->冷却进度条()->value(), 0);
    EXPECT_EQ(发射数, 1);
    EXPECT_EQ(mk()->阳光值, 50);
    step(1);
    EXPECT_TRUE(head->冷却完成);
    step(400);
    EXPECT_EQ(发射数, 1);  // one shot per click
    EXPECT_EQ(head->动画()->current_animation(), "摇摆");
}

TEST_F(手动射手, TipsWhileCoolingAndWithoutSun) {
    mk()->阳光值 = 100;
    step(5);
    head->_动画播放攻击();
    step(10);
    head->_动画播放攻击();
    EXPECT_EQ(提示(), "豌豆射手弹药填充中，还不能发射");
    step(400);
    mk()->阳光值 = 40;
    step(1);
    head->_动画播放攻击();
    EXPECT_EQ(提示(), "阳光不足，豌豆射手发射子弹需要消耗 50 阳光");
    EXPECT_TRUE(场景()->get<eng::Node2D>("提示")->visible());
}

TEST_F(射手, JalapenoGatlingLeavesFireWhenHiddenNotWhenEaten) {
    auto count_fire = [&] {
        int n = 0;
        for (auto& c : 场景()->children())
            if (c->name().find("火爆辣椒爆炸一格") == 0 && !c->is_queued_for_deletion()) ++n;
        return n;
    };
    auto* shovelled = 种("辣椒机枪射手", 1, 3);
    shovelled->_隐藏并移除();
    auto* eaten = 种("辣椒机枪射手", 2, 3);
    eaten->queue_free();
    EXPECT_EQ(count_fire(), 1);
    step();
}

} // namespace

namespace {

TEST_F(射手, EveryShooterOfTheFamilyHurtsWhatStandsInItsRow) {
    for (const std::string& name : 射手模板::植物名()) {
        开();
        种(name, 3, 1);
        auto* z = 木桩(3, 600);
        auto zr = z->ref_as<父僵尸原版>();
        step(60 * 8);
        if (!zr.get()) {
            // The cherry ball's blast chars its target away.
            EXPECT_EQ(name, "樱桃保龄球射手");
            continue;
        }
        EXPECT_LT(z->血量, z->最大血量) << name;
        if (name.find("寒冰") != std::string::npos) {
            EXPECT_TRUE(z->寒冰减速状态) << name;
        }
    }
}

TEST_F(射手, CharmedZombieInViewKeepsTheShooterAttacking) {
    auto* head = 头之<父豌豆射手头>(种("豌豆射手", 3, 1));
    auto* z = 木桩(3, 500);
    z->僵尸阵营 = false;
    step(40);
    EXPECT_EQ(head->动画()->current_animation(), "攻击");
}

TEST_F(射手, SmallPuffBowlingHeadPacesItsAnimation) {
    auto* head = 头之<小喷菇保龄球射手头>(种("小喷豌豆射手", 1, 1));
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(head->动画()->speed_scale(), Mk::植物头动画速度 * 1.1, 1e-9);
    auto* snow = 头之<父寒冰射手头>(种("寒冰射手", 2, 1));
    EXPECT_EQ(snow->动画()->speed_scale(), 2);
}

} // namespace

namespace {

TEST_F(射手, OneShotHeadLeavesAfterItsCycleEvenWithoutSunForTheShot) {
    auto* body = 种("豌豆射手", 3, 1);
    auto* head = 头之<父豌豆射手头>(body);
    head->一次性 = true;
    head->手动技能价格 = 100;
    mk()->阳光值 = 0;
    auto alive = body->ref();
    木桩(3, 600);
    for (int i = 0; i < 60 * 5 && alive.is_valid(); ++i) step();
    EXPECT_FALSE(alive.is_valid());
    EXPECT_EQ(发射数, 0);
    EXPECT_EQ(mk()->阳光值, 0);
}

} // namespace

namespace {

TEST_F(射手, DisplayCopiesInAPreviewHolderNeverLookOrFire) {
    木桩(2, 600);
    auto* holder = 场景()->make_child<eng::Node2D>("植物预览");
    holder->set_position({100, 草坪几何::plant_y(5, 2)});
    std::vector<std::string> kinds = 射手模板::植物名();
    kinds.push_back("资源/植物/测试射手/测试射手");
    for (const std::string& name : kinds) {
        std::string path = name.rfind("资源/", 0) == 0 ? name : 射手模板::路径(name);
        auto made = tree().resources().instantiate(path);
        auto* p = dynamic_cast<父植物*>(made.get());
        ASSERT_NE(p, nullptr) << name;
        p->行数 = "2";
        holder->add_child(std::move(made));
        EXPECT_FALSE(p->已停止()) << name << ": a display copy keeps its animations running";
    }
    step(60 * 6);
    EXPECT_EQ(发射数, 0);
    for (auto& c : holder->children()) {
        auto* head = dynamic_cast<父植物*>(c.get())->植物头.get();
        auto* ap = head->get<eng::AnimationPlayer>("AnimationPlayer");
        EXPECT_NE(ap->current_animation(), "攻击") << c->name();
    }
}

} // namespace
