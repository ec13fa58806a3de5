/*
 * Carries a zombie from its scaled entry to its removal. The status timer and the body area's
 * signal choose the target and the animation; the rig's frame handler then reads the play head and
 * turns it into steps and bites. Damage goes to one layer per hit, refreshes the looks and may
 * drop an arm, a head or an accessory. Defeat and charring both end in _移除, whose flag lets the
 * first exit win. Slow, freeze and charm are shared flags, from which speed factor and tint are
 * worked out again when one of them runs out.
 */
#include "game/zombies/父僵尸原版.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <set>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/战斗辅助.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/battle/碰撞表.h"
#include "game/battle/父草地方格.h"
#include "game/plants/父植物.h"
#include "game/zombies/僵尸部件动画.h"

namespace {
constexpr double kPermanentCharm = -88888888;
// Body health from 90 to 170, both included, costs the arm, and less than 90 the head: at 90 the
// head still holds.
constexpr int kArmLossHigh = 170;
constexpr int kHeadLossBelow = 90;

void set_visible_of(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}

bool is_visible_node(eng::Node* n) {
    auto* n2 = dynamic_cast<eng::Node2D*>(n);
    return n2 && n2->visible();
}

/// Shows a part's drop scene and plays it (a missing scene drops nothing).
void 掉下(父部件掉落动画* 掉落) {
    if (!掉落) return;
    掉落->show();
    掉落->_播放();
}

/// Whole hit points, cut toward zero.
int cut(double v) { return static_cast<int>(v); }

/// Which of `count` looks a value shows: 1 for the top band down to `count` for the lowest.
int look_for(int hp, int max, int count) {
    // With max 270 and 3 looks the bounds are 180 and 90: 181 shows look 1, 180 shows look 2, and
    // 90 or less shows look 3.
    for (int k = 1; k < count; ++k)
        if (hp > max * (count - k) / count) return k;
    return count;
}

void show_only_look(eng::Node* container, int look, int count) {
    for (int k = 1; k <= count; ++k)
        set_visible_of(container->find_child_named("状态" + std::to_string(k)), k == look);
}

void hide_looks(eng::Node* container) {
    // Goes by the name prefix and needs no count, so it works for containers with 3 or 5 looks
    // alike.
    for (auto& c : container->children())
        if (c->name().rfind("状态", 0) == 0) set_visible_of(c.get(), false);
}
} // namespace

父僵尸原版::父僵尸原版(std::string name) : eng::Node2D(std::move(name)) {
    类型 = "僵尸";
    僵尸阵营 = true;
}

// Looked up once: the rig asks for its player several times a frame.
eng::AnimationPlayer* 父僵尸原版::动画() const { return 动画_.找(*this, "AnimationPlayer"); }
eng::Area* 父僵尸原版::身体区域() const { return 身体区域_.找(*this, "Area父僵尸"); }

std::string 父僵尸原版::当前动画() const {
    auto* ap = 动画();
    return ap ? ap->current_animation() : std::string();
}

bool 父僵尸原版::在预览中() const { return parent() && parent()->name() == "僵尸预览"; }

std::string 父僵尸原版::倒下模板(const std::string& 倒下类型) {
    static const std::map<std::string, std::string> 表{
        {"普通僵尸倒下", "资源/僵尸/普通僵尸/普通僵尸倒下原版"},
        {"小鬼僵尸倒下", "资源/僵尸/小鬼僵尸/小鬼僵尸倒下原版"},
        {"撑杆僵尸倒下", "资源/僵尸/撑杆僵尸/撑杆僵尸倒下原版"},
        {"鸭子僵尸倒下", "资源/僵尸/鸭子僵尸/鸭子僵尸倒下"},
        {"读报僵尸倒下", "资源/僵尸/读报僵尸/读报僵尸倒下"},
        {"魔法尸倒下", "资源/合成僵尸/魔法尸/魔法尸倒下"},
        {"潜水僵尸倒下", "资源/僵尸/潜水僵尸/潜水僵尸倒下"},
        {"海豚僵尸倒下", "资源/僵尸/海豚僵尸/海豚僵尸倒下"},
        {"海豚潜水僵尸倒下", "资源/合成僵尸/海豚潜水僵尸/海豚潜水僵尸倒下"},
        {"印第安僵尸倒下", "资源/合成僵尸/印第安僵尸/印第安僵尸倒下"},
        {"鸡僵尸倒下", "资源/合成僵尸/小鬼鸡僵尸/小鬼鸡僵尸倒下"},
    };
    auto it = 表.find(倒下类型);
    // On an empty result _生成倒下动画 makes no scene and goes straight to the removal.
    return it == 表.end() ? std::string() : it->second;
}

