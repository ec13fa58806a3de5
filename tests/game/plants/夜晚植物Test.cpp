// The night plants: the mushrooms' day sleep and coffee, the puff-shroom's target tests and shot,
// the fume and gloom shot decisions, the sun-shroom's growth and suns; the starfruit's star and the
// cattail's attack; display copies that do nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Timer.h"
#include "game/battle/太阳.h"
#include "game/plants/咖啡豆.h"
#include "game/plants/父大喷菇头.h"
#include "game/plants/父小喷菇头.h"
#include "game/plants/父杨桃头.h"
#include "game/plants/父猫尾草头.h"
#include "game/plants/父阳光菇头.h"
#include "game/plants/蘑菇子弹.h"
#include "game/plants/迷你太阳.h"
#include "game/scenes/一次性植物模板.h"
#include "game/scenes/僵尸种类模板.h"
#include "game/scenes/夜晚植物模板.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/部件模板.h"
#include "game/scenes/杨桃猫尾草模板.h"
#include "tests/game/fight/战斗夹具.h"

namespace {

using 战斗测试::植物y;
namespace 夜 = 夜晚植物模板;
namespace 星 = 杨桃猫尾草模板;

// Recorded angles are in radians, while the tests state them in degrees.
constexpr double kPi = std::numbers::pi;

// Logs what the plants send out. Listeners note nodes as they enter, and 走 turns them into 来者
// records after the step, so time must pass through 走 or 直到; after a bare step the arrivals would
// be read late and get a later frame number. 来了 only grows: a test takes its size as a starting
// index and later asks 来的 for one class from there on, which keeps the rounds of a loop apart.
struct 夜晚植物 : 战斗测试::战斗夹具 {
    /// A projectile or sun as it stood at the end of the frame it came in (most are gone long
    /// before a test looks at them).
    struct 来者 {
        eng::Ref<eng::Node> 节点;
        std::string 类;
        double 角度 = 0;
        std::string 轨迹;
        bool 僵尸阵营 = false;
        eng::Node* 容器 = nullptr;
        int 帧 = 0;
    };
    std::vector<来者> 来了;
    int 帧 = 0;
    int 发射声 = 0;

    void SetUp() override {
        战斗夹具::SetUp();
        夜::注册(f.tree->resources());
        星::注册(f.tree->resources());
        射手模板::注册(f.tree->resources());
        僵尸种类模板::注册(f.tree->resources());
        部件模板::注册(f.tree->resources());
        // Night is the default, with the mushrooms awake; tests about sleep change it themselves,
        // before planting or, for dawn, after it.
        scene->白天 = false;
        // Both parents are watched because projectiles do not share one: the older starfruit's
        // enter the scene itself.
        auto 记 = [this](eng::Node* n) { 新来_.push_back(n->ref()); };
        子弹容器->child_entered_tree.connect(记, 子弹容器);
        scene->child_entered_tree.connect(记, scene);
    }
    void 走(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++帧;
            step();
            for (auto& r : 新来_) {
                eng::Node* n = r.get();
                if (!n) continue;
                if (auto* e = dynamic_cast<父音效*>(n)) {
                    if (auto* p = e->播放器(); p && p->stream() == m->发射音效) ++发射声;
                } else if (auto* b = dynamic_cast<父子弹*>(n)) {
                    // The class is kept by its own name, so a search for "父子弹" leaves out the
                    // kinds derived from it.
                    来了.push_back({r, b->class_name(), b->角度, b->运动轨迹, b->僵尸阵营, b->parent(), 帧});
                } else if (dynamic_cast<父太阳*>(n) || dynamic_cast<迷你太阳模块*>(n) || dynamic_cast<父灰烬*>(n)) {
                    来了.push_back({r, n->class_name(), 0, "", false, n->parent(), 帧});
                }
            }
            新来_.clear();
        }
    }
    /// Steps until `pred` holds; false when it never did within `limit` frames.
    bool 直到(const std::function<bool()>& pred, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            // Asked before each step, so a condition that already holds costs no frame; the return
            // below asks once more after the last.
            if (pred()) return true;
            走(1);
        }
        return pred();
    }
    /// The arrivals of one class since `from`.
    std::vector<来者> 来的(const std::string& 类, size_t from = 0) const {
        std::vector<来者> out;
        for (size_t i = from; i < 来了.size(); ++i)
            if (来了[i].类 == 类) out.push_back(来了[i]);
        return out;
    }
    /// A zombie that stays where it is put, hard to kill.
    父普通僵尸原版* 木桩(double x, int row, int hp = 100000) {
        auto* z = 放僵尸(x, row);
        // Stops it walking, so the distance a test sets stays true; the large hp below keeps it
        // standing as a target.
        z->set_process(false);
        z->血量 = z->最大血量 = hp;
        return z;
    }
    template <class H>
    H* 头(父植物* p) {
        return dynamic_cast<H*>(p->植物头.get());
    }

