/*
 * Builds the star and cattail plants and their projectiles, and registers a builder for each under
 * its resource path. A plant is a body with a head on its picture, or, in the older form, a body
 * that carries the muzzle points itself. Plants hold their projectile as a resource path, which
 * must be one registered here for the shot to be found. Animation tracks are relative to the node
 * that owns the player, so the same motion needs another path when the player sits elsewhere.
 */
#include "game/scenes/杨桃猫尾草模板.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "game/plants/功能植物.h"
#include "game/plants/动画基类.h"
#include "game/plants/杨桃子弹.h"
#include "game/plants/父杨桃头.h"
#include "game/plants/父猫尾草头.h"
#include "game/scenes/战斗模板.h"
#include "game/scenes/植物部件.h"
#include "game/scenes/静默部件.h"

using eng::Color;
using eng::Rect2;
using eng::Vec2;
using 战斗模板::area;
using 战斗模板::part;
using namespace 植物部件;

namespace 杨桃猫尾草模板 {

namespace {
constexpr double kPi = std::numbers::pi;

// --- scene values (seconds of animation time) ---
struct 时长值 {
    double 杨桃摇摆 = 1.5;             // loops: a star every 1.5 s
    double 猫尾草摇摆 = 1.5, 猫尾草攻击 = 2.0;  // the attack plays at 2: 1 s
    double 判断周期 = 0.5;
};
const 时长值 k时长;

struct 子弹值 {
    const char* 路径;
    bool 星;
    double 伤害, 速度;
    const char* 轨迹;
    bool 魅惑;
    Color 颜色;
};
// The registered builders keep references into this vector, so it has to stay a static that is
// filled once. Returned by value, the rows would be gone before a projectile is built.
const std::vector<子弹值>& 子弹表() {
    static const std::vector<子弹值> t = {
        {杨桃子弹, true, 20, 5, "自由角度", false, Color::rgb8(250, 210, 60)},
        {忧郁杨桃子弹, true, 20, 5, "自由角度", false, Color::rgb8(170, 100, 200)},
        {猫尾草子弹, false, 20, 6, "追踪", false, Color::rgb8(120, 200, 90)},
        {魅惑菇猫尾草子弹, false, 20, 6, "追踪", true, Color::rgb8(240, 120, 210)},
    };
    return t;
}

// Ten corners, 36 degrees apart, starting straight up (y grows downwards). Even corners lie at the
// full radius and odd ones at 0.45 of it: r = 20 gives tips at 20 and notches at 9.
eng::Look 星形(double r, Color c) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        pts.push_back({rr * std::cos(a), rr * std::sin(a)});
    }
    eng::Look l;
    l.polygon(pts, c).outlined(c.lerp(Color{0, 0, 0, 1}, 0.4f), 1);
    return l;
}

std::unique_ptr<eng::Node> 构建子弹(const 子弹值& v) {
    // Both branches end up as the base pointer, so the rest of the builder is shared. The star
    // class supplies its own node name, while the spike is a plain projectile named here.
    std::unique_ptr<父子弹> b = v.星 ? std::make_unique<父杨桃子弹>() : std::make_unique<父子弹>("猫尾草子弹");
    b->伤害 = v.伤害;
    b->速度 = v.速度;
    b->运动轨迹 = v.轨迹;
    b->魅惑 = v.魅惑;
    b->粒子 = "资源/植物/豌豆射手/豌豆子弹粒子";
    part(b.get(), "影子");
    auto* pic = part(b.get(), "子弹贴图");
    part(pic, "参考");
    // The inner picture has the same name as its parent, so its path is "子弹贴图/子弹贴图". The spin is
    // given for stars alone, since a spike has to keep pointing along its flight.
    auto* 图 = part(pic, "子弹贴图");
    if (v.星) 图->look = 星形(8, v.颜色);
    else 图->look.polygon({{-8, -2}, {8, 0}, {-8, 2}}, v.颜色);  // the spike, pointing along its flight
    b->旋转速度 = v.星 ? 4 : 0;
    area(b.get(), "Area父子弹", {14, 14});
    // Half a side is 9: the star's radius of 8 plus its outline of 1, so the notice covers the
    // whole drawing and not just the smaller hit area.
    b->make_child<eng::VisibleOnScreenNotifier>("屏幕通知")->rect = Rect2(-9, -9, 18, 18);
    b->make_child<父子弹动画>("AnimationPlayer");
    静默部件::静默(b.get());
    b->claim_descendants();
    return b;
}

/// Muzzle points around the head, named by the degrees they aim at.
void 加炮口(eng::Node* 位置, std::initializer_list<int> 度数, double 半径) {
    for (int d : 度数) {
        // Degrees run clockwise on screen because y grows downwards: at radius 18, 90 gives {0,
        // 18} below the head and 270 gives {0, -18} above it.
        const double a = d * kPi / 180;
        part(位置, std::to_string(d), {半径 * std::cos(a), 半径 * std::sin(a)});
    }
}