std::string 父僵尸原版::黑化模板(const std::string& 黑化类型) {
    // An empty path means no charred figure, but _黑化 still removes the zombie. Apart from the
    // imp's own scene, every other kind name gets the common one.
    if (黑化类型 == "无") return "";
    if (黑化类型 == "小鬼僵尸黑化") return "资源/僵尸/小鬼僵尸/小鬼僵尸黑化/小鬼僵尸黑化原版";
    return "资源/僵尸/黑化动画/僵尸黑化动画";
}

// --- entry and ready ---

void 父僵尸原版::on_enter_tree() {
    // Entering the tree again must not multiply the health a second time.
    if (已缩放_) return;
    已缩放_ = true;
    // A battle opened before any difficulty slider has spoken plays at factor 1.
    double f = 1.0;
    if (Mk* m = mk(); m && m->僵尸血量倍率) f = *m->僵尸血量倍率;
    最大血量 = cut(最大血量 * f);
    血量 = cut(血量 * f);
    // Accessories shrink with a factor below 1 but do not grow with one above it: at 1.5 a body of
    // 270 gets 405 while an accessory of 100 stays 100; at 0.5 they get 135 and 50.
    if (f < 1) {
        饰品1最大血量 = cut(饰品1最大血量 * f);
        饰品1血量 = cut(饰品1血量 * f);
        饰品2最大血量 = cut(饰品2最大血量 * f);
        饰品2血量 = cut(饰品2血量 * f);
    }
}

void 父僵尸原版::on_ready() {
    _饰品1贴图变化();
    set_visible_of(get_node_or_null("影子"), 有影子);
    if (是否换头) _隐藏原版头();
    else _显示原版头();
    set_visible_of(get_node_or_null("受伤动画/饰品1掉落动画"), false);
    auto* ap = 动画();
    if (在预览中()) {
        // With its shapes off a display copy meets no other area, so no eat or damage starts from
        // a collision.
        if (auto* 区域 = 身体区域())
            for (auto* s : 区域->shapes()) s->disabled = true;
        if (ap) ap->play(饰品2血量 == 0 ? (出路类型 == "水路" ? "摇摆_鸭子" : "摇摆") : "摇摆_铁门");
        if (auto* 头 = 换头.get()) 头->set_process_mode(eng::ProcessMode::Disabled);
    } else {
        if (ap) ap->play(行走类型);
        if (auto* 头 = 换头.get()) 头->set_process_mode(eng::ProcessMode::Inherit);
    }
    _随机动画速度();
    移动速度初始 = 移动速度;
    // Read after _随机动画速度, so this keeps the rolled pace and not the scene's own scale.
    动画速度初始 = ap ? ap->speed_scale() : 1.0;

    if (auto* 时钟 = get<eng::Timer>("状态时钟")) 时钟->timeout.connect([this] { _on_状态时钟_timeout(); }, this);
    if (auto* 区域 = 身体区域())
        区域->area_entered.connect([this](eng::Area* a) { _on_area父僵尸_area_entered(a); }, this);
}

void 父僵尸原版::_随机动画速度() {
    if (!tree()) return;
    auto& rng = tree()->rng();
    double 速度 = rng.randf_range(0.96, 1.06);
    if (auto* ap = 动画()) ap->set_speed_scale(速度);
    // A second, separate roll: the first is the player's scale from the start, this one the factor
    // that _行走和吃变速 applies on later frames.
    随机动画倍率 = rng.randf_range(0.96, 1.06);
}

// --- movement and bites ---

void 父僵尸原版::_移动(double t) {
    auto* ap = 动画();
    // The step grows with the player's scale, which keeps ground speed and animation together: a
    // slow of 0.5 halves both, and a freeze brings the scale, and with it the step, to 0.
    double 动画速度 = ap ? ap->speed_scale() : 1.0;
    // Comparing bits makes the cached vector belong to exactly this angle; even 0.0 and -0.0 count
    // as different, and an unchanged NaN is not worked out again.
    if (!有方向_ || std::bit_cast<uint64_t>(方向角_) != std::bit_cast<uint64_t>(移动角度)) {
        double 弧度 = 移动角度 * std::numbers::pi / 180.0;
        方向_ = {std::cos(弧度), std::sin(弧度)};
        方向角_ = 移动角度;
        有方向_ = true;
    }
    eng::Vec2 方向 = 方向_;
    // At 180 degrees the vector is (-1, about 0), a walk to the left; charm turns it to the right
    // without touching the cached value.
    if (魅惑状态) 方向 = -方向;
    set_position(position() + 方向 * (移动速度 * t * Mk::僵尸移动倍率常数 * 动画速度));
}