private:
    std::vector<eng::Ref<eng::Node>> 新来_;
};

eng::AnimationPlayer* 播放器(日间睡眠头* h) { return h->动画播放器(); }

// --- day sleep and coffee ---

TEST_F(夜晚植物, ByDayAPuffShroomSleepsAndAfterCoffeeEndsItsCycleSwaysOnceThenAttacks) {
    scene->白天 = true;
    父植物* p = 种植物(2, 2, 夜::小喷菇);
    auto* h = 头<父小喷菇头>(p);
    ASSERT_NE(h, nullptr);
    // A target within reach, so that no bullet in 8 seconds means sleep and not an empty lawn.
    木桩(p->global_position().x + 100, 2);
    走(60 * 8);
    EXPECT_EQ(播放器(h)->current_animation(), "摇摆_睡眠");
    EXPECT_TRUE(h->get<eng::Node2D>("睡眠动画")->visible());
    EXPECT_TRUE(来的("小喷菇子弹").empty());

    // The bean on it: it wakes the puff-shroom when its own animation ends, then goes.
    auto 豆 = f.tree->resources().instantiate(夜::咖啡豆);
    auto* bean = dynamic_cast<咖啡豆*>(豆.get());
    p->parent()->add_child(std::move(豆));
    // The bean's target is set before its animation starts, as the end of that animation is when
    // it wakes the plant.
    bean->激活植物 = p->ref();
    bean->_动画播放摇摆();
    eng::Ref<eng::Node> 豆在(bean);
    ASSERT_TRUE(直到([&] { return !豆在.is_valid(); }, 600));
    EXPECT_TRUE(p->吃过咖啡 && h->吃过咖啡);

    // It finishes the sleeping cycle, then one sway, then attacks.
    std::vector<std::string> 依次;
    // Collects the animation names with repeats dropped, reading before and after each frame so
    // that a change is caught from either side. Empty names, with nothing playing, are passed
    // over, and the loop ends at the first attack or after 600 frames.
    for (int i = 0; i < 600 && (依次.empty() || 依次.back() != "攻击"); ++i) {
        const std::string a = 播放器(h)->current_animation();
        if (!a.empty() && (依次.empty() || 依次.back() != a)) 依次.push_back(a);
        走(1);
        if (const std::string b = 播放器(h)->current_animation(); !b.empty() && b != 依次.back()) 依次.push_back(b);
    }
    EXPECT_EQ(依次, (std::vector<std::string>{"摇摆_睡眠", "摇摆", "攻击"}));
    EXPECT_FALSE(h->get<eng::Node2D>("睡眠动画")->visible());
}

TEST_F(夜晚植物, ACoffeeBeanOnAnAwakeOrDayPlantWakesNothingAndStillGoes) {
    scene->白天 = true;
    父植物* 豌豆 = 种植物(2, 2, 射手模板::路径("豌豆射手").c_str());
    auto 豆 = f.tree->resources().instantiate(夜::咖啡豆);
    auto* bean = dynamic_cast<咖啡豆*>(豆.get());
    豌豆->parent()->add_child(std::move(豆));
    bean->激活植物 = 豌豆->ref();
    bean->_动画播放摇摆();
    eng::Ref<eng::Node> 豆在(bean);
    ASSERT_TRUE(直到([&] { return !豆在.is_valid(); }, 600));
    // The bean plays to its end and frees itself as on a sleeping mushroom, but leaves no coffee
    // mark on a plant that does not sleep.
    EXPECT_FALSE(豌豆->吃过咖啡);
}

