/*
 * Builds the battle scene as a node tree in code and registers small battle nodes and the test
 * levels. 搭建战斗场景 is the centre: it reads the row count, lane types, day flag and level type
 * already set on the root, then runs the local builders for background, lawn, mowers, bars,
 * library, HUD, overlays and sounds. The parts are tied together by node names, since animation
 * tracks address nodes by path; a renamed node needs its tracks renamed too. Test levels set their
 * fields first, build the scene next and add cards and the zombie preview last.
 */
#include "game/scenes/战斗场景.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Camera.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"
#include "game/battle/临时鼠标左键单击检测.h"
#include "game/battle/关卡进度条.h"
#include "game/battle/太阳.h"
#include "game/battle/太阳子弹.h"
#include "game/battle/太阳收集器模块.h"
#include "game/battle/开始提示.h"
#include "game/battle/父草地方格.h"
#include "game/battle/倍速按钮.h"
#include "game/battle/僵尸进家界面.h"
#include "game/battle/枝合版菜单按钮.h"
#include "game/battle/父小推车.h"
#include "game/battle/父游戏场景.h"
#include "game/battle/缓冲场景.h"
#include "engine/core/SceneTree.h"
#include "game/scenes/小推车模板.h"
#include "game/scenes/物品模板.h"
#include "game/battle/钱币槽.h"
#include "game/battle/传送带太阳收集器模块.h"
#include "game/battle/父音效.h"
#include "game/battle/草坪几何.h"
#include "game/battle/音效表.h"
#include "game/levels/测试关卡.h"
#include "game/cards/父库中卡牌.h"
#include "game/scenes/卡牌模板.h"
#include "engine/ui/Container.h"
#include "game/scenes/草地方格模板.h"
#include "game/scenes/部件模板.h"
#include "game/scenes/道具模板.h"
#include "game/battle/场上部件.h"
#include "game/scenes/侧界面模板.h"
#include "game/scenes/界面部件.h"
#include "game/screens/父选择框.h"
#include "game/screens/父音量滑块.h"

using eng::Color;
using eng::Node2D;
using eng::Rect2;
using eng::Vec2;

