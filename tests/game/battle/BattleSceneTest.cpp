/*
 * Drives whole battle scenes through the frame-stepped fixture and compares what the scene, the
 * camera and the global mk hold at known frames. Most tests open a level, wait for card selection,
 * press the start button and then look at the state the pan back leaves. Durations are counted in
 * frames at 60 to the second, so changing a delay in the scene changes the expected numbers here.
 * The mk outlives a scene, which is why several tests put a stale value into it before opening or
 * starting a level. Special levels are built by the test itself and registered as resources under
 * a name before they are opened.
 */
#include <cmath>
#include <functional>

#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/draw/Display.h"
#include "game/screens/父选择框.h"
#include "game/screens/界面图片.h"
#include "game/battle/草坪几何.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

// Checks one frame after opening, before the pan has begun. The unused mech reference in mk must
// be empty, and the lanes of a five-row lawn still list 6 as a land row.
TEST_F(BattleFixture, SetupRegistersTheSceneAndHidesWhatWaits) {
    auto* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(m->场景.get(), s);
    EXPECT_EQ(m->阳光值, 50);
    EXPECT_EQ(m->阳光值初始, 50);
    EXPECT_EQ(m->草地.get(), s->get_node_or_null("草地/五行草地"));
    EXPECT_EQ(m->镜头.get(), s->镜头());
    EXPECT_EQ(m->机甲位置草地.get(), nullptr);
    EXPECT_EQ(s->陆路array, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(s->水路array.empty());
    EXPECT_EQ(s->游戏进程, "镜头移动");
    EXPECT_EQ(camera(), 草坪几何::kBattleCamera);
    for (const char* hidden : {"草地/五行草地", "草地/六行草地", "钱币槽", "关卡名", "小推车", "菜单"})
        EXPECT_FALSE(s->节点(hidden)->visible()) << hidden;
    EXPECT_FALSE(s->关卡进度条->visible());
}

TEST_F(BattleFixture, SixRowWaterLevelUsesTheSixRowGridAndLanes) {
    auto* s = open(k测试关卡水路);
    EXPECT_EQ(m->草地.get(), s->get_node_or_null("草地/六行草地"));
    EXPECT_EQ(s->陆路array, (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(s->水路array, (std::vector<int>{3, 4}));
    // Cell names hold the row counted from zero in the tens digit and the column counted from one
    // in the units. So "21" is row 3, column 1, which is one of the two water lanes.
    auto* pool = dynamic_cast<战场对象*>(s->get_node_or_null("草地/六行草地/21"));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->行数, "3");
}

// Follows one level through its phases and pins the frame count between them. Each wait starts
// where the previous one stopped, so an additional step anywhere shifts the numbers after it.
TEST_F(BattleFixture, TimelineFromSetupToBattle) {
    auto* s = open();
    // The pan and the seed-bar restore come 2 s after setup.
    EXPECT_EQ(frames_until([&] { return m->读取次数 > 0; }), 120);
    EXPECT_EQ(camera(), 草坪几何::kBattleCamera);
    int pan = frames_until([&] { return camera() == 草坪几何::kZombieViewCamera; });
    // 90 frames are 1.5 s of pan. The phase changes only 36 frames later, at 126 counted from the
    // same starting point, so the camera's arrival alone does not mean cards can be chosen.
    EXPECT_EQ(pan, 90);
    EXPECT_EQ(s->游戏进程, "镜头移动");
    EXPECT_EQ(pan + frames_until([&] { return s->游戏进程 == "选卡"; }), 126);
    EXPECT_TRUE(s->声音("选卡音乐")->is_playing());

    f.step(30);
    press_start();  // pressed in the first of its two frames
    EXPECT_EQ(m->保存次数, 1);
    EXPECT_EQ(s->节点("太阳收集器模块")->process_mode(), eng::ProcessMode::Disabled);
    // The click has already used two frames, so they are added to the wait; the total from the
    // press is again 1.5 s.
    int back = 2 + frames_until([&] { return s->游戏进程 == "开始游戏"; });
    EXPECT_EQ(back, 90);  // counted from the press frame
    EXPECT_EQ(camera(), 草坪几何::kBattleCamera);
    EXPECT_FALSE(s->声音("选卡音乐")->is_playing());
    f.step();
    EXPECT_EQ(s->get_node_or_null("僵尸预览"), nullptr);  // the idle preview leaves with the pan back
    EXPECT_TRUE(m->草地->is_inside_tree());
    EXPECT_TRUE(dynamic_cast<eng::Node2D*>(m->草地.get())->visible());
    EXPECT_EQ(s->get_node_or_null("草地")->process_mode(), eng::ProcessMode::Inherit);

    // Top bar usable after 1 s, first wave tick after 1 s, music after 1.8 s.
    EXPECT_EQ(frames_until([&] { return s->波次秒数 == 1; }), 59);
    EXPECT_EQ(s->节点("太阳收集器模块")->process_mode(), eng::ProcessMode::Inherit);
    EXPECT_FALSE(s->声音("BGM")->is_playing());
    // One step plus the 59 frames waited above make 60 since the battle began. The music therefore
    // starts after 48 more frames, and 108 / 60 = 1.8 s.
    EXPECT_EQ(60 + frames_until([&] { return s->声音("BGM")->is_playing(); }), 108);  // both from the start
    EXPECT_TRUE(s->节点("太阳收集器模块/铲子槽")->visible());
    EXPECT_DOUBLE_EQ(s->声音("BGM")->volume_db(), 8.0);
}

TEST_F(BattleFixture, SecondArrivalOfThePanBackChangesNothing) {
    auto* s = open();
    to_card_choice();
    press_start();
    f.step(100);
    ASSERT_EQ(s->游戏进程, "开始游戏");
    // The value differs from the starting 50, so a repeated start that set the sun again would be
    // seen.
    m->阳光值 = 75;
    s->_开始游戏();
    EXPECT_EQ(m->阳光值, 75);
}

TEST_F(BattleFixture, CraftingTableBurstGivesOneLookup) {
    auto* s = open();
    auto* table = s->get_node_or_null("卡牌库/枝合卡牌库/合成台/卡牌容器");
    auto* t = s->时钟("卡牌库/枝合卡牌库/合成台/合成台计时");
    table->make_child<eng::Node2D>("豌豆射手卡牌");
    f.step(5);
    table->make_child<eng::Node2D>("向日葵卡牌");
    // The second card came 5 frames after the first, yet the full 0.18 s is left: a new card
    // restarts the wait instead of adding a second one.
    EXPECT_NEAR(t->time_left(), 0.18, 1e-9);
    int fired = 0;
    t->timeout.connect([&] { ++fired; });
    // 0.18 s is 10.8 frames, so 20 frames hold one full wait but end before a second could finish
    // at 21.6.
    f.step(20);
    EXPECT_EQ(fired, 1);
}

TEST_F(BattleFixture, RecipePanelOpensAndFolds) {
    auto* s = open();
    auto* panel = s->节点("卡牌库/枝合卡牌库");
    EXPECT_EQ(panel->position(), (eng::Vec2{37, 0}));
    // The same handler opens and folds the panel, depending on the state it keeps. 12 frames are
    // enough for the slide of 390 pixels, from x 37 to x 427.
    s->_on_配方按钮_button_down();
    EXPECT_TRUE(s->配方按钮按下);
    EXPECT_TRUE(s->节点("卡牌库/枝合卡牌库/卡牌容器")->visible());
    f.step(12);
    EXPECT_EQ(panel->position(), (eng::Vec2{427, 0}));
    s->_on_配方按钮_button_down();
    f.step(12);
    EXPECT_EQ(panel->position(), (eng::Vec2{37, 0}));
    EXPECT_FALSE(s->节点("卡牌库/枝合卡牌库/卡牌容器")->visible());
}

} // namespace

namespace {

// Levels built from the battle layout with other settings.
std::unique_ptr<eng::Node> level_with(const std::string& name, const std::function<void(父游戏场景&)>& set) {
    // The settings go onto the bare scene before the layout is built on it, so whatever the
    // builder reads from these fields already has the test's values. The caller owns the returned
    // root.
    auto root = std::make_unique<父游戏场景>(name);
    set(*root);
    搭建战斗场景(*root, {name, true});
    return root;
}

TEST_F(BattleFixture, ConveyorLevelHidesTheSeedBarAndLibraryGrid) {
    f.tree->resources().add("传送带关卡", [] {
        return level_with("传送带关卡", [](父游戏场景& s) { s.关卡类型 = "传送带"; });
    });
    auto* s = open("传送带关卡");
    EXPECT_FALSE(s->节点("太阳收集器模块/卡牌槽")->visible());
    EXPECT_FALSE(s->节点("卡牌库/卡牌容器")->visible());
    auto* frame = s->节点("太阳收集器模块/铲子槽/道具槽带进度条");
    auto* silver = s->节点("太阳收集器模块/铲子槽/铲子槽银色");
    EXPECT_EQ(frame->look.shapes.front().fill, silver->look.shapes.front().fill);
}

TEST_F(BattleFixture, OnlyMechLevelsRegisterTheMechCell) {
    // The callback sets nothing, so the level differs from a plain one by its name alone.
    f.tree->resources().add("小游戏关卡_植物机甲", [] { return level_with("小游戏关卡_植物机甲", [](父游戏场景&) {}); });
    auto* s = open("小游戏关卡_植物机甲");
    EXPECT_EQ(m->机甲位置草地.get(), s->get_node_or_null("草地/机甲位置"));
    EXPECT_TRUE(s->节点("草地/机甲位置")->visible());
    // Opening a plain level afterwards shows that the mech cell of the previous scene does not
    // stay registered in mk, which lives on across the change.
    open();
    EXPECT_EQ(m->机甲位置草地.get(), nullptr);
}

TEST_F(BattleFixture, SetupUnpausesAndStartsFromTheLevelSun) {
    f.tree->resources().add("富有关卡", [] { return level_with("富有关卡", [](父游戏场景& s) { s.阳光值初始 = 300; }); });
    // A leftover value, unlike both the default 50 and the level's 300, shows that the sun is set
    // by the setup and not carried over.
    m->阳光值 = 9;
    f.tree->set_paused(true);
    open("富有关卡");
    EXPECT_FALSE(f.tree->paused());
    EXPECT_EQ(m->阳光值, 300);
}

TEST_F(BattleFixture, TickedFullScreenBoxTakesTheWindowFullScreenAtBattleStart) {
    for (bool ticked : {false, true}) {
        // A new window for each pass keeps the full-screen state of one pass out of the next.
        eng::HeadlessDisplay window;
        eng::set_display(&window);
        auto* s = open();
        to_card_choice();
        // The picture alone, as a scene that draws the box ticked: no reaction until the start reads it.
        if (ticked) s->get<图片节点>("菜单/全屏选择框/选择框/图标")->设置纹理(父选择框::勾选图标);
        EXPECT_FALSE(window.is_fullscreen());
        press_start();
        frames_until([&] { return s->游戏进程 == "开始游戏"; });
        EXPECT_EQ(window.is_fullscreen(), ticked);
        // The display is a global pointer to a local object, so it has to be cleared before the
        // window goes out of scope at the end of the pass.
        eng::set_display(nullptr);
    }
}

TEST_F(BattleFixture, EndlessModeResetsTheSunOnlyInTheFirstCycle) {
    f.tree->resources().add("无尽关卡", [] { return level_with("无尽关卡", [](父游戏场景& s) { s.模式类型 = "无尽模式"; }); });
    for (int cycles : {0, 1}) {
        auto* s = open("无尽关卡");
        // Set after the setup frame and before the press, because the count matters when the
        // battle starts. With 0 the 999 below falls back to 50; with 1 it is kept.
        s->轮数 = cycles;
        to_card_choice();
        m->阳光值 = 999;
        press_start();
        frames_until([&] { return s->游戏进程 == "开始游戏"; });
        EXPECT_EQ(m->阳光值, cycles == 0 ? 50 : 999) << "cycle " << cycles;
    }
}

/// mk whose crafting table always yields one result card.
struct 合成Mk : 计数Mk {
    ENG_NODE(合成Mk)
public:
    std::string 结果类型 = "卡牌";
    int 变暗次数 = 0;
    // Ignores the cards it is handed and passes ownership of a new node to the caller. The node is
    // also a 战场对象, so its kind can be set, and its name is the key under which the unlock is
    // recorded.
    std::unique_ptr<eng::Node> 合成台生成卡牌配方(eng::Node*) override {
        struct 结果 : eng::Node2D, 战场对象 {
            ENG_NODE(结果)
        public:
            结果() : eng::Node2D("豌豆铲") {}
        };
        auto r = std::make_unique<结果>();
        r->类型 = 结果类型;
        return r;
    }
    void 不能组合的卡牌变暗() override { ++变暗次数; }
};

TEST(CraftingTable, ResultGoesToThePreviewAndUnlocks) {
    eng::HeadlessFixture f;
    // The fixture would add its own counting mk, so this test builds a tree by hand and adds the
    // derived one, before registration just as the fixture does.
    auto* m = static_cast<合成Mk*>(f.tree->add_global(std::make_unique<合成Mk>()));
    m->结果类型 = "铲子";
    lawnguard_register(f.tree->resources(), *f.tree);
    f.tree->change_scene(k安静关卡);
    f.step();
    auto* s = dynamic_cast<父游戏场景*>(f.tree->current_scene());
    s->get_node_or_null("卡牌库/枝合卡牌库/合成台/卡牌容器")->make_child<eng::Node2D>("铲子卡牌");
    // The lookup waits 0.18 s after a card arrives, which is just under 11 frames.
    f.step(12);
    auto* preview = s->节点("卡牌库/枝合卡牌库/合成台预览");
    ASSERT_EQ(preview->child_count(), 1u);
    auto* result = dynamic_cast<eng::Node2D*>(preview->child(0));
    eng::Vec2 want = preview->global_position() + eng::Vec2{24, 32};
    EXPECT_EQ(result->global_position(), want);
    EXPECT_TRUE(m->库中卡牌解锁数据["豌豆铲"]);
    EXPECT_EQ(m->变暗次数, 1);
    // The next lookup replaces the old result.
    s->get_node_or_null("卡牌库/枝合卡牌库/合成台/卡牌容器")->make_child<eng::Node2D>("豌豆射手卡牌");
    f.step(12);
    EXPECT_EQ(preview->child_count(), 1u);
    EXPECT_EQ(m->变暗次数, 2);
}

} // namespace