TEST_F(夜晚植物, AtDawnAnAwakeMushroomWithoutCoffeeFallsAsleepAtTheEndOfItsSway) {
    父植物* p = 种植物(2, 2, 夜::小喷菇);
    auto* h = 头<父小喷菇头>(p);
    EXPECT_EQ(播放器(h)->current_animation(), "摇摆");
    // The change of light does not break off the animation: it takes effect when a cycle ends, so
    // each switch is given time for one to run out.
    scene->白天 = true;
    ASSERT_TRUE(直到([&] { return 播放器(h)->current_animation() == "摇摆_睡眠"; }, 300));
    scene->白天 = false;
    ASSERT_TRUE(直到([&] { return 播放器(h)->current_animation() == "摇摆"; }, 600));
}

// --- puff-shroom ---

TEST_F(夜晚植物, AWholeLawnPuffShroomSeesAnEnemyAnywhereUpTo788AndFiresOncePerAttackPast075) {
    struct Case {
        double x;
        bool 攻击;
    };
    for (Case c : {Case{788, true}, Case{789, false}}) {
        父植物* p = 种植物(2, 2, 夜::小喷菇);
        auto* h = 头<父小喷菇头>(p);
        // With this value the row does not matter: the plant is in row 2 and the zombie in row 4,
        // and x alone decides.
        h->遇敌判定 = "全屏";
        auto* z = 木桩(c.x, 4);
        const size_t 起 = 来了.size();
        走(60 * 6);
        auto 弹 = 来的("小喷菇子弹", 起);
        if (!c.攻击) {
            EXPECT_TRUE(弹.empty()) << c.x;
            EXPECT_NE(播放器(h)->assigned_animation(), "攻击");
        } else {
            ASSERT_FALSE(弹.empty()) << c.x;
            // Each attack's one bullet comes on the first frame its play head is past 0.75.
            int 攻击数 = 0;
            auto* ap = 播放器(h);
            bool 在攻 = false;
            for (int i = 0; i < 600; ++i) {
                const size_t 前 = 来了.size();
                走(1);
                const bool 攻 = ap->current_animation() == "攻击";
                // Counts the frame in which an attack begins, not each frame it lasts.
                攻击数 += 攻 && !在攻;
                在攻 = 攻;
                if (来的("小喷菇子弹", 前).size() == 1) {
                    // The position the head read in the frame it fired.
                    const double 步长 = ap->playing_speed() / 60;
                    EXPECT_GT(h->当前动画位置, 0.75);
                    EXPECT_LE(h->当前动画位置 - 步长, 0.75 + 1e-9);
                }
            }
            EXPECT_GE(攻击数, 2);
            // Bullets that came after the first six seconds against attacks begun since; an attack
            // under way at either end of the window may put the two one apart.
            EXPECT_NEAR(static_cast<double>(来的("小喷菇子弹", 起).size()) - 弹.size(), 攻击数, 1);
        }
        p->queue_free();
        z->queue_free();
        走(1);
    }
}

// The plant's own area answers to a zombie standing in it without asking for its camp, so bullets
// must come.
TEST_F(夜晚植物, AnAreaPuffShroomAttacksACharmedZombieInItsAreaToo) {
    父植物* p = 种植物(2, 2, 夜::小喷菇);
    auto* z = 木桩(p->global_position().x + 100, 2);
    z->僵尸阵营 = false;  // charmed: on the player's side
    走(60 * 4);
    EXPECT_FALSE(来的("小喷菇子弹").empty());
}

// --- fume and gloom ---

std::string 种类(const std::string& 类) {
    // One letter per arrival turns a firing order into a string that can be compared; "?" lets an
    // unexpected arrival break the match instead of passing unseen.
    if (类 == "父大喷菇弹GPU") return "B";
    if (类 == "父大喷菇子弹") return "n";
    if (类 == "小喷菇子弹") return "r";
    return "?";
}