void 父僵尸原版::_咬敌人() {
    eng::Node* 目标 = 当前植物.get();
    auto* 对方 = dynamic_cast<战场对象*>(目标);
    // The target may be gone, queued for deletion or on this side by now. Returning here leaves
    // 已攻击 false, so a later frame inside the same window can still bite.
    if (!目标 || !对方 || 目标->is_queued_for_deletion() || 对方->僵尸阵营 == 僵尸阵营) return;
    Mk* m = mk();
    if (对方->类型 == "植物") {
        // A lily pad carrying a plant passes the bite on to that plant.
        if (目标->parent() && 目标->parent()->name() == "荷叶") {
            eng::Node* 格子 = 目标->parent()->parent();
            eng::Node* 上面 = 格子 ? 格子->find_child_named("植物") : nullptr;
            if (上面 && 上面->child_count() > 0 && 上面->child(0)) {
                目标 = 上面->child(0);
                // Kept as the target, so the next bite starts from the carried plant until a new
                // search or collision replaces it.
                当前植物 = 目标->ref();
            }
        }
        auto* 植物 = dynamic_cast<父植物*>(目标);
        if (m) m->音效播放(m->僵尸咬音效);
        if (植物) {
            植物->血量 -= 攻击力;
            if (植物->血量 <= 0) {
                // The deletion is only queued, which is why the flash below can still use 植物.
                植物->queue_free();
                _播放声音("吃掉");
            }
            植物->_受伤闪烁();
        }
    } else if (auto* 僵尸 = dynamic_cast<父僵尸原版*>(目标)) {
        if (m) m->音效播放(m->僵尸咬音效);
        僵尸->_饰品和本体被伤害(this, 攻击力);
    }
    // The bite is spent: further frames in this window do nothing until _按窗口咬 clears the flag.
    已攻击 = true;
}

void 父僵尸原版::_按窗口咬(double p, const 咬窗口& 第一口, const 咬窗口& 第二口) {
    // With the first window {1, 1.1, 1.2}, a frame at 1.03 bites, one at 1.06 finds 已攻击 set, and
    // one at 1.15 clears it for the second window. The bounds themselves belong to no interval.
    if (p > 第一口.开始 && p < 第一口.咬完 && !已攻击) _咬敌人();
    else if (p > 第一口.咬完 && p < 第一口.清完) 已攻击 = false;
    else if (p > 第二口.开始 && p < 第二口.咬完 && !已攻击) _咬敌人();
    else if (p > 第二口.咬完 && p < 第二口.清完) 已攻击 = false;
}

void 父僵尸原版::_行走和吃变速(double 吃倍数) {
    auto* ap = 动画();
    if (!ap) return;
    // A roll of 1.02 under a slow of 0.5 walks at 0.51, and with 吃倍数 2 eats at 1.02. Animations
    // other than these two keep the scale they had.
    const double f = 随机动画倍率 * 属性变速倍率;
    if (ap->current_is(行走类型)) ap->set_speed_scale(f);
    else if (ap->current_is(吃类型)) ap->set_speed_scale(f * 吃倍数);
}

eng::AnimationPlayer* 父僵尸原版::_帧开始(double 掉头每帧掉血) {
    _动画速度校正();
    // The drain can defeat the zombie; the null then keeps the rig from walking or biting in that
    // same frame.
    if (_掉头后掉血(掉头每帧掉血)) return nullptr;
    auto* ap = 动画();
    if (!ap) return nullptr;
    当前动画位置 = ap->current_position();
    return ap;
}

void 父僵尸原版::_原版帧(double delta, double 掉头每帧掉血, bool (*滑行窗口)(double)) {
    auto* ap = _帧开始(掉头每帧掉血);
    if (!ap) return;
    const double p = 当前动画位置;
    if (ap->current_is(行走类型)) {
        // The body moves only while the window accepts the play head: 普通滑行窗口 takes 0.5 and 2.5 but
        // not 1.5, so the zombie halts between strides.
        if (滑行窗口(p)) _移动(delta);
    } else if (ap->current_is(吃类型)) {
        _按窗口咬(p, {1, 1.1, 1.2}, {2.75, 2.85, 2.95});
    }
}

void 父僵尸原版::_生成水花() {
    Mk* m = mk();
    if (!m || !m->场景.get() || !tree()) return;
    auto 新 = tree()->resources().instantiate("资源/特效/水花/水花原版");
    auto* n = dynamic_cast<eng::Node2D*>(新.get());
    if (!n) return;
    eng::Vec2 在 = global_position();
    m->场景->add_child(std::move(新));
    // Set once the node has its parent, since a global position is resolved against the parent's
    // transform.
    n->set_global_position(在);
    n->set_z_index(8);
}

void 父僵尸原版::_生成水花带音效(double 偏移) {
    Mk* m = mk();
    if (!m || !m->场景.get() || !tree()) return;
    m->音效播放(m->种水里音效);
    auto 新 = tree()->resources().instantiate("资源/特效/水花/水花原版");
    auto* n = dynamic_cast<eng::Node2D*>(新.get());
    if (!n) return;
    // At x 400 an 偏移 of 30 puts the splash at 370; a negative one would put it to the right.
    eng::Vec2 在 = global_position() - eng::Vec2{偏移, 0};
    m->场景->add_child(std::move(新));
    n->set_global_position(在);
    n->set_z_index(8);
}