namespace {

// --- scene values: where things stand and how they look ---
struct 布局 {
    // draw order
    static constexpr int 背景z = -20, 草地z = -10, 单位z = 0, 夜色z = 9, 阳光z = 25, 顶栏z = 20, 卡牌库z = 21,
                         按钮z = 22, 横幅z = 30, 白光z = 40;
    static constexpr Vec2 顶栏{-192, 0};
    static constexpr Vec2 卡牌库{99, 620};
    static constexpr Vec2 开始按钮{1010, 470};
    static constexpr Vec2 开始按钮大小{140, 50};
    static constexpr Vec2 菜单按钮{757, 557};
    static constexpr Vec2 菜单按钮大小{110, 36};
    static constexpr Vec2 钱币槽{-182, 556};
    static constexpr Vec2 关卡进度条{570, 574};
    static constexpr Vec2 关卡名{360, 568};
    static constexpr Vec2 开始提示{341, 300};
    // HUD nodes that follow the camera stand at its x (the view's left edge) and draw to the right.
    static constexpr Vec2 提示{草坪几何::kBattleCamera.x, 480};
    static constexpr Vec2 移动方向{800, 330};
    static constexpr double 终点x = -170;
    static constexpr Vec2 菜单{341, 300};
    static constexpr double 进家动画长度 = 2.0;
    static constexpr double 小推车x = -30;
};

struct 配色 {
    static constexpr Color 草地浅 = Color::rgb8(112, 184, 64), 草地深 = Color::rgb8(92, 164, 50);
    static constexpr Color 水池浅 = Color::rgb8(72, 150, 214), 水池深 = Color::rgb8(58, 132, 200);
    static constexpr Color 树篱 = Color::rgb8(54, 112, 40), 房子 = Color::rgb8(190, 160, 120),
                           屋顶 = Color::rgb8(150, 70, 50), 街道 = Color::rgb8(120, 120, 126),
                           人行道 = Color::rgb8(170, 168, 160);
    static constexpr Color 木板 = Color::rgb8(120, 80, 40), 木板边 = Color::rgb8(70, 45, 20),
                           槽位 = Color::rgb8(80, 52, 26), 枝合 = Color::rgb8(60, 110, 70);
    static constexpr Color 文字 = Color::rgb8(255, 255, 255), 暗字 = Color::rgb8(40, 30, 20);
};

// Makes a child of type T and places it. The extra arguments go to T's constructor after the name,
// so their order must match that constructor. The parent owns the node; the returned pointer is
// for further setup.
template <class T = Node2D, class... A>
T* add(eng::Node* parent, const std::string& name, Vec2 pos = {}, A&&... args) {
    auto* n = parent->make_child<T>(name, std::forward<A>(args)...);
    n->set_position(pos);
    return n;
}

// The text is centred vertically in the given size, so the size matters even where no frame is
// drawn; horizontal alignment is the caller's choice.
eng::Label* label(eng::Node* parent, const std::string& name, Vec2 pos, Vec2 size, std::string text, double font,
                  Color c = 配色::文字, eng::TextAlign align = eng::TextAlign::Center) {
    auto* l = add<eng::Label>(parent, name, pos, std::move(text), font);
    l->set_size(size);
    l->set_color(c);
    l->set_align(align);
    l->set_vcenter(true);
    return l;
}

eng::TextureButton* button(eng::Node* parent, const std::string& name, Vec2 pos, Vec2 size, std::string text) {
    auto* b = add<eng::TextureButton>(parent, name, pos, size);
    b->set_text(std::move(text));
    return b;
}

// The stream is a key of the sound table, not a file path. The bus decides which group the player
// belongs to: music goes to "BGM", effects to "音效".
eng::AudioPlayer* sound(eng::Node* parent, const std::string& name, const std::string& stream, const char* bus) {
    auto* p = parent->make_child<eng::AudioPlayer>(name, 音效表{}.get(stream));
    p->set_bus(bus);
    return p;
}

// Without the last argument the timer stays idle until something starts it.
eng::Timer* timer(eng::Node* parent, const std::string& name, double wait, bool one_shot, bool autostart = false) {
    return parent->make_child<eng::Timer>(name, wait, one_shot, autostart);
}

// The lawn picture: the house, the hedges, the cells of the grid in use and the street.
void draw_background(Node2D* bg, const 父游戏场景& s) {
    namespace G = 草坪几何;
    // Any value other than "6" counts as a five-row lawn; add_mowers uses the same test, so
    // picture and mowers agree.
    int rows = s.行数类型 == "6" ? 6 : 5;
    double bottom = G::lawn_bottom(rows);
    auto& l = bg->look;
    // The width kLawnLeft + 400 starting at -400 makes the house end exactly at the lawn's left
    // edge. The roof and the wall strip are drawn after it and so lie on top.
    l.rect({-400, 0, G::kLawnLeft + 400, 600}, 配色::房子);
    l.rect({-400, 0, 230, 600}, 配色::屋顶);
    l.rect({-170, 0, 8, 600}, Color::rgb8(110, 80, 60));
    l.rect({G::kLawnLeft, 0, G::kLawnRight - G::kLawnLeft, G::kTop}, 配色::树篱);
    // The lower hedge takes what the rows leave of the 600-unit height, so it changes with the row
    // count.
    l.rect({G::kLawnLeft, bottom, G::kLawnRight - G::kLawnLeft, 600 - bottom}, 配色::树篱);
    for (int r = 1; r <= rows; ++r) {
        bool water = s.行类型(r) == "水路";
        for (int c = 1; c <= G::kColumns; ++c) {
            // Chequerboard: row 1 column 1 sums to 2 and is light, row 1 column 2 sums to 3 and is
            // dark. Water rows follow the same pattern in blue.
            bool light = (r + c) % 2 == 0;
            Color fill = water ? (light ? 配色::水池浅 : 配色::水池深) : (light ? 配色::草地浅 : 配色::草地深);
            l.rect(G::cell_rect(rows, r, c), fill);
        }
    }
    l.rect({G::kLawnRight, 0, 1300 - G::kLawnRight, 600}, 配色::街道);
    // Drawn after the street so that it covers the street's first 40 units.
    l.rect({G::kLawnRight, 0, 40, 600}, 配色::人行道);
    // Five lane marks, starting at y 40, 160, 280, 400 and 520.
    for (double y = 40; y < 600; y += 120) l.rect({G::kLawnRight + 220, y, 8, 60}, Color::rgb8(230, 220, 120));
}

// Both cell grids; the lanes decide which rows are pool.
void add_grid(eng::Node* lawn, const std::string& name, int rows, const 父游戏场景& s) {
    // The lane types come from the level, whichever grid is being built: with rows 3 and 4 set to
    // "水路", those rows are pool cells in the five-row grid as well as in the six-row one.
    auto* grid = add(lawn, name);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 草坪几何::kColumns; ++c)
            grid->add_child(草地方格模板::构建(rows, r, c, s.行类型(r) == "水路" ? "水池" : "草地"));
}

