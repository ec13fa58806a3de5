// Every level button of every selection screen opens a built level, whose root bears its script's name.
#include "game/battle/父游戏场景.h"
#include "game/scenes/选关界面模板.h"
#include "game/screens/父关卡按钮.h"
#include "tests/game/screens/界面夹具.h"

namespace {

struct 关卡按钮 : 界面夹具 {};

TEST_F(关卡按钮, EveryButtonOpensASceneWhoseRootIsItsScriptsName) {
    const char* 界面们[] = {父游戏场景::选关界面冒险模式, 父游戏场景::选关界面小游戏, 选关界面模板::选关界面无尽模式,
                            选关界面模板::选关界面整活, 选关界面模板::选关界面测试};
    int buttons = 0;
    for (const char* 界面 : 界面们) {
        打开(界面);
        std::vector<std::string> names;
        for (auto& c : 节点("关卡按钮")->children()) names.push_back(c->name());
        for (const std::string& n : names) {
            if (当前()->name() != std::string(界面).substr(std::string(界面).rfind('/') + 1)) 打开(界面);
            auto* b = 节点<父关卡按钮>("关卡按钮/" + n);
            ASSERT_NE(b, nullptr) << n;
            const std::string path = b->关卡场景;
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

} // namespace
