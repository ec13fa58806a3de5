/*
 * Plays the small plants that ride on a host plant and checks, frame by frame, when they act and
 * what they reach. A case puts a host on a cell, drops a card on it through 挂, then watches the
 * attached head by its state, its animation or the nodes in the bullet holder. The host has to
 * stand before the card is dropped, since 挂 looks for the head among that plant's attached nodes.
 * Waits are counted in frames, 60 to the second, so a 2 s clock needs 120.
 */
#include <vector>

#include "engine/core/Timer.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/plants/迷你植物.h"
#include "game/scenes/射手模板.h"
#include "tests/game/battle/道具夹具.h"

namespace {

constexpr const char* k坚果 = "资源/植物/坚果/坚果";

struct 迷你植物 : 道具夹具 {
    /// A wall-nut host at the cell (it shoots nothing itself), its hit points as given.
    父植物* 宿主(int row, int col, int hp = 300) {
        auto* p = 种下(k坚果, row, col);
        // The maximum stays 300 whatever hp is, so a lower hp makes a hurt host and healing past
        // the maximum can be seen.
        p->最大血量 = 300;
        p->血量 = hp;
        return p;
    }
    /// The card of `植物名` pressed and dropped on the plant of the cell: the mini it attached.
    template <class T = 父迷你植物头>
    T* 挂(const std::string& 植物名, int row, int col) {
        const std::string 目录 = "资源/植物/" + 植物名 + "/" + 植物名;
        if (!f.tree->resources().has(目录)) 替身植物(目录, 植物名);
        auto* c = 放卡(目录 + "卡牌");
        m->阳光值 = 1000;
        f.step();
        种(c, row, col);
        auto* host = dynamic_cast<父植物*>(格(row, col)->首个("植物"));
        eng::Node* h = host ? host->附属植物() : nullptr;
        // Null comes back when the cell has no plant, nothing was attached, or the first attached
        // node is not a T; callers assert on it before use.
        return h && h->child_count() ? dynamic_cast<T*>(h->child(0)) : nullptr;
    }
    /// A zombie standing still at x in a row.
    父僵尸原版* 站着的僵尸(int row, double x) {
        auto* z = 僵尸(row, x);
        z->移动速度 = 0;
        return z;
    }
    eng::Node* 子弹() const { return scene()->find_child_named("子弹"); }
    /// Counts the shots that appear in the bullet holder from frame to frame.
    struct 弹计 {
        // Refs rather than bare pointers: a shot may be freed while the count goes on, and a new
        // one could be allocated at the same address and pass for known.
        std::vector<eng::Ref<eng::Node>> 见过;
        // Call it after each frame, or a shot that comes and goes between two calls is missed.
        // With A and B in the holder, then B and C, it returns 2, then 1.
        int 看(eng::Node* 容器) {
            int 新 = 0;
            for (auto& c : 容器->children()) {
                bool known = false;
                for (auto& r : 见过) known = known || r.get() == c.get();
                if (!known) {
                    见过.push_back(c->ref());
                    ++新;
                }
            }
            return 新;
        }
    };
    /// Registers a stand-in shot at a path the night plants own, while they are not built.
    void 替身子弹(const char* 路径) {
        if (!f.tree->resources().has(路径))
            f.tree->resources().add(路径, [] { return std::unique_ptr<eng::Node>(战斗模板::构建测试豌豆().release()); });
    }
};

TEST_F(迷你植物, TheMiniPotatoComesOutAfterTenTicksAndRollsAtTheFirstEnemyOfItsRowOnly) {
    宿主(3, 2);
    auto* bystander = 宿主(3, 5);
    auto* passer = 站着的僵尸(3, 250);
    passer->行数 = "2";  // stands in the row's band, but belongs to row 2
    auto* target = 站着的僵尸(3, 430);
    auto* mine = 挂<父迷你土豆雷头>("土豆雷", 3, 2);
    ASSERT_NE(mine, nullptr);
    std::vector<std::string> 每次;
    // Records the state at each tick, so 每次[i] belongs to tick i + 1. The tenth entry must already
    // show the change that tick made.
    mine->get<eng::Timer>("出土时钟")->timeout.connect([&] { 每次.push_back(mine->状态); }, nullptr);
    ASSERT_NE(frames_until([&] { return 每次.size() == 10; }, 700), -1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(每次[i], "未出土") << "tick " << i + 1;
    EXPECT_EQ(每次[9], "出土中");
    ASSERT_NE(frames_until([&] { return mine->状态 == "已出土"; }), -1);
    EXPECT_EQ(子弹()->child_count(), 0u) << "no potato before it is out";

    ASSERT_NE(frames_until([&] { return 子弹()->child_count() > 0; }, 100), -1);
    // The shot falls between ticks 11 and 12 and puts state and count back to the start. Ten more
    // ticks make 21, which is why the end of the test looks at entries 19 and 20.
    EXPECT_EQ(每次.size(), 11u);
    EXPECT_EQ(mine->状态, "未出土");
    EXPECT_EQ(mine->时间, 0);
    auto* potato = dynamic_cast<土豆子弹*>(子弹()->child(0));
    ASSERT_NE(potato, nullptr);
    EXPECT_EQ(potato->行数, "3");
    const eng::Vec2 起 = mine->global_position() + eng::Vec2{0, 父迷你土豆雷头::子弹下移};
    EXPECT_NEAR(potato->global_position().x, 起.x, 1e-9);
    EXPECT_NEAR(potato->global_position().y, 起.y, 1e-9);
    f.step();
    EXPECT_NEAR(potato->global_position().y, 起.y - 1, 1e-9) << "it rises one px a frame";
    ASSERT_NE(frames_until([&] { return potato->前进; }), -1);
    // One frame is left out after 前进 turns true, so that the measured frame is rolling from start
    // to end.
    f.step();
    double x = potato->global_position().x;
    f.step();
    EXPECT_NEAR(potato->global_position().x - x, 3.48, 1e-9);

    // The potato frees itself when it lands, so from there its end is read through the Ref and not
    // through the pointer.
    eng::Ref<eng::Node> pr(potato);
    ASSERT_NE(frames_until([&] { return potato->已飞天; }, 200), -1);
    EXPECT_GT(potato->global_position().x, passer->global_position().x) << "it rolled past the row-2 zombie";
    EXPECT_EQ(potato->目标僵尸.get(), target);
    ASSERT_NE(frames_until([&] { return !pr.is_valid(); }, 100), -1);
    父灰烬* blast = nullptr;
    for (auto& c : scene()->children())
        if (c->name() == "迷你土豆雷爆炸") blast = dynamic_cast<父灰烬*>(c.get());
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->类型, "本体灰烬");
    f.step(40);
    EXPECT_TRUE(bystander->is_inside_tree()) << "the plants' own blast spares plants";
    EXPECT_FALSE(bystander->is_queued_for_deletion());

    ASSERT_NE(frames_until([&] { return 每次.size() == 21; }, 700), -1);
    EXPECT_EQ(每次[19], "未出土");
    EXPECT_EQ(每次[20], "出土中") << "out again ten ticks after its shot";
}

TEST_F(迷你植物, APotatoThatMeetsNothingLeavesWithTheScreen) {
    宿主(2, 5);
    站着的僵尸(2, 60);  // behind it: the row has an enemy in view, in front of it nothing
    auto* mine = 挂<父迷你土豆雷头>("土豆雷", 2, 5);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(frames_until([&] { return 子弹()->child_count() > 0; }, 900), -1);
    eng::Ref<eng::Node> potato(子弹()->child(0));
    // 400 frames at 3.48 px make 1392 px, which leaves room for the frames spent rising first.
    ASSERT_NE(frames_until([&] { return !potato.is_valid(); }, 400), -1);
}

TEST_F(迷你植物, HealersMendAHurtHostFiftyPerRunUncapped) {
    struct 例 {
        const char* 卡;
        int hp;
        int 同次点数;  // ticks asked within one run of "治愈" (0: the timer only)
        int 之后;
        bool 治愈过;
    };
    // A full host gets nothing. A host at 299 still gets the whole 50 and ends at 349, above its
    // maximum of 300. Three ticks inside one run heal once: 200 becomes 250, not 350.
    const 例 例子[] = {
        {"向日葵", 300, 0, 300, false},
        {"向日葵", 299, 0, 349, true},
        {"阳光菇", 299, 0, 349, true},
        {"阳光菇", 200, 3, 250, true},
    };
    // Each case takes the next column, so hosts and healers of earlier cases can stay on the lawn.
    int col = 1;
    for (const 例& k : 例子) {
        auto* host = 宿主(1, col, k.hp);
        auto* healer = 挂<父迷你治愈头>(k.卡, 1, col);
        ASSERT_NE(healer, nullptr) << k.卡;
        auto* sprite = healer->get<eng::Node2D>("治愈动画");
        bool shown = false;
        // 200 frames are 3.3 s: the tick at 2 s and its run to 3 s fit in, the next tick at 4 s
        // does not. The 90 frames used below are 1.5 s, short of the first tick.
        int frames = 200;  // past the first tick (2 s) and its run (1 s)
        if (k.同次点数) {
            for (int i = 0; i < k.同次点数; ++i) healer->_on_治愈时钟_timeout();
            frames = 90;  // the run ends, the timer has not ticked yet
        }
        for (int i = 0; i < frames; ++i) {
            f.step();
            shown = shown || sprite->visible();
        }
        EXPECT_EQ(host->血量, k.之后) << k.卡 << " " << k.hp;
        EXPECT_EQ(shown, k.治愈过) << k.卡 << " " << k.hp;
        EXPECT_EQ(host->最大血量, 300);
        ++col;
    }
}

TEST_F(迷你植物, TheMiniPeashooterAttacksWhileAnEnemyIsInViewAndFiresOncePerPass) {
    宿主(2, 2);
    auto* mini = 挂<父迷你射手头>("豌豆射手", 2, 2);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->子弹, 射手模板::豌豆子弹);
    auto* far = 站着的僵尸(2, 789);
    f.step(60);
    EXPECT_EQ(mini->动画()->current_animation(), "摇摆") << "789 is out of view";
    EXPECT_EQ(子弹()->child_count(), 0u);
    far->set_position({788, far->position().y});
    弹计 计;
    int 穿过 = 0, 弹 = 0;
    double 上次 = 0;
    for (int i = 0; i < 400; ++i) {
        f.step();
        弹 += 计.看(子弹());
        auto* ap = mini->动画();
        if (ap->current_animation() == "攻击") {
            double p = ap->current_position();
            // Counts a pass over 1 s once. Going from 0.99 to 1.01 meets the first half; the
            // second half catches a loop that restarted and is already beyond 1 s by the next
            // look. A restart at 0.01 counts nothing yet.
            if ((上次 <= 1 && p > 1) || (p < 上次 && p > 1)) ++穿过;
            上次 = p;
        }
    }
    EXPECT_EQ(mini->动画()->current_animation(), "攻击");
    EXPECT_GE(穿过, 2);
    EXPECT_EQ(弹, 穿过) << "one pea each time the attack passes 1 s";
}

