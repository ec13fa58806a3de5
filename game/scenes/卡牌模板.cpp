/*
 * Builds the node trees of seed cards, library cards and shovels, and registers a factory for them
 * by resource path. The path decides most of a card: its folder picks the colours, and its last
 * part without "卡牌" gives the plant name, from which the plant path and the cooldown follow. Seed
 * and library cards share one painted face. The library table is a constant static that feeds
 * registration, lookup and the filling of a level's libraries, and registered factories keep
 * references into it.
 */
#include "game/scenes/卡牌模板.h"

#include <algorithm>
#include <set>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextMeasure.h"
#include "game/battle/mk.h"
#include "game/battle/父铲子.h"
#include "game/battle/父游戏场景.h"
#include "game/cards/库中卡牌子类.h"
#include "game/cards/父卡牌.h"
#include "game/scenes/射手模板.h"
#include "game/scenes/战斗模板.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;

namespace 卡牌模板 {

namespace {
// --- scene values of the cards ---

/// Cooldown bars by card (frames × 2); every card not listed takes the default.
const std::map<std::string, int>& 冷却表() {
    // The keys are bare card names, as 冷却时间 looks them up; a full path would miss and fall to the
    // default.
    static const std::map<std::string, int> t = {
        {"豌豆射手卡牌", 750},     {"向日葵卡牌", 750},       {"坚果卡牌", 1500},       {"土豆雷卡牌", 1500},
        {"缠绕水草卡牌", 1500},    {"庆典盲盒卡牌", 1500},    {"魅惑菇卡牌", 1500},     {"双发射手坚果卡牌", 1500},
        {"双发寒冰坚果卡牌", 1500}, {"坚果吞噬者卡牌", 1500}, {"水兵菇土豆雷卡牌", 1500}, {"模仿者卡牌", 1500},
        {"樱桃炸弹卡牌", 3000},    {"火爆辣椒卡牌", 3000},    {"寒冰菇卡牌", 3000},     {"毁灭菇卡牌", 3000},
        {"窝瓜卡牌", 3000},        {"樱花炸弹卡牌", 3000},    {"绯樱土豆雷卡牌", 3000}, {"辣椒土豆雷卡牌", 3000},
        {"魅惑寒冰菇卡牌", 3000},  {"水兵菇窝瓜卡牌", 3000},  {"植物机甲卡牌", 3000},   {"寒冰射手小推车卡牌", 3000},
    };
    return t;
}
constexpr int k默认冷却 = 750;

/// Plants whose scene does not stand beside their card.
const std::map<std::string, std::string>& 植物例外() {
    // The keys are full card paths. 植物路径 asks this table first, because its general rule would
    // look for these plants in the card's own folder.
    static const std::map<std::string, std::string> t = {
        {"资源/合成植物/坚果保龄球射手/保龄球射手卡牌", 射手模板::保龄球射手},
        {"资源/合成植物/小喷豌豆射手/小喷豌豆射手卡牌", 射手模板::小喷豌豆射手},
    };
    return t;
}

/// Cards reached only through their library cards.
constexpr const char* k库中独有[] = {"资源/植物/毁灭菇/毁灭菇卡牌", "资源/植物/魅惑菇/魅惑菇卡牌"};

struct 配色 {
    static constexpr Color 原版底 = Color::rgb8(236, 222, 170), 原版边 = Color::rgb8(96, 140, 50);
    static constexpr Color 合成底 = Color::rgb8(214, 196, 236), 合成边 = Color::rgb8(120, 80, 160);
    static constexpr Color 机甲底 = Color::rgb8(190, 196, 206), 机甲边 = Color::rgb8(80, 86, 100);
    static constexpr Color 字 = Color::rgb8(50, 36, 20), 价格底 = Color::rgb8(250, 246, 226);
    static constexpr Color 冷却 = Color{0, 0, 0, 0.55f}, 提示底 = Color::rgb8(40, 30, 20, 225);
};

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back.
std::string 卡牌名之(const std::string& 路径) { return 路径.substr(路径.rfind('/') + 1); }
// Cuts the byte length of "卡牌" without looking at the ending, so the name passed in has to end in
// it: "坚果卡牌" gives "坚果".
std::string 植物名之(const std::string& 卡牌名) { return 卡牌名.substr(0, 卡牌名.size() - std::string("卡牌").size()); }

/// The name area, below the plant glyph and clear of the price box by three units.
constexpr Rect2 k名字框{2, 24, 44, 25};

/// The characters of a UTF-8 name, one string each.
std::vector<std::string> 逐字(const std::string& 名) {
    std::vector<std::string> 字;
    for (unsigned char c : 名) {
        // A UTF-8 continuation byte has the form 10xxxxxx; a byte of another form opens a new
        // character. The empty test keeps back() valid when the input begins with a continuation
        // byte.
        if ((c & 0xC0) != 0x80 || 字.empty()) 字.emplace_back();
        字.back() += static_cast<char>(c);
    }
    return 字;
}

/// The plant's name inside the name area: up to four characters on one line; a longer name on two
/// lines split in the middle, in the size (9 at most) whose longer line fits the area's width.
void 写名字(eng::Look& l, const std::string& 名) {
    const double 中 = k名字框.pos.x + k名字框.size.x / 2;
    const std::vector<std::string> 字 = 逐字(名);
    if (字.size() <= 4) {
        l.text({中, k名字框.pos.y + 9}, 名, 10, 配色::字, eng::TextAlign::Center);
        return;
    }
    std::string 行[2];
    // The first line takes the odd character: five characters split 3 and 2, six split 3 and 3.
    for (size_t i = 0; i < 字.size(); ++i) 行[i < (字.size() + 1) / 2 ? 0 : 1] += 字[i];
    const double 最宽 = std::max(eng::text_width(行[0], 9), eng::text_width(行[1], 9));
    const double 号 = 最宽 > k名字框.size.x ? 9 * k名字框.size.x / 最宽 : 9;
    const double 行高 = eng::line_height(号);
    // The line height is measured at the final size, so the pair stays centred in the area's
    // height of 25 however far it shrank.
    const double 顶 = k名字框.pos.y + (k名字框.size.y - 2 * 行高) / 2;
    l.text({中, 顶}, 行[0], 号, 配色::字, eng::TextAlign::Center);
    l.text({中, 顶 + 行高}, 行[1], 号, 配色::字, eng::TextAlign::Center);
}

// Samples a toss in nine evenly spaced keys, starting at (0, 0). A parabola gives the rise and a
// linear term lowers the landing point: with 宽 60 and 高 70 the path passes (30, -56) halfway and
// ends at (60, 28), below its start.
eng::Animation 抛物线(double 长度, double 宽, double 高) {
    eng::Animation a(长度, false);
    auto& t = a.position_track(".");
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        double k = double(i) / steps;
        t.key(长度 * k, Vec2{宽 * k, -4 * 高 * k * (1 - k) + 高 * 0.4 * k});
    }
    return a;
}

// 去掉价格 recognises the painted box by this exact position and size, so the face has to draw it from
// this constant.
constexpr Rect2 k价格框{4, 52, 40, 13};

/// The face of a card: its frame, a plant glyph and the plant's name; the price box at the bottom.
eng::Node2D* 画卡面(eng::Node* 卡, const std::string& 植物名, bool 合成, bool 机甲) {
    auto* pic = 战斗模板::part(卡, "卡牌底图");
    Color 底 = 合成 ? 配色::合成底 : 配色::原版底, 边 = 合成 ? 配色::合成边 : 配色::原版边;
    // The mech colours are chosen last because the mech's card also lies in the fused folder and
    // would otherwise keep the fused ones.
    if (机甲) 底 = 配色::机甲底, 边 = 配色::机甲边;
    pic->look.round_rect(Rect2(0, 0, 卡牌大小.x, 卡牌大小.y), 5, 底).outlined(边, 2);
    pic->look.circle({24, 14}, 9, 边.lerp(Color{1, 1, 1, 1}, 0.3f));
    写名字(pic->look, 植物名);
    pic->look.rect(k价格框, 配色::价格底);
    return pic;
}

// 去掉价格 finds the label by this node name directly under the card. Seed cards hang it there;
// library cards hang it on the face instead.
eng::Label* 价格标签(eng::Node* parent) {
    auto* price = parent->make_child<eng::Label>("价格", "0", 11);
    price->set_position(k价格框.pos);
    price->set_size(k价格框.size);
    price->set_align(eng::TextAlign::Center);
    price->set_vcenter(true);
    price->set_color(配色::字);
    return price;
}

/// The hover hint above a card, hidden until the mouse is over it.
void 加提示(eng::Node* 卡) {
    // x 24 is half the card's width, so the box is centred on the card and overhangs it by 26 on
    // either side.
    auto* hint = 战斗模板::part(卡, "提示", {24, -16});
    hint->set_z_index(5);
    hint->look.round_rect(Rect2(-50, -12, 100, 22), 5, 配色::提示底);
    auto* text = hint->make_child<eng::Label>("说明", "", 12);
    text->set_position({-50, -12});
    text->set_size({100, 22});
    text->set_align(eng::TextAlign::Center);
    text->set_vcenter(true);
}

// Dresses the card passed in, or makes one when `c` is null. A passed card keeps its class, but
// its plant and cooldown are overwritten with the values for the path.
std::unique_ptr<eng::Node> 构建卡牌(const std::string& 路径, std::unique_ptr<父卡牌> c = nullptr) {
    const std::string 卡牌名 = 卡牌名之(路径);
    if (!c) c = 卡牌名 == "三发射手卡牌" ? std::make_unique<::三发射手卡牌>() : std::make_unique<父卡牌>(卡牌名);
    c->植物 = {植物路径(路径)};
    c->冷却时间 = 冷却时间(卡牌名);
    // A backward search from position 0 can match just at the start, which makes this a prefix
    // test.
    const bool 合成 = 路径.rfind("资源/合成植物/", 0) == 0;
    // The content type has to be settled before 画卡面 runs below, since it selects the mech colours.
    if (卡牌名 == "植物机甲卡牌") c->卡牌内容类型 = "植物机甲";
    // The path rule has already given this card the plant path "资源/道具卡牌/铲子/铲子"; it is cleared
    // again because the shovel makes no plant.
    if (路径 == k铲子卡牌) {
        c->卡牌内容类型 = "铲子";
        c->植物 = {};
    }
    c->set_size(卡牌大小);

    画卡面(c.get(), 植物名之(卡牌名), 合成, c->卡牌内容类型 == "植物机甲");
    价格标签(c.get());

    auto* bar = c->make_child<eng::ProgressBar>("冷却进度条", 卡牌大小);
    bar->set_fill_mode(eng::ProgressBar::Fill::TopToBottom);
    bar->set_colors(配色::冷却, Color{0, 0, 0, 0});
    bar->hide();

    加提示(c.get());

    auto* area = 战斗模板::area(c.get(), "Area卡牌", 卡牌大小, 卡牌大小 * 0.5);
    area->input_pickable = false;  // its button takes the presses

    auto* button = c->make_child<eng::BaseButton>("按钮");
    button->set_size(卡牌大小);

    auto* ap = c->make_child<eng::AnimationPlayer>("AnimationPlayer");
    ap->add_animation("抛物线", 抛物线(0.8, 60, 70));
    ap->add_animation("抛物线小", 抛物线(0.6, 40, 40));
    // Lies still, blinks for its last 3 s, then leaves.
    eng::Animation 闪烁(8.0, false);
    auto& 显 = 闪烁.visible_track(".");
    显.key(0, true);
    // Twelve keys a quarter second apart: index 0 at 5.0 hides, index 1 at 5.25 shows, and so on
    // to index 11 at 7.75, which shows. These times are exact in binary, so the cast cannot land
    // one index low.
    for (double t = 5.0; t < 8.0; t += 0.25) 显.key(t, static_cast<int>((t - 5.0) / 0.25) % 2 == 1);
    // The removal is keyed at the animation's full length; change the two together.
    闪烁.method_track(".").key(8.0, eng::call_method(&父卡牌::_销毁));
    ap->add_animation("闪烁消失", std::move(闪烁));

    // Comes after the last child is made, so that the whole tree is covered.
    c->claim_descendants();
    return c;
}

// --- library cards ---

template <class T>
std::function<std::unique_ptr<父库中卡牌>()> 库类() {
    // Hides the concrete class behind the base pointer, so one table can hold factories of
    // different classes. A new card is made per call.
    return [] { return std::unique_ptr<父库中卡牌>(std::make_unique<T>()); };
}

/// Each library card class with the card scene it makes (its own scene stands beside that one).
struct 库卡值 {
    const char* 卡牌路径;
    std::function<std::unique_ptr<父库中卡牌>()> 类;
};

const std::vector<库卡值>& 库卡表() {
    // Built once and never changed, which keeps the pointers from 库卡之 and the references in the
    // registered factories valid. The order here is also the order in which 摆放测试卡牌库 adds the
    // cards.
    static const std::vector<库卡值> t = {
        {"资源/植物/叶子/叶子卡牌", 库类<库中叶子卡牌>()},
        {"资源/植物/向日葵/向日葵卡牌", 库类<库中向日葵卡牌>()},
        {"资源/植物/豌豆射手/豌豆射手卡牌", 库类<库中豌豆射手卡牌>()},
        {"资源/植物/双发射手/双发射手卡牌", 库类<库中双发射手卡牌>()},
        {"资源/植物/小喷菇/小喷菇卡牌", 库类<库中小喷菇卡牌>()},
        {"资源/植物/咖啡豆/咖啡豆卡牌", 库类<库中咖啡豆卡牌>()},
        {"资源/植物/阳光菇/阳光菇卡牌", 库类<库中阳光菇卡牌>()},
        {"资源/植物/坚果/坚果卡牌", 库类<库中坚果卡牌>()},
        {"资源/植物/樱桃炸弹/樱桃炸弹卡牌", 库类<库中樱桃炸弹卡牌>()},
        {"资源/植物/大喷菇/大喷菇卡牌", 库类<库中大喷菇卡牌>()},
        {"资源/植物/土豆雷/土豆雷卡牌", 库类<库中土豆雷卡牌>()},
        {"资源/植物/寒冰射手/寒冰射手卡牌", 库类<库中寒冰射手卡牌>()},
        {"资源/植物/火爆辣椒/火爆辣椒卡牌", 库类<库中火爆辣椒卡牌>()},
        {"资源/植物/杨桃/杨桃卡牌", 库类<库中杨桃卡牌>()},
        {"资源/植物/墓碑吞噬者/墓碑吞噬者卡牌", 库类<库中墓碑吞噬者卡牌>()},
        {"资源/植物/双子向日葵/双子向日葵卡牌", 库类<库中双子向日葵卡牌>()},
        {"资源/植物/花盆/花盆卡牌", 库类<库中花盆卡牌>()},
        {"资源/植物/荷叶/荷叶卡牌", 库类<库中荷叶卡牌>()},
        {"资源/植物/猫尾草/猫尾草卡牌", 库类<库中猫尾草卡牌>()},
        {"资源/植物/忧郁菇/忧郁菇卡牌", 库类<库中忧郁菇卡牌>()},
        {"资源/植物/机枪射手/机枪射手卡牌", 库类<库中机枪射手卡牌>()},
        {"资源/植物/毁灭菇/毁灭菇卡牌", 库类<库中毁灭菇卡牌>()},
        {"资源/植物/魅惑菇/魅惑菇卡牌", 库类<库中魅惑菇卡牌>()},
        {"资源/合成植物/三发射手/三发射手卡牌", 库类<库中三发射手卡牌>()},
        {"资源/合成植物/双发射手坚果/双发射手坚果卡牌", 库类<库中双发射手坚果卡牌>()},
        {"资源/合成植物/双发寒冰坚果/双发寒冰坚果卡牌", 库类<库中双发寒冰坚果卡牌>()},
        {"资源/合成植物/坚果保龄球射手/保龄球射手卡牌", 库类<库中保龄球射手卡牌>()},
        {"资源/合成植物/坚果保龄球射手/樱桃保龄球射手/樱桃保龄球射手卡牌", 库类<库中樱桃保龄球射手卡牌>()},
        {"资源/合成植物/小喷豌豆射手/小喷豌豆射手卡牌", 库类<库中小喷豌豆射手卡牌>()},
        {"资源/合成植物/坚果小喷菇/坚果小喷菇卡牌", 库类<库中坚果小喷菇卡牌>()},
        {"资源/合成植物/豌豆小喷菇/豌豆小喷菇卡牌", 库类<库中豌豆小喷菇卡牌>()},
        {"资源/合成植物/杨桃菇/杨桃小喷菇卡牌", 库类<库中杨桃小喷菇卡牌>()},
        {"资源/合成植物/寒冰大喷菇/寒冰机枪大喷菇卡牌", 库类<库中寒冰机枪大喷菇卡牌>()},
        {"资源/合成植物/忧郁杨桃/忧郁杨桃卡牌", 库类<库中忧郁杨桃卡牌>()},
        {"资源/合成植物/毁灭菇射手/毁灭菇射手卡牌", 库类<库中毁灭菇射手卡牌>()},
        {"资源/合成植物/樱花炸弹/樱花炸弹卡牌", 库类<库中樱花炸弹卡牌>()},
        {"资源/合成植物/绯樱土豆雷/绯樱土豆雷卡牌", 库类<库中绯樱土豆雷卡牌>()},
        {"资源/合成植物/辣椒土豆雷/辣椒土豆雷卡牌", 库类<库中辣椒土豆雷卡牌>()},
        {"资源/合成植物/坚果吞噬者/坚果吞噬者卡牌", 库类<库中坚果吞噬者卡牌>()},
        {"资源/合成植物/魅惑菇猫尾草/魅惑菇猫尾草卡牌", 库类<库中魅惑菇猫尾草卡牌>()},
    };
    return t;
}

// Puts "库中" before the last path part: "资源/植物/坚果/坚果卡牌" becomes "资源/植物/坚果/库中坚果卡牌".
std::string 库卡路径之(const std::string& 卡牌路径) {
    size_t cut = 卡牌路径.rfind('/') + 1;
    return 卡牌路径.substr(0, cut) + "库中" + 卡牌路径.substr(cut);
}

std::unique_ptr<父库中卡牌> 构建库中卡牌(const 库卡值& v) {
    const std::string 植物名 = 植物名之(卡牌名之(v.卡牌路径));
    auto c = v.类();
    // The plant name is the default node name; 摆放测试卡牌库 reads it back for the shovel's unlock test
    // and replaces it on fused cards.
    c->set_name(植物名);
    c->set_size(卡牌大小);
    auto* pic = 画卡面(c.get(), 植物名, std::string(v.卡牌路径).rfind("资源/合成植物/", 0) == 0, false);
    价格标签(pic);
    // Both shades start hidden and are told apart by node name; the number is the opacity of the
    // black.
    for (auto [名, 暗] : {std::pair{"卡牌全暗", 0.6f}, std::pair{"卡牌半暗", 0.3f}}) {
        auto* overlay = 战斗模板::part(c.get(), 名);
        overlay->look.round_rect(Rect2(0, 0, 卡牌大小.x, 卡牌大小.y), 5, Color{0, 0, 0, 暗});
        overlay->hide();
    }
    加提示(c.get());
    战斗模板::area(c.get(), "Area库中卡牌", 卡牌大小, 卡牌大小 * 0.5);
    c->claim_descendants();
    return c;
}

// Compares the text, not the pointers. Null means the path has no entry, as with the shovel's and
// the mech's cards, which are placed by code of their own.
const 库卡值* 库卡之(const std::string& 卡牌路径) {
    for (auto& v : 库卡表())
        if (卡牌路径 == v.卡牌路径) return &v;
    return nullptr;
}

std::unique_ptr<eng::Node> 构建铲子(const std::string& 名) {
    auto s = 新铲子(名);
    s->look.rect(Rect2(-3, -24, 6, 30), Color::rgb8(140, 100, 60))
        .polygon({{-12, 6}, {12, 6}, {9, 24}, {0, 30}, {-9, 24}}, Color::rgb8(170, 176, 186))
        .outlined(Color::rgb8(90, 94, 104), 1.5);
    s->look.text({0, 32}, 名, 10, Color{1, 1, 1, 1}, eng::TextAlign::Center);
    s->claim_descendants();
    return s;
}
} // namespace

