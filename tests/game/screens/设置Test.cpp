// The settings and difficulty widgets: check boxes that store themselves and act on the window,
// the mowers and the sun; volume sliders on the buses; difficulty sliders feeding mk, and what the
// battle makes of those settings.
#include "engine/audio/AudioBus.h"
#include "engine/draw/Display.h"
#include "engine/ui/HSlider.h"
#include "game/battle/父游戏场景.h"
#include "game/scenes/战斗场景.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/存档记录.h"
#include "game/screens/父难度滑块.h"
#include "game/screens/父选择框.h"
#include "game/screens/父音量滑块.h"
#include "game/zombies/父僵尸原版.h"
#include "tests/game/screens/界面夹具.h"

namespace {

// Checks that the settings widgets pass their value on to the window, the audio buses or mk, store
// it, and take it back when their scene opens again. 窗口夹具 supplies the window and resets the
// buses, so levels from one test do not leak into the next. 拖到 sets a slider and emits the end of
// the drag. Where a battle depends on a slider, the drag comes first and the battle is opened
// afterwards, so that it starts with the new value in mk.
struct 设置 : 窗口夹具 {
    父选择框* 框(const std::string& path) { return 节点<父选择框>(path); }
    eng::HSlider* 滑块(const std::string& widget) { return 节点<eng::HSlider>(widget + "/HSlider"); }
    static double 总线(const char* bus) { return eng::audio_buses().volume_db(eng::audio_buses().index(bus)); }
};

TEST_F(设置, AClickTogglesAndStoresABox) {
    打开(主菜单界面::路径);
    点("左侧按钮/设置按钮");
    点("菜单/自动收集阳光选择框/选择框");
    EXPECT_TRUE(框("菜单/自动收集阳光选择框")->已勾选());
    EXPECT_EQ(m->自动收集阳光状态, true);
    ASSERT_TRUE(存档::读<Saved选择框>("自动收集阳光选择框"));
    EXPECT_TRUE(存档::读<Saved选择框>("自动收集阳光选择框")->button_pressed);
    点("菜单/自动收集阳光选择框/选择框");
    EXPECT_EQ(m->自动收集阳光状态, false);
    EXPECT_FALSE(存档::读<Saved选择框>("自动收集阳光选择框")->button_pressed);
}

TEST_F(设置, AStoredFullScreenAppliesAsTheMenuEntersAndShowsInThePauseMenu) {
    存档::写(存档::全屏选择框, Saved选择框{.button_pressed = true});
    打开(主菜单界面::路径);
    EXPECT_TRUE(window.is_fullscreen());
    打开(k安静关卡);
    EXPECT_TRUE(框("菜单/全屏选择框")->已勾选()) << "one file for the box of the same name";
    // Unticked, the window is 1600 × 900 whatever size it had.
    window.set_fullscreen(false);
    // A size other than 1600 × 900, set while the box is still ticked, so the size checked below
    // must come from the press that unticks it.
    window.set_window_size(1000, 700);
    框("菜单/全屏选择框")->_on_选择框_button_down();
    EXPECT_FALSE(window.is_fullscreen());
    EXPECT_EQ(window.width(), 1600);
    EXPECT_EQ(window.height(), 900);
}

TEST_F(设置, AMowerBoxTickedInABattleClearsItsMowers) {
    打开(k安静关卡);
    f.step(5);
    auto* battle = dynamic_cast<父游戏场景*>(当前());
    // Without a mower here at first, the null after the press would prove nothing.
    ASSERT_NE(battle->小推车槽(1), nullptr);
    框("菜单/清空小推车选择框")->_on_选择框_button_down();
    f.step();
    EXPECT_EQ(battle->小推车槽(1), nullptr);
}

TEST_F(设置, VolumeSlidersSetTheirBusInDecibels) {
    打开(主菜单界面::路径);
    struct 例 {
        double v, db;
    };
    // Decibels are 20 · log10(value): 1 gives 0, and 0.5 gives 20 · (−0.30103) = −6.0206.
    for (例 e : {例{1, 0}, 例{0.5, -6.0206}}) {
        拖到("菜单/音乐滑块", e.v);
        EXPECT_NEAR(总线("BGM"), e.db, 1e-3) << e.v;
    }
    拖到("菜单/音效滑块", 0);
    // The logarithm of 0 has no finite value, so silence is checked as a gain.
    EXPECT_EQ(eng::audio_buses().gain(eng::audio_buses().index("音效")), 0.0f);
    EXPECT_NEAR(存档::读<Saved滑块>("音效滑块")->滑块值, 0, 1e-12);
    // A stored value beyond the range passes the slider first.
    存档::写(存档::音乐滑块, Saved滑块{.滑块值 = 7});
    打开(主菜单界面::路径);
    // The slider limits 7 to its maximum of 1, giving 0 dB; passed on as it is, 7 would be about
    // +16.9 dB.
    EXPECT_EQ(滑块("菜单/音乐滑块")->value(), 1);
    EXPECT_NEAR(总线("BGM"), 0, 1e-9);
}

TEST_F(设置, TheHealthSliderFeedsTheFactorByPosition) {
    打开(主菜单界面::路径);
    auto* w = 节点<父难度滑块>("难度界面/僵尸血量倍率难度滑块");
    // Indexed by position − 1 and not in rising order: position 1 is the neutral factor, 2 gives
    // 0.2 and 6 gives 4.
    const double 倍率[] = {1, 0.2, 0.5, 1.5, 2, 4};
    for (int p = 1; p <= 6; ++p) {
        拖到("难度界面/僵尸血量倍率难度滑块", p);
        EXPECT_EQ(m->僵尸血量倍率, 倍率[p - 1]) << p;
    }
    // Calls the handler directly, since the slider itself would limit 7 to 6. The factor is still
    // 4 from the last pass of the loop.
    w->_同步滑块数据到全局模块(7);
    EXPECT_EQ(m->僵尸血量倍率, 4) << "a value off the positions leaves it";
    存档::写("僵尸血量倍率难度滑块", Saved滑块{.滑块值 = 7});
    // Reset so that the 4 below can only come from the reopened slider: 7 becomes 6, and position
    // 6 means 4.
    m->僵尸血量倍率 = 1;
    打开(主菜单界面::路径);
    EXPECT_EQ(滑块("难度界面/僵尸血量倍率难度滑块")->value(), 6) << "a stored 7 reads as 6";
    EXPECT_EQ(m->僵尸血量倍率, 4);
}

TEST_F(设置, ABucketZombieEntersWithTheFactor) {
    struct 例 {
        int 位置;
        int 本体, 铁桶;
    };
    // Position 2 is factor 0.2 and position 4 is 1.5. The body scales both ways from 270, to 54
    // and 405. The bucket shrinks from 1100 to 220 but stays at 1100 for 1.5, where scaling would
    // give 1650.
    for (例 e : {例{2, 54, 220}, 例{4, 405, 1100}}) {
        打开(主菜单界面::路径);
        拖到("难度界面/僵尸血量倍率难度滑块", e.位置);
        auto* battle = dynamic_cast<父游戏场景*>(打开(k安静关卡));
        battle->_出怪固定位置("铁桶僵尸", 2, 600);
        f.step();
        auto* z = dynamic_cast<父僵尸原版*>(battle->get_node_or_null("僵尸")->child(0));
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->血量, e.本体) << e.位置;
        EXPECT_EQ(z->最大血量, e.本体) << e.位置;
        EXPECT_EQ(z->饰品1血量, e.铁桶) << e.位置;
    }
}