void 父僵尸原版::_身体区域开(bool 开) {
    auto apply = [this, 开] {
        // Tested when the deferred call runs, not when it is queued, so a zombie defeated in
        // between keeps its shapes off.
        if (开 && 已倒下) return;
        if (auto* 区域 = 身体区域())
            for (auto* s : 区域->shapes()) s->disabled = !开;
    };
    if (tree()) tree()->call_deferred(apply, this);
    else apply();
}

void 父僵尸原版::_撑杆僵尸和保龄球互动(eng::Area* 区域) {
    auto* 子弹 = dynamic_cast<父子弹*>(父子弹::区域所属(区域));
    if (子弹 && 子弹->运动轨迹 == "坚果保龄球" && 有撑杆状态)
        if (auto* ap = 动画()) ap->play("撑杆");
}

// --- status clock ---

void 父僵尸原版::_on_状态时钟_timeout() {
    if (!已倒下 && !在预览中()) {
        Mk* m = mk();
        eng::Node* 敌 = m ? m->取区域内敌人(身体区域()) : nullptr;
        // Searched anew on each tick, so a target that has died or moved away is forgotten and the
        // eat gives way to the walk below.
        当前植物 = 敌 ? 敌->ref() : eng::Ref<eng::Node>();
        if (!敌) {
            // These play on with no enemy in reach; without the list the next tick would cut a
            // jump or a fall short with the walk.
            static const std::set<std::string> 继续播放{"撑杆", "倒下", "震惊", "进入狂暴", "攻击_魔法尸",
                                                    "攻击_狂暴", "跳水", "跳起", "出水", "入水", "攻击_刺",
                                                    "降落"};
            const std::string 现在 = 当前动画();
            if (auto* ap = 动画(); ap && !继续播放.count(现在)) {
                // These two eats go back to the walk through a transition, which is itself in the
                // list above and so is not cut off by the next tick.
                if (现在 == "吃_潜水") ap->play("入水");
                else if (现在 == "吃_小鬼鸡") ap->play("降落");
                else ap->play(行走类型);
            }
        }
    }
    if (_减速一拍()) _重算状态();
    if (_冻结一拍(*this)) _重算状态();
    if (_魅惑一拍()) {
        // The end of a charm reverses what its start did: side, collision setup, the plant head's
        // side and the facing. A fallen zombie keeps its mirrored scale.
        僵尸阵营 = true;
        碰撞表::设魅惑(*this, false);
        if (auto* 头 = 植物头.get()) 头->僵尸阵营 = true;
        if (!已倒下) set_scale({std::abs(scale().x), scale().y});
        _重算状态();
    }
}

void 父僵尸原版::_重算状态() {
    // An effect that ends leaves the ones still running in force.
    属性变速倍率 = 寒冰冻结状态 ? 0.0 : 寒冰减速状态 ? 当前减速倍率 : 1.0;
    // Freeze outranks slow and slow outranks charm. When a freeze ends over a running slow, the
    // factor goes from 0 to 当前减速倍率 and the slow's tint returns; charm changes the tint but not the
    // pace.
    eng::Color 染色 = 寒冰冻结状态 ? 冻结染色
                    : 寒冰减速状态 ? 当前减速染色
                    : 魅惑状态     ? 魅惑染色
                                   : eng::Color{1, 1, 1, 1};
    set_modulate(染色);
}

void 父僵尸原版::_元素属性加成(eng::Node* 来源) {
    // The damage methods take the hit off the shield before calling here, so the breaking hit
    // already passes its effect: with 20 points left, a plain shot of 20 gets through and one of
    // 10 does not.
    if (饰品2不可穿透 && 饰品2血量 > 0) return;
    auto* 子弹 = dynamic_cast<父子弹*>(来源);
    if (!子弹 || 子弹->类型 != "植物子弹") return;
    if (饰品2血量 > 0 && !子弹->穿甲) return;
    // Under a freeze no slow begins, as it would replace the factor 0 and the zombie would move
    // again. Otherwise a new slow restarts the clock and brings its own factor and tint.
    if (子弹->减速 && !寒冰冻结状态) {
        寒冰减速状态 = true;
        寒冰减速时间 = 0;
        当前减速倍率 = 子弹->减速倍率;
        当前减速染色 = 子弹->减速染色;
        属性变速倍率 = 子弹->减速倍率;
        set_modulate(子弹->减速染色);
    }
    const bool 倒下中 = 当前动画() == "倒下";
    if (子弹->冻结 && !倒下中) {
        寒冰冻结状态 = true;
        寒冰冻结时间 = 0;
        属性变速倍率 = 0;
        set_modulate(冻结染色);
    }
    // The ordinary charm is handled first and the permanent one second, so a projectile with both
    // leaves the permanent count in 魅惑时间.
    for (bool 永久 : {false, true}) {
        if (!(永久 ? 子弹->永久魅惑 : 子弹->魅惑) || 倒下中) continue;
        魅惑状态 = true;
        魅惑时间 = 永久 ? static_cast<int>(kPermanentCharm) : 0;
        子弹->已魅惑僵尸 = true;
        僵尸阵营 = false;
        碰撞表::设魅惑(*this, true);
        if (auto* 头 = 植物头.get()) 头->僵尸阵营 = false;
        set_modulate(魅惑染色);
        // The absolute value makes this repeatable: a second charm leaves the zombie mirrored
        // instead of turning it back.
        set_scale({-std::abs(scale().x), scale().y});
    }
}