/// A row of cards (the bars, the crafting table): card n at 50·n.
eng::HBoxContainer* card_row(eng::Node* parent, Vec2 pos) {
    auto* row = add<eng::HBoxContainer>(parent, "卡牌容器", pos, 卡牌模板::卡牌间距 - 卡牌模板::卡牌大小.x);
    // The container itself must not take the mouse, or it would stand between the pointer and what
    // lies under its empty parts.
    row->mouse_filter = eng::MouseFilter::Ignore;
    return row;
}

/// A library grid of `columns` cards a row, drawn at `scale`.
eng::FlowContainer* card_grid(eng::Node* parent, Vec2 pos, int columns, double scale) {
    const double gap = 卡牌模板::卡牌间距 - 卡牌模板::卡牌大小.x;
    auto* grid = add<eng::FlowContainer>(parent, "卡牌容器", pos, gap, gap);
    // The width holds exactly `columns` cards: at 50 a card, 8 columns give 400. Eight cards end
    // one gap short of that, and a ninth no longer fits and wraps to the next line.
    grid->set_size({columns * 卡牌模板::卡牌间距, 0});
    grid->set_scale({scale, scale});
    grid->mouse_filter = eng::MouseFilter::Ignore;
    return grid;
}

// Builds the bar in its own coordinates, from left to right: sun counter, seed bar, new-plant bar,
// tool slots. Moving 布局::顶栏 therefore moves the whole group.
void add_top_bar(父游戏场景& root, const 关卡布置& 布置) {
    auto* bar = add<太阳收集器模块>(&root, "太阳收集器模块", 布局::顶栏);
    bar->set_z_index(布局::顶栏z);
    bar->look.round_rect({4, 0, 92, 86}, 6, 配色::木板).outlined(配色::木板边, 3);
    auto icon = 太阳外观(20);
    // The sun's shapes are drawn about the origin, so they are shifted to {50, 30}, the middle of
    // the plate that spans x 4 to 96. Both pos and points are moved, because a shape may be placed
    // by either.
    for (auto& sh : icon.shapes) {
        sh.pos += Vec2{50, 30};
        for (auto& p : sh.points) p += Vec2{50, 30};
        bar->look.shapes.push_back(sh);
    }
    label(bar, "阳光值", {4, 58}, {92, 24}, "50", 20, 配色::暗字);
    // A conveyor level's belt deals the cards in place of the seed bar, and shows the sun.
    if (root.关卡类型 == "传送带") bar->add_child(物品模板::构建传送带(布置.传送带范围.c_str()));

    // Two bars of eight cards: the seed bar and the new-plant bar.
    const double bar_w = 8 * 卡牌模板::卡牌间距 + 8;
    // With 50-unit cards bar_w is 408, so this bar covers x 98 to 506. The loop draws the eight
    // empty slots at the same inset and spacing as the card row, so cards land on them.
    auto* seeds = add<::卡牌槽>(bar, "卡牌槽", {98, 0});
    seeds->look.round_rect({0, 0, bar_w, 86}, 6, 配色::木板).outlined(配色::木板边, 3);
    for (int i = 0; i < 8; ++i)
        seeds->look.rect({4 + i * 卡牌模板::卡牌间距, 9, 卡牌模板::卡牌大小.x, 卡牌模板::卡牌大小.y}, 配色::槽位);
    card_row(seeds, {4, 9});

    // Starts at 98 + 408 + 2 = 508, two units right of the seed bar. The tool slots are placed
    // from the same bar_w, so a change of bar size carries through.
    auto* fused = add<::卡牌槽新植物>(bar, "卡牌槽新植物", {98 + bar_w + 2, 0});
    fused->look.round_rect({0, 0, bar_w, 86}, 6, 配色::枝合).outlined(配色::木板边, 3);
    fused->look.text({bar_w / 2, 36}, "新植物", 14, Color::rgb8(200, 230, 200), eng::TextAlign::Center);
    card_row(fused, {4, 9});

    // The slot's origin is where its tool rests, so a returned tool lands on it.
    道具模板::加道具栏(bar, {98 + 2 * bar_w + 6 + 35, 44});
    if (auto* shovel = bar->get<Node2D>("铲子槽")) shovel->hide();  // shown when the music starts
}