TEST_F(设置, TheSpawnSliderRepeatsTheMultipliedKinds) {
    EXPECT_FALSE(m->出怪倍率) << "unset until a slider has entered";
    // Each pass makes one _出怪 call, so the number of zombies is the slider's value: 0 suppresses
    // the spawn and 2 doubles it.
    for (int n : {0, 2}) {
        打开(主菜单界面::路径);
        拖到("难度界面/出怪倍率难度滑块", n);
        auto* battle = dynamic_cast<父游戏场景*>(打开(k安静关卡));
        battle->_出怪("普通僵尸");
        f.step();
        EXPECT_EQ(battle->get_node_or_null("僵尸")->child_count(), size_t(n)) << n;
    }
}

TEST_F(设置, DifficultySlidersCopyTheirSceneValueWithoutAFile) {
    EXPECT_FALSE(m->障碍物数量);
    EXPECT_FALSE(m->墓碑数量);
    打开(主菜单界面::路径);
    // The data folder is new, so these values come from the sliders in the scene. They reach mk as
    // the menu enters, without the difficulty window being opened.
    EXPECT_EQ(m->障碍物数量, 1);
    EXPECT_EQ(m->墓碑数量, 1);
    EXPECT_EQ(m->僵尸血量倍率, 1);
    拖到("难度界面/墓碑数量难度滑块", 3);
    EXPECT_EQ(m->墓碑数量, 3);
    EXPECT_EQ(存档::读<Saved滑块>("墓碑数量难度滑块")->滑块值, 3);
}

} // namespace
