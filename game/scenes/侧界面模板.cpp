/*
 * Builds the node trees of the side screens in code and registers a builder for several of them
 * under resource paths. An almanac starts from a list of subjects: each becomes a 条目, a card with
 * its page, and 构建图鉴 moves the cards into a wrapping container and the pages into a second node.
 * The achievements, backpack, index and help builders lay out fixed tables or single widgets
 * instead. Each builder calls claim_descendants last, once the whole tree hangs together, and
 * hands the root to its caller.
 */
#include "game/scenes/侧界面模板.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/ui/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureButton.h"
#include "game/battle/Mk价格与墓碑.h"
#include "game/battle/出怪.h"
#include "game/battle/场上部件.h"
#include "game/battle/战场对象.h"
#include "game/battle/父草地方格.h"
#include "game/cards/Mk卡牌目录.h"
#include "game/cards/Mk视觉效果.h"
#include "game/cards/父卡牌.h"
#include "game/scenes/卡牌模板.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/界面部件.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/图鉴索引界面.h"
#include "game/screens/帮助界面.h"
#include "game/screens/父图鉴界面.h"
#include "game/screens/父成就.h"
#include "game/screens/界面图片.h"
#include "game/screens/背包界面.h"
#include "game/screens/退出按钮.h"
#include "game/zombies/父僵尸原版.h"

using eng::Color;
using eng::Vec2;
namespace 部件 = 界面部件;

