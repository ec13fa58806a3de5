/*
 * Builds the full-screen menus and registers them by resource path, along with the level-choice
 * and side screens from their own modules. Small helpers make sounds, input fields and windows,
 * and the screen builders put these on a root node of the matching screen class. Node names are
 * the link between layout and behaviour, so treat them as fixed identifiers and not as captions.
 * Descendants are claimed last, after the windows have been added.
 */
#include "game/scenes/界面模板.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Resources.h"
#include "engine/ui/ItemList.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureButton.h"
#include "game/battle/音效表.h"
#include "game/scenes/侧界面模板.h"
#include "game/scenes/界面部件.h"
#include "game/scenes/选关界面模板.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/制作组成员界面.h"
#include "game/screens/加载界面.h"
#include "game/screens/启动场景.h"
#include "game/screens/父选择框.h"
#include "game/screens/父难度滑块.h"
#include "game/screens/父音量滑块.h"
#include "game/screens/退出按钮.h"

using eng::Color;
using eng::Vec2;
namespace 部件 = 界面部件;

namespace {

// --- scene values of the main menu ---
struct 主菜单布局 {
    static constexpr Vec2 主按钮{300, 56}, 大按钮{300, 72}, 左按钮{200, 46}, 存档新{260, 72};
    static constexpr double 主列x = 700, 左列x = 40;
};

// The name is what the node is called and the stream is what the sound table is asked for. They
// can differ: "bgm" plays "主菜单音乐".
eng::AudioPlayer* 声音(eng::Node* parent, const std::string& name, const std::string& stream, const char* bus) {
    auto* p = parent->make_child<eng::AudioPlayer>(name, 音效表{}.get(stream));
    p->set_bus(bus);
    return p;
}

eng::LineEdit* 编辑框(eng::Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
    auto* e = parent->make_child<eng::LineEdit>(name, size);
    e->set_position(pos);
    e->font_size = 20;
    return e;
}

// Painted back to front, since later shapes cover earlier ones.
void 画主菜单背景(eng::Node2D& root) {
    auto& l = root.look;
    l.rect({0, 0, 部件::宽, 部件::高}, Color::rgb8(120, 180, 230));
    l.rect({0, 380, 部件::宽, 220}, Color::rgb8(92, 164, 50));
    // Nine lighter bands, 60 wide and 120 apart, run from x = 0 to 1020 and leave strips of the
    // darker grass between them.
    for (int i = 0; i < 9; ++i) l.rect({i * 120.0, 380, 60, 220}, Color::rgb8(112, 184, 64));
    // The house on the left and the title over the sky.
    l.rect({300, 220, 260, 170}, Color::rgb8(190, 160, 120)).outlined(Color::rgb8(110, 80, 50), 3);
    // The roof's peak, x = 430, is the middle of the house (300 to 560) and of the door. The eaves
    // stand out 20 on both sides, so these numbers need to move together.
    l.polygon({{280, 225}, {430, 130}, {580, 225}}, Color::rgb8(150, 70, 50));
    l.rect({405, 300, 50, 90}, Color::rgb8(110, 70, 40));
    l.text({部件::宽 / 2, 24}, "草坪守卫", 60, Color::rgb8(255, 250, 230), eng::TextAlign::Center);
}

// Check boxes and sliders are classes of their own, one per setting or told its setting by name,
// so this function just places them.
void 设置窗口(主菜单界面& root) {
    auto* w = 部件::小窗口(&root, "菜单", {500, 360}, "设置");
    部件::选择框<全屏选择框>(w, {40, 60}, "全屏");
    部件::选择框<清空小推车选择框>(w, {40, 100}, "不用小推车");
    部件::选择框<自动收集阳光选择框>(w, {40, 140}, "自动收集阳光");
    部件::装配滑块(w->make_child<音乐滑块>(), {40, 190}, "音乐", 0, 1, 0.01, 1);
    部件::装配滑块(w->make_child<父音量滑块>("音效滑块", "音效"), {40, 240}, "音效", 0, 1, 0.01, 1);
    部件::按钮(w, "确定按钮", {190, 300}, {120, 40}, "确定");
}

// The list of texts has one entry per stop: 1 to 6 needs six, 0 to 4 needs five. The texts go by
// stop and not by size, so the first stop of the health slider reads "×1" and the next "×0.2".
// Changing a range means changing its list too.
void 难度窗口(主菜单界面& root) {
    auto* w = 部件::小窗口(&root, "难度界面", {560, 380}, "难度");
    部件::装配滑块(w->make_child<僵尸血量倍率难度滑块>(), {50, 60}, "僵尸血量", 1, 6, 1, 1,
                   {"×1", "×0.2", "×0.5", "×1.5", "×2", "×4"});
    部件::装配滑块(w->make_child<父难度滑块>("障碍物数量难度滑块", "障碍物数量"), {50, 125}, "障碍物", 1, 4, 1, 1,
                   {"6", "0", "3", "9"});
    部件::装配滑块(w->make_child<父难度滑块>("出怪倍率难度滑块", "出怪倍率"), {50, 190}, "出怪倍率", 0, 4, 1, 1,
                   {"×0", "×1", "×2", "×3", "×4"});
    部件::装配滑块(w->make_child<父难度滑块>("墓碑数量难度滑块", "墓碑数量"), {50, 255}, "墓碑", 1, 4, 1, 1,
                   {"6", "0", "3", "9"});
    部件::按钮(w, "难度确定按钮", {220, 320}, {120, 40}, "确定");
}

// One layout for the command window and the new-user window. The caller supplies the node names of
// the prompt, the field and both buttons, while the button captions are the same in both.
void 输入窗口(eng::Node* parent, const std::string& name, const std::string& title, const std::string& 提示名,
              const std::string& 提示, const std::string& 编辑框名, const std::string& 好, const std::string& 取消) {
    auto* w = 部件::小窗口(parent, name, {460, 220}, title);
    部件::文字(w, 提示名, {30, 56}, {400, 30}, 提示, 20, 部件::配色::文字, false);
    编辑框(w, 编辑框名, {30, 96}, {400, 36});
    部件::按钮(w, 好, {80, 158}, {120, 40}, "好");
    部件::按钮(w, 取消, {260, 158}, {120, 40}, "取消");
}

void 存档窗口(主菜单界面& root) {
    auto* w = 部件::小窗口(&root, "存档界面", {460, 360}, "玩家");
    auto* list = w->make_child<eng::ItemList>("玩家列表", Vec2{400, 220});
    list->set_position({30, 56});
    // Added while the list is still empty, so the new-user entry takes the first row.
    list->add_item(主菜单界面::新用户项);
    部件::按钮(w, "存档好按钮", {170, 300}, {120, 40}, "好");
    // Shares its name with the new-user window on the root but is a child of the save window, so
    // the two are told apart by their paths.
    auto* fresh = 部件::小窗口(w, "新用户界面", {360, 120}, "新用户");
    fresh->set_position({50, 120});
    fresh->look.text({180, 60}, "请用主菜单左侧的玩家按钮建立新用户", 16, 部件::配色::文字, eng::TextAlign::Center);
    auto* clash = 部件::小窗口(w, "名字冲突界面", {360, 140}, "名字已被使用");
    clash->set_position({50, 110});
    部件::按钮(clash, "名字好按钮", {120, 80}, {120, 40}, "好");
}

std::unique_ptr<eng::Node> 构建主菜单() {
    using L = 主菜单布局;
    auto root = std::make_unique<主菜单界面>();
    画主菜单背景(*root);
    声音(root.get(), "bgm", "主菜单音乐", "BGM");
    声音(root.get(), "按钮音效", "按钮点击", "音效");
    声音(root.get(), "按钮音效2", "主菜单按钮", "音效");

    部件::按钮(root.get(), "开始冒险按钮", {L::主列x, 120}, L::大按钮, "开始冒险", 32);
    struct 钮 {
        const char* 名;
        const char* 文字;
    };
    // Rows of 56 every 68 leave gaps of 12. The five start at 212 and the last ends at 540, so a
    // sixth would end at 608, below the lawn drawn down to 600.
    double y = 212;
    for (钮 b : {钮{"更多模式按钮", "更多模式"}, 钮{"成就按钮", "成就"}, 钮{"图鉴按钮", "图鉴"},
                 钮{"制作者名单按钮", "制作者名单"}, 钮{"退出按钮", "退出"}}) {
        部件::按钮(root.get(), b.名, {L::主列x, y}, L::主按钮, b.文字, 24);
        y += 68;
    }

    auto* left = root->make_child<eng::Node2D>("左侧按钮");
    left->set_position({L::左列x, 110});
    // The button has no caption of its own. Two labels inside it show the heading and the player's
    // name, which starts out blank.
    auto* player = 部件::按钮(left, "存档新", {0, 0}, L::存档新, "");
    部件::文字(player, "玩家", {0, 6}, {L::存档新.x, 26}, "玩家：", 16);
    部件::文字(player, "当前用户名", {0, 30}, {L::存档新.x, 34}, "", 24, 部件::配色::金);
    // The column is counted from its parent at y = 110, so the first of these buttons is at 206 on
    // the screen and the last at 380.
    y = 96;
    for (钮 b : {钮{"设置按钮", "设置"}, 钮{"难度按钮", "难度"}, 钮{"指令按钮", "指令"}, 钮{"背包", "背包"}}) {
        部件::按钮(left, b.名, {0, y}, L::左按钮, b.文字, 22);
        y += 58;
    }

    设置窗口(*root);
    难度窗口(*root);
    输入窗口(root.get(), "指令界面", "指令", "请输入你的指令", "请输入你的指令", "指令编辑框", "指令好按钮",
             "指令取消按钮");
    输入窗口(root.get(), "新用户界面", "新用户", "提示", "请输入你的名字", "用户名编辑框", "新用户好按钮",
             "新用户取消按钮");
    存档窗口(*root);
    root->add_child(侧界面模板::构建背包界面(true));
    root->claim_descendants();
    return root;
}

std::unique_ptr<eng::Node> 构建加载界面() {
    auto root = std::make_unique<加载界面>();
    部件::画背景(*root, "");
    root->look.text({部件::宽 / 2, 200}, "草坪守卫", 64, Color::rgb8(255, 250, 230), eng::TextAlign::Center);
    auto* bar = root->make_child<eng::ProgressBar>("进度条", Vec2{500, 24});
    bar->set_position({(部件::宽 - 500) / 2, 360});
    // Progress is given in percent, from 0 to 100.
    bar->set_range(0, 100);
    部件::文字(root.get(), "提示", {0, 400}, {部件::宽, 40}, "加载中……", 22);
    root->claim_descendants();
    return root;
}

// Built on the loading thread: no lookups in a live tree, no text measured.
std::unique_ptr<eng::Node> 构建启动场景() {
    auto root = std::make_unique<启动场景>();
    auto& l = root->look;
    l.rect({0, 0, 部件::宽, 部件::高}, Color::rgb8(30, 60, 30));
    l.rect({0, 420, 部件::宽, 180}, Color::rgb8(92, 164, 50));
    l.text({部件::宽 / 2, 150}, "草坪守卫", 88, Color::rgb8(250, 220, 90), eng::TextAlign::Center);
    l.text({部件::宽 / 2, 270}, "用卡牌合成新植物，守住你的草坪", 24, Color::rgb8(230, 240, 220), eng::TextAlign::Center);
    l.text({部件::宽 / 2, 500}, "点击任意处开始", 22, Color::rgb8(255, 255, 255), eng::TextAlign::Center);
    // Half of what is left of the screen width on either side centres the 240-wide button, so the
    // 240 appears twice and both must change together.
    auto* start = 部件::按钮(root.get(), "start", {(部件::宽 - 240) / 2, 340}, {240, 60}, "开始游戏", 28);
    start->text_color = Color::rgb8(255, 240, 160);
    声音(root.get(), "音效按钮", "开始游戏", "音效");
    root->claim_descendants();
    return root;
}

std::unique_ptr<eng::Node> 构建制作组成员界面() {
    auto root = std::make_unique<制作组成员界面>();
    部件::画背景(*root, "");
    auto* content = root->make_child<eng::Node2D>("内容");
    content->set_position({0, 制作组成员界面::起点});
    const std::pair<const char*, const char*> 名单[] = {
        {"草坪守卫", ""},       {"玩法与关卡", "草坪守卫制作组"}, {"程序", "草坪守卫制作组"},
        {"画面", "一笔一画，全由代码画成"}, {"声音与音乐", "全由代码合成"}, {"测试", "每一位玩家"},
        {"特别感谢", "坚守草坪的每一株植物"},
    };
    // Rows are 110 apart. A row without a second text is drawn as a larger heading on its own,
    // while the others put the second text 38 below the first.
    double y = 0;
    for (auto& [role, who] : 名单) {
        content->look.text({部件::宽 / 2, y}, role, who[0] ? 26 : 44, 部件::配色::金, eng::TextAlign::Center);
        if (who[0]) content->look.text({部件::宽 / 2, y + 38}, who, 22, 部件::配色::文字, eng::TextAlign::Center);
        y += 110;
    }
    // The running y after the loop is the height of the whole list, 770 for seven rows, so it
    // follows the table when rows are added.
    root->内容高度 = y;
    // The title band stays over the rolling names.
    auto* band = root->make_child<eng::Node2D>("标题栏");
    band->set_z_index(1);
    band->look.rect({0, 0, 部件::宽, 70}, 部件::配色::背景);
    band->look.text({部件::宽 / 2, 18}, "制作者名单", 32, 部件::配色::文字, eng::TextAlign::Center);
    // The button is given the path of the screen it leads to, so it needs no handler here.
    auto* back = root->make_child<退出按钮>("退出按钮", 主菜单界面::路径, Vec2{160, 44});
    back->set_position({20, 540});
    back->set_text("返回主菜单");
    back->font_size = 22;
    root->claim_descendants();
    return root;
}

} // namespace

// Passes builders and not finished scenes, so nothing is built at registration. The paths come
// from the screen classes, which keeps the key and its users in step.
void 注册界面(eng::ResourceRegistry& r) {
    r.add(加载界面::路径, [] { return 构建加载界面(); });
    r.add(启动场景::路径, [] { return 构建启动场景(); });
    r.add(主菜单界面::路径, [] { return 构建主菜单(); });
    r.add(制作组成员界面::路径, [] { return 构建制作组成员界面(); });
    选关界面模板::注册(r);
    侧界面模板::注册(r);
}