std::unique_ptr<eng::Node> 构建杨桃(const char* 名称, bool 忧郁) {
    auto p = std::make_unique<名称植物>(名称);
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    stem->look = eng::Look{};
    父杨桃头* h = 忧郁 ? 加头<忧郁杨桃头>(*p, pic) : 加头<父杨桃头>(*p, pic);
    h->set_position({0, -8});
    h->子弹 = 忧郁 ? 忧郁杨桃子弹 : 杨桃子弹;
    // The head turns its star with it: the sway moves its body only.
    auto* 身 = part(h, "身体");
    身->look = 星形(20, 忧郁 ? Color::rgb8(150, 90, 190) : Color::rgb8(250, 200, 50));
    身->look.circle({-5, -2}, 2, Color{0, 0, 0, 1}).circle({5, -2}, 2, Color{0, 0, 0, 1});
    // The muzzle points are a sibling of "身体", so the breathing scale on the body does not shift
    // where stars leave.
    auto* 位置 = part(h, "位置");
    if (忧郁) 加炮口(位置, {0, 45, 90, 135, 180, 225, 270, 315}, 18);
    else 加炮口(位置, {270, 90, 180, 330, 30}, 18);
    auto* ap = 播放器(h);
    ap->add_animation("摇摆", 动画(k时长.杨桃摇摆, true, 动作::呼吸, "身体"));
    ap->play("摇摆");
    写名(pic->look, 名称);
    静默部件::静默(p.get());
    p->claim_descendants();
    return p;
}

std::unique_ptr<eng::Node> 构建杨桃旧版() {
    // The leading :: is needed: inside this namespace the plain name is the resource path
    // constant, which hides the class.
    auto p = std::make_unique<::杨桃旧版>();
    p->子弹 = 杨桃子弹;
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    stem->look = eng::Look{};
    // This assignment replaces the whole picture, so the name has to be written after it, as the
    // call near the end does.
    pic->look = 星形(20, Color::rgb8(230, 180, 40));
    auto* 位置 = part(p.get(), "位置", {0, -8});
    const struct {
        const char* 名;
        Vec2 在;
    } 炮口[] = {{"上", {0, -18}}, {"右上", {16, -10}}, {"右下", {16, 10}}, {"下", {0, 18}}, {"左", {-18, 0}}};
    for (auto& k : 炮口) part(位置, k.名, k.在);
    auto* ap = 播放器(p.get());
    // The player belongs to the plant itself here, not to a head, so the track names the body
    // picture "植物".
    ap->add_animation("摇摆", 动画(k时长.杨桃摇摆, true, 动作::呼吸, "植物"));
    ap->play("摇摆");
    写名(pic->look, "杨桃旧版");
    静默部件::静默(p.get());
    p->claim_descendants();
    return p;
}

std::unique_ptr<eng::Node> 构建猫尾草(const char* 名称, bool 魅惑) {
    auto p = std::make_unique<名称植物>(名称);
    p->水陆类型 = "水陆";
    auto [pic, stem] = 战斗模板::加植物身体(p.get());
    stem->look = eng::Look{};
    父猫尾草头* h = 魅惑 ? 加头<父魅惑菇猫尾草头旧版>(*p, pic) : 加头<父猫尾草头>(*p, pic);
    h->子弹 = 魅惑 ? 魅惑菇猫尾草子弹 : 猫尾草子弹;
    const Color 毛 = 魅惑 ? Color::rgb8(230, 130, 210) : Color::rgb8(240, 230, 200);
    h->look.ellipse({0, 4}, {22, 9}, Color::rgb8(70, 170, 70)).ellipse({0, -10}, {13, 12}, 毛)
        .polygon({{-9, -20}, {-5, -30}, {-2, -20}}, 毛).polygon({{2, -20}, {5, -30}, {9, -20}}, 毛);
    auto* rig = part(h, "原版动画");
    auto* 尾 = part(rig, "CattailTail2", {12, -30});
    尾->look.line({{-12, 20}, {-4, 4}, {0, 0}}, Color::rgb8(90, 150, 60), 3).circle({0, 0}, 4, Color::rgb8(150, 90, 50));
    auto* ap = 播放器(h);
    // With no track path given, the breath scales the player's parent, which is the whole head.
    // Neither clip loops and neither is started by this builder, unlike the star's sway.
    ap->add_animation("摇摆", 动画(k时长.猫尾草摇摆, false, 动作::呼吸));
    ap->add_animation("攻击", 动画(k时长.猫尾草攻击, false, 动作::摇, "原版动画"));
    时钟(h, "判断有僵尸时钟", k时长.判断周期);
    写名(pic->look, 名称);
    静默部件::静默(p.get());
    p->claim_descendants();
    return p;
}
} // namespace

void 注册(eng::ResourceRegistry& 表) {
    表.add(杨桃, [] { return 构建杨桃("杨桃", false); });
    表.add(忧郁杨桃, [] { return 构建杨桃("忧郁杨桃", true); });
    表.add(杨桃旧版, [] { return 构建杨桃旧版(); });
    表.add(猫尾草, [] { return 构建猫尾草("猫尾草", false); });
    表.add(魅惑菇猫尾草, [] { return 构建猫尾草("魅惑菇猫尾草", true); });
    for (auto& v : 子弹表()) 表.add(v.路径, [&v] { return 构建子弹(v); });
}

} // namespace 杨桃猫尾草模板