// The library is one tree: the splice panel, the unlocked plants, the crafting table and its
// preview are descendants of the base panel and move with it.
void add_library(父游戏场景& root) {
    auto* lib = add<::卡牌库>(&root, "卡牌库", 布局::卡牌库);
    lib->set_z_index(布局::卡牌库z);
    lib->look.round_rect({0, 0, 430, 258}, 8, 配色::木板).outlined(配色::木板边, 4);
    lib->look.text({16, 8}, "选择你的植物", 18, 配色::文字);
    card_grid(lib, {15, 40}, 8, 1.0);
    button(lib, "配方按钮", {330, 8}, {88, 26}, "配方");

    // Folded, the splice panel hides wholly behind the base library.
    auto* splice = add(lib, "枝合卡牌库", {37, 0});
    // A z below the parent's draws the panel behind it. It spans x 37 to 429 inside the base
    // panel's 0 to 430 and has the same height of 258, so its fill does not stick out.
    splice->set_z_index(-1);
    splice->look.round_rect({0, 0, 392, 258}, 8, 配色::枝合).outlined(配色::木板边, 4);
    splice->look.text({16, 6}, "枝合卡牌库", 16, 配色::文字);
    const double small = 0.7;
    // Ten columns at 0.7 scale take 10 × 50 × 0.7 = 350 units; from x 12 they end at 362, within
    // the panel's 392.
    card_grid(splice, {12, 110}, 10, small);
    button(splice, "已解锁配方按钮", {250, 36}, {130, 28}, "已解锁配方");
    button(splice, "解锁新植物按钮", {250, 70}, {130, 28}, "新植物");
    // At y 518 this block starts below two panel heights (2 × 258 = 516). Its grid has the same
    // inset, columns and scale as the splice grid.
    auto* unlocked = add(splice, "已解锁新植物", {0, 518});
    card_grid(unlocked, {12, 110}, 10, small);
    auto* table = add(splice, "合成台", {12, 30});
    // Room for three cards: 3 × 50 + 6 = 156 units wide, with the row inset by 4.
    table->look.round_rect({0, 0, 3 * 卡牌模板::卡牌间距 + 6, 76}, 6, 配色::槽位);
    card_row(table, {4, 4});
    timer(table, "合成台计时", 父游戏场景::时长::合成台计时, true);
    auto* result = add(splice, "合成台预览", {180, 34});
    result->look.round_rect({-4, -4, 56, 76}, 6, 配色::槽位).outlined(Color::rgb8(240, 210, 90), 2);
}

// Adds the controls and messages that sit straight on the root. Several are built hidden, so they
// exist and can be found by name before they are needed.
void add_hud(父游戏场景& root, const 关卡布置& 布置) {
    auto* start = button(&root, "一起摇滚吧", 布局::开始按钮, 布局::开始按钮大小, "一起摇滚吧!");
    start->set_z_index(布局::按钮z);
    start->font_size = 20;
    start->text_color = Color::rgb8(255, 240, 160);
    auto* menu = add<枝合版菜单按钮>(&root, "枝合版菜单按钮", 布局::菜单按钮, 布局::菜单按钮大小);
    menu->set_text("菜单");
    menu->set_z_index(布局::按钮z);

    auto* coins = add<钱币槽>(&root, "钱币槽", 布局::钱币槽);
    coins->set_z_index(布局::顶栏z);
    coins->look.round_rect({0, 0, 120, 34}, 8, Color::rgb8(50, 40, 30, 220));
    coins->look.circle({18, 17}, 11, Color::rgb8(240, 200, 60));
    label(coins, "钱币数", {34, 0}, {80, 34}, "0", 18);
    add<倍速按钮>(coins, "倍速按钮", {0, -40});  // above the counter, clear of the last row's mower

    auto* name = label(&root, "关卡名", 布局::关卡名, {200, 26}, 布置.关卡名, 18, 配色::文字, eng::TextAlign::Right);
    name->set_z_index(布局::顶栏z);
    // A child of the level name, so it moves and hides with it; it stands one line (26 units)
    // above.
    auto* cycles = add(name, "无尽模式轮数", {0, -26});
    cycles->hide();
    label(cycles, "轮数", {0, 0}, {200, 26}, "0", 16, 配色::文字, eng::TextAlign::Right);

    auto* holder = add(&root, "关卡进度条", 布局::关卡进度条);
    holder->set_z_index(布局::顶栏z);
    // Hiding affects just the holder; a progress bar is still built inside it, so a level that
    // hides it has the same nodes as one that shows it.
    holder->set_visible(!布置.进度条容器隐藏);
    // One of the two bars is made, never both; they differ in type, so code that needs the bar has
    // to find it by something they share.
    if (布置.黄昏进度条) holder->make_child<关卡进度条_白天到夜晚>();
    else holder->make_child<关卡进度条_夜晚到白天>();

    auto* tip = add<开始提示>(&root, "开始提示", 布局::开始提示);
    tip->set_z_index(布局::横幅z);
    tip->hide();
    auto* dir = add(&root, "移动方向", 布局::移动方向);
    dir->look.polygon({{-40, -12}, {10, -12}, {10, -28}, {40, 0}, {10, 28}, {10, 12}, {-40, 12}},
                      Color::rgb8(255, 255, 255, 160));
    dir->set_z_index(布局::横幅z);

    auto* banner = add<提示>(&root, "提示", 布局::提示);
    banner->set_z_index(布局::横幅z);
    // The banner's origin is the view's left edge, so half the view width is its centre; the plate
    // and its label both reach 260 to either side.
    const double mid = 草坪几何::kViewHalfWidth;
    banner->look.round_rect({mid - 260, -22, 520, 44}, 10, Color::rgb8(0, 0, 0, 170));
    label(banner, "内容", {mid - 260, -22}, {520, 44}, "", 20);
    // One shot of 3 s that does not start by itself; it has to be started each time a message is
    // shown.
    timer(banner, "提示时钟", 3.0, true);
    banner->hide();
    auto* middle = add(&root, "提示中间", 布局::开始提示);
    middle->set_z_index(布局::横幅z);
    label(middle, "内容", {-300, -30}, {600, 60}, "", 32);
    middle->hide();

    auto* stages = add(&root, "游戏进程提示", 布局::开始提示);
    stages->set_z_index(布局::横幅z);
    // The text doubles as the node name, and the final-wave animation finds its label by that
    // name. The first label alone shows a longer text than its name.
    for (const char* t : {"一大波僵尸", "夜幕降临了", "黎明降临了", "最后一波"})
        label(stages, t, {-300, -40}, {600, 80}, t == std::string("一大波僵尸") ? "一大波僵尸正在接近!" : t, 40,
              Color::rgb8(230, 40, 30));
}

