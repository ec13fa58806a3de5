/*
 * Builds the level selection screens and the mode selection screen as node trees and registers a
 * factory for each under its scene path. The buttons come from static tables, where a row pairs a
 * button factory with a title and card names, and 构建选关 turns one table and a 排布 grid into a
 * screen. 构建模式选择 makes the screen that links to all but the adventure, and the linked screens get
 * its path as their way back. Nothing is built at registration: tables and nodes come into being
 * when a factory runs.
 */
#include "game/scenes/选关界面模板.h"

#include <functional>

#include "engine/core/Resources.h"
#include "engine/ui/TextureButton.h"
#include "game/battle/父游戏场景.h"
#include "game/scenes/界面部件.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/关卡按钮子类.h"
#include "game/screens/父选关界面.h"
#include "game/screens/父选模式按钮.h"
#include "game/screens/背包界面.h"
#include "game/screens/退出按钮.h"

using eng::Vec2;
namespace 部件 = 界面部件;

namespace 选关界面模板 {

namespace {

/// One button of a screen, in play order.
struct 按钮项 {
    // A factory and not a button, because a screen can be opened many times and each opening needs
    // new nodes while the table stays.
    std::function<std::unique_ptr<父关卡按钮>()> 造;
    std::string 标题;
    // Filled by position, so the field order is part of the tables: the test rows have to pass all
    // three cards to reach 场景解锁.
    std::string 解锁卡牌1 = "", 解锁卡牌2 = "", 解锁卡牌3 = "";
    /// Unlocked by the scene (the test buttons; the chain never unlocks a first "测试" button).
    bool 场景解锁 = false;
};

// T has to be default constructible and derive from 父关卡按钮, since the new pointer converts to the
// base type on return.
template <class T>
std::function<std::unique_ptr<父关卡按钮>()> 类() {
    return [] { return std::make_unique<T>(); };
}
/// A button of the base class, named 小游戏G关卡按钮: the mini-game rule opens 小游戏关卡_G.
std::function<std::unique_ptr<父关卡按钮>()> 小游戏(const std::string& 游戏) {
    // 游戏 is captured by copy: the argument is a temporary string that is gone before the factory
    // runs. "危险炸弹" gives the name 小游戏危险炸弹关卡按钮.
    return [游戏] { return std::make_unique<父关卡按钮>("小游戏" + 游戏 + "关卡按钮"); };
}

// --- the screens' buttons (scene data): the adventure hands out its cards level by level ---
const std::vector<按钮项>& 冒险按钮() {
    static const std::vector<按钮项> v = {
        {类<冒险模式1_1关卡按钮>(), "1-1", "向日葵"},
        {类<冒险模式1_2关卡按钮>(), "1-2", "樱桃炸弹"},
        {类<冒险模式1_3关卡按钮>(), "1-3", "坚果"},
        {类<冒险模式1_4关卡按钮>(), "1-4", "土豆雷"},
        {类<冒险模式1_5关卡按钮>(), "1-5", "寒冰射手"},
        {类<冒险模式1_6关卡按钮>(), "1-6", "双发射手"},
        {类<冒险模式1_7关卡按钮>(), "1-7", "小喷菇", "阳光菇"},
        {类<冒险模式1_8关卡按钮>(), "1-8", "大喷菇", "墓碑吞噬者"},
        {类<冒险模式1_9关卡按钮>(), "1-9", "火爆辣椒", "杨桃"},
        {类<冒险模式1_10关卡按钮>(), "1-10", "机枪射手", "双子向日葵"},
        {类<冒险模式2_1关卡按钮>(), "2-1", "荷叶", "花盆"},
        {类<冒险模式2_2关卡按钮>(), "2-2", "咖啡豆", "忧郁菇"},
        {类<冒险模式2_3关卡按钮>(), "2-3", "猫尾草"},
        {类<冒险模式2_4关卡按钮>(), "2-4", "魅惑菇"},
        {类<冒险模式2_5关卡按钮>(), "2-5", "毁灭菇"},
    };
    return v;
}

// 17 buttons at four a row take five rows. A 21st would open a sixth at y 100 + 5 * 86 = 530,
// which runs into the back buttons at 540.
const std::vector<按钮项>& 小游戏按钮() {
    static const std::vector<按钮项> v = {
        {类<小游戏保护向日葵关卡按钮>(), "保护向日葵"}, {类<小游戏保龄球家族关卡按钮>(), "满天星"},
        {类<小游戏保龄球关卡按钮>(), "保龄球家族"},
        {类<小游戏尸潮关卡按钮>(), "尸潮"},             {类<小游戏极限挑战1关卡按钮>(), "极限挑战 1"},
        {类<小游戏极限挑战2关卡按钮>(), "极限挑战 2"},   {类<小游戏种满向日葵关卡按钮>(), "种满向日葵"},
        {类<小游戏蘑菇大棚关卡按钮>(), "蘑菇大棚"},     {类<小游戏开炮关卡按钮>(), "开炮"},
        {类<小游戏障碍物清理关卡按钮>(), "障碍物清理"}, {类<小游戏植物机甲关卡按钮>(), "植物机甲"},
        {类<小游戏植物机甲2关卡按钮>(), "植物机甲 2"},   {小游戏("一字长蛇阵"), "一字长蛇阵"},
        {小游戏("危险炸弹"), "危险炸弹"},               {小游戏("坚果吞噬者"), "坚果吞噬者"},
        {小游戏("换位道具"), "换位道具"},               {小游戏("附属植物"), "附属植物"},
    };
    return v;
}

const std::vector<按钮项>& 无尽按钮() {
    static const std::vector<按钮项> v = {{类<无尽模式草地白天关卡按钮>(), "草地白天"}};
    return v;
}

const std::vector<按钮项>& 整活按钮() {
    static const std::vector<按钮项> v = {{类<整活动画关卡按钮>(), "整活动画"}};
    return v;
}

const std::vector<按钮项>& 测试按钮() {
    static const std::vector<按钮项> v = {{类<测试关卡白天按钮>(), "测试关卡 (白天)", "", "", "", true},
                                          {类<测试关卡夜晚按钮>(), "测试关卡 (夜晚)", "", "", "", true},
                                          {类<测试关卡水路按钮>(), "测试关卡 (泳池)", "", "", "", true},
                                          {类<测试关卡植物机甲按钮>(), "测试关卡 (植物机甲)", "", "", "", true}};
    return v;
}

/// How a screen lays out its buttons.
struct 排布 {
    int 每行;
    // 间距 runs from one button's origin to the next, so it has to exceed 大小 to leave a gap: 170
    // against 150 leaves 20.
    Vec2 大小, 间距;
    double 顶;
};
// Three rows of five, with tops at 110, 240 and 370, so the last row ends at 470.
constexpr 排布 k冒险排布{5, {150, 100}, {170, 130}, 110};
constexpr 排布 k小游戏排布{4, {200, 70}, {230, 86}, 100};  // five rows clear of the back buttons
constexpr 排布 k少量排布{3, {240, 90}, {270, 110}, 200};

std::unique_ptr<eng::Node> 构建选关(const std::string& 根名, const std::string& 标题, const std::vector<按钮项>& 项,
                                    const 排布& 排, const std::string& 返回) {
    auto root = std::make_unique<父选关界面>(根名);
    root->返回界面 = 返回;
    部件::画背景(*root, 标题);
    auto* holder = root->make_child<eng::Node2D>("关卡按钮");
    // A table shorter than a row narrows the grid so that it stays centred: one button in k少量排布
    // counts as one column, not three.
    const int 列 = std::min<int>(排.每行, static_cast<int>(项.size()));
    // Centres the used columns: five adventure buttons span 4 * 170 + 150 = 830, and half of the
    // remaining width goes to each side.
    const double 左 = (部件::宽 - (列 - 1) * 排.间距.x - 排.大小.x) / 2;
    for (size_t i = 0; i < 项.size(); ++i) {
        auto b = 项[i].造();
        // The fields are set while b still owns the button; the add_child below moves it away.
        b->解锁卡牌1 = 项[i].解锁卡牌1;
        b->解锁卡牌2 = 项[i].解锁卡牌2;
        b->解锁卡牌3 = 项[i].解锁卡牌3;
        b->已解锁 = 项[i].场景解锁;
        // Index to row and column: the fourth test button, i = 3 at three per row, gets row 1 and
        // column 0, so its y is 200 + 110 = 310.
        const int 行 = static_cast<int>(i) / 排.每行, 第 = static_cast<int>(i) % 排.每行;
        holder->add_child(部件::关卡按钮(std::move(b), 项[i].标题, 排.大小))
            ->set_position({左 + 第 * 排.间距.x, 排.顶 + 行 * 排.间距.y});
    }
    部件::按钮(root.get(), "返回菜单按钮", {20, 540}, {160, 44}, "返回主菜单");
    // An empty 返回 leaves the screen with just the main menu button.
    if (!返回.empty()) 部件::按钮(root.get(), "关闭按钮", {886, 540}, {160, 44}, "返回");
    部件::加载界面(root.get());
    root->claim_descendants();
    return root;
}

std::unique_ptr<eng::Node> 构建模式选择() {
    auto root = std::make_unique<eng::Node2D>("模式选择界面");
    部件::画背景(*root, "更多模式");
    struct 模式 {
        const char* 名;
        const char* 文字;
        const char* 界面;
    };
    const 模式 模式们[] = {{"小游戏按钮", "小游戏", 父游戏场景::选关界面小游戏},
                           {"无尽模式按钮", "无尽模式", 选关界面无尽模式},
                           {"整活按钮", "整活动画", 选关界面整活},
                           {"测试按钮", "测试关卡", 选关界面测试}};
    const Vec2 大小{300, 70};
    // The tops come out at 140, 235, 330 and 425, so the last button ends at 495, above the row at
    // 540.
    double y = 140;
    for (const 模式& m : 模式们) {
        auto* b = root->make_child<父选模式按钮>(m.名, m.界面);
        b->set_position({(部件::宽 - 大小.x) / 2, y});
        // The visible button is a child at {0, 0}, so the position set on b places both.
        部件::按钮(b, "选模式按钮", {0, 0}, 大小, m.文字, 28);
        y += 95;
    }
    auto* back = root->make_child<退出按钮>("退出按钮", 主菜单界面::路径, Vec2{160, 44});
    back->set_position({20, 540});
    back->set_text("返回主菜单");
    back->font_size = 22;
    auto* bag = root->make_child<背包>("背包");
    bag->set_position({886, 540});
    部件::按钮(bag, "背包", {0, 0}, {160, 44}, "背包");
    root->claim_descendants();
    return root;
}

} // namespace

void 注册(eng::ResourceRegistry& r) {
    r.add(父游戏场景::选关界面冒险模式,
          [] { return 构建选关("选关界面冒险模式", "冒险模式", 冒险按钮(), k冒险排布, ""); });
    r.add(父游戏场景::选关界面小游戏,
          [] { return 构建选关("选关界面小游戏", "小游戏", 小游戏按钮(), k小游戏排布, 模式选择界面); });
    r.add(选关界面无尽模式, [] { return 构建选关("选关界面无尽模式", "无尽模式", 无尽按钮(), k少量排布, 模式选择界面); });
    r.add(选关界面整活, [] { return 构建选关("选关界面整活", "整活动画", 整活按钮(), k少量排布, 模式选择界面); });
    r.add(选关界面测试, [] { return 构建选关("选关界面测试", "测试关卡", 测试按钮(), k少量排布, 模式选择界面); });
    r.add(模式选择界面, [] { return 构建模式选择(); });
}

} // namespace 选关界面模板
