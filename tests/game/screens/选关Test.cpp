// The main menu and the adventure's level selection: a level button records its level in mk and
// opens it, and shows the level as cleared.
#include "engine/core/Records.h"
#include "game/levels/波次关卡.h"
#include "game/screens/父关卡按钮.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

struct 选关 : BattleFixture {
    eng::Node* 打开界面(const std::string& path) {
        f.tree->change_scene(path);
        f.step();
        return f.tree->current_scene();
    }
    父关卡按钮* 按钮(const std::string& name) {
        return dynamic_cast<父关卡按钮*>(f.tree->current_scene()->get_node_or_null("关卡按钮/" + name));
    }
};

TEST_F(选关, AButtonRecordsItsLevelAndOpensIt) {
    打开界面("主菜单界面")->get<eng::BaseButton>("冒险模式按钮")->button_up.emit();
    f.step();
    ASSERT_EQ(f.tree->current_scene()->name(), "选关界面冒险模式");
    for (int n = 1; n <= 10; ++n)
        EXPECT_NE(按钮("冒险模式1_" + std::to_string(n) + "关卡按钮"), nullptr) << n;
    auto* b = 按钮("冒险模式1_3关卡按钮");
    b->_on_关卡按钮_button_down();
    EXPECT_TRUE(f.tree->current_scene()->get<eng::Node2D>("加载界面")->visible());
    b->_on_关卡按钮_button_up();
    f.step();
    EXPECT_EQ(m->关卡场景路径, "资源/关卡/冒险关卡1_3");
    EXPECT_EQ(m->关卡按钮名, "冒险模式1_3关卡按钮");
    EXPECT_EQ(m->游戏模式名, "选关界面冒险模式");
    auto* level = dynamic_cast<波次关卡*>(f.tree->current_scene());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "冒险关卡1_3");
    EXPECT_EQ(level->记录().名称, "1-3");
    EXPECT_EQ(level->关卡按钮名, "冒险模式1_3关卡按钮");
}

TEST_F(选关, TheClearMarkComesFromTheWinOrTheButtonsRecord) {
    eng::RecordStore store;
    store.remove("冒险模式1_2关卡按钮");
    打开界面(父游戏场景::选关界面冒险模式);
    auto mark = [&](const char* n) { return 按钮(n)->get<eng::Node2D>("过关图标")->visible(); };
    EXPECT_FALSE(mark("冒险模式1_1关卡按钮"));
    m->关卡按钮解锁数据["冒险模式1_1关卡按钮"] = true;
    store.save("冒险模式1_2关卡按钮", eng::Record("Saved关卡按钮").set("已解锁", true).set("已过关", true));
    打开界面(父游戏场景::选关界面冒险模式);
    EXPECT_TRUE(mark("冒险模式1_1关卡按钮"));
    EXPECT_TRUE(mark("冒险模式1_2关卡按钮"));
    EXPECT_FALSE(mark("冒险模式1_3关卡按钮"));
    store.remove("冒险模式1_2关卡按钮");
}

TEST_F(选关, TheMainMenusTestLevelsComeBackToIt) {
    auto* b = dynamic_cast<父关卡按钮*>(打开界面("主菜单界面")->get_node_or_null("测试关卡水路按钮"));
    ASSERT_NE(b, nullptr);
    b->_on_关卡按钮_button_up();
    f.step();
    EXPECT_EQ(f.tree->current_scene()->name(), "测试关卡水路");
    EXPECT_EQ(m->游戏模式名, "主菜单界面");
    scene()->_过关跳转();
    f.step();
    EXPECT_EQ(f.tree->current_scene()->name(), "主菜单界面");
}

} // namespace