// The pause menu and the screens over the battle; all of them keep working while it is paused.
void add_end_screens(父游戏场景& root) {
    auto* menu = add(&root, "菜单", 布局::菜单);
    menu->set_z_index(布局::白光z);
    menu->set_process_mode(eng::ProcessMode::Always);
    // The panel is drawn about the menu's origin, from -200 to 200 across and -160 to 160 down, so
    // the positions of its children count from the centre.
    menu->look.round_rect({-200, -160, 400, 320}, 12, Color::rgb8(62, 46, 30, 235)).outlined(配色::木板边, 4);
    menu->look.text({0, -152}, "暂停", 24, 配色::文字, eng::TextAlign::Center);
    // The settings here share their files with the main menu's (same node names).
    界面部件::选择框<清空小推车选择框>(menu, {-170, -134}, "清空小推车");
    界面部件::选择框<全屏选择框>(menu, {40, -134}, "全屏");
    界面部件::装配滑块(menu->make_child<音乐滑块>(), {-170, -96}, "音乐", 0, 1, 0.01, 1);
    // The y of each button is where its release puts it back (the press moves it 1 down).
    struct 菜单钮 {
        const char* 名;
        const char* 文字;
        double y;
    };
    // The last button ends at 118 + 34 = 152, just inside the panel's lower edge at 160.
    for (菜单钮 b : {菜单钮{"帮助按钮", "帮助", -55}, 菜单钮{"查看图鉴按钮", "查看图鉴", -11},
                     菜单钮{"重新开始按钮", "重新开始", 33}, 菜单钮{"主菜单按钮", "主菜单", 76},
                     菜单钮{"返回游戏按钮", "返回游戏", 118}})
        button(menu, b.名, {-100, b.y}, {200, 34}, b.文字);
    button(menu, "退出图鉴按钮", {160, -154}, {32, 28}, "×");

    // The almanac index and the help show at the camera and work while the battle is paused.
    int z = 布局::白光z + 1;
    std::unique_ptr<eng::Node> overlays[] = {侧界面模板::构建图鉴索引(), 侧界面模板::构建帮助界面()};
    // Each overlay is moved into the root, which then owns it; the array is left with empty
    // pointers. The index gets z 41 and the help 42, so the help draws over the index.
    for (auto& overlay : overlays) {
        // The cast result is used at once, so whatever is put in this array must be a Node2D.
        auto* o = dynamic_cast<Node2D*>(root.add_child(std::move(overlay)));
        o->set_z_index(z++);
        o->set_process_mode(eng::ProcessMode::Always);
        o->hide();
    }

    auto* lost = add<僵尸进家界面>(&root, "僵尸进家界面", 布局::菜单);
    lost->set_z_index(布局::白光z + 2);
    lost->look.text({0, -40}, "僵尸吃掉了你的脑子！", 48, Color::rgb8(230, 40, 30), eng::TextAlign::Center);
    {
        auto* ap = lost->make_child<eng::AnimationPlayer>("AnimationPlayer");
        eng::Animation a(布局::进家动画长度, false);
        // Path "." is the screen that holds the player. It grows from 0.3 to full size over 2 s,
        // but is fully opaque after 0.5 s, so the text can be read while it still grows.
        a.scale_track(".").key(0, Vec2{0.3, 0.3}).key(布局::进家动画长度, Vec2{1, 1});
        a.modulate_track(".").key(0, Color{1, 1, 1, 0}).key(0.5, Color{1, 1, 1, 1});
        ap->add_animation("僵尸进家", std::move(a));
    }
    lost->hide();
    auto* over = add(&root, "游戏结束界面", 布局::菜单);
    // The highest z given out here (43), above the menu, the overlays and the defeat screen, so
    // its button stays in view.
    over->set_z_index(布局::白光z + 3);
    over->set_process_mode(eng::ProcessMode::Always);
    over->look.round_rect({-160, 20, 320, 110}, 12, Color::rgb8(62, 46, 30, 240)).outlined(配色::木板边, 4);
    over->look.text({0, 30}, "游戏结束", 24, 配色::文字, eng::TextAlign::Center);
    button(over, "返回按钮", {-70, 74}, {140, 36}, "返回");
    over->hide();
}

