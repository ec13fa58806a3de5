// Every level button of every selection screen opens a built level, whose root bears its script's name.
#include "game/battle/父游戏场景.h"
#include "game/scenes/选关界面模板.h"
#include "game/screens/父关卡按钮.h"
#include "tests/game/screens/界面夹具.h"

namespace {

struct 关卡按钮 : 界面夹具 {};

const char* const 界面们[] = {父游戏场景::选关界面冒险模式, 父游戏场景::选关界面小游戏, 选关界面模板::选关界面无尽模式,
                              选关界面模板::选关界面整活, 选关界面模板::选关界面测试};

TEST_F(关卡按钮, EveryButtonOpensASceneWhoseRootIsItsScriptsName) {
    int buttons = 0;
    for (const char* 界面 : 界面们) {
        打开(界面);
        std::vector<std::string> names;
        // The names are copied first because pressing a button replaces the screen, and its
        // children go with it.
        for (auto& c : 节点("关卡按钮")->children()) names.push_back(c->name());
        for (const std::string& n : names) {
            // After a press the current scene is a level, so the screen is opened again. The part
            // after the last slash is the root's name: "资源/关卡/冒险关卡1_1" gives "冒险关卡1_1".
            if (当前()->name() != std::string(界面).substr(std::string(界面).rfind('/') + 1)) 打开(界面);
            auto* b = 节点<父关卡按钮>("关卡按钮/" + n);
            ASSERT_NE(b, nullptr) << n;
            // Copied, since the button may be gone once the scene has changed.
            const std::string path = b->关卡场景;
            // Unlocked by hand so that progress does not decide which levels get tested.
            b->已解锁 = true;
            b->_on_关卡按钮_button_down();
            b->_on_关卡按钮_button_up();
            f.step();
            ASSERT_NE(当前(), nullptr) << n;
            EXPECT_EQ(当前()->name(), path.substr(path.rfind('/') + 1)) << n << " → " << path;
            EXPECT_NE(dynamic_cast<父游戏场景*>(当前()), nullptr) << n;
            EXPECT_EQ(m->关卡按钮名, n);
            ++buttons;
        }
    }
    // 15 adventure, 17 mini-game, the endless, the prank and four test buttons.
    EXPECT_EQ(buttons, 15 + 17 + 1 + 1 + 4);
}

TEST_F(关卡按钮, NoButtonCoversAnotherOrTheWayBack) {
    for (const char* 界面 : 界面们) {
        打开(界面);
        std::vector<std::pair<std::string, eng::Rect2>> rects;
        auto 加 = [&](const std::string& name, const eng::Control* c) {
            // A screen may lack one of the two back controls; a missing one is skipped.
            if (c) rects.push_back({name, {c->global_position(), c->size()}});
        };
        for (auto& c : 节点("关卡按钮")->children()) 加(c->name(), c->get<eng::Control>("关卡按钮"));
        for (const char* back : {"返回菜单按钮", "关闭按钮"}) 加(back, 当前()->get<eng::Control>(back));
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const eng::Rect2 &a = rects[i].second, &b = rects[j].second;
                // Two rectangles are apart when one ends at or before the other's start on either
                // axis. Touching edges pass: a right edge at 80 and a left edge at 80 do not
                // overlap.
                const bool apart = a.pos.x + a.size.x <= b.pos.x || b.pos.x + b.size.x <= a.pos.x ||
                                   a.pos.y + a.size.y <= b.pos.y || b.pos.y + b.size.y <= a.pos.y;
                EXPECT_TRUE(apart) << 界面 << ": " << rects[i].first << " and " << rects[j].first;
            }
    }
}

} // namespace
