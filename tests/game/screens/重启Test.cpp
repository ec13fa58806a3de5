// What a player sets and wins comes back after the game is quit and started again: the name, the
// command, the settings, a level's clear and the seed bar of the last battle.
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "game/battle/父游戏场景.h"
#include "game/cards/父卡牌.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/父关卡按钮.h"
#include "game/screens/父选择框.h"
#include "tests/game/screens/界面夹具.h"

namespace {

struct 再开 : 窗口夹具 {
    父游戏场景* 战斗() { return dynamic_cast<父游戏场景*>(当前()); }
    void 到选卡() {
        for (int i = 0; i < 2000 && 战斗()->游戏进程 != "选卡"; ++i) f.step();
        ASSERT_EQ(战斗()->游戏进程, "选卡");
        f.step(30);
    }
    void 点库卡(const std::string& 名) {
        auto* c = dynamic_cast<eng::Control*>(m->卡牌库->find_child_named(名));
        ASSERT_NE(c, nullptr) << 名;
        f.tree->click("sbzj", c->global_position() + c->size() * 0.5);
        f.step(60);  // the card flies to the bar
    }
    std::vector<std::string> 卡牌槽() {
        std::vector<std::string> out;
        for (auto& c : m->卡牌槽->children()) out.push_back(c->name());
        return out;
    }
};

TEST_F(再开, WhatThePlayerSetAndWonSurvivesARestart) {
    打开(kLawnguardFirstScene);
    f.tree->resources().wait_for_loads();
    f.step(2);
    ASSERT_EQ(当前()->name(), "启动场景");
    f.tree->click("sbzj", {800, 450});
    f.step();
    ASSERT_EQ(当前()->name(), "主菜单界面");

    // The name, the command and the settings, set in the menu's windows.
    点("左侧按钮/存档新");
    输入("新用户界面/用户名编辑框", "玩家甲");
    点("新用户界面/新用户好按钮");
    点("左侧按钮/指令按钮");
    输入("指令界面/指令编辑框", "wrpx");
    点("指令界面/指令好按钮");
    点("左侧按钮/设置按钮");
    点("菜单/自动收集阳光选择框/选择框");
    点("菜单/全屏选择框/选择框");
    拖到("菜单/音乐滑块", 0.5);
    点("左侧按钮/难度按钮");
    拖到("难度界面/墓碑数量难度滑块", 3);

    // Level 1-1 from its button: two cards chosen, the battle started, then won.
    点("开始冒险按钮");
    f.step();
    ASSERT_EQ(当前()->name(), "选关界面冒险模式");
    f.step(6);
    点("关卡按钮/冒险模式1_1关卡按钮/关卡按钮");
    f.step();
    ASSERT_EQ(当前()->name(), "冒险关卡1_1");
    到选卡();
    点库卡("豌豆射手");
    点库卡("向日葵");
    ASSERT_EQ(卡牌槽(), (std::vector<std::string>{"豌豆射手卡牌", "向日葵卡牌"}));
    auto* 按钮 = 战斗()->节点("一起摇滚吧");
    f.tree->click("sbzj", 按钮->global_position() + dynamic_cast<eng::Control*>(按钮)->size() * 0.5);
    f.step();
    战斗()->_过关解锁();  // the last zombie fell; the player quits before the selection screen returns
    重启();
    // The window and the buses outlive a tree; a new start finds them as the system gives them.
    window.set_fullscreen(false);
    eng::audio_buses().reset();

    打开(主菜单界面::路径);
    EXPECT_EQ(节点<eng::Label>("左侧按钮/存档新/当前用户名")->text(), "玩家甲");
    EXPECT_EQ(m->指令, "wrpx");
    EXPECT_EQ(m->自动收集阳光状态, true);
    EXPECT_TRUE(window.is_fullscreen());
    EXPECT_NEAR(eng::audio_buses().volume_db(eng::audio_buses().index("BGM")), -6.0206, 1e-3);
    EXPECT_EQ(m->墓碑数量, 3);

    点("开始冒险按钮");
    f.step();
    f.step(6);
    auto* 一 = 节点<父关卡按钮>("关卡按钮/冒险模式1_1关卡按钮");
    auto* 二 = 节点<父关卡按钮>("关卡按钮/冒险模式1_2关卡按钮");
    EXPECT_TRUE(一->已过关);
    EXPECT_TRUE(一->get<eng::Node2D>("过关图标")->visible());
    EXPECT_TRUE(二->已解锁);
    EXPECT_FALSE(二->已过关);

    点("关卡按钮/冒险模式1_2关卡按钮/关卡按钮");
    f.step();
    ASSERT_EQ(当前()->name(), "冒险关卡1_2");
    到选卡();
    EXPECT_EQ(卡牌槽(), (std::vector<std::string>{"豌豆射手卡牌", "向日葵卡牌"})) << "the last battle's bar";
}

} // namespace
