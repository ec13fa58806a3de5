/*
 * Builds the interface pictures from shapes and text and hands them out by resource path. Small
 * builder functions draw each family (check boxes, help pages, state badges, tool icons), and one
 * table keyed by path holds the results. The public lookup returns a reference into that table, or
 * to one shared empty look.
 */
#include "game/screens/界面图片.h"

#include <map>

using eng::Color;

namespace {

const Color k白 = Color::rgb8(255, 255, 255), k木 = Color::rgb8(120, 80, 40), k木边 = Color::rgb8(70, 45, 20);

// Both states share the same box, so toggling changes only the tick: a line down to (12, 21) and
// up to (23, 7), inside the 28 px square.
eng::Look 勾选框(bool 勾) {
    eng::Look l;
    l.round_rect({0, 0, 28, 28}, 5, Color::rgb8(240, 232, 210)).outlined(k木边, 2);
    if (勾) l.line({{6, 14}, {12, 21}, {23, 7}}, Color::rgb8(40, 150, 40), 4);
    return l;
}

// The page total is fixed in the title text, so page 2 reads "(2/4)"; a change in the number of
// pages must be made here too. The body is not wrapped here: its line breaks come with the string.
eng::Look 帮助页(int 页, const char* 标题, const char* 内容) {
    eng::Look l;
    l.round_rect({0, 0, 560, 300}, 10, Color::rgb8(245, 236, 205)).outlined(k木边, 3);
    l.text({280, 14}, std::string(标题) + "  (" + std::to_string(页) + "/4)", 24, k木, eng::TextAlign::Center);
    l.text({28, 62}, 内容, 18, Color::rgb8(50, 40, 30));
    l.text({280, 268}, "点击翻页", 14, Color::rgb8(120, 110, 90), eng::TextAlign::Center);
    return l;
}

eng::Look 状态图标(Color c, const char* 字) {
    eng::Look l;
    l.round_rect({0, 0, 64, 26}, 6, c).outlined(k木边, 2);
    l.text({32, 4}, 字, 15, k白, eng::TextAlign::Center);
    return l;
}

eng::Look 道具图(Color c, const char* 字) {
    eng::Look l;
    l.round_rect({0, 0, 64, 64}, 10, Color::rgb8(240, 232, 210)).outlined(k木边, 2);
    l.circle({32, 32}, 24, c);
    l.text({32, 20}, 字, 22, k白, eng::TextAlign::Center);
    return l;
}

const std::map<std::string, eng::Look>& 图片表() {
    // Built on the first lookup and kept until the program ends, so references into it stay valid.
    static const std::map<std::string, eng::Look> t = {
        {"资源/UI/options_checkbox0", 勾选框(false)},
        {"资源/UI/options_checkbox1", 勾选框(true)},
        {"资源/UI/帮助/帮助1", 帮助页(1, "种植",
                                   "从卡牌库选好卡牌，按\"一起摇滚吧!\"开始。\n"
                                   "点一下卡牌，再点草地，就把植物种下了。\n"
                                   "种植要花阳光：点天上落下的阳光来收集。")},
        {"资源/UI/帮助/帮助2", 帮助页(2, "僵尸",
                                   "僵尸从右边走来，想走到左边的房子。\n"
                                   "每行最左边有一辆小推车，能救你一次。\n"
                                   "任何一个僵尸进了家，这一关就输了。")},
        {"资源/UI/帮助/帮助3", 帮助页(3, "合成与嫁接",
                                   "选卡时打开\"配方\"，把卡牌放上合成台，\n"
                                   "按配方能合成新的植物或铲子。\n"
                                   "开战后点一下种好的植物，可以花阳光嫁接。")},
        {"资源/UI/帮助/帮助4", 帮助页(4, "菜单",
                                   "按 Esc 或\"菜单\"暂停游戏。\n"
                                   "在菜单里能调音乐、全屏，能查看图鉴和帮助。\n"
                                   "主菜单的\"难度\"可以改僵尸血量和出怪数量。")},
        {"资源/UI/背包/铲子", 道具图(Color::rgb8(150, 150, 160), "铲")},
        {"资源/UI/背包/锤子", 道具图(Color::rgb8(150, 100, 60), "锤")},
        {"资源/UI/背包/水壶", 道具图(Color::rgb8(70, 140, 210), "壶")},
        {"资源/UI/背包/换位", 道具图(Color::rgb8(170, 90, 190), "换")},
        {"资源/UI/背包/使用", 状态图标(Color::rgb8(60, 150, 60), "可使用")},
        {"资源/UI/背包/使用中", 状态图标(Color::rgb8(200, 150, 40), "使用中")},
        {"资源/UI/背包/已使用", 状态图标(Color::rgb8(120, 120, 120), "已用完")},
    };
    return t;
}

} // namespace

const eng::Look& 界面图片(const std::string& 路径) {
    // The result is a reference, so an unknown path needs an object that outlives the call.
    static const eng::Look 空;
    auto it = 图片表().find(路径);
    return it == 图片表().end() ? 空 : it->second;
}
