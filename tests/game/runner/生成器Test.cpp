#include "engine/core/Camera.h"
#include "engine/ui/Label.h"
#include "game/battle/太阳.h"
#include "game/battle/父灰烬.h"
#include "tests/game/runner/跑测夹具.h"

namespace {

struct 生成器 : 跑测夹具 {
    int 数(const std::string& prefix) {
        int n = 0;
        for (auto& c : 场景()->children())
            if (c->name().rfind(prefix, 0) == 0 && !c->is_queued_for_deletion()) ++n;
        return n;
    }
    int 太阳数() {
        int n = 0;
        for (auto& c : 场景()->children()) n += dynamic_cast<父太阳*>(c.get()) != nullptr;
        return n;
    }
    eng::Node* 格(int row, int col) { return mk()->草地->find_child_named(std::to_string((row - 1) * 10 + col)); }
};

TEST_F(生成器, PotatoExplosionOnlyStrictlyInsideTheLawnWindow) {
    tree().resources().add("资源/植物/土豆雷/土豆雷爆炸", [] { return std::make_unique<父灰烬>("土豆雷爆炸"); });
    for (eng::Vec2 p : {eng::Vec2{48, 300}, {704, 300}, {300, 136}, {300, 552}}) mk()->生成土豆雷爆炸(p);
    EXPECT_EQ(数("土豆雷爆炸"), 0);
    mk()->生成土豆雷爆炸({300, 300});
    ASSERT_EQ(数("土豆雷爆炸"), 1);
    auto* a = 场景()->get<父灰烬>("土豆雷爆炸");
    EXPECT_EQ(a->类型, "本体灰烬");
    EXPECT_EQ(a->z_index(), 1);
    EXPECT_EQ(a->global_position(), (eng::Vec2{300, 300}));
    mk()->生成毁灭菇爆炸({10, 10});  // a template not built yet makes nothing
}

TEST_F(生成器, RewardSunsComeOneEveryTenthOfASecond) {
    struct Case { int value; int suns; };
    for (Case c : {Case{200, 8}, Case{60, 2}, Case{24, 0}}) {
        开();
        int base = 太阳数();
        mk()->生成奖励阳光({300, 300}, c.value);
        std::vector<int> at;  // the frame each sun appeared in
        if (太阳数() > base) at.push_back(0);
        for (int frame = 1; frame <= 120; ++frame) {
            int before = 太阳数();
            step();
            for (int k = before; k < 太阳数(); ++k) at.push_back(frame);
        }
        ASSERT_EQ(int(at.size()), c.suns) << c.value;
        if (c.suns) {
            EXPECT_EQ(at[0], 0);
        }
        for (size_t k = 1; k < at.size(); ++k) EXPECT_EQ(at[k] - at[k - 1], 6) << c.value << " sun " << k;
    }
}

TEST_F(生成器, HealShowsTheEffectAndMayGoAboveTheMaximum) {
    tree().resources().add("资源/植物/向日葵/治愈特效", [] { return std::make_unique<eng::Node2D>("治愈特效"); });
    auto* hurt = 种("豌豆射手", 2, 2);
    auto* whole = 种("豌豆射手", 2, 3);
    hurt->血量 = 290;
    mk()->生成治愈(格(2, 2), 250);
    mk()->生成治愈(格(2, 3), 250);
    mk()->生成治愈(格(2, 4), 250);  // an empty cell
    mk()->生成治愈(nullptr, 250);
    EXPECT_EQ(hurt->血量, 540);
    EXPECT_EQ(whole->血量, 300);
    EXPECT_EQ(数("治愈特效"), 2);
}

TEST_F(生成器, PlantSpawnerKeepsOffTombstonesAndJoinsTheNutEater) {
    eng::Node* tomb = 格(1, 4);
    tomb->find_child_named("墓碑")->make_child<eng::Node2D>("墓碑1");
    mk()->生成植物(tomb, {"资源/植物/豌豆射手/豌豆射手"});
    EXPECT_EQ(tomb->find_child_named("植物")->child_count(), 0u);

    auto* eater = 种("豌豆射手", 3, 4);
    eater->名称 = "坚果吞噬者";
    mk()->生成植物(格(3, 4), {"资源/植物/豌豆射手/豌豆射手"});
    auto* holder = 格(3, 4)->find_child_named("植物");
    ASSERT_EQ(holder->child_count(), 2u);
    auto* p = dynamic_cast<父植物*>(holder->child(1));
    EXPECT_EQ(p->行数, "3");
    EXPECT_FALSE(p->已停止());
    EXPECT_EQ(p->global_position(), 格(3, 4)->get<eng::Node2D>("种植位置")->global_position());

    eater->名称 = "豌豆射手";  // the first is no nut eater now
    mk()->生成植物(格(3, 4), {"资源/植物/豌豆射手/豌豆射手"});
    EXPECT_EQ(holder->child_count(), 2u);
}

TEST_F(生成器, TipShowsAtTheCameraAndHides3sAfterTheLatest) {
    auto* banner = 场景()->get<eng::Node2D>("提示");
    mk()->生成提示("第一条");
    step(120);
    mk()->生成提示("第二条");
    EXPECT_EQ(场景()->get<eng::Label>("提示/内容")->text(), "第二条");
    EXPECT_DOUBLE_EQ(banner->global_position().x, mk()->镜头->global_position().x);
    // Put at the camera's x, the view's left edge, the banner draws centred in the view.
    auto* text = 场景()->get<eng::Label>("提示/内容");
    double left = text->global_position().x - mk()->镜头->global_position().x;
    EXPECT_DOUBLE_EQ(left + text->size().x / 2, 533);
    EXPECT_GE(left, 0);
    step(150);  // 4.5 s after the first, 2.5 s after the second
    EXPECT_TRUE(banner->visible());
    step(40);
    EXPECT_FALSE(banner->visible());
}

TEST_F(生成器, DuplicateCardTestByPlantOrCardName) {
    auto* bar = 场景()->make_child<eng::Node>("卡牌槽测试");
    auto* library_card = 场景()->make_child<eng::Node>("向日葵");
    EXPECT_FALSE(mk()->卡牌槽有重名(bar, library_card));
    bar->make_child<eng::Node>("向日葵卡牌");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(mk()->卡牌槽有重名(bar, library_card));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "卡牌已选，不要重复选择\n");
}