// --- collision dispatch ---

void 父僵尸原版::_on_area父僵尸_area_entered(eng::Area* 区域) {
    if (!区域 || 已倒下) return;
    const std::string& 名 = 区域->name();
    eng::Node* 所属 = 父子弹::区域所属(区域);
    auto* 对方 = dynamic_cast<战场对象*>(所属);

    if (名.find("Area父子弹") != std::string::npos) {
        auto* 子弹 = dynamic_cast<父子弹*>(所属);
        if (子弹 && 子弹->僵尸阵营 != 僵尸阵营) {
            // The path decides who is hit: a bowling nut does no damage here, a homing shot hurts
            // only its chosen zombie, 平射要求行数 asks for the same row whatever the height, and the
            // other paths miss low and flying bodies.
            const std::string& 轨迹 = 子弹->运动轨迹;
            if (轨迹 == "坚果保龄球") {
                if (有撑杆状态) _撑杆僵尸和保龄球互动(区域);
            } else if (轨迹 == "追踪") {
                if (子弹->目标僵尸.get() == this) _饰品和本体被伤害(子弹, 子弹->伤害);
            } else if (轨迹 == "平射要求行数") {
                if (子弹->行数 == 行数) _饰品和本体被伤害(子弹, 子弹->伤害);
            } else if (!(是低矮身高(身高) || 身高 == "飞行")) {
                // A plain shot goes through the layers. A piercing one spares the row in 子弹不伤害的行数,
                // takes the layers if the shield is impenetrable, and otherwise hits the body
                // alone, unless 通过子弹计算僵尸伤害 is set; then nothing is taken off here.
                if (!子弹->穿甲) _饰品和本体被伤害(子弹, 子弹->伤害);
                else if (子弹->子弹不伤害的行数 == 行数) {
                } else if (饰品2不可穿透) _饰品和本体被伤害(子弹, 子弹->伤害);
                else if (!子弹->通过子弹计算僵尸伤害) _本体被伤害(子弹, 子弹->伤害);
            }
            return;
        }
    }
    if (名 == "Area灰烬" && 对方 && 对方->僵尸阵营 != 僵尸阵营) {
        auto* 灰 = dynamic_cast<父灰烬*>(所属);
        int 伤害 = 灰 ? 灰->伤害 : 0;
        // Zero stands for an outright kill, by charring or by plain removal, whatever health is
        // left. Another value is ordinary damage to the outermost layer.
        if (伤害 == 0) {
            if (灰 && 灰->碰到即移除) _移除();
            else _黑化();
        } else {
            _饰品和本体被伤害(所属, 伤害);
        }
        return;
    }
    if (名 == "Area父植物") {
        auto* 植物 = dynamic_cast<父植物*>(所属);
        if (植物 && !植物->无视 && 植物->行数 == 行数) {
            当前植物 = 植物->ref();
            // A plant flat on the ground becomes the target but starts no eat or jump.
            if (植物->身高 == "贴地") return;
            auto* ap = 动画();
            if (!ap) return;
            if (名称 == "撑杆僵尸") {
                if (有撑杆状态) {
                    ap->play("撑杆");
                    // The shapes go off for the length of the jump, so that areas passed on the
                    // way neither hurt the zombie nor change its animation.
                    for (auto* s : 身体区域()->shapes()) s->disabled = true;
                } else ap->play(吃类型);
            } else if (名称 == "印第安僵尸") {
                if (有撑杆状态) ap->play(植物->名称.find("坚果") != std::string::npos ? "攻击_刺" : "撑杆");
                else ap->play(吃类型);
            } else if (名称 == "海豚僵尸" || 名称 == "海豚潜水僵尸") {
                if (当前动画() == "行走_骑海豚") {
                    ap->play("跳起");
                    for (auto* s : 身体区域()->shapes()) s->disabled = true;
                } else ap->play(吃类型);
            } else if (名称 == "潜水僵尸" || 名称 == "海豚潜水僵尸潜水分身") {
                ap->play(当前动画() == "行走_潜水" ? "出水" : 吃类型);
            } else if (名称 == "小鬼鸡僵尸") {
                ap->play(当前动画() == "行走_小鬼鸡" ? "飞起" : 吃类型);
            } else {
                ap->play(吃类型);
            }
            return;
        }
    }
    if (名 == "Area草方格") {
        auto* 格 = dynamic_cast<父草地方格*>(区域->parent());
        if (格 && 格->行数 == 行数 && 格->方格类型 == "水池" && 出路类型 == "水路") _进入水池();
        return;
    }
    // The mower of the row defeats at once, without regard to health or accessories.
    if (auto* P = dynamic_cast<战场对象*>(区域->parent()); P && P->类型 == "小推车" && P->行数 == 行数) {
        _被击败();
        return;
    }
    if (名 == "Area溅射") {
        if (auto* 溅 = dynamic_cast<有溅射伤害*>(所属)) _饰品和本体被伤害(所属, 溅->溅射伤害);
        return;
    }
    // Comes about when charm has put two zombies of one row on opposite sides; the bites then run
    // through _咬敌人 like those on a plant.
    if (对方 && 对方->类型 == "僵尸" && 对方->僵尸阵营 != 僵尸阵营 && 对方->行数 == 行数 && 所属 != this) {
        当前植物 = 所属->ref();
        if (auto* ap = 动画()) ap->play(吃类型);
    }
}