std::unique_ptr<eng::Node> 装成卡牌(std::unique_ptr<父卡牌> 卡, const std::string& 卡牌路径) {
    return 构建卡牌(卡牌路径, std::move(卡));
}

// Does nothing for null or for a card without these children. The label is merely hidden, so
// lookups by name still find it, while the box is part of the face's drawing and has to be erased
// from its shapes. A second call changes nothing.
void 去掉价格(eng::Node* 卡) {
    if (!卡) return;
    if (auto* price = 卡->get<eng::Node2D>("价格")) price->hide();
    if (auto* pic = 卡->get<eng::Node2D>("卡牌底图")) {
        auto& shapes = pic->look.shapes;
        // Exact comparison works because the drawn box and the test use the same constant.
        std::erase_if(shapes, [](const eng::Shape& s) {
            return s.kind == eng::ShapeKind::Rect && s.pos == k价格框.pos && s.size == k价格框.size;
        });
    }
}

std::string 植物路径(const std::string& 卡牌路径) {
    auto it = 植物例外().find(卡牌路径);
    if (it != 植物例外().end()) return it->second;
    const std::string 卡牌名 = 卡牌名之(卡牌路径);
    // A name no longer than the suffix leaves no plant name. Otherwise "资源/植物/坚果/坚果卡牌" gives
    // "资源/植物/坚果/坚果".
    if (卡牌名.size() <= std::string("卡牌").size()) return "";
    return 卡牌路径.substr(0, 卡牌路径.rfind('/') + 1) + 植物名之(卡牌名);
}

