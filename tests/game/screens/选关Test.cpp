// The level selection screens: the unlock chain of the level buttons, their records, what a
// release records in mk and opens, and what a level that is not built yet does.
#include <fstream>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/ui/Label.h"
#include "game/battle/父游戏场景.h"
#include "game/levels/波次关卡.h"
#include "game/scenes/选关界面模板.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/父关卡按钮.h"
#include "game/screens/存档记录.h"
#include "tests/game/screens/界面夹具.h"

namespace {

// One name serves as the button's node name, its record name and its key in 关卡按钮解锁数据, so a string
// from 冒险 finds all three.
struct 选关 : 界面夹具 {
    父关卡按钮* 按钮(const std::string& name) { return 节点<父关卡按钮>("关卡按钮/" + name); }
    // The assigned animation stands for the button's look: "变彩色" when unlocked, "变黑白" when locked.
    std::string 样子(const std::string& name) {
        return 按钮(name)->get<eng::AnimationPlayer>("AnimationPlayer")->assigned_animation();
    }
    bool 过关图标(const std::string& name) { return 按钮(name)->get<eng::Node2D>("过关图标")->visible(); }
    static std::string 冒险(int chapter, int n) {
        return "冒险模式" + std::to_string(chapter) + "_" + std::to_string(n) + "关卡按钮";
    }
    std::vector<std::string> 冒险按钮名() {
        std::vector<std::string> out;
        for (int n = 1; n <= 10; ++n) out.push_back(冒险(1, n));
        for (int n = 1; n <= 5; ++n) out.push_back(冒险(2, n));
        return out;
    }
    // At 60 steps a second, 6 steps are 0.1 s. Call it after 打开 wherever a test needs the unlock
    // chain to have run.
    void 第一跳() { f.step(6); }  // "解锁时钟" ticks within 0.1 s
};

TEST_F(选关, OnAFreshStartOnlyTheFirstAdventureButtonUnlocks) {
    打开(父游戏场景::选关界面冒险模式);
    第一跳();
    for (const std::string& n : 冒险按钮名()) {
        // A missing button must stop the test here, because 样子 and the check after it dereference
        // the node.
        ASSERT_NE(按钮(n), nullptr) << n;
        EXPECT_EQ(样子(n), n == 冒险(1, 1) ? "变彩色" : "变黑白") << n;
        EXPECT_EQ(按钮(n)->已解锁, n == 冒险(1, 1)) << n;
    }
}

TEST_F(选关, AClearShowsItsMarkUnlocksTheNextAndSurvivesARestart) {
    打开(父游戏场景::选关界面冒险模式);
    第一跳();
    // The flag is set in mk while the old screen is still open; the screen is then opened again so
    // that new buttons pick it up.
    m->关卡按钮解锁数据[冒险(1, 1)] = true;  // what the win flow leaves
    打开(父游戏场景::选关界面冒险模式);
    第一跳();
    EXPECT_TRUE(过关图标(冒险(1, 1)));
    EXPECT_EQ(样子(冒险(1, 2)), "变彩色");
    EXPECT_FALSE(过关图标(冒险(1, 2)));
    EXPECT_EQ(样子(冒险(1, 3)), "变黑白");
    // Leaving the selection screen is what writes the buttons' records, so 核对 can read them only
    // from here on.
    打开(主菜单界面::路径);
    auto 记录 = [](const std::string& n) { return 存档::读<Saved关卡按钮>(n); };
    // An ASSERT inside a lambda returns from the lambda alone; here it keeps the fields of a
    // missing record from being read.
    auto 核对 = [&] {
        ASSERT_TRUE(记录(冒险(1, 1)));
        EXPECT_TRUE(记录(冒险(1, 1))->已解锁);
        EXPECT_TRUE(记录(冒险(1, 1))->已过关);
        EXPECT_TRUE(记录(冒险(1, 2))->已解锁);
        EXPECT_FALSE(记录(冒险(1, 2))->已过关);
    };
    核对();
    重启();
    // No 第一跳 follows this opening: the state checked next has to come from the records, not from
    // the timer.
    打开(父游戏场景::选关界面冒险模式);
    EXPECT_TRUE(按钮(冒险(1, 2))->已解锁) << "from its record, before any tick";
    EXPECT_TRUE(过关图标(冒险(1, 1)));
    打开(主菜单界面::路径);
    // Checked a second time because leaving the screen has written the records again, now from
    // loaded state.
    核对();
}

TEST_F(选关, AReleaseRecordsTheLevelUnlocksItsCardsAndOpensIt) {
    打开(父游戏场景::选关界面冒险模式);
    第一跳();
    // The handler is called directly, so the refusal comes from the button's own lock and not from
    // a click that missed.
    按钮(冒险(1, 2))->_on_关卡按钮_button_down();
    EXPECT_FALSE(节点<eng::Node2D>("加载界面")->visible()) << "a locked button ignores the press";
    // The path goes through the holder, the level button, and the press control inside it, which
    // bears the holder's name.
    点("关卡按钮/" + 冒险(1, 1) + "/关卡按钮");
    f.step();
    EXPECT_EQ(m->关卡场景路径, "资源/关卡/冒险关卡1_1");
    EXPECT_EQ(m->关卡按钮名, "冒险模式1_1关卡按钮");
    EXPECT_EQ(m->游戏模式名, "选关界面冒险模式");
    // at() throws when the card was never entered, where [] would quietly add it as false.
    EXPECT_TRUE(m->库中卡牌解锁数据.at("向日葵"));
    EXPECT_EQ(当前()->name(), "冒险关卡1_1");
    // In the battle the card it handed out shows in the library, beside the starter; the next level's does not.
    auto 显示 = [&](const char* 名) { return m->卡牌库->get<eng::Node2D>(名)->visible(); };
    EXPECT_TRUE(显示("向日葵"));
    EXPECT_TRUE(显示("豌豆射手"));
    EXPECT_FALSE(显示("樱桃炸弹"));
}

TEST_F(选关, EachButtonOpensItsOwnScene) {
    struct 例 {
        const char* 界面;
        const char* 按钮;
        const char* 场景;
    };
    // A button's name does not always predict its scene: 小游戏保龄球家族 leads to 小游戏关卡_满天星. The pairs
    // are therefore spelled out in full.
    const 例 例子[] = {
        {父游戏场景::选关界面冒险模式, "冒险模式1_1关卡按钮", "资源/关卡/冒险关卡1_1"},
        {父游戏场景::选关界面冒险模式, "冒险模式2_5关卡按钮", "资源/关卡/冒险关卡2_5"},
        {父游戏场景::选关界面小游戏, "小游戏保龄球家族关卡按钮", "资源/关卡小游戏/小游戏关卡_满天星"},
        {父游戏场景::选关界面小游戏, "小游戏极限挑战1关卡按钮", "资源/关卡小游戏/小游戏关卡_极限挑战"},
        {父游戏场景::选关界面小游戏, "小游戏保护向日葵关卡按钮", "资源/关卡小游戏/小游戏关卡_保护向日葵"},
        {父游戏场景::选关界面小游戏, "小游戏一字长蛇阵关卡按钮", "资源/关卡小游戏/小游戏关卡_一字长蛇阵"},
        {父游戏场景::选关界面小游戏, "小游戏附属植物关卡按钮", "资源/关卡小游戏/小游戏关卡_附属植物"},
        {选关界面模板::选关界面无尽模式, "无尽模式草地白天关卡按钮", "资源/关卡无尽模式/无尽模式关卡_草地白天"},
        {选关界面模板::选关界面整活, "整活动画关卡按钮", "资源/关卡/整活动画关卡"},
        {选关界面模板::选关界面测试, "测试关卡白天按钮", "资源/关卡/测试关卡"},
        {选关界面模板::选关界面测试, "测试关卡夜晚按钮", "资源/关卡/测试关卡夜晚"},
    };
    for (const 例& e : 例子) {
        打开(e.界面);
        ASSERT_NE(按钮(e.按钮), nullptr) << e.按钮;
        EXPECT_EQ(按钮(e.按钮)->关卡场景, e.场景) << e.按钮;
    }
    // Every mini-game button is unlocked from the start; the test buttons by their scene.
    打开(父游戏场景::选关界面小游戏);
    // Checked without 第一跳, so the flags must already hold when the screen opens.
    for (auto& c : 节点("关卡按钮")->children()) EXPECT_TRUE(dynamic_cast<父关卡按钮*>(c.get())->已解锁) << c->name();
    打开(选关界面模板::选关界面测试);
    第一跳();
    按钮("测试关卡白天按钮")->_on_关卡按钮_button_up();
    f.step();
    EXPECT_EQ(当前()->name(), "测试关卡");
    EXPECT_EQ(m->游戏模式名, "选关界面测试");
}

TEST_F(选关, AFirstTestButtonIsNotUnlockedByTheChain) {
    // A screen whose first button bears "测试" and is not unlocked by its scene.
    auto screen = std::make_unique<eng::Node2D>("选关界面测试");
    // The holder carries the same node name as on the real screens, and the order of its children
    // is the order of the chain.
    auto* holder = screen->make_child<eng::Node2D>("关卡按钮");
    auto* first = holder->make_child<父关卡按钮>("测试关卡白天按钮");
    auto* second = holder->make_child<父关卡按钮>("冒险模式1_1关卡按钮");
    f.tree->set_current_scene(std::move(screen));
    // The timer handlers are called by hand, so no steps are needed. The first button stays locked
    // for its name, the second because the one before it is not cleared.
    first->_on_解锁时钟_timeout();
    second->_on_解锁时钟_timeout();
    EXPECT_FALSE(first->已解锁);
    EXPECT_FALSE(second->已解锁);
}

TEST_F(选关, ALevelNotBuiltYetSaysSoAndLaunchesNothing) {
    // A known path is put in first, so the check at the end can tell that the refused launch left
    // it alone.
    m->关卡场景路径 = "资源/关卡/冒险关卡1_1";
    打开(父游戏场景::选关界面小游戏);
    // Every button of the game opens a built level: a button of the screen sent to a scene not registered.
    auto* b = 按钮("小游戏尸潮关卡按钮");
    b->关卡场景 = "资源/关卡小游戏/小游戏关卡_测试用未建";
    b->_on_关卡按钮_button_down();
    EXPECT_TRUE(节点<eng::Node2D>("加载界面")->visible());
    b->_on_关卡按钮_button_up();
    f.step();
    EXPECT_EQ(当前()->name(), "选关界面小游戏");
    EXPECT_FALSE(节点<eng::Node2D>("加载界面")->visible());
    EXPECT_TRUE(节点<eng::Node2D>("未建成提示")->visible());
    EXPECT_EQ(m->关卡场景路径, "资源/关卡/冒险关卡1_1");
    EXPECT_EQ(m->关卡按钮名, "");
    EXPECT_EQ(m->游戏模式名, "");
    // The notice's duration is in seconds: times 60 gives steps, and one more step carries it past
    // the end.
    f.step(父关卡按钮::未建成提示时长 * 60 + 1);
    EXPECT_FALSE(节点<eng::Node2D>("未建成提示")->visible());
}

TEST_F(选关, AnUnreadableRecordIsKeptAsideAndTheButtonStartsFresh) {
    struct 例 {
        std::string 内容;
        // Log lines expected while the screen opens.
        size_t 行数;
    } 例子[] = {{"\x01{not a record", 1},
                // A record of the button's kind that lacks a field: the field's line and the file's.
                {R"({"kind": "Saved关卡按钮", "fields": {"已解锁": {"bool": true}}})", 2}};
    for (const 例& e : 例子) {
        // Each case starts from an empty directory, or the record and the ".unreadable" copy of
        // the case before would still be there.
        std::filesystem::remove_all(data_dir);
        std::filesystem::create_directories(data_dir);
        std::ofstream(eng::RecordStore().file_for(冒险(1, 1)), std::ios::binary) << e.内容;
        std::vector<std::string> lines;
        auto old = eng::set_log_sink([&](const std::string& l) { lines.push_back(l); });
        打开(父游戏场景::选关界面冒险模式);
        // The sink holds a reference to `lines`, which dies with this pass of the loop, so the old
        // sink goes back first.
        eng::set_log_sink(old);
        EXPECT_EQ(lines.size(), e.行数) << e.内容;
        EXPECT_FALSE(按钮(冒险(1, 1))->已过关);
        第一跳();
        EXPECT_EQ(样子(冒险(1, 1)), "变彩色");
        打开(主菜单界面::路径);  // leaving writes the fresh record
        EXPECT_TRUE(存档::读<Saved关卡按钮>(冒险(1, 1))) << e.内容;
        // += on a path appends to the file name without a separator, giving the record's own name
        // plus ".unreadable".
        auto aside = eng::RecordStore().file_for(冒险(1, 1));
        aside += ".unreadable";
        std::ifstream in(aside, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), e.内容);
    }
}