void add_overlays(父游戏场景& root) {
    auto* fog = add(&root, "浓雾");
    // Shares the night tint's level, 9: above the units at 0 but below the top bar at 20, so fog
    // covers the lawn and leaves the controls readable.
    fog->set_z_index(布局::夜色z);
    部件模板::铺浓雾(fog);
    fog->hide();  // only fog levels show it

    auto* blast = add(&root, "爆炸");
    blast->set_z_index(布局::白光z);
    auto* flash = add(blast, "白光");
    flash->look.rect({-400, 0, 1700, 600}, Color{1, 1, 1, 1});
    // Built fully transparent. The rectangle spans x -400 to 1300, so raising this alpha whitens
    // the whole scene, wherever the camera stands within it.
    flash->set_modulate({1, 1, 1, 0});

    add_end_screens(root);
    部件模板::加测试按钮和附属植物库(&root);

    // A tall strip left of the lawn, past the mowers' starting x of -30.
    auto* end = add<eng::Area>(&root, "Area终点", {布局::终点x, 300});
    end->add_child(eng::CollisionShape::rect({40, 600}));
}

void add_sound_and_time(父游戏场景& root) {
    auto* bgm = sound(&root, "BGM", "BGM白天", "BGM");
    // This is the one player set to loop here; the night and card-choice players keep their
    // default.
    bgm->set_loop(true);
    timer(bgm, "BGM时钟", 父游戏场景::时长::音乐延迟, true);
    sound(&root, "BGM夜晚", "BGM夜晚", "BGM");
    sound(&root, "选卡音乐", "选卡音乐", "BGM");
    sound(&root, "音效按钮", "按钮点击", "音效");
    sound(&root, "一大波僵尸", "一大波僵尸", "音效");
    sound(&root, "胜利音效3", "胜利音效3", "音效");
    sound(&root, "僵尸来了", "僵尸来了", "音效");
    sound(&root, "最后一波", "最后一波", "音效");
    // Sun and wave timers repeat but wait to be started. The house check below them is the
    // exception: it repeats every second from the start.
    timer(&root, "阳光生成时钟", 父游戏场景::时长::阳光间隔, false);
    timer(&root, "僵尸生成时钟", 父游戏场景::时长::波次间隔, false);
    timer(&root, "僵尸进家判断时钟", 1.0, false, true);

    auto* anim = root.make_child<eng::AnimationPlayer>("AnimationPlayer");
    eng::Animation dusk(2.0, false), dawn(2.0, false), coins(1.0, false);
    // Dusk and dawn are mirror images on the night layer's alpha. Each begins at the opposite end,
    // so playing the one that does not match the current state makes the tint jump.
    dusk.modulate_track("夜色").key(0, Color{1, 1, 1, 0}).key(2.0, Color{1, 1, 1, 1});
    dawn.modulate_track("夜色").key(0, Color{1, 1, 1, 1}).key(2.0, Color{1, 1, 1, 0});
    anim->add_animation("白天过渡夜晚", std::move(dusk));
    anim->add_animation("夜晚过渡白天", std::move(dawn));
    anim->add_animation("过关_小推车兑换金币", std::move(coins));
    // The final wave's banner flashes up and fades.
    eng::Animation last(3.0, false);
    last.visible_track("游戏进程提示/最后一波").key(0, true).key(3.0, false);
    // Full strength until 2 s, then a fade to nothing at 3 s, where the visible track hides the
    // label as well.
    last.modulate_track("游戏进程提示/最后一波").key(0, Color{1, 1, 1, 1}).key(2.0, Color{1, 1, 1, 1}).key(3.0, Color{1, 1, 1, 0});
    // The parent must be visible too, since a label inside a hidden node does not show.
    last.visible_track("游戏进程提示").key(0, true);
    anim->add_animation("最后一波", std::move(last));
}