void 父僵尸原版::_进入水池() {
    auto* ap = 动画();
    // Asking for the old walk makes this happen once: further pool cells find the water walk set
    // and make no new splash.
    if (名称 == "鸭子僵尸" && 行走类型 != "行走_鸭子_水路") {
        // The new walk starts at the next status tick; until then the duck stands.
        行走类型 = "行走_鸭子_水路";
        if (Mk* m = mk()) m->音效播放(m->种水里音效);
        _生成水花();
    } else if ((名称 == "海豚僵尸" || 名称 == "海豚潜水僵尸") && 行走类型 == "行走_抱海豚") {
        if (ap) ap->play("跳水");
    } else if (名称 == "潜水僵尸" && 行走类型 == "行走_未潜水") {
        if (ap) ap->play("跳水");
    }
}

// --- damage ---

void 父僵尸原版::_闪烁本体() {
    Mk* m = mk();
    if (!m) return;
    m->受伤闪烁(get<eng::Node2D>("原版动画"));
    m->受伤闪烁(get<eng::Node2D>("受伤动画"));
}

namespace {
void show_value(eng::Node* n, int v) {
    auto* n2 = dynamic_cast<eng::Node2D*>(n);
    if (!n2) return;
    for (auto& s : n2->look.shapes)
        if (s.kind == eng::ShapeKind::Text) s.text = std::to_string(v);
}
} // namespace

void 父僵尸原版::_饰品和本体被伤害(eng::Node* 来源, double 伤害) {
    Mk* m = mk();
    if (饰品2血量 > 0) {
        // What exceeds the layer is lost: a shield of 20 hit by 50 goes to -30, and headwear and
        // body stay whole.
        饰品2血量 = cut(饰品2血量 - 伤害);
        _元素属性加成(来源);
        if (m) m->受伤闪烁(饰品2.get());
        _换头贴图变化();
    } else if (饰品1血量 > 0) {
        饰品1血量 = cut(饰品1血量 - 伤害);
        _元素属性加成(来源);
        show_value(get_node_or_null("饰品1血量"), 饰品1血量);
        _闪烁本体();
        _换头贴图变化();
    } else {
        // Effects come before the loss of health, because _被击败 starts 倒下, during which freeze and
        // charm are refused.
        _元素属性加成(来源);
        血量 = cut(血量 - 伤害);
        show_value(get_node_or_null("本体血量"), 血量);
        _闪烁本体();
        _换头贴图变化();
        if (血量 <= 0) _被击败();
        // 100 points left drop the arm and 80 the head; a single hit from 200 to 80 passes over
        // the arm step.
        if (血量 >= kHeadLossBelow && 血量 <= kArmLossHigh) _掉手();
        if (血量 < kHeadLossBelow) _掉头();
    }
    if (m) m->子弹染色(this);
    // The looks come last, so an accessory that this hit brought to 0 drops at once.
    _饰品1贴图变化();
    _饰品2贴图变化();
}

void 父僵尸原版::_本体被伤害(eng::Node* 来源, double 伤害) {
    血量 = cut(血量 - 伤害);
    show_value(get_node_or_null("本体血量"), 血量);
    _闪烁本体();
    _元素属性加成(来源);
    if (Mk* m = mk()) m->子弹染色(this);
    if (血量 <= 0) _被击败();
    // A hit on the body alone can reach this range with the shield still up; the arm then stays
    // on.
    if (血量 >= kHeadLossBelow && 血量 <= kArmLossHigh && 饰品2血量 <= 0) _掉手();
    if (血量 < kHeadLossBelow) _掉头();
}

// --- looks and drops ---