TEST_F(夜晚植物, AFumeShroomFiresFiveThenTheBigOneAndARangedBurstOfFourWhenItsAreaIsEmpty) {
    父植物* p = 种植物(3, 1, 夜::大喷菇);
    auto* h = 头<父大喷菇头>(p);
    auto* z = 木桩(p->global_position().x + 150, 3);
    std::string 序;
    size_t 看过 = 0;
    // 看过 moves on with each arrival, so calling this again, even after 序 is cleared, adds only
    // what is new.
    auto 读 = [&] {
        for (; 看过 < 来了.size(); ++看过)
            序 += 种类(来了[看过].类);
    };
    ASSERT_TRUE(直到([&] { 读(); return 序.size() >= 11; }, 60 * 60));
    // Five normal shots, the big one, then five more: the count starts over after B.
    EXPECT_EQ(序.substr(0, 11), "nnnnnBnnnnn");

    // Nothing in the area, an enemy further along the row: four ranged bullets 0.2 s apart.
    z->set_global_position({p->global_position().x + 600, z->global_position().y});
    const int 计数 = h->攻击次数;
    // A second for the attack under way to finish; the order is then emptied so that what follows
    // comes from the empty area alone.
    走(60);
    读();
    序.clear();
    const size_t 起 = 来了.size();
    ASSERT_TRUE(直到([&] { 读(); return 序.find("rrrr") != std::string::npos; }, 60 * 10));
    auto 远 = 来的("小喷菇子弹", 起);
    ASSERT_GE(远.size(), 4u);
    // 0.2 s apart: the first wait starts inside the shooting frame, which counts toward it.
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(远[k].帧 - 远[k - 1].帧, 12, 1);
    // The first gap is 11 frames and the next two are 12: 11 + 12 + 12 = 35, not 36.
    EXPECT_EQ(远[3].帧 - 远[0].帧, 35);
    // Ranged bursts do not count toward the big shot.
    EXPECT_EQ(h->攻击次数, 计数);
}

TEST_F(夜晚植物, AGloomShroomWithAnEmptyAreaFiresSixteenRangedBulletsAnAttack) {
    父植物* p = 种植物(3, 2, 夜::忧郁菇);
    auto* h = 头<父忧郁菇头>(p);
    h->有僵尸 = true;
    // The timer would clear it again: the gloom is told to attack, with nothing around it.
    h->get<eng::Timer>("判断有僵尸时钟")->stop();
    ASSERT_TRUE(直到([&] { return 播放器(h)->current_animation() == "攻击"; }, 600));
    // Counting starts once the attack animation runs, so shots from before it stay out.
    const size_t 起 = 来了.size();
    ASSERT_TRUE(直到([&] { return 播放器(h)->current_animation() != "攻击"; }, 600));
    走(60);  // the last burst's waits
    EXPECT_EQ(来的("小喷菇子弹", 起).size(), 16u);
}

TEST_F(夜晚植物, ThePeaPuffFiresPeasAndTheStarfruitPuffAVolleyPast033AtSpeedOne) {
    struct Case {
        const char* 路径;
        const char* 弹类;
        size_t 一次;
        double 门槛;
    };
    for (Case c : {Case{夜::豌豆小喷菇, "父子弹", 1, 0.75}, Case{夜::杨桃小喷菇, "杨桃小喷菇子弹", 5, 0.33}}) {
        父植物* p = 种植物(2, 2, c.路径);
        auto* h = 头<父小喷菇头>(p);
        auto* z = 木桩(p->global_position().x + 100, 2);
        const size_t 起 = 来了.size();
        ASSERT_TRUE(直到([&] { return !来的(c.弹类, 起).empty(); }, 600)) << c.路径;
        auto 弹 = 来的(c.弹类, 起);
        // 直到 stops on the first frame with a bullet, so a full count here means the volley leaves
        // within one frame.
        EXPECT_EQ(弹.size(), c.一次) << c.路径;
        EXPECT_GT(h->当前动画位置, c.门槛);
        EXPECT_LE(h->当前动画位置 - 播放器(h)->playing_speed() / 60, c.门槛 + 1e-9);
        if (c.一次 > 1) EXPECT_DOUBLE_EQ(播放器(h)->playing_speed(), 1);
        p->queue_free();
        z->queue_free();
        走(1);
    }
}

TEST_F(夜晚植物, AGloomLilyPadByDaySleepsOneCycleAndThenStaysAwake) {
    scene->白天 = true;
    父植物* p = 种植物(2, 2, 夜::忧郁菇荷叶);
    auto* h = 头<父忧郁菇头>(p);
    EXPECT_EQ(播放器(h)->current_animation(), "摇摆_睡眠");
    // No coffee here: the sleep ends by itself after a cycle, and ten more seconds of daylight
    // must not bring it back.
    ASSERT_TRUE(直到([&] { return 播放器(h)->current_animation() == "摇摆"; }, 600));
    走(60 * 10);
    EXPECT_NE(播放器(h)->current_animation(), "摇摆_睡眠");
}