struct 价格牌 : eng::Node2D, 战场对象 {
    ENG_NODE(价格牌)
public:
    价格牌(std::string n, int p) : eng::Node2D(std::move(n)) { 价格 = p; }
};

TEST_F(生成器, LibraryPriceOfAPlacedPlantIgnoresMini) {
    mk()->枝合卡牌库->add_child(std::make_unique<价格牌>("豌豆射手", 100));
    mk()->已解锁新植物->add_child(std::make_unique<价格牌>("三发射手卡牌", 225));
    auto* mini = 场景()->make_child<eng::Node2D>("迷你豌豆射手");
    auto* triple = 场景()->make_child<eng::Node2D>("三发射手");
    auto* other = 场景()->make_child<eng::Node2D>("火炬树桩");
    EXPECT_EQ(mk()->取植物初始价格(mini), 100);
    EXPECT_EQ(mk()->取植物初始价格(triple), 225);
    EXPECT_EQ(mk()->取植物初始价格(other), 0);
}

TEST_F(生成器, ProjectileWithRowGetsItsFieldsAfterItsOwnSetup) {
    auto* p = dynamic_cast<父子弹*>(mk()->生成子弹带行数({"资源/植物/豌豆射手/豌豆子弹"}, {200, 260}, 0.5, "4", true));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->parent(), mk()->子弹.get());
    EXPECT_EQ(p->行数, "4");  // its setup had computed another row
    EXPECT_TRUE(p->僵尸阵营);
    EXPECT_DOUBLE_EQ(p->角度, 0.5);
    EXPECT_DOUBLE_EQ(p->get<eng::Node2D>("子弹贴图/参考")->rotation(), 0.5);
    EXPECT_EQ(mk()->生成子弹带行数({"资源/没有这个"}, {0, 0}, 0, "1", false), nullptr);
}

} // namespace