// "坚果卡牌" is listed and gives 1500; "杨桃卡牌" is not and gives 750.
int 冷却时间(const std::string& 卡牌名) {
    auto it = 冷却表().find(卡牌名);
    return it == 冷却表().end() ? k默认冷却 : it->second;
}

const std::vector<std::string>& 卡牌路径() {
    // Built on the first call and kept. A path met again is dropped, so it holds its first place
    // in the order. Fused entries whose name does not end in "卡牌" are shovels, which 注册 handles
    // separately.
    static const std::vector<std::string> v = [] {
        std::vector<std::string> out;
        auto add = [&out](const std::string& p) {
            if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
        };
        for (auto& [名, 路径] : Mk卡牌目录::原版卡牌表()) add(路径);
        for (auto& [名, 路径] : Mk卡牌目录::合成卡牌表())
            if (名.ends_with("卡牌")) add(路径);
        for (const char* p : k库中独有) add(p);
        return out;
    }();
    return v;
}

void 摆放测试卡牌库(父游戏场景& 关卡, const std::set<std::string>* 起始解锁) {
    auto 摆 = [](eng::Node* 容器, const std::string& 卡牌路径, bool 已解锁, bool 按卡牌名) {
        const 库卡值* v = 库卡之(卡牌路径);
        // A level that lacks one of the containers is simply not filled there.
        if (!容器 || !v) return;
        auto c = 构建库中卡牌(*v);
        c->已解锁 = 已解锁;
        if (按卡牌名) c->set_name(卡牌名之(卡牌路径));
        容器->add_child(std::move(c));
    };
    eng::Node* 卡牌库 = 关卡.get_node_or_null("卡牌库/卡牌容器");
    eng::Node* 枝合 = 关卡.get_node_or_null("卡牌库/枝合卡牌库/卡牌容器");
    eng::Node* 新植物 = 关卡.get_node_or_null("卡牌库/枝合卡牌库/已解锁新植物/卡牌容器");
    // A null set means no restriction, so the test then passes for every name.
    auto 解锁 = [起始解锁](const std::string& 名) { return !起始解锁 || 起始解锁->count(名) > 0; };
    for (auto& v : 库卡表()) {
        const std::string 路径 = v.卡牌路径;
        // The leaf's library card is registered but not laid out in these libraries.
        if (路径.ends_with("叶子卡牌")) continue;
        if (路径.rfind("资源/植物/", 0) == 0) {
            // A plant's base and splice cards share one file: equal scene values.
            const bool 开 = 解锁(植物名之(卡牌名之(路径)));
            摆(卡牌库, 路径, 开, false);
            摆(枝合, 路径, 开, false);
        } else {
            // Fused cards start locked whatever `起始解锁` holds, and go by the card name, such as
            // "双发射手坚果卡牌", where base cards keep the plant name.
            摆(新植物, 路径, false, true);
        }
    }
    // The shovel's library card takes its card scene from its own scene values.
    if (枝合) {
        // The shovel has no table entry, so one is made on the spot; the builder needs it just for
        // the length of the call.
        auto c = 构建库中卡牌({k铲子卡牌, 库类<父库中卡牌>()});
        c->卡牌路径 = k铲子卡牌;
        c->已解锁 = 解锁(c->name());
        枝合->add_child(std::move(c));
    }
}