// --- sun-shroom ---

TEST_F(夜晚植物, ASunShroomGrowsAtItsTwelfthTickMakingMiniSunsBeforeAndNormalSunsAfter) {
    for (bool 白天 : {false, true}) {
        scene->白天 = 白天;
        const size_t 起 = 来了.size();
        父植物* p = 种植物(2, 3, 夜::阳光菇);
        auto* h = 头<父阳光菇头>(p);
        auto* 计时器 = h->get<eng::Timer>("计时器");
        int 次 = 0;
        bool 长大时 = false;
        size_t 长大前 = 0;
        计时器->timeout.connect([&] {
            ++次;
            // Sees the growth on the tick that causes it, provided the head has handled that tick
            // first; otherwise 次 would read 13.
            if (h->长大 && !长大时) {
                长大时 = true;
                EXPECT_EQ(次, 12);
                // 走 logs arrivals after the step, so suns made on this very tick lie at or past
                // this index and count as after growing.
                长大前 = 来了.size();
            }
        }, h);
        // Twenty ticks in frames: twelve to grow, the rest to bring normal suns.
        走(static_cast<int>(计时器->wait_time() * 60 * 20));
        if (白天) {
            EXPECT_FALSE(h->长大);
            EXPECT_EQ(来的("迷你太阳模块", 起).size() + 来的("父太阳", 起).size(), 0u);
        } else {
            EXPECT_TRUE(h->长大);
            ASSERT_GT(长大前, 起);
            EXPECT_GE(来的("迷你太阳模块", 起).size(), 2u);
            EXPECT_TRUE(来的("父太阳", 起).size() >= 1);
            // Mini suns only before growing, normal suns only after.
            EXPECT_TRUE(来的("父太阳", 起).size() == 来的("父太阳", 长大前).size());
            EXPECT_TRUE(来的("迷你太阳模块", 长大前).empty());
        }
        p->queue_free();
        走(1);
    }
}

// --- starfruit ---

std::vector<int> 度数(const std::vector<夜晚植物::来者>& 弹) {
    std::vector<int> out;
    for (auto& b : 弹) {
        // C++ keeps the sign in %, so -90 stays -90 here and becomes 270 on the next line, while a
        // full 360 becomes 0.
        int d = static_cast<int>(std::lround(b.角度 * 180 / kPi)) % 360;
        out.push_back(d < 0 ? d + 360 : d);
    }
    return out;
}

TEST_F(夜晚植物, AStarfruitOnAnEmptyLawnFiresAFullStarEachCycleTurnedWithItsHead) {
    for (double 转 : {0.0, 10.0}) {
        父植物* p = 种植物(3, 3, 星::杨桃);
        auto* h = 头<父杨桃头>(p);
        h->set_rotation(转 * kPi / 180);
        const size_t 起 = 来了.size();
        ASSERT_TRUE(直到([&] { return 来的("父杨桃子弹", 起).size() >= 10; }, 600));
        auto 弹 = 来的("父杨桃子弹", 起);
        std::vector<int> 期望;
        // In firing order. With the head turned by 10 the star is 280, 100, 190, 340, 40, so the
        // shots must carry the head's rotation.
        for (int d : {270, 90, 180, 330, 30}) 期望.push_back((d + static_cast<int>(转)) % 360);
        期望.insert(期望.end(), 期望.begin(), 期望.end());
        EXPECT_EQ(度数({弹.begin(), 弹.begin() + 10}), 期望) << 转;
        // Shots 0 to 4 are the first star and leave together; shot 5 opens the second.
        EXPECT_EQ(弹[0].帧, 弹[4].帧);
        EXPECT_GT(弹[5].帧, 弹[4].帧) << "one star a cycle";
        p->queue_free();
        走(1);
    }
}

