#include "game/scenes/进化格子模板.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/Timer.h"
#include "engine/ui/Container.h"
#include "engine/ui/Label.h"
#include "game/cards/Mk配方.h"
#include "game/cards/父枝合格子.h"
#include "game/cards/父进化格子.h"
#include "game/scenes/战斗模板.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;

namespace 进化格子模板 {

namespace {
// --- scene values of the cells ---
struct 格子值 {
    static constexpr Vec2 大小{46, 58};
    static constexpr double 间距 = 4;
    /// The panel's row ends this far above the planting point, or begins this far below it.
    static constexpr double 上方底边 = -44, 下方顶边 = 30;
    /// How often a cell compares its price with the sun.
    static constexpr double 价格时钟周期 = 0.2;
    /// The overlay "不可用" as the scene gives it, until the first price check.
    static constexpr bool 不可用初始显示 = false;
    static constexpr const char* 枝合提示 = "花阳光把它枝合上去";

    // The sunflower's cell: bought once, it becomes the twin sunflower.
    static constexpr const char* 向日葵进化植物 = "资源/植物/双子向日葵/双子向日葵";
    static constexpr int 向日葵未购买价格 = 150;
    static constexpr const char* 向日葵未购买技能介绍 = "进化成双子向日葵";
    static constexpr int 向日葵已购买价格 = 0;
    static constexpr int 向日葵进阶一级价格 = 0;
};

struct 配色 {
    static constexpr Color 底 = Color::rgb8(236, 222, 170), 边 = Color::rgb8(96, 140, 50);
    static constexpr Color 进化底 = Color::rgb8(250, 226, 140), 进化边 = Color::rgb8(200, 130, 30);
    static constexpr Color 字 = Color::rgb8(50, 36, 20), 价格底 = Color::rgb8(250, 246, 226);
    static constexpr Color 不可用 = Color{0, 0, 0, 0.5f}, 提示底 = Color::rgb8(40, 30, 20, 225);
    static constexpr Color 星 = Color::rgb8(255, 210, 40), 锁 = Color::rgb8(120, 120, 130);
};

/// The colour of a plant's thumbnail; a name not listed takes the leaf green.
Color 缩略图色(const std::string& 名) {
    static const std::map<std::string, Color> 表 = {
        {"向日葵", Color::rgb8(250, 200, 40)},  {"豌豆射手", Color::rgb8(100, 200, 70)},
        {"双发射手", Color::rgb8(70, 170, 50)},  {"火爆辣椒", Color::rgb8(220, 50, 30)},
        {"坚果", Color::rgb8(180, 120, 60)},     {"寒冰射手", Color::rgb8(120, 190, 240)},
        {"小喷菇", Color::rgb8(190, 140, 220)},  {"樱桃炸弹", Color::rgb8(200, 30, 50)},
        {"忧郁菇", Color::rgb8(110, 70, 150)},   {"杨桃", Color::rgb8(250, 220, 60)},
        {"毁灭菇", Color::rgb8(70, 60, 90)},     {"魅惑菇", Color::rgb8(240, 120, 190)},
        {"咖啡豆", Color::rgb8(120, 70, 40)},    {"阳光菇", Color::rgb8(240, 190, 60)},
        {"路灯花", Color::rgb8(255, 240, 150)},  {"水兵菇", Color::rgb8(70, 130, 200)},
        {"模仿者", Color::rgb8(160, 160, 170)},
    };
    auto it = 表.find(名);
    return it == 表.end() ? Color::rgb8(90, 170, 60) : it->second;
}

/// Every plant a splice can add: the second card of each splice recipe, less 卡牌.
std::set<std::string> 可添加植物() {
    std::set<std::string> out;
    for (auto& [键, 结果] : Mk配方::枝合格子配方()) {
        size_t 逗号 = 键.find(',');
        std::string 名 = 键.substr(逗号 + 1, 键.size() - 逗号 - 1 - std::string("】").size());
        out.insert(去掉卡牌字样(名));
    }
    return out;
}

eng::Label* 标签(eng::Node* parent, const std::string& name, Rect2 at, double font, Color c) {
    auto* l = parent->make_child<eng::Label>(name, "", font);
    l->set_position(at.pos);
    l->set_size(at.size);
    l->set_align(eng::TextAlign::Center);
    l->set_vcenter(true);
    l->set_color(c);
    return l;
}

/// The parts both cells have: face, price box "价格/价格", tip "提示/说明", button with its overlay,
/// hover area and price clock. Returns the button.
eng::BaseButton* 搭格子(进化格子基类& g, Color 底, Color 边) {
    const Vec2 s = 格子值::大小;
    g.set_size(s);
    auto* face = 战斗模板::part(&g, "底图");
    face->look.round_rect(Rect2(0, 0, s.x, s.y), 5, 底).outlined(边, 2);
    face->look.rect(Rect2(4, s.y - 16, s.x - 8, 13), 配色::价格底);
    auto* price = 战斗模板::part(&g, "价格");
    标签(price, "价格", Rect2(4, s.y - 16, s.x - 8, 13), 11, 配色::字);
    auto* tip = 战斗模板::part(&g, "提示", {s.x / 2, -16});
    tip->look.round_rect(Rect2(-70, -12, 140, 22), 5, 配色::提示底);
    标签(tip, "说明", Rect2(-70, -12, 140, 22), 11, Color{1, 1, 1, 1});
    tip->hide();
    auto* button = g.make_child<eng::BaseButton>("进化格子按钮");
    button->set_size(s);
    // The press is the button's; the hover area below it still sees the mouse.
    button->mouse_filter = eng::MouseFilter::Pass;
    auto* off = 战斗模板::part(button, "不可用");
    off->look.round_rect(Rect2(0, 0, s.x, s.y), 5, 配色::不可用);
    off->set_visible(格子值::不可用初始显示);
    战斗模板::area(&g, "area进化格子", s, s * 0.5);
    g.make_child<eng::Timer>("价格时钟", 格子值::价格时钟周期, false, true);
    return button;
}

std::unique_ptr<eng::Node> 构建枝合格子() {
    auto g = std::make_unique<父枝合格子>();
    搭格子(*g, 配色::底, 配色::边);
    g->get<eng::Label>("提示/说明")->set_text(格子值::枝合提示);
    auto* thumbs = 战斗模板::part(g.get(), "植物缩略图");
    for (const std::string& 名 : 可添加植物()) {
        auto* t = 战斗模板::part(thumbs, 名, {格子值::大小.x / 2, 14});
        Color c = 缩略图色(名);
        t->look.circle({0, 0}, 11, c).outlined(c.lerp(Color{0, 0, 0, 1}, 0.4f), 1.5);
        t->look.text({0, 14}, 名, 9, 配色::字, eng::TextAlign::Center);
        t->hide();
    }
    g->claim_descendants();
    return g;
}

void 画星(eng::Node2D* n, Vec2 c) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        double a = -1.5707963 + i * 3.14159265 / 5;
        double r = i % 2 ? 3.0 : 7.0;
        pts.push_back(c + Vec2{r * std::cos(a), r * std::sin(a)});
    }
    n->look.polygon(std::move(pts), 配色::星);
}

