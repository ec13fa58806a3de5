// The visual services of mk: the damage flash, the hover highlight, hiding and showing.
#include "tests/game/fight/战斗夹具.h"

namespace 战斗测试 {
namespace {

struct 视觉效果 : 战斗夹具 {};

TEST_F(视觉效果, FlashPeaksAtTwelveHundredthsAndEndsWhite) {
    auto* n = scene->make_child<eng::Node2D>("贴图");
    n->set_modulate(eng::Color::rgb8(48, 101, 255));
    // 0.015 s frames so that 0.12 s falls on a frame.
    f.tree->set_time_scale(0.9);
    m->受伤闪烁(n);
    step(8);
    EXPECT_NEAR(n->modulate().r, 2, 1e-3);
    EXPECT_NEAR(n->modulate().b, 2, 1e-3);
    EXPECT_NEAR(n->modulate().a, 1, 1e-3);
    step(8);
    EXPECT_NEAR(n->modulate().r, 1, 1e-3);
    EXPECT_NEAR(n->modulate().g, 1, 1e-3);
    EXPECT_NEAR(n->modulate().b, 1, 1e-3) << "ends plain whatever tint it had";
}

TEST_F(视觉效果, OverlappingFlashesEndPlainAndAFreedNodeEndsQuietly) {
    auto* n = scene->make_child<eng::Node2D>("贴图");
    m->受伤闪烁(n);
    step(5);
    m->受伤闪烁(n);
    step(30);
    EXPECT_EQ(n->modulate(), eng::Color(1, 1, 1, 1));
    auto* gone = scene->make_child<eng::Node2D>("短命");
    m->受伤闪烁(gone);
    gone->queue_free();
    step(30);
}

TEST_F(视觉效果, HighlightHideAndShow) {
    auto* n = scene->make_child<eng::Node2D>("植物");
    m->亮度变亮(n);
    EXPECT_FLOAT_EQ(n->modulate().g, 1.2f);
    m->亮度恢复(n);
    EXPECT_EQ(n->modulate(), eng::Color(1, 1, 1, 1));
    auto* a = n->make_child<eng::Node2D>("金");
    auto* b = n->make_child<eng::Node2D>("木");
    auto* inner = a->make_child<eng::Node2D>("里");
    m->隐藏子节点(n);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(inner->visible());
    m->显示节点(b);
    EXPECT_TRUE(b->visible());
    m->隐藏子节点(nullptr);
    m->显示节点(nullptr);
}

TEST_F(视觉效果, AchievementTitles) {
    EXPECT_EQ(Mk视觉效果::关卡成就().at("极限挑战2"), "万夫莫敌");
    EXPECT_EQ(Mk视觉效果::关卡成就().at("极限挑战"), "一夫当关");
    EXPECT_EQ(Mk视觉效果::关卡成就().count("冒险关卡1_1"), 0u);
}

} // namespace
} // namespace 战斗测试

namespace 战斗测试 {
namespace {

struct 测试库中卡牌 : eng::Node2D, 可变暗卡牌 {
    ENG_NODE(测试库中卡牌)
public:
    explicit 测试库中卡牌(std::string n) : eng::Node2D(std::move(n)) {}
    int 暗 = 0, 亮 = 0;
    void _卡牌全暗() override { ++暗; }
    void _卡牌变亮() override { ++亮; }
};

struct 卡牌栏服务 : 战斗夹具 {
    测试库中卡牌 *新植物卡 = nullptr, *库卡 = nullptr;
    void SetUp() override {
        战斗夹具::SetUp();
        auto* unlocked = scene->make_child<eng::Node2D>("已解锁新植物");
        auto* library = scene->make_child<eng::Node2D>("卡牌库");
        m->已解锁新植物 = eng::Ref<eng::Node>(unlocked);
        m->卡牌库 = eng::Ref<eng::Node>(library);
        新植物卡 = unlocked->add_child(std::make_unique<测试库中卡牌>("豌豆射手卡牌"));
        新植物卡->hide();
        库卡 = library->add_child(std::make_unique<测试库中卡牌>("豌豆射手"));
        library->add_child(std::make_unique<测试库中卡牌>("向日葵"));
    }
};

TEST_F(卡牌栏服务, DarkenPrefersTheNewPlantListAndChangesOneCard) {
    EXPECT_TRUE(m->变暗选择的卡牌("豌豆射手卡牌"));
    EXPECT_EQ(新植物卡->暗, 1);
    EXPECT_EQ(库卡->暗, 0);
    EXPECT_TRUE(m->变亮取消选择的卡牌("豌豆射手"));
    EXPECT_EQ(新植物卡->亮, 1);
    EXPECT_FALSE(m->变暗选择的卡牌("双发射手坚果卡牌"));
}

TEST_F(卡牌栏服务, RevealComparesNamesExactly) {
    EXPECT_FALSE(m->显示已解锁新植物("豌豆射手"));
    EXPECT_FALSE(新植物卡->visible());
    EXPECT_TRUE(m->显示已解锁新植物("豌豆射手卡牌"));
    EXPECT_TRUE(新植物卡->visible());
}

} // namespace
} // namespace 战斗测试