void 父僵尸原版::_饰品1贴图变化() {
    eng::Node2D* 饰 = 饰品1.get();
    if (!饰) return;
    set_visible_of(饰->parent(), true);
    if (饰品1血量 <= 0) {
        hide_looks(饰);
        if (!掉饰品1状态) _掉饰品1();
        return;
    }
    // Health above the maximum leaves the present look unchanged, and so it does for the shield
    // below.
    if (饰品1血量 > 饰品1最大血量) return;
    int 图数 = 饰品1图数 == "5" ? 5 : 3;
    show_only_look(饰, look_for(饰品1血量, 饰品1最大血量, 图数), 图数);
}

void 父僵尸原版::_饰品2贴图变化() {
    eng::Node2D* 饰 = 饰品2.get();
    if (!饰) return;
    set_visible_of(饰->parent(), true);
    if (饰品2血量 <= 0) {
        hide_looks(饰);
        if (!掉饰品2状态) {
            _掉饰品2();
            // The collision dispatch reads this flag without looking at the shield's health; left
            // set, it would keep sending piercing shots through the layers after the shield is
            // gone.
            饰品2不可穿透 = false;
        }
        return;
    }
    if (饰品2血量 > 饰品2最大血量) return;
    show_only_look(饰, look_for(饰品2血量, 饰品2最大血量, 3), 3);
}

void 父僵尸原版::_换头贴图变化() {
    eng::Node2D* 头 = 换头.get();
    if (!头) return;
    if (血量 < 0) {
        hide_looks(头);
        return;
    }
    // At exactly 0 the last look stays; only health below 0 hides them all.
    if (血量 == 0 || 血量 > 最大血量) return;
    show_only_look(头, look_for(血量, 最大血量, 3), 3);
}

void 父僵尸原版::_掉饰品1() {
    // _掉头 also calls this, even with headwear that still has points, so the flag and not the
    // health keeps the drop to one time.
    if (掉饰品1状态 || !饰品1.get()) return;
    掉饰品1状态 = true;
    if (行走类型 == "行走_魔法尸") 行走类型 = "行走_狂暴";
    if (吃类型 == "吃_魔法尸") 吃类型 = "吃_狂暴";
    if (名称 == "魔法尸") {
        if (auto* ap = 动画()) ap->play("进入狂暴");
        if (Mk* m = mk()) m->音效播放(m->读报生气音效);
    }
    饰品1->hide();
    掉下(get<父部件掉落动画>("受伤动画/饰品1掉落动画"));
}

void 父僵尸原版::_掉饰品2() {
    if (掉饰品2状态 || !饰品2.get()) return;
    掉饰品2状态 = true;
    // The types change first, because the play calls below and later status ticks use the new
    // names.
    if (行走类型 == "行走_铁门") 行走类型 = "行走";
    else if (行走类型 == "行走_读报") 行走类型 = "行走_无报纸";
    if (吃类型 == "吃_铁门") 吃类型 = "吃";
    else if (吃类型 == "吃_读报") 吃类型 = "吃_无报纸";
    auto* ap = 动画();
    Mk* m = mk();
    if (ap) {
        std::string 现在 = 当前动画();
        if (现在 == "吃_铁门") ap->play(吃类型);
        else if (现在 == "吃_读报" || 现在 == "吃_无报纸") {
            ap->play("震惊");
            if (m) m->音效播放(m->读报生气音效);
        }
        // Read again since the block above may have switched the animation: after 震惊 neither test
        // matches, so the sound plays once.
        现在 = 当前动画();
        if (现在 == "行走_铁门") ap->play(行走类型);
        else if (现在 == "行走_读报" || 现在 == "行走_无报纸") {
            ap->play("震惊");
            if (m) m->音效播放(m->读报生气音效);
        }
    }
    饰品2->hide();
    掉下(get<父部件掉落动画>("受伤动画/饰品2掉落动画"));
}

void 父僵尸原版::_掉头() {
    // Head loss happens once: a second damage step finds nothing left to drop.
    if (掉头状态) return;
    if (auto* 掉落 = dynamic_cast<父部件掉落动画*>(掉头动画.get())) {
        // The drop scene plays only if the rig's own head was showing; a replacement head is freed
        // instead, with a sound.
        if (is_visible_node(原版头.get())) {
            掉下(掉落);
        } else {
            if (auto* 头 = 换头.get()) 头->queue_free();
            _播放声音("掉头音效");
        }
    }
    掉头状态 = true;
    // Must follow the visibility test above, which would otherwise find the head hidden already.
    _隐藏原版头();
    _隐藏里面的手臂();
    _掉饰品1();
}