// One mower per row at the left end of the lawn, named by its row index; pool rows get the pool mower.
void add_mowers(父游戏场景& root, eng::Node* holder) {
    int rows = root.行数类型 == "6" ? 6 : 5;
    for (int r = 1; r <= rows; ++r) {
        bool pool = root.行类型(r) == "水路";
        auto mower = 小推车模板::构建(pool);
        // The name counts from 0 while 行数 counts from 1: pool row 3 gives "泳池小推车2" with 行数 "3".
        // Code that looks a mower up by name has to subtract one.
        mower->set_name((pool ? "泳池小推车" : "小推车") + std::to_string(r - 1));
        mower->行数 = std::to_string(r);
        // The row's height is dereferenced directly, so the row type and r must be a pair that has
        // one; r stays within 1 to rows for that reason.
        mower->set_position({布局::小推车x, *出怪模块::行纵坐标(root.行数类型, r)});
        holder->add_child(std::move(mower));
    }
}

// The coming zombies standing idle in the street during the pan.
constexpr Vec2 kPreviewSpots[] = {{850, 210}, {905, 350}, {965, 270}, {1015, 450}, {1075, 320}, {930, 520}};

std::unique_ptr<Node2D> build_preview(const eng::ResourceRegistry& r, const std::vector<std::string>& kinds) {
    auto preview = std::make_unique<Node2D>("僵尸预览");
    std::vector<std::string> built;
    // Kinds the registry does not know are dropped here, so a level may name a zombie that has no
    // template yet.
    for (const auto& k : kinds)
        if (r.has(k)) built.push_back(k);
    // Without this return the modulo below would divide by zero; the caller gets an empty preview
    // node instead of null.
    if (built.empty()) return preview;
    size_t i = 0;
    // Six spots are filled by turns: with kinds A and B the order is A, B, A, B, A, B. With more
    // than six kinds, those after the sixth are not shown.
    for (Vec2 at : kPreviewSpots)
        if (auto z = r.instantiate(built[i++ % built.size()])) {
            if (auto* z2 = dynamic_cast<Node2D*>(z.get())) z2->set_position(at);
            preview->add_child(std::move(z));
        }
    return preview;
}

enum class 测试场地 { 白天, 夜晚, 泳池, 机甲 };

// The row and day fields must be set before 搭建战斗场景 runs, because the lawn picture, cells, mowers
// and night tint are made from them once, during that call.
std::unique_ptr<安静关卡> build_quiet_level(测试场地 场地, const eng::ResourceRegistry& r) {
    const bool water = 场地 == 测试场地::泳池;
    const char* 名 = water ? "测试关卡水路" : 场地 == 测试场地::夜晚 ? "安静关卡夜晚" : 场地 == 测试场地::机甲 ? "测试关卡植物机甲" : "安静关卡";
    auto root = std::make_unique<安静关卡>(名);
    // The pool field has six rows with water in rows 3 and 4; the other fields keep the root's
    // default rows.
    if (water) {
        root->行数类型 = "6";
        root->行3类型 = "水路";
        root->行4类型 = "水路";
    }
    root->白天 = 场地 != 测试场地::夜晚;
    const char* 标题 = water ? "测试关卡 (泳池)" : 场地 == 测试场地::夜晚 ? "安静关卡 (夜晚)"
                       : 场地 == 测试场地::机甲 ? "测试关卡 (植物机甲)" : "安静关卡";
    搭建战斗场景(*root, {标题, true});
    布置测试卡牌(*root, r);
    return root;
}

// The mech's test level: its root's name shows the mech cell, its library offers the mech card.
std::unique_ptr<安静关卡> build_mech_test_level(const eng::ResourceRegistry& r) {
    auto root = build_quiet_level(测试场地::机甲, r);
    root->阳光值初始 = 1000;
    卡牌模板::摆放机甲卡牌(*root);
    return root;
}

} // namespace

// Fills a test level with its card library, the swap card and a preview of the ordinary zombie;
// having a single kind, the preview repeats it on all six spots.
void 布置测试卡牌(父游戏场景& root, const eng::ResourceRegistry& r) {
    卡牌模板::摆放测试卡牌库(root);
    道具模板::加换位卡牌(&root);
    添加僵尸预览(root, r, {"资源/僵尸/普通僵尸/普通僵尸"});
}

