// The way into the game: the loading screen, the start-up screen, the main menu with its windows,
// the player name and the command box, and the credits.
#include <filesystem>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Resources.h"
#include "engine/draw/Display.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/ProgressBar.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/加载界面.h"
#include "game/screens/启动场景.h"
#include "game/screens/存档记录.h"
#include "tests/game/screens/界面夹具.h"

namespace {

// Drives the front-end screens in a headless tree and checks which scene is current, which windows
// show, and what reaches mk and the record files. A test opens a scene through the fixture, acts
// on it and then steps frames, because a scene change shows only after a step. 点 clicks at a real
// position, while 按下 and 松开 emit a button's press or release signal directly and so reach a button
// that something covers. Their path must name a button in the current scene.
struct 主菜单 : 界面夹具 {
    eng::Node2D* 窗口(const std::string& n) { return 节点<eng::Node2D>(n); }
    std::string 名字标签() { return 节点<eng::Label>("左侧按钮/存档新/当前用户名")->text(); }
    void 按下(const std::string& path) { 节点<eng::BaseButton>(path)->button_down.emit(); }
    void 松开(const std::string& path) { 节点<eng::BaseButton>(path)->button_up.emit(); }
};

TEST_F(主菜单, TheGameOpensOnTheLoadingScreenWhichHandsOverToTheStartUpScreen) {
    打开(kLawnguardFirstScene);
    auto* loading = dynamic_cast<加载界面*>(当前());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->加载路径(), "启动场景");
    // Without this wait, the number of frames until the change would depend on how long the load
    // takes.
    f.tree->resources().wait_for_loads();
    f.step();  // the poll sees it done and changes at the end of the frame
    EXPECT_EQ(当前()->name(), "启动场景");
    EXPECT_EQ(m->场景.get(), 当前()) << "the start-up screen registers itself";
}

TEST_F(主菜单, EitherMouseButtonOnTheStartUpScreenLeadsToTheMainMenuAtOnce) {
    for (const char* action : {"sbyj", "sbzj"}) {
        打开(启动场景::路径);
        f.tree->inject_action(action, true, eng::Vec2{100, 100});
        f.step();
        EXPECT_EQ(当前()->name(), "主菜单界面") << action;
    }
    // The start button's own sound leads there when it ends.
    打开(启动场景::路径);
    auto* sound = 节点<eng::AudioPlayer>("音效按钮");
    dynamic_cast<启动场景*>(当前())->_on_start_button_down();
    EXPECT_TRUE(sound->is_playing());
    // Length in seconds times 60 gives frames. The cast drops a fraction, and the 2 extra frames
    // cover that and the scene change: a 0.5 s sound gives 30 + 2 = 32.
    f.step(static_cast<int>(sound->stream_length() * 60) + 2);
    EXPECT_EQ(当前()->name(), "主菜单界面");
}

TEST_F(主菜单, AFailedLoadNamesTheSceneThenTheMainMenuFollowsThreeSecondsLater) {
    // The loading screen takes its target from mk, so this is set before it opens.
    m->next_scene = "资源/没有这个场景";
    打开(加载界面::路径);
    EXPECT_TRUE(dynamic_cast<加载界面*>(当前())->已失败());
    EXPECT_NE(节点<eng::Label>("提示")->text().find("资源/没有这个场景"), std::string::npos);
    // Three seconds are 180 frames at 60 a second: after 179 the loading screen is still current,
    // and the next step changes the scene.
    f.step(179);
    EXPECT_EQ(当前()->name(), "loading");
    f.step();
    EXPECT_EQ(当前()->name(), "主菜单界面");
}

TEST_F(主菜单, AtMostOneWindowIsOpenAndTheBackpackStandsApart) {
    打开(主菜单界面::路径);
    点("左侧按钮/设置按钮");
    EXPECT_TRUE(窗口("菜单")->visible());
    点("左侧按钮/设置按钮");
    EXPECT_FALSE(窗口("菜单")->visible());
    点("左侧按钮/背包");
    ASSERT_TRUE(窗口("背包界面")->visible());
    // The overlay covers the menu; the windows' buttons act on their press all the same.
    按下("左侧按钮/设置按钮");
    // The press before this one opened 菜单 again, so there is a window for this press to close;
    // otherwise the check that 菜单 is hidden would prove nothing.
    按下("左侧按钮/难度按钮");
    EXPECT_FALSE(窗口("菜单")->visible());
    EXPECT_TRUE(窗口("难度界面")->visible());
    for (const char* w : {"指令界面", "新用户界面", "存档界面"}) EXPECT_FALSE(窗口(w)->visible()) << w;
    EXPECT_TRUE(窗口("背包界面")->visible()) << "not one of the five";
    // The player button toggles its window on release.
    按下("左侧按钮/存档新");
    EXPECT_FALSE(窗口("新用户界面")->visible());
    松开("左侧按钮/存档新");
    EXPECT_TRUE(窗口("新用户界面")->visible());
    EXPECT_FALSE(窗口("难度界面")->visible());
}