void 摆放机甲卡牌(父游戏场景& 关卡) {
    eng::Node* 新植物 = 关卡.get_node_or_null("卡牌库/枝合卡牌库/已解锁新植物/卡牌容器");
    if (!新植物) return;
    // Kept out of 库卡表, so that 摆放测试卡牌库 does not place the mech's card in ordinary test levels.
    static const 库卡值 v{"资源/合成植物/超级植物/植物机甲卡牌", 库类<库中植物机甲卡牌>()};
    auto c = 构建库中卡牌(v);
    c->自动解锁 = true;  // whatever a player file says
    c->set_name(卡牌名之(v.卡牌路径));
    新植物->add_child(std::move(c));
}

void 注册(eng::ResourceRegistry& 表) {
    // Capturing by reference is sound because the table is static and outlives the loop.
    for (auto& v : 库卡表()) 表.add(库卡路径之(v.卡牌路径), [&v] { return std::unique_ptr<eng::Node>(构建库中卡牌(v)); });
    for (const std::string& 路径 : 卡牌路径()) 表.add(路径, [路径] { return 构建卡牌(路径); });
    表.add(k铲子卡牌, [] { return 构建卡牌(k铲子卡牌); });
    // The name is copied into the factory, which is called after this loop has ended.
    for (auto& [名, 路径] : Mk卡牌目录::合成卡牌表())
        if (!名.ends_with("卡牌")) 表.add(路径, [名 = 名] { return 构建铲子(名); });
    表.add("资源/植物/卡牌容器", [] { return std::make_unique<eng::Node2D>("卡牌容器"); });
}

} // namespace 卡牌模板