std::unique_ptr<eng::Node> 构建向日葵进化格子() {
    auto g = std::make_unique<向日葵进化格子>();
    g->进化植物 = {格子值::向日葵进化植物};
    g->未购买价格 = 格子值::向日葵未购买价格;
    g->未购买技能介绍 = 格子值::向日葵未购买技能介绍;
    g->已购买价格 = 格子值::向日葵已购买价格;
    g->进阶一级价格 = 格子值::向日葵进阶一级价格;
    auto* button = 搭格子(*g, 配色::进化底, 配色::进化边);
    auto* face = g->get<eng::Node2D>("底图");
    const double mid = 格子值::大小.x / 2;
    face->look.polygon({{mid, 3}, {mid + 10, 14}, {mid + 4, 14}, {mid + 4, 24}, {mid - 4, 24}, {mid - 4, 14},
                        {mid - 10, 14}},
                       配色::进化边);
    face->look.text({mid, 27}, "进化", 10, 配色::字, eng::TextAlign::Center);
    auto* lock = 战斗模板::part(button, "锁", {mid + 14, 8});
    lock->look.rect(Rect2(-6, -2, 12, 10), 配色::锁).circle({0, -3}, 4, 配色::锁);
    auto* stars = 战斗模板::part(button, "星级", {0, 0});
    画星(战斗模板::part(stars, "星1"), {mid - 10, 8});
    画星(战斗模板::part(stars, "星2"), {mid + 10, 8});
    // The overlay lies above the lock and the stars.
    button->move_child(button->get_node_or_null("不可用"), -1);
    g->claim_descendants();
    return g;
}
} // namespace

void 装向日葵进化格子(eng::Node* 本体) {
    if (eng::Node* 容器 = 进化面板容器(本体)) 容器->add_child(构建向日葵进化格子());
}

void 加进化面板(eng::Node* 本体) {
    auto* 面板 = 战斗模板::part(本体, "进化");
    auto* 容器 = 面板->make_child<eng::FlowContainer>("容器", 格子值::间距, 格子值::间距);
    容器->mouse_filter = eng::MouseFilter::Ignore;
    // Laid out when cells come (the offer builder sorts it), not checked every frame.
    容器->set_process(false);
    容器->sort_done.connect([容器, 本体] {
        auto* f = dynamic_cast<战场对象*>(本体);
        const bool 顶行 = f && f->行数 == "1";
        const Vec2 占 = 容器->content_size();
        容器->set_position({-占.x / 2, 顶行 ? 格子值::下方顶边 : 格子值::上方底边 - 占.y});
    }, 容器);
}

void 注册(eng::ResourceRegistry& 表) {
    表.add("资源/UI/进化格子/父枝合格子", [] { return 构建枝合格子(); });
    表.add(向日葵进化格子路径, [] { return 构建向日葵进化格子(); });
}

} // namespace 进化格子模板