void 父僵尸原版::_被击败() {
    if (已倒下 || 当前动画() == "倒下") return;
    if (auto* ap = 动画()) ap->play("倒下", 寒冰冻结状态 ? 0.5 : 1.0);
    if (auto* 饰 = 饰品2.get()) 饰->hide();
    if (auto* 饰 = 饰品1.get()) 饰->hide();
    _播放声音(tree() && tree()->rng().randi_range(1, 2) == 1 ? "倒下1" : "倒下2");
    set_process(false);
    _设置区域(false);
    已倒下 = true;
    // Setting the remaining points to 0 lets the look methods drop what was still worn. 倒下 is
    // already playing, so _掉饰品2 finds no walk or eat to replace with 震惊.
    if (饰品2血量 > 0) {
        饰品2血量 = 0;
        _饰品2贴图变化();
    }
    if (饰品1血量 > 0) {
        饰品1血量 = 0;
        _饰品1贴图变化();
    }
    if (倒下掉落阳光) 战斗辅助::生成普通太阳(global_position());
    _生成倒下动画();
}

void 父僵尸原版::_设置区域(bool 开) {
    for (const char* 名 : {"Area父僵尸", "Area僵尸移动"})
        if (auto* 区域 = get<eng::Area>(名)) {
            区域->monitoring = 开;
            区域->monitorable = 开;
            // The body area also loses its shapes, and switching it on through this method does
            // not bring them back; _身体区域开 handles that.
            if (!开 && std::string(名) == "Area父僵尸")
                for (auto* s : 区域->shapes()) s->disabled = true;
        }
}

void 父僵尸原版::_生成倒下动画() {
    if (已移除_) return;
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    eng::Node* 容器 = 场景 ? 场景->get_node_or_null("僵尸") : nullptr;
    const std::string 模板 = 倒下模板(倒下类型);
    if (容器 && tree() && !模板.empty()) {
        auto 新 = tree()->resources().instantiate(模板);
        if (auto* 倒下 = dynamic_cast<eng::Node2D*>(新.get())) {
            eng::Vec2 在 = global_position();
            容器->add_child(std::move(新));
            倒下->set_global_position(在);
            // The sign of scale.x carries the charm's mirroring over, while the height stays the
            // scene's own.
            倒下->set_scale({scale().x, 倒下->scale().y});
            倒下->set_modulate(modulate());
            // The fall sound plays on with the fall-down scene, not cut off with the zombie.
            for (const char* 名 : {"倒下1", "倒下2"})
                if (auto* 声 = get<eng::AudioPlayer>(名); 声 && 声->is_playing()) {
                    // Read before the move, so that the sound can go on from the same point under
                    // its new parent.
                    double 位置 = 声->playback_position();
                    声->reparent(倒下, false);
                    声->play(位置);
                }
        }
    }
    // Reached with or without a fall-down scene, so a missing template does not leave the defeated
    // zombie standing.
    _移除();
}

void 父僵尸原版::_黑化() {
    if (已移除_) return;
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    const std::string 模板 = 黑化模板(黑化类型);
    if (场景 && tree() && !模板.empty()) {
        auto 新 = tree()->resources().instantiate(模板);
        if (auto* 黑 = dynamic_cast<eng::Node2D*>(新.get())) {
            eng::Vec2 在 = global_position();
            场景->add_child(std::move(新));
            黑->set_global_position(在);
        }
    }
    _移除();
}

void 父僵尸原版::_移除() {
    if (已移除_) return;
    已移除_ = true;
    queue_free();
}

bool 父僵尸原版::_掉头后掉血(double 每帧) {
    if (!掉头状态) return false;
    // Whole hit points: a drain below one still takes one point a frame.
    血量 = static_cast<int>(血量 - 每帧);
    if (血量 > 0) return false;
    _被击败();
    return true;
}

void 父僵尸原版::_部件可见(std::initializer_list<const char*> 路径, bool 可见) {
    for (const char* path : 路径)
        if (auto* n = get<eng::Node2D>(path)) n->set_visible(可见);
}

void 父僵尸原版::_掉手部件(const char* 上臂, std::initializer_list<const char*> 空部件) {
    if (掉手状态) return;
    掉手状态 = true;
    // Only the looks are exchanged; the nodes stay, so the animation still finds the parts it
    // moves.
    if (auto* n = get<eng::Node2D>(上臂)) n->look = 掉手贴图;
    for (const char* path : 空部件)
        if (auto* n = get<eng::Node2D>(path)) n->look = 空贴图;
    掉下(dynamic_cast<父部件掉落动画*>(掉手动画.get()));
}

void 父僵尸原版::_播放声音(const char* 子节点名) {
    auto* 声 = get<eng::AudioPlayer>(子节点名);
    // A player already among the children is used first; otherwise 声音表 supplies one under the same
    // name, which the next call finds. A name in neither place stays silent.
    if (!声)
        for (auto& [名, 音] : 声音表)
            if (名 == 子节点名) {
                声 = make_child<eng::AudioPlayer>(名, 战斗辅助::音效(音));
                声->set_bus("音效");
                声->set_process(false);
                声->set_process_input(false);
                break;
            }
    if (声) 声->play();
}