TEST_F(选关, TheTitleTurnsFirebrickUnderTheMouse) {
    打开(父游戏场景::选关界面冒险模式);
    auto* title = 按钮(冒险(1, 4))->get<eng::Label>("关卡按钮/关卡标题");
    auto* press = 按钮(冒险(1, 4))->get<eng::Control>("关卡按钮");
    // The middle of the press control: its corner plus half its size.
    f.tree->inject_mouse_move(press->global_position() + press->size() * 0.5);
    f.step();
    EXPECT_EQ(title->color(), eng::Color::rgb8(178, 34, 34));
    f.tree->inject_mouse_move({5, 5});
    f.step();
    EXPECT_EQ(title->color(), eng::Color::rgb8(0, 0, 0));
}

TEST_F(选关, AButtonThatDoesNotSaveKeepsItsSceneValues) {
    // Both flags are true in the record, so a button that loaded it would differ from the scene's
    // defaults.
    存档::写("冒险模式1_1关卡按钮", Saved关卡按钮{.已解锁 = true, .已过关 = true});
    auto screen = std::make_unique<eng::Node2D>("选关界面冒险模式");
    auto b = std::make_unique<父关卡按钮>("冒险模式1_1关卡按钮");
    // Set before the button enters the tree, since that is when it would take up its record.
    b->自动保存 = false;
    auto* button = screen->make_child<eng::Node2D>("关卡按钮")->add_child(std::move(b));
    f.tree->set_current_scene(std::move(screen));
    EXPECT_FALSE(dynamic_cast<父关卡按钮*>(button)->已过关);
    // Now the button and the record disagree: a save on leaving would turn the stored true into
    // false.
    dynamic_cast<父关卡按钮*>(button)->已解锁 = false;
    f.tree->set_current_scene(nullptr);
    f.step();
    EXPECT_TRUE(存档::读<Saved关卡按钮>("冒险模式1_1关卡按钮")->已解锁) << "nothing written on leaving";
}

} // namespace
