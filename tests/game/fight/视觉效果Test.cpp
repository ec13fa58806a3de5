// The visual services of mk: the damage flash, the hover highlight, hiding and showing.
#include "game/scenes/射手模板.h"
#include "tests/game/fight/战斗夹具.h"

namespace 战斗测试 {
namespace {

struct 视觉效果 : 战斗夹具 {};

TEST_F(视觉效果, FlashPeaksAtTwelveHundredthsAndEndsWhite) {
    auto* n = scene->make_child<eng::Node2D>("贴图");
    // Red starts near 0.19 and green near 0.40, so ending at 1 shows that the flash finishes on
    // plain white and does not restore the earlier tint.
    n->set_modulate(eng::Color::rgb8(48, 101, 255));
    // 0.015 s frames so that 0.12 s falls on a frame.
    f.tree->set_time_scale(0.9);
    m->受伤闪烁(n);
    step(8);
    EXPECT_NEAR(n->modulate().r, 2, 1e-3);
    EXPECT_NEAR(n->modulate().b, 2, 1e-3);
    EXPECT_NEAR(n->modulate().a, 1, 1e-3);
    // Frames 9 to 16 run from 0.12 s to 0.24 s, by when the way back from the peak must be
    // complete.
    step(8);
    EXPECT_NEAR(n->modulate().r, 1, 1e-3);
    EXPECT_NEAR(n->modulate().g, 1, 1e-3);
    EXPECT_NEAR(n->modulate().b, 1, 1e-3) << "ends plain whatever tint it had";
}

TEST_F(视觉效果, OverlappingFlashesEndPlainAndAFreedNodeEndsQuietly) {
    auto* n = scene->make_child<eng::Node2D>("贴图");
    m->受伤闪烁(n);
    step(5);
    // Five frames are about 0.08 s, so the second flash starts before the first has reached its
    // peak at 0.12 s.
    m->受伤闪烁(n);
    step(30);
    EXPECT_EQ(n->modulate(), eng::Color(1, 1, 1, 1));
    auto* gone = scene->make_child<eng::Node2D>("短命");
    m->受伤闪烁(gone);
    // The node goes while its flash is running. No expectation follows: the case passes if the
    // remaining frames run without touching the freed node.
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
    // Hiding reaches direct children and no deeper: inner keeps its own visible flag although its
    // parent is now hidden.
    m->隐藏子节点(n);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(inner->visible());
    m->显示节点(b);
    EXPECT_TRUE(b->visible());
    // Both services must accept null and do nothing, so callers need no check of their own.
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

// Stands in for a card and counts how often it is told to darken or brighten, so a test can tell
// which of two candidates was chosen.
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
        // Must run first: it creates the scene and m that the lines below use.
        战斗夹具::SetUp();
        auto* unlocked = scene->make_child<eng::Node2D>("已解锁新植物");
        auto* library = scene->make_child<eng::Node2D>("卡牌库");
        m->已解锁新植物 = eng::Ref<eng::Node>(unlocked);
        m->卡牌库 = eng::Ref<eng::Node>(library);
        新植物卡 = unlocked->add_child(std::make_unique<测试库中卡牌>("豌豆射手卡牌"));
        // Hidden at the start, which lets the reveal test see a change; the darken test shows that
        // a hidden card is still found.
        新植物卡->hide();
        库卡 = library->add_child(std::make_unique<测试库中卡牌>("豌豆射手"));
        library->add_child(std::make_unique<测试库中卡牌>("向日葵"));
    }
};

TEST_F(卡牌栏服务, DarkenPrefersTheNewPlantListAndChangesOneCard) {
    EXPECT_TRUE(m->变暗选择的卡牌("豌豆射手卡牌"));
    EXPECT_EQ(新植物卡->暗, 1);
    EXPECT_EQ(库卡->暗, 0);
    // The name without its 卡牌 ending still reaches the card in the new-plant list, unlike the
    // exact comparison in the reveal test.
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

// Hit bursts and one-shot sounds that freed themselves are kept and handed out again: a kept one
// starts as a new one would, plays from the new hit and frees itself again.
TEST_F(视觉效果, AKeptHitBurstAndItsSoundComeBackAsNewOnes) {
    射手模板::注册(f.tree->resources());
    auto* 靶 = scene->make_child<eng::Node2D>("靶");
    auto 音效们 = [&] {
        std::vector<父音效*> v;
        for (auto& c : scene->children())
            if (auto* s = dynamic_cast<父音效*>(c.get())) v.push_back(s);
        return v;
    };
    // Gives the burst a target, element, position and z index that differ from a new one's, so
    // anything left over after reuse shows up in the checks below.
    auto 放 = [&](std::unique_ptr<eng::Node> n, eng::Vec2 在) {
        auto* p = dynamic_cast<父粒子*>(n.get());
        p->碰到物品 = 靶->ref();
        p->元素属性 = "冰";
        scene->add_child(std::move(n));
        p->set_global_position(在);
        p->set_z_index(1);
        return p;
    };
    const char* 路径 = "资源/植物/豌豆射手/豌豆子弹粒子";
    父粒子* 第一 = 放(f.tree->resources().instantiate(路径), {300, 200});
    step(1);
    ASSERT_EQ(音效们().size(), 1u);
    父音效* 音 = 音效们()[0];
    step(5);
    // Taken six frames after the burst entered the scene (1 + 5). The second burst is read after
    // the same six frames, so the two values can be compared exactly.
    const float 淡 = 第一->self_modulate().a;
    // Long enough for the burst and its sound to free themselves, which is what makes them
    // available for reuse.
    step(120);
    ASSERT_TRUE(音效们().empty());
    ASSERT_EQ(scene->find_child_named("豌豆子弹粒子"), nullptr);

    auto 又 = f.tree->resources().instantiate(路径);
    auto* 第二 = dynamic_cast<父粒子*>(又.get());
    // The same address proves reuse. This is an ASSERT because the reset checks that follow would
    // mean nothing on a freshly built node.
    ASSERT_EQ(第二, 第一);  // the kept one
    EXPECT_EQ(第二->name(), "豌豆子弹粒子");
    EXPECT_FALSE(第二->碰到物品.is_valid());
    EXPECT_EQ(第二->元素属性, "木");
    EXPECT_EQ(第二->z_index(), 0);
    EXPECT_EQ(第二->position().x, 0);
    EXPECT_EQ(第二->self_modulate().a, 1.0f);
    EXPECT_FALSE(第二->发射中());
    EXPECT_FALSE(第二->is_queued_for_deletion());
    放(std::move(又), {500, 100});
    EXPECT_EQ(第二->global_position().x, 500);
    step(1);
    ASSERT_EQ(音效们().size(), 1u);
    EXPECT_EQ(音效们()[0], 音);  // the kept sound, playing this hit's sound
    auto* 放音 = 音->播放器();
    EXPECT_TRUE(放音->is_playing());
    EXPECT_EQ(放音->stream(), m->普通爆开音效);
    EXPECT_EQ(放音->bus(), "音效");
    step(5);
    EXPECT_EQ(第二->self_modulate().a, 淡);  // fades as the first did
    step(120);
    EXPECT_TRUE(音效们().empty());
    EXPECT_EQ(scene->find_child_named("豌豆子弹粒子"), nullptr);
}

} // namespace
} // namespace 战斗测试