TEST_F(夜晚植物, TheOlderStarfruitFiresItsFixedStarByCamp) {
    struct Case {
        bool 僵尸阵营;
        std::vector<int> 度;
    };
    // The enemy star is the other one turned by 180 degrees, in the same order: 270 gives 90, 330
    // gives 150, 30 gives 210, 90 gives 270, 180 gives 0.
    for (const Case& c : {Case{false, {270, 330, 30, 90, 180}}, Case{true, {90, 150, 210, 270, 0}}}) {
        auto made = f.tree->resources().instantiate(星::杨桃旧版);
        auto* p = dynamic_cast<父植物*>(made.get());
        // Built by hand instead of through 种植物 so that the camp is set before the plant enters the
        // tree.
        p->僵尸阵营 = c.僵尸阵营;
        格子(3, 4)->get_node_or_null("植物")->add_child(std::move(made));
        p->set_global_position(草坪几何::planting_point(5, 3, 4));
        p->_动画播放摇摆();
        const size_t 起 = 来了.size();
        ASSERT_TRUE(直到([&] { return 来的("父杨桃子弹", 起).size() >= 5; }, 600));
        auto 弹 = 来的("父杨桃子弹", 起);
        EXPECT_EQ(度数({弹.begin(), 弹.begin() + 5}), c.度);
        for (auto& b : 弹) {
            EXPECT_EQ(b.轨迹, "杨桃平射");
            EXPECT_EQ(b.僵尸阵营, c.僵尸阵营);
            EXPECT_EQ(b.容器, scene);
        }
        p->queue_free();
        走(1);
    }
}

// --- cattail ---

TEST_F(夜晚植物, ACattailAttacksAtDoubleSpeedWithTwoShotsWhenAnEnemyStandsBefore888AnywhereAndIdlesOtherwise) {
    struct Case {
        double x;
        bool 魅惑;
        bool 攻击;
    };
    // The line at x 888 is exclusive. The zombie stands in row 5 and the cattail in row 1, so the
    // row plays no part; a charmed one is no target even at 500.
    for (Case c : {Case{887, false, true}, Case{888, false, false}, Case{500, true, false}}) {
        父植物* p = 种植物(1, 1, 星::猫尾草);
        auto* h = 头<父猫尾草头>(p);
        auto* z = 木桩(c.x, 5);
        if (c.魅惑) z->僵尸阵营 = false;
        const size_t 起 = 来了.size();
        const int 声前 = 发射声;
        std::string 见过;
        for (int i = 0; i < 60 * 6 && 见过.empty(); ++i) {
            走(1);
            if (h->动画->current_animation() == "攻击") {
                见过 = "攻击";
                EXPECT_DOUBLE_EQ(h->动画->playing_speed(), 2);
            }
        }
        if (!c.攻击) {
            EXPECT_TRUE(见过.empty()) << c.x;
            EXPECT_TRUE(来的("父子弹", 起).empty()) << c.x;
        } else {
            ASSERT_EQ(见过, "攻击") << c.x;
            // The attack has to run out before counting, since its two shots leave while it plays.
            ASSERT_TRUE(直到([&] { return h->动画->current_animation() != "攻击"; }, 600));
            EXPECT_EQ(来的("父子弹", 起).size(), 2u);
            EXPECT_EQ(发射声 - 声前, 2);
        }
        p->queue_free();
        z->queue_free();
        走(1);
    }
}

// --- display copies ---

TEST_F(夜晚植物, DisplayCopiesFireExplodeProduceAndLookForNothing) {
    一次性植物模板::注册(f.tree->resources());
    auto* 预览 = scene->make_child<eng::Node2D>("植物预览");
    // Close in front of the copies and in their row, so a lack of targets cannot explain the
    // quiet.
    auto* z = 木桩(430, 3);
    for (const char* path : {夜::小喷菇, 夜::大喷菇, 夜::忧郁菇, 夜::阳光菇, 星::杨桃, 星::杨桃旧版, 星::猫尾草,
                             一次性植物模板::土豆雷, 一次性植物模板::樱桃炸弹, 一次性植物模板::火爆辣椒,
                             一次性植物模板::窝瓜, 一次性植物模板::寒冰菇}) {
        auto made = f.tree->resources().instantiate(path);
        auto* p = dynamic_cast<父植物*>(made.get());
        预览->add_child(std::move(made));
        p->set_global_position({400, 植物y(3)});
    }
    走(600);
    EXPECT_TRUE(来了.empty());
    // All twelve copies are still there: none has used itself up.
    EXPECT_EQ(预览->child_count(), 12u);
    EXPECT_FALSE(z->寒冰冻结状态);
    EXPECT_EQ(z->血量, z->最大血量);
}

} // namespace