// The preview goes in under the name "僵尸预览", even if none of the given templates is registered and
// it stays empty.
void 添加僵尸预览(父游戏场景& root, const eng::ResourceRegistry& r, const std::vector<std::string>& 模板) {
    root.add_child(build_preview(r, 模板));
}

// Call it once per root, after the level's fields are set: it adds children without looking for
// earlier ones. Holders are made before the parts that go into them.
void 搭建战斗场景(父游戏场景& root, const 关卡布置& 布置) {
    namespace G = 草坪几何;
    auto* cam = add<eng::Camera2D>(&root, "Camera2D", G::kBattleCamera);
    (void)cam;
    auto* bg = add(&root, "背景");
    bg->set_z_index(布局::背景z);
    draw_background(bg, root);
    auto* night = add(&root, "夜色");
    night->set_z_index(布局::夜色z);
    night->look.rect({-400, 0, 1700, 600}, Color::rgb8(20, 30, 80, 110));
    // The night layer is built for day levels too, at alpha 0, because the dusk and dawn
    // animations fade this same node.
    night->set_modulate({1, 1, 1, root.白天 ? 0.0f : 1.0f});

    auto* lawn = add(&root, "草地");
    lawn->set_z_index(布局::草地z);
    lawn->set_process_mode(eng::ProcessMode::Disabled);  // no clicks during card choice
    // Both grids are built whatever the level's row count, so either can be found by name.
    add_grid(lawn, "五行草地", 5, root);
    add_grid(lawn, "六行草地", 6, root);
    auto mech = std::make_unique<父草地方格>("机甲位置");
    // Column 2, row 3 of the five-row lawn, raised by 25; 行数 names the same row and must change
    // with it.
    mech->set_position({G::column_x(2), G::plant_y(5, 3) - 25});
    mech->行数 = "3";
    lawn->add_child(std::move(mech));

    // These holders must exist before the next line, which looks up "小推车" by name to put the
    // mowers in it.
    for (const char* h : {"僵尸", "子弹", "小推车"}) add(&root, h)->set_z_index(布局::单位z);
    add_mowers(root, root.get_node_or_null("小推车"));
    // Suns and dropped items draw at 25, above the top bar at 20, so they stay visible when they
    // pass over it.
    add(&root, "阳光")->set_z_index(布局::阳光z);
    add(&root, "掉落物品")->set_z_index(布局::阳光z);

    add_top_bar(root, 布置);
    add_library(root);
    add_hud(root, 布置);
    add_overlays(root);
    add_sound_and_time(root);
}

// Some of the builders stored in r capture r itself by reference, so the registry must stay in
// place for as long as they can be called.
void 注册战斗场景(eng::ResourceRegistry& r) {
    r.add("掉落太阳", [] { return std::make_unique<掉落太阳>(); });
    r.add("普通太阳", [] { return std::make_unique<父太阳>(); });
    r.add("太阳子弹", [] { return std::make_unique<太阳子弹>(); });
    r.add("资源/音效/父音效", [] { return std::make_unique<父音效>(); });
    r.pool("资源/音效/父音效", 父音效::复原);  // one a hit: kept and handed out again
    r.add("资源/UI/临时/临时鼠标左键单击检测", [] { return std::make_unique<临时鼠标左键单击检测>(); });
    r.add("资源/进度条/关卡进度条_白天到夜晚", [] { return std::make_unique<关卡进度条_白天到夜晚>(); });
    r.add("资源/进度条/关卡进度条_夜晚到白天", [] { return std::make_unique<关卡进度条_夜晚到白天>(); });
    r.add(k僵尸预览, [&r] { return std::unique_ptr<eng::Node>(build_preview(r, {"资源/僵尸/普通僵尸/普通僵尸"}).release()); });
    r.add("资源/关卡/缓冲场景", [] {
        auto s = std::make_unique<缓冲场景>();
        // A one-shot timer that starts by itself, so the buffer scene gets its signal one second
        // after it begins.
        s->make_child<eng::Timer>("Timer", 1.0, true, true);
        return std::unique_ptr<eng::Node>(s.release());
    });
    小推车模板::注册(r);
    物品模板::注册(r);
    // The test levels are built afresh on each request, so a restarted level shares no nodes with
    // the one before.
    r.add(k安静关卡, [&r] { return build_quiet_level(测试场地::白天, r); });
    r.add(k安静关卡夜晚, [&r] { return build_quiet_level(测试场地::夜晚, r); });
    r.add(k测试关卡水路, [&r] { return build_quiet_level(测试场地::泳池, r); });
    r.add(k测试关卡植物机甲, [&r] { return build_mech_test_level(r); });
}