TEST_F(迷你植物, TheMiniPuffShroomSeesLessThan320AheadAndShootsByDay) {
    ASSERT_TRUE(scene()->白天);
    宿主(2, 2);
    auto* mini = 挂<父迷你射手头>("小喷菇", 2, 2);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->name(), "父迷你小喷菇头2");
    const double x = mini->global_position().x;
    for (auto [ahead, sees] : {std::pair{319.0, true}, std::pair{320.0, false}, std::pair{-1.0, false}}) {
        auto* z = 站着的僵尸(2, x + ahead);
        f.step(40);
        EXPECT_EQ(mini->有僵尸, sees) << ahead;
        EXPECT_EQ(mini->动画()->current_animation(), sees ? "攻击" : "摇摆") << ahead;
        // The zombie leaves and 40 frames pass, so the next distance is judged with no enemy left
        // over from this one.
        z->queue_free();
        f.step(40);
    }
}

TEST_F(迷你植物, TheMiniCattailShootsThreeAtAnyRowAndNoneWhenAllStandPast888) {
    // Has to come before the card is played, so that the shot's path can be resolved when the head
    // fires.
    替身子弹("资源/植物/猫尾草/猫尾草子弹");
    宿主(1, 2);
    auto* mini = 挂<父迷你猫尾草头>("猫尾草", 1, 2);
    ASSERT_NE(mini, nullptr);
    auto* z = 站着的僵尸(4, 888);
    站着的僵尸(5, 900);
    弹计 计;
    int 弹 = 0;
    for (int i = 0; i < 240; ++i) {
        f.step();
        弹 += 计.看(子弹());
    }
    EXPECT_EQ(弹, 0) << "no enemy zombie stands short of 888";
    z->set_position({600, z->position().y});
    int 攻击 = 0;
    std::string 上次;
    for (int i = 0; i < 300; ++i) {
        f.step();
        弹 += 计.看(子弹());
        const std::string now = mini->动画->current_animation();
        // Counts entries into the attack, not frames of it, so the animation must leave 攻击 between
        // two attacks to be counted twice.
        if (now == "攻击" && 上次 != "攻击") ++攻击;
        上次 = now;
    }
    ASSERT_GE(攻击, 2);
    // The last attack may have begun without having fired when the frames run out: 3 attacks allow
    // 9 shots or 6.
    EXPECT_TRUE(弹 == 3 * 攻击 || 弹 == 3 * (攻击 - 1)) << 弹 << " shots in " << 攻击 << " attacks";
    EXPECT_EQ(弹 % 3, 0);
}

} // namespace
