/*
 * Drives the spliced sunflower frame by frame in a test battle, checking its sun cycle, its
 * coloured petals and the random petal draw. The fixture plants the flower and keeps both plant
 * and head, so a test can colour petals by calling the head or by dropping cards on it. Times are
 * exact: the f.step counts add up to one running total since the planting or the drop, so an
 * inserted step shifts the expectations after it.
 */
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "game/battle/太阳.h"
#include "game/battle/父灰烬.h"
#include "game/plants/枝合向日葵.h"
#include "game/scenes/合成植物模板.h"
#include "tests/game/battle/道具夹具.h"

namespace {

struct 枝合向日葵测试 : 道具夹具 {
    枝合向日葵* 花 = nullptr;
    枝合向日葵头* 头 = nullptr;

    // 花 and 头 are null until this runs. A failed ASSERT in here returns from the helper only.
    void 种花(int row, int col) {
        花 = dynamic_cast<枝合向日葵*>(种下(合成植物模板::枝合向日葵, row, col));
        ASSERT_NE(花, nullptr);
        头 = dynamic_cast<枝合向日葵头*>(花->植物头.get());
        ASSERT_NE(头, nullptr);
    }
    /// A seed card of a base plant (a stand-in plant where that plant is not built yet), in the bar.
    父卡牌* 卡(const std::string& 植物名) {
        const std::string 目录 = "资源/植物/" + 植物名 + "/" + 植物名;
        if (!f.tree->resources().has(目录)) 替身植物(目录, 植物名);
        return 放卡(目录 + "卡牌");
    }
    /// Suns the plants made: under the scene root, not fallen from the sky.
    int 太阳数() const { return 数<父太阳>("普通太阳"); }
    std::vector<父灰烬*> 樱桃爆炸() const {
        std::vector<父灰烬*> out;
        for (auto& c : scene()->children())
            if (auto* a = dynamic_cast<父灰烬*>(c.get()); a && c->name() == "樱桃炸弹爆炸" && !c->is_queued_for_deletion())
                out.push_back(a);
        return out;
    }
    /// A cherry blast stands in for the one-shot plants' while they are not built.
    void 替身樱桃爆炸() {
        const std::string 路径 = m->樱桃炸弹爆炸.路径;
        if (f.tree->resources().has(路径)) return;
        f.tree->resources().add(路径, [] {
            auto a = std::make_unique<父灰烬>("樱桃炸弹爆炸");
            a->持续时间 = 0.5;
            return std::unique_ptr<eng::Node>(a.release());
        });
    }
};

TEST_F(枝合向日葵测试, ItGlowsAtFrame1500AndMakesASunEvery1560WithTheRedPetalsBlastAndPeachHealing) {
    替身樱桃爆炸();
    // Hurt plants all around (2, 1) and on the far side of the lawn, where a wrap would reach.
    for (int r : {1, 2, 3})
        for (int c : {1, 2, 9}) {
            if (r == 2 && c == 1) continue;
            auto* p = 种下("资源/植物/坚果/坚果", r, c);
            // The room between 100 and 300 lets two heals of 50 show in full: 100, 150, 200.
            p->最大血量 = 300;
            p->血量 = 100;
        }
    种花(2, 1);
    花->血量 = 100;
    头->_花瓣变红();
    头->_花瓣变红();
    头->_花瓣变橘黄();
    EXPECT_EQ(头->_红色花瓣数量(), 2);
    EXPECT_EQ(头->_橘黄色花瓣数量(), 1);
    f.step(60);
    auto 血 = [&](int r, int c) { return dynamic_cast<父植物*>(格(r, c)->首个("植物"))->血量; };
    for (int r : {1, 2, 3})
        for (int c : {1, 2, 9}) {
            if (r == 2 && c == 1) continue;
            const bool 邻 = c != 9;
            EXPECT_EQ(血(r, c), 邻 ? 150 : 100) << r << "," << c;
        }
    EXPECT_EQ(花->血量, 100) << "its own cell is not healed";
    f.step(60);
    EXPECT_EQ(血(1, 1), 200);

    // 120 frames have passed, so 1379 more end on frame 1499, with the head's colour still at
    // rest.
    f.step(1500 - 120 - 1);
    const eng::Color 平 = 头->modulate();
    f.step();  // frame 1500
    f.step();
    EXPECT_NE(头->modulate().r, 平.r) << "the glow has begun";
    f.step(58);
    EXPECT_EQ(太阳数(), 0);
    EXPECT_TRUE(樱桃爆炸().empty());
    f.step();  // frame 1560
    EXPECT_EQ(太阳数(), 1);
    ASSERT_EQ(樱桃爆炸().size(), 1u);
    EXPECT_EQ(樱桃爆炸()[0]->伤害, 1000);
    EXPECT_EQ(樱桃爆炸()[0]->类型, "灰烬");
    EXPECT_EQ(樱桃爆炸()[0]->global_position(), 花->global_position());
    f.step(1559);
    // Read afresh rather than taken as 1, so that only the sun of frame 3120 matters, whatever
    // became of the first.
    const int 之前 = 太阳数();
    EXPECT_EQ(樱桃爆炸().size(), 0u);
    f.step();  // frame 3120
    EXPECT_EQ(太阳数(), 之前 + 1);
    EXPECT_EQ(樱桃爆炸().size(), 1u);
}

TEST_F(枝合向日葵测试, CardsDroppedOnItColourItsPetalsAndArePaidForAsMinis) {
    auto* pea = 卡("豌豆射手");
    auto* nut = 卡("坚果");
    auto* mine = 卡("土豆雷");
    种花(2, 3);
    scene()->get<eng::Timer>("阳光生成时钟")->stop();  // no sky sun under the mouse
    m->阳光值 = 1000;
    f.step();

    种(pea, 2, 3);
    const int 染色帧 = 0;
    EXPECT_EQ(头->第(1)->色(), 花瓣色::绿);
    EXPECT_EQ(头->第(1)->色(), (花瓣色{124, 252, 0, 255}));
    EXPECT_EQ(m->阳光值, 900);
    EXPECT_FALSE(pea->冷却完成);
    EXPECT_EQ(花->附属植物()->child_count(), 0u);
    // 种 ends one frame after the drop; the peas fly 181 and 362 frames after it.
    std::vector<int> 豌豆帧;
    eng::Node* 子弹 = scene()->find_child_named("子弹");
    size_t 有 = 子弹->child_count();
    for (int frame = 2; frame <= 400; ++frame) {
        f.step();
        if (子弹->child_count() > 有) 豌豆帧.push_back(frame - 染色帧);
        // Follows the count down as well as up: a pea that leaves must lower the mark, or the next
        // shot would not rise above it.
        有 = 子弹->child_count();
    }
    EXPECT_EQ(豌豆帧, (std::vector<int>{181, 362}));

    const int hp = 花->血量, max = 花->最大血量;
    种(nut, 2, 3);
    EXPECT_EQ(头->第(2)->色(), 花瓣色::黄);
    EXPECT_EQ(花->血量, hp + 800);
    EXPECT_EQ(花->最大血量, max);
    EXPECT_EQ(m->阳光值, 850);

    种(mine, 2, 3);
    EXPECT_EQ(头->第(3)->色(), 花瓣色::土黄);
    EXPECT_EQ(m->阳光值, 825);
    auto 免费卡 = [&]() -> 父卡牌* {
        for (auto& c : scene()->children())
            if (c->name().rfind("卡牌容器", 0) == 0)
                if (auto* k = c->get<父卡牌>("土豆雷卡牌")) return k;
        return nullptr;
    };
    // 种 has used one frame since the drop, so this ends on frame 3000 and the next step is 3001.
    f.step(2999);
    EXPECT_EQ(免费卡(), nullptr);
    f.step();
    父卡牌* free = 免费卡();
    ASSERT_NE(free, nullptr) << "3001 frames after the colouring";
    EXPECT_EQ(dynamic_cast<eng::Node2D*>(free->parent())->global_position(), 花->global_position() + 花瓣::卡牌偏移);
    EXPECT_TRUE(free->一次性);
    EXPECT_EQ(free->卡牌价格, 0);
    f.step(60);  // its little arc
    // The suns it made meanwhile would be picked up by the presses.
    for (auto& c : scene()->children())
        if (dynamic_cast<父太阳*>(c.get())) c->queue_free();
    f.step();
    const int sun = m->阳光值;
    按(free);
    点格(2, 3);
    EXPECT_EQ(提示(), "生产的卡牌，不能枝合到枝合向日葵上");
    EXPECT_EQ(头->第(4)->色(), 花瓣色::白);
    EXPECT_EQ(m->阳光值, sun);

    // Green, yellow and earth petals are in place; these two make five and fill the flower without
    // using cards.
    头->_花瓣变红();
    头->_花瓣变红();
    备好(nut);
    种(nut, 2, 3);
    EXPECT_EQ(提示(), "枝合向日葵花瓣已经种满");
    EXPECT_EQ(m->阳光值, sun) << "nothing charged";
    EXPECT_TRUE(nut->冷却完成);
    // A card refused by a full flower gives no 800 hit points, unlike the random draw tested
    // below.
    EXPECT_EQ(花->血量, hp + 800);
}

TEST_F(枝合向日葵测试, TheBlindBoxDrawsTwoPetalsFromTheGamesSeededSource) {
    种花(2, 3);
    f.tree->rng().seed(77);
    const int a = static_cast<int>(f.tree->rng().randi_range(1, 5));
    const int b = static_cast<int>(f.tree->rng().randi_range(1, 5));
    const 花瓣色 色表[] = {花瓣色::绿, 花瓣色::黄, 花瓣色::土黄, 花瓣色::橘黄, 花瓣色::红};
    const int hp = 花->血量;
    // Seeding again rewinds the source, so the head draws the same a and b that were read above.
    f.tree->rng().seed(77);
    头->_随机获得两种花瓣();
    EXPECT_EQ(头->第(1)->色(), 色表[a - 1]);
    EXPECT_EQ(头->第(2)->色(), 色表[b - 1]);
    EXPECT_EQ(头->第(3)->色(), 花瓣色::白);
    // Draw 2 is yellow in 色表 and worth 800 each time, so draws 2 and 2 would add 1600.
    EXPECT_EQ(花->血量, hp + 800 * ((a == 2) + (b == 2)));
    // Full: the draws change no petal, a yellow one still gives its hit points.
    for (int i = 0; i < 3; ++i) 头->_花瓣变绿();
    int 黄 = 0;
    // Looks for a seed whose pair holds a 2, since only a yellow draw gives hit points to check. 黄
    // left at 0 means none was found, which the test then reports.
    for (int seed = 1; 黄 == 0 && seed < 50; ++seed) {
        f.tree->rng().seed(seed);
        int x = static_cast<int>(f.tree->rng().randi_range(1, 5));
        int y = static_cast<int>(f.tree->rng().randi_range(1, 5));
        if (x != 2 && y != 2) continue;
        黄 = (x == 2) + (y == 2);
        const int before = 花->血量;
        f.tree->rng().seed(seed);
        头->_随机获得两种花瓣();
        EXPECT_EQ(花->血量, before + 800 * 黄);
    }
    EXPECT_GT(黄, 0);
    EXPECT_EQ(头->第(5)->色(), 花瓣色::绿);
}

} // namespace