namespace 侧界面模板 {

namespace {

// --- scene values of the almanac screens ---
struct 图鉴布局 {
    static constexpr Vec2 卡牌列表{24, 80};
    static constexpr int 每行 = 11;
    static constexpr Vec2 预览位置{860, 500};
    static constexpr Vec2 页面大小{372, 300};
};
const Color k纸 = Color::rgb8(245, 236, 205), k墨 = Color::rgb8(60, 45, 30), k木边 = Color::rgb8(70, 45, 20);

/// What each subject's page says, by plant name or zombie key (others get their name and numbers).
const std::map<std::string, std::string>& 说明表() {
    // The table is built on the first call and shared from then on. A key has to equal the title
    // handed to 页面 exactly, because that title is what gets looked up; a near match counts as no
    // entry.
    static const std::map<std::string, std::string> t = {
        {"豌豆射手", "一颗一颗地发射豌豆，\n是守住草坪的第一道防线。"},
        {"寒冰射手", "发射冰冻豌豆，\n打中的僵尸会慢下来。"},
        {"双发射手", "一次发射两颗豌豆。"},
        {"三发射手", "同时向三行发射豌豆。"},
        {"寒冰三发射手", "向三行发射冰冻豌豆。"},
        {"向日葵三发射手", "向三行发射豌豆，\n像向日葵一样耀眼。"},
        {"机枪射手", "一次发射四颗豌豆，\n火力惊人。"},
        {"寒冰机枪射手", "连珠发射冰冻豌豆。"},
        {"辣椒机枪射手", "连珠发射火焰豌豆。"},
        {"保龄球射手", "把坚果当保龄球打出去，\n撞飞一路的僵尸。"},
        {"樱桃保龄球射手", "打出会爆炸的樱桃保龄球。"},
        {"小喷豌豆射手", "打出小个的保龄球。"},
        {"向日葵", "不断产出阳光。"},
        {"双子向日葵", "产出双倍的阳光。"},
        {"坚果", "又硬又结实，\n挡住僵尸的去路。"},
        {"高坚果", "比坚果更高更硬。"},
        {"荷叶", "浮在水上，\n让陆地植物也能种在泳池里。"},
        {"墓碑吞噬者", "吃掉草坪上的墓碑。"},
        {"普通僵尸", "最常见的僵尸，\n慢慢地走向你的房子。"},
        {"路障僵尸", "头戴路障，\n比普通僵尸耐打一倍多。"},
        {"铁桶僵尸", "头顶铁桶，非常耐打。"},
        {"铁门僵尸", "举着铁门挡住子弹。"},
        {"旗帜僵尸", "举着旗帜，\n宣告一大波僵尸的到来。"},
        {"撑杆僵尸", "撑杆一跳，\n越过挡在前面的第一株植物。"},
        {"小鬼僵尸", "个子小，走得快。"},
        {"胡子僵尸", "留着大胡子的僵尸。"},
        {"读报僵尸", "报纸被打掉后会大发雷霆，\n走得飞快。"},
        {"鸭子僵尸", "套着游泳圈在水里漂。"},
        {"海豚僵尸", "骑着海豚在水里飞驰，\n能跳过第一株植物。"},
        {"潜水僵尸", "潜在水下，\n只有吃植物时才浮上来。"},
        {"豌豆僵尸", "头是豌豆射手，\n会向植物吐豌豆。"},
        {"杨桃僵尸", "头是杨桃，\n会向植物发射星星。"},
        {"野生寒冰菇", "站在僵尸一边的寒冰菇。"},
    };
    return t;
}

/// An information page, hidden: its title, what it says, and a line of numbers.
std::unique_ptr<eng::Node2D> 页面(const std::string& 名, const std::string& 标题, const std::string& 数据) {
    auto p = std::make_unique<eng::Node2D>(名);
    const Vec2 s = 图鉴布局::页面大小;
    p->look.round_rect({0, 0, s.x, s.y}, 10, k纸).outlined(k木边, 3);
    p->look.text({s.x / 2, 14}, 标题, 28, Color::rgb8(120, 70, 30), eng::TextAlign::Center);
    // A title without an entry is printed again as the body text. The mini plants always end up
    // here, since their titles start with "迷你" and no key does.
    auto it = 说明表().find(标题);
    p->look.text({24, 70}, it != 说明表().end() ? it->second : 标题, 19, k墨);
    p->look.text({24, s.y - 44}, 数据, 17, Color::rgb8(110, 90, 60));
    // Pages get no position of their own, so under one parent they all lie on the same spot.
    // Starting hidden keeps them from being drawn over each other.
    p->hide();
    return p;
}

/// One subject: its card (already built) and its page.
struct 条目 {
    std::unique_ptr<eng::Node> 卡;
    std::unique_ptr<eng::Node2D> 页;
};

/// The page name a subject gets on a screen: from the 名称 of a fresh instance of its template.
std::string 名称之(const eng::ResourceRegistry& r, const std::string& 模板) {
    // Builds the whole scene just to read one field; the instance dies at the end of the function,
    // so the name is returned by value. A scene whose root is not a 战场对象 gives an empty name.
    auto obj = r.instantiate(模板);
    auto* f = dynamic_cast<战场对象*>(obj.get());
    return f ? f->名称 : std::string();
}

std::vector<条目> 植物条目(const eng::ResourceRegistry& r) {
    std::vector<条目> out;
    for (const std::string& 卡路径 : 卡牌模板::卡牌路径()) {
        const std::string 植物 = 卡牌模板::植物路径(卡路径);
        // Both scenes must be registered before either is instantiated. A card that leads to no
        // plant, or to one without a scene, is left out of the almanac without a message.
        if (植物.empty() || !r.has(植物) || !r.has(卡路径)) continue;
        auto 卡 = r.instantiate(卡路径);
        // The name is read before the card is moved into the entry below; afterwards 卡 is null. It
        // serves as title and as price key, while the page's node name comes from the 名称 of the
        // plant itself.
        const std::string 名 = 去掉卡牌字样(卡->name());
        out.push_back({std::move(卡), 页面(父图鉴界面::页名("植物", 名称之(r, 植物)), 名,
                                         "阳光 " + std::to_string(Mk价格与墓碑::植物价格(名)))});
    }
    return out;
}

/// A library card's scene beside its card scene ("资源/植物/坚果/库中坚果卡牌"); "" for no card.
std::string 库中卡牌路径(const std::string& 卡牌路径) {
    // The slash stays with the first half, so "库中" lands directly in front of the file name. An
    // empty path has no slash and comes back empty, which lets a failed 原版卡牌路径 lookup pass
    // straight through to the caller's check.
    const size_t cut = 卡牌路径.rfind('/');
    return cut == std::string::npos ? "" : 卡牌路径.substr(0, cut + 1) + "库中" + 卡牌路径.substr(cut + 1);
}

/// The card scene of a base card by name ("" when there is none).
std::string 原版卡牌路径(const std::string& 卡牌名) {
    for (const auto& [名, 路径] : Mk卡牌目录::原版卡牌表())
        if (名 == 卡牌名) return 路径;
    return "";
}

std::vector<条目> 附属植物条目(const eng::ResourceRegistry& r) {
    std::vector<条目> out;
    for (const auto& [植物, 模板名] : Mk卡牌目录::附属植物表()) {
        const std::string* 模板 = 父草地方格::附属植物模板(植物);
        // Goes from plant name to card name to card scene to library scene: 坚果 gives "坚果卡牌", whose
        // path 原版卡牌路径 finds, and 库中卡牌路径 turns that into the path that is instantiated. A break at
        // any step yields "" and the plant is skipped below.
        const std::string 库卡 = 库中卡牌路径(原版卡牌路径(植物 + "卡牌"));
        if (!模板 || 模板->empty() || !r.has(*模板) || 库卡.empty() || !r.has(库卡)) continue;
        out.push_back({r.instantiate(库卡), 页面(父图鉴界面::页名("附属植物", 名称之(r, *模板)), "迷你" + 植物,
                                                 "附在" + 植物 + "的卡牌上种下")});
    }
    return out;
}

/// The enemies a screen lists, by kind key, when their scene is built.
std::vector<条目> 敌人条目(const eng::ResourceRegistry& r, const std::vector<std::string>& 键) {
    std::vector<条目> out;
    for (const std::string& k : 键) {
        const std::string 模板 = 出怪模块::固定模板(k);
        if (模板.empty() || !r.has(模板)) continue;
        // Enemy cards are put together here rather than instantiated from a registered card scene.
        // The card gets the enemy's template as its only 植物 entry, and its price is taken off
        // after 装成卡牌 has dressed it.
        auto 卡 = std::make_unique<父卡牌>(k + "卡牌");
        auto 装好 = 卡牌模板::装成卡牌(std::move(卡), "资源/僵尸/" + k + "/" + k + "卡牌");
        if (auto* c = dynamic_cast<父卡牌*>(装好.get())) c->植物 = {模板};
        卡牌模板::去掉价格(装好.get());
        auto obj = r.instantiate(模板);
        auto* f = dynamic_cast<战场对象*>(obj.get());
        auto* z = dynamic_cast<父僵尸原版*>(obj.get());
        // Armour is listed only when it has health. With 血量 200, 饰品1血量 370 and 饰品2血量 0 the line
        // reads "血量 200  头饰 370"; an enemy that is not a 父僵尸原版 gets an empty line.
        std::string 数据 = z ? "血量 " + std::to_string(z->血量) : "";
        if (z && z->饰品1血量 > 0) 数据 += "  头饰 " + std::to_string(z->饰品1血量);
        if (z && z->饰品2血量 > 0) 数据 += "  盾 " + std::to_string(z->饰品2血量);
        out.push_back({std::move(装好), 页面(父图鉴界面::页名("僵尸", f ? f->名称 : ""), k, 数据)});
    }
    return out;
}

// The order here is the order of the cards on the screen. Each key is used three ways in 敌人条目: to
// find the template, to form the card's path and as the page title. Keys without a registered
// template are dropped there.
const std::vector<std::string>& 僵尸键() {
    static const std::vector<std::string> v = {
        "普通僵尸", "路障僵尸", "铁桶僵尸", "铁门僵尸", "旗帜僵尸", "撑杆僵尸", "小鬼僵尸", "胡子僵尸",
        "读报僵尸", "鸭子僵尸", "海豚僵尸", "潜水僵尸", "豌豆僵尸", "杨桃僵尸", "坚果僵尸", "坚果盾僵尸",
        "寒冰盾僵尸", "冰魔法僵尸", "魔法尸", "小推车小鬼僵尸", "特工小鬼僵尸", "潜水艇僵尸", "海豚潜水僵尸",
        "印第安僵尸"};
    return v;
}

std::unique_ptr<eng::Node> 构建图鉴(const std::string& 类型, const eng::ResourceRegistry& r) {
    std::unique_ptr<父图鉴界面> root;
    if (类型 == "僵尸") root = std::make_unique<僵尸图鉴界面>();
    else root = std::make_unique<父图鉴界面>(类型 + "图鉴界面", 类型);
    部件::画背景(*root, 类型 == "附属植物" ? "迷你植物图鉴" : 类型 + "图鉴");
    // A green strip under the preview point: with 预览位置 at {860, 500} it runs from x 730 to 990 and
    // from y 520 to 560.
    root->look.rect({图鉴布局::预览位置.x - 130, 图鉴布局::预览位置.y + 20, 260, 40}, Color::rgb8(92, 164, 50));
    const bool 植物页 = 类型 == "植物", 附属页 = 类型 == "附属植物";
    // Any 类型 other than the three tested ones falls through to the list with the single wild
    // plant. That screen therefore also shares the container name "僵尸卡牌预览" with the zombies.
    std::vector<条目> 条 = 植物页   ? 植物条目(r)
                           : 附属页 ? 附属植物条目(r)
                                    : 敌人条目(r, 类型 == "僵尸" ? 僵尸键() : std::vector<std::string>{"野生寒冰菇"});
    auto* 列表 = root->make_child<eng::Node2D>("卡牌列表");
    列表->set_position(图鉴布局::卡牌列表);
    // The gap is what the card pitch leaves beside a card, so cards in the container keep the
    // usual 卡牌间距. The width of 11 pitches set below holds 11 cards and their 10 gaps, with one gap
    // to spare; a twelfth does not fit.
    const double gap = 卡牌模板::卡牌间距 - 卡牌模板::卡牌大小.x;
    auto* 容器 = 列表->make_child<eng::FlowContainer>(植物页 ? "植物卡牌预览" : 附属页 ? "附属植物卡牌预览" : "僵尸卡牌预览",
                                                    gap, gap + 4);
    容器->set_size({图鉴布局::每行 * 卡牌模板::卡牌间距, 0});
    容器->mouse_filter = eng::MouseFilter::Ignore;
    auto* 内容 = root->make_child<eng::Node2D>("图鉴内容");
    for (条目& e : 条) {
        容器->add_child(std::move(e.卡));
        内容->add_child(std::move(e.页));
    }
    // The loop above moved the cards and pages out, but the entries themselves remain in 条, so
    // empty() still tells whether any subject was found.
    if (条.empty()) 列表->look.text({0, 0}, 附属页 ? "还没有解锁任何迷你植物" : "这里还没有收录什么", 22, 部件::配色::文字);
    else if (附属页) 列表->look.text({0, -28}, "解锁了的植物才会出现在这里", 16, 部件::配色::文字);
    root->make_child<eng::Node2D>("预览位置")->set_position(图鉴布局::预览位置);
    root->make_child<eng::Node2D>("植物预览");
    root->make_child<eng::Node2D>("僵尸预览");
    root->make_child<eng::Node2D>("子弹");
    if (附属页) root->make_child<对象附属植物库>("对象附属植物库");
    auto* back = root->make_child<退出按钮>("退出按钮", 图鉴索引界面::路径, Vec2{160, 44});
    back->set_position({20, 540});
    back->set_text("返回图鉴");
    back->font_size = 22;
    root->claim_descendants();
    return root;
}

// --- achievements ---

/// A badge per mini-game achievement: its node name (the game's button name less 小游戏 and 关卡按钮,
/// then 成就), the game and the title.
struct 徽章值 {
    // A factory rather than a finished node: the table lives as long as the program, while every
    // build of the screen needs new badges that its root can own.
    std::function<std::unique_ptr<父成就>()> 造;
    std::string 成就键;
};
std::function<std::unique_ptr<父成就>()> 徽章(const std::string& 名) {
    // 名 is captured by value because the function is stored in the static table and outlives the
    // argument, which is a temporary there.
    return [名] { return std::make_unique<父成就>(名); };
}
const std::vector<徽章值>& 徽章表() {
    static const std::vector<徽章值> v = {
        {徽章("保龄球家族成就"), "保龄球家族"}, {徽章("土豆雷家族成就"), "土豆雷家族"},
        {徽章("蘑菇大棚成就"), "蘑菇大棚"},     {徽章("尸潮成就"), "尸潮"},
        {[] { return std::make_unique<极限挑战1成就>(); }, "极限挑战"}, {徽章("极限挑战2成就"), "极限挑战2"},
    };
    return v;
}

std::unique_ptr<eng::Node> 构建成就界面() {
    auto root = std::make_unique<eng::Node2D>("成就界面");
    部件::画背景(*root, "成就");
    const Vec2 大小{280, 150};
    int i = 0;
    for (const 徽章值& v : 徽章表()) {
        auto b = v.造();
        部件::双面(b.get(), 大小, false);
        auto it = Mk视觉效果::关卡成就().find(v.成就键);
        const std::string 称号 = it != Mk视觉效果::关卡成就().end() ? it->second : v.成就键;
        auto* 字 = b->make_child<eng::Node2D>("称号");
        字->look.text({大小.x / 2, 30}, 称号, 30, Color::rgb8(60, 40, 10), eng::TextAlign::Center);
        字->look.text({大小.x / 2, 90}, "小游戏：" + v.成就键, 18, Color::rgb8(60, 40, 10), eng::TextAlign::Center);
        // Three badges to a row, with the 900 wide block (3 * 280 plus two gaps of 30) centred.
        // The fifth badge, i = 4, is in column 1 of row 1, at y 110 + 190 = 300. The position is
        // set before the move, which leaves b null.
        b->set_position({(部件::宽 - 3 * 大小.x - 60) / 2 + (i % 3) * (大小.x + 30), 110 + (i / 3) * (大小.y + 40)});
        root->add_child(std::move(b));
        ++i;
    }
    auto* back = root->make_child<退出按钮>("退出按钮", 主菜单界面::路径, Vec2{160, 44});
    back->set_position({20, 540});
    back->set_text("返回主菜单");
    back->font_size = 22;
    root->claim_descendants();
    return root;
}

// --- the backpack ---

struct 道具值 {
    const char* 名;
    const char* 标题;
    const char* 图;
    const char* 说明;
    const char* 状态;
};
// One row per entry, from top to bottom at y 110, 210, 310 and 410. The last one ends at 496
// inside a window that ends at 540, so a fifth entry would need a new layout.
constexpr 道具值 k道具[] = {
    {"铲子格子", "铲子", "资源/UI/背包/铲子", "把种错的植物铲掉。\n按 1 拿起铲子。", "使用中"},
    {"锤子格子", "锤子", "资源/UI/背包/锤子", "敲打僵尸和墓碑。\n按 2 拿起锤子。", "使用中"},
    {"水壶格子", "水壶", "资源/UI/背包/水壶", "给植物浇水。\n按 4 拿起水壶。", "使用"},
    {"换位格子", "换位卡牌", "资源/UI/背包/换位", "交换两株植物的位置。\n按 3 使用。", "使用"},
};

} // namespace

std::unique_ptr<eng::Node> 构建背包界面(bool 覆盖) {
    auto root = std::make_unique<背包界面>();
    if (覆盖) {
        root->set_z_index(6);
        root->look.rect({0, 0, 部件::宽, 部件::高}, 部件::配色::遮罩);
        // Over the menu, the menu's buttons take no clicks.
        auto* mask = root->make_child<eng::Panel>("遮罩", Vec2{部件::宽, 部件::高});
        // The panel is fully transparent; the visible dimming is the rectangle drawn on the root
        // above.
        mask->set_colors(Color{0, 0, 0, 0}, Color{0, 0, 0, 0});
    } else {
        部件::画背景(*root, "");
    }
    root->look.round_rect({60, 40, 946, 500}, 14, 部件::配色::窗口).outlined(部件::配色::木板边, 4);
    root->look.text({部件::宽 / 2, 52}, "背包", 34, 部件::配色::文字, eng::TextAlign::Center);
    double y = 110;
    for (const 道具值& d : k道具) {
        auto* cell = root->make_child<父道具格子>(d.名, d.状态);
        cell->set_position({100, y});
        cell->look.round_rect({0, 0, 400, 86}, 10, Color::rgb8(90, 66, 40)).outlined(部件::配色::木板边, 2);
        cell->make_child<图片节点>("图标", d.图)->set_position({12, 11});
        部件::文字(cell, "标题", {90, 26}, {180, 34}, d.标题, 24, 部件::配色::文字, false);
        // This label carries the description in the row without showing it. The 介绍 panel below has
        // nodes with the same names, 标题, 图标 and 内容, which start out blank.
        部件::文字(cell, "内容", {0, 0}, {0, 0}, d.说明, 16)->hide();
        cell->make_child<图片节点>("使用状态", 父道具格子::使用)->set_position({320, 30});
        战斗模板::area(cell, "Area道具格子", {400, 86}, {200, 43});
        if (覆盖) cell->make_child<eng::Control>("悬停")->set_size({400, 86});
        y += 100;
    }
    auto* panel = root->make_child<eng::Node2D>("介绍");
    panel->set_position({560, 110});
    panel->look.round_rect({0, 0, 400, 360}, 10, k纸).outlined(k木边, 3);
    部件::文字(panel, "标题", {0, 14}, {400, 40}, "", 28, Color::rgb8(120, 70, 30));
    panel->make_child<图片节点>("图标")->set_position({168, 70});
    部件::文字(panel, "内容", {30, 160}, {340, 120}, "", 20, k墨, false);
    auto* state = panel->make_child<eng::Node2D>("状态格子");
    state->set_position({168, 306});
    state->make_child<图片节点>("使用状态");
    panel->hide();
    部件::按钮(root.get(), "关闭按钮", {846, 480}, {140, 44}, 覆盖 ? "关闭" : "返回主菜单");
    if (覆盖) root->hide();
    root->claim_descendants();
    return root;
}

std::unique_ptr<eng::Node> 构建图鉴索引() {
    auto root = std::make_unique<图鉴索引界面>();
    部件::画背景(*root, "图鉴");
    const Vec2 大小{300, 110};
    int i = 0;
    for (auto [按钮, 界面] : 图鉴索引界面::图鉴) {
        // The labels are matched to 图鉴索引界面::图鉴 by position alone. Reordering that table means
        // reordering this one, and it may not have more entries than there are labels here.
        const char* 文字[] = {"植物", "僵尸", "迷你植物", "野生植物"};
        部件::按钮(root.get(), 按钮, {(部件::宽 - 2 * 大小.x - 40) / 2 + (i % 2) * (大小.x + 40), 150 + (i / 2) * (大小.y + 40)},
                   大小, 文字[i], 34);
        ++i;
    }
    部件::按钮(root.get(), "返回菜单按钮", {20, 540}, {160, 44}, "返回主菜单");
    部件::按钮(root.get(), "关闭按钮", {886, 540}, {160, 44}, "关闭");
    root->claim_descendants();
    return root;
}

std::unique_ptr<eng::Node> 构建帮助界面() {
    auto root = std::make_unique<帮助界面>();
    root->look.rect({0, 0, 部件::宽, 部件::高}, 部件::配色::遮罩);
    auto* page = root->make_child<图片按钮>("内容按钮", Vec2{560, 300});
    page->set_position({(部件::宽 - 560) / 2, 110});
    page->设置纹理(帮助界面::页[0]);
    部件::按钮(root.get(), "返回按钮", {(部件::宽 - 140) / 2, 440}, {140, 44}, "返回");
    root->hide();
    root->claim_descendants();
    return root;
}

void 注册(eng::ResourceRegistry& r) {
    r.add(图鉴索引界面::路径, [] { return 构建图鉴索引(); });
    for (auto [按钮, 界面] : 图鉴索引界面::图鉴) {
        std::string 路径 = 界面;
        std::string 类型 = 路径.substr(路径.rfind('/') + 1);
        // Cuts the screen's type out of its path: a last part "植物图鉴界面" becomes "植物". Both lengths
        // are counted in bytes, so this works on UTF-8 names, but each path in the table must end
        // in "图鉴界面".
        类型 = 类型.substr(0, 类型.size() - std::string("图鉴界面").size());
        // 类型 is copied because it ends with this loop pass. The registry is held by reference,
        // since the builder needs it later to instantiate cards and subjects, so r has to stay at
        // the same address while its builders are in use.
        r.add(路径, [&r, 类型] { return 构建图鉴(类型, r); });
    }
    r.add("资源/UI/成就/成就界面", [] { return 构建成就界面(); });
    r.add(背包界面::路径, [] { return 构建背包界面(false); });
}

} // namespace 侧界面模板