TEST_F(主菜单, ACommandTakesEffectTheNextTimeTheMenuOpensAndCancelKeepsTheTypedText) {
    打开(主菜单界面::路径);
    点("左侧按钮/指令按钮");
    输入("指令界面/指令编辑框", "wrpx");
    按下("指令界面/指令好按钮");
    EXPECT_FALSE(窗口("指令界面")->visible());
    EXPECT_EQ(存档::读<Saved指令>("请输入你的指令")->指令值, "wrpx");
    EXPECT_EQ(m->指令, "") << "not while the menu stays open";
    点("左侧按钮/指令按钮");
    输入("指令界面/指令编辑框", "abc");
    按下("指令界面/指令取消按钮");
    EXPECT_EQ(节点<eng::LineEdit>("指令界面/指令编辑框")->text(), "abc");
    EXPECT_EQ(存档::读<Saved指令>("请输入你的指令")->指令值, "wrpx");
    // Reopening builds a new menu that reads the stored command into mk and the box, which is why
    // the cancelled "abc" is gone.
    打开(主菜单界面::路径);
    EXPECT_EQ(m->指令, "wrpx");
    EXPECT_EQ(节点<eng::LineEdit>("指令界面/指令编辑框")->text(), "wrpx");
}

TEST_F(主菜单, TheNameIsDataStoredAsTypedAndNeverAFileName) {
    打开(主菜单界面::路径);
    松开("左侧按钮/存档新");
    输入("新用户界面/用户名编辑框", "");
    松开("新用户界面/新用户好按钮");
    EXPECT_EQ(名字标签(), "");
    EXPECT_EQ(m->玩家名, "");
    // An empty name is a value that gets stored: the record exists and holds an empty string,
    // unlike the case of no record at all.
    EXPECT_EQ(存档::读<Saved用户名>("主菜单界面")->用户名, "");

    const std::string 怪名 = "../a\"\n";
    松开("左侧按钮/存档新");
    节点<eng::LineEdit>("新用户界面/用户名编辑框")->set_text(怪名);
    松开("新用户界面/新用户好按钮");
    EXPECT_EQ(m->玩家名, 怪名);
    // The tree and mk are new after this, so the name in the label can only come from the data
    // folder.
    重启();
    打开(主菜单界面::路径);
    EXPECT_EQ(名字标签(), 怪名);
    EXPECT_FALSE(m->玩家名) << "the file sets the label only";
    for (auto& e : std::filesystem::recursive_directory_iterator(data_dir))
        EXPECT_EQ(e.path().filename().string().find("a\""), std::string::npos) << e.path();
    // Used as a path, the leading "../" would put the file in the parent of data_dir, which the
    // recursive walk above does not reach.
    for (const char* ext : {"", ".json"}) EXPECT_FALSE(std::filesystem::exists(data_dir.parent_path() / ("a\"\n" + std::string(ext))));
}

TEST_F(主菜单, AListChoiceIsStoredWhenTheMenuLeaves) {
    打开(主菜单界面::路径);
    auto* list = 节点<eng::ItemList>("存档界面/玩家列表");
    // The entry for a new user opens the window nested in 存档界面, a different node from the 新用户界面
    // directly under the menu.
    list->item_clicked.emit(0, 主菜单界面::新用户项);
    EXPECT_TRUE(窗口("存档界面/新用户界面")->visible());
    list->add_item("玩家甲");
    list->item_clicked.emit(1, "玩家甲");
    松开("存档界面/存档好按钮");
    EXPECT_EQ(名字标签(), "玩家甲");
    EXPECT_EQ(m->玩家名, "玩家甲");
    EXPECT_FALSE(存档::读<Saved用户名>("主菜单界面")) << "not written until the menu leaves";
    打开(启动场景::路径);
    EXPECT_EQ(存档::读<Saved用户名>("主菜单界面")->用户名, "玩家甲");
}

TEST_F(主菜单, TheMenuLeadsToEachScreenAndQuits) {
    struct 例 {
        const char* 按钮;
        // True emits the button's press signal, false its release signal; the two kinds of button
        // are not interchangeable here.
        bool 按下时;
        const char* 去向;
    };
    const 例 例子[] = {{"开始冒险按钮", false, "选关界面冒险模式"}, {"更多模式按钮", false, "模式选择界面"},
                       {"制作者名单按钮", true, "制作组成员界面"}};
    for (const 例& e : 例子) {
        打开(主菜单界面::路径);
        if (e.按下时) 按下(e.按钮);
        else 松开(e.按钮);
        f.step();
        EXPECT_EQ(当前()->name(), e.去向) << e.按钮;
    }
    eng::HeadlessDisplay window;
    eng::set_display(&window);
    打开(主菜单界面::路径);
    按下("退出按钮");
    EXPECT_FALSE(window.quit_requested());
    松开("退出按钮");
    EXPECT_TRUE(window.quit_requested());
    // The display is held by pointer, so it is cleared before the local window goes out of scope.
    eng::set_display(nullptr);
}

TEST_F(主菜单, TheMusicLoops) {
    打开(主菜单界面::路径);
    auto* bgm = 节点<eng::AudioPlayer>("bgm");
    EXPECT_TRUE(bgm->is_playing());
    // Runs just past the end of the stream: 10 s would give 603 frames and leave the position near
    // 0.05 s. Being below 1.0 then shows a restart, provided the stream is longer than a second.
    f.step(static_cast<int>(bgm->stream_length() * 60) + 3);
    EXPECT_TRUE(bgm->is_playing());
    EXPECT_LT(bgm->playback_position(), 1.0);
}

} // namespace
