/*
 * Applies effects that reach many objects at once or unfold over time. The waves build throwaway
 * projectiles as carriers and pass them to each enemy's element step, so freezing and charming go
 * through the same path as a hit. The firecracker ring and the sun refund share one stepping
 * helper: a step function runs, answers whether to go on, and is scheduled again on mk, ending
 * when the registered battle is no longer the one it started in. The shake and the flashes only
 * queue tween steps on nodes that mk refers to.
 */
#include "game/battle/Mk全场效果.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Area.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "game/battle/mk.h"
#include "game/battle/可受伤.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/plants/父植物.h"

Mk& Mk全场效果::模块() { return static_cast<Mk&>(*this); }

namespace {
/// A copy of the group in scene order: the effects may change who belongs to it.
std::vector<eng::Node*> 成员(eng::SceneTree& tree, const char* group) { return tree.get_nodes_in_group(group); }

/// A carrier of the waves: the plain projectile, every field at its default but one flag.
std::unique_ptr<父子弹> 新载体(Mk& m) {
    // A successful cast moves ownership from `made` to the typed pointer; without the release both
    // would delete the node. If the template yields nothing or another type, a default-built
    // projectile stands in, so the caller gets a carrier either way.
    auto made = m.实例化(m.父子弹模块);
    if (auto* 弹 = dynamic_cast<父子弹*>(made.get())) {
        made.release();
        return std::unique_ptr<父子弹>(弹);
    }
    return std::make_unique<父子弹>();
}

/// The sequence's battle is still the registered one.
bool 同一战斗(Mk& m, const eng::Ref<eng::Node>& 场景) { return 场景.get() && 场景.get() == m.场景.get(); }

/// `步` now, then again `间隔` seconds after each previous one while it answers true; the waits
/// belong to mk (they outlive whoever asked) and run while the game is paused.
void 逐步(Mk& m, double 间隔, std::shared_ptr<std::function<bool()>> 步) {
    // The first step runs inside the caller's own call, with no wait. The callback holds the
    // shared step, which keeps its captured counters alive between waits.
    if (!(*步)() || !m.tree()) return;
    m.tree()->wait(间隔, [&m, 间隔, 步] { 逐步(m, 间隔, 步); }, &m, true);
}
} // namespace

void Mk全场效果::冻结所有植物5秒() {
    Mk& m = 模块();
    if (!m.tree()) return;
    for (eng::Node* n : 成员(*m.tree(), "植物"))
        if (auto* p = dynamic_cast<父植物*>(n); p && !p->僵尸阵营 && !p->is_queued_for_deletion()) p->_被冻结5秒();
}

void Mk全场效果::冻结所有僵尸() { _波及敌人(false); }
void Mk全场效果::冻结或魅惑所有僵尸() { _波及敌人(true); }

void Mk全场效果::_波及敌人(bool 可魅惑) {
    Mk& m = 模块();
    if (!m.场景.get() || !m.tree()) return;
    // Both carriers stay out of the scene and are destroyed when the wave returns. Every enemy of
    // the wave is handed one of these same two objects.
    auto 冻结 = 新载体(m), 魅惑 = 新载体(m);
    冻结->冻结 = true;
    魅惑->永久魅惑 = true;
    for (eng::Node* n : 成员(*m.tree(), "敌人")) {
        if (n->is_queued_for_deletion() || (n->parent() && n->parent()->name() == "僵尸预览")) continue;
        auto* f = dynamic_cast<战场对象*>(n);
        // Without `可魅惑` this is true for everyone. Otherwise it needs a listed `名称`, so an enemy
        // that is not a 战场对象 gets the charm.
        const bool 只冻结 = !可魅惑 || (f && std::find_if(只冻结的敌人.begin(), 只冻结的敌人.end(), [f](const char* k) {
                                                 return f->名称 == k;
                                             }) != 只冻结的敌人.end());
        // An enemy with no element step (the wild ice-shroom) is passed over.
        if (auto* 受 = dynamic_cast<可受伤*>(n)) 受->_元素属性加成(只冻结 ? 冻结.get() : 魅惑.get());
    }
}

void Mk全场效果::区域内僵尸在某位置前受伤(eng::Area* 区域, double 横坐标) {
    if (!区域) return;
    eng::Node* 主 = 父子弹::区域所属(区域);
    // Stays 0 when the area's owner is neither a projectile nor an ash.
    double 伤害 = 0;
    if (auto* 弹 = dynamic_cast<父子弹*>(主)) 伤害 = 弹->伤害;
    else if (auto* 灰 = dynamic_cast<父灰烬*>(主)) 伤害 = 灰->伤害;
    const std::vector<eng::Area*> 重叠 = 区域->get_overlapping_areas();
    for (eng::Area* a : 重叠) {
        eng::Node* P = a ? a->parent() : nullptr;
        auto* f = dynamic_cast<战场对象*>(P);
        auto* 受 = dynamic_cast<可受伤*>(P);
        auto* p2 = dynamic_cast<eng::Node2D*>(P);
        if (!f || !受 || !p2 || P->is_queued_for_deletion()) continue;
        if (f->类型 != "僵尸" && f->类型 != "障碍物") continue;
        // The comparison is strict: with a limit of 400, a target at 399 is hit and one at 400 is
        // not.
        if (!(p2->global_position().x < 横坐标)) continue;
        if (f->饰品2不可穿透) 受->_饰品和本体被伤害(主, 伤害);
        else 受->_本体被伤害(主, 伤害);
    }
}

void Mk全场效果::鞭炮地雷爆炸一圈(eng::Vec2 中心) {
    Mk& m = 模块();
    // The index is shared with the step, which outlives this call. It runs from 0 to 8, so the
    // ninth and last blast comes 8 x 0.2 = 1.6 s after the first.
    auto 第 = std::make_shared<size_t>(0);
    eng::Ref<eng::Node> 场景 = m.场景;
    逐步(m, 鞭炮圈间隔, std::make_shared<std::function<bool()>>([&m, 中心, 第, 场景] {
             // Tested before anything is placed, so leaving the battle between two blasts ends the
             // ring.
             if (!同一战斗(m, 场景)) return false;
             const eng::Vec2 at = 中心 + 鞭炮圈偏移[*第];
             if (*第 == 0) m.生成土豆雷爆炸(at);
             else m.生成土豆雷爆炸无文字(at);
             return ++*第 < 鞭炮圈偏移.size();
         }));
}

void Mk全场效果::返还阳光(eng::Node* 植物) {
    Mk& m = 模块();
    auto* p = dynamic_cast<eng::Node2D*>(植物);
    if (!p) return;
    // Position and price are read now, so the later steps do not need the plant, which may be gone
    // by then.
    const eng::Vec2 在 = p->global_position();
    eng::Node* 附属 = 植物->get_node_or_null("植物/附属植物");
    eng::Node* 迷你 = 附属 && 附属->child_count() ? 附属->child(0) : nullptr;
    const int 价格 = m.取植物初始价格(植物) + (迷你 ? m.取植物初始价格(迷你) : 0);
    // Whole units only: a price of 160 gives 6 suns and drops the remaining 10. A price below 25
    // gives none.
    auto 剩 = std::make_shared<int>(价格 / 返还单位);
    if (*剩 <= 0) return;
    eng::Ref<eng::Node> 场景 = m.场景;
    逐步(m, 返还间隔, std::make_shared<std::function<bool()>>([&m, 在, 剩, 场景] {
             if (!同一战斗(m, 场景)) return false;
             auto made = m.实例化(m.普通太阳);
             if (auto* sun = dynamic_cast<eng::Node2D*>(made.get())) {
                 场景->add_child(std::move(made));
                 sun->set_global_position(在);
             }
             return --*剩 > 0;
         }));
}

void Mk全场效果::镜头震动() {
    Mk& m = 模块();
    eng::Camera2D* 镜头 = m.镜头.get();
    if (!镜头 || !m.tree()) return;
    auto tw = m.tree()->create_tween(镜头);
    // The points are queued in order, 3 x 0.06 = 0.18 s in all.
    for (eng::Vec2 点 : 震动点)
        tw->tween_property(镜头, &eng::Node2D::position, &eng::Node2D::set_position, 点, 震动每步)
            ->set_trans(eng::Trans::Linear);
}

void Mk全场效果::_闪光(std::initializer_list<std::pair<eng::Color, double>> 步) {
    Mk& m = 模块();
    eng::Node2D* 白光 = m.爆炸白光.get();
    if (!白光 || !m.tree()) return;
    auto tw = m.tree()->create_tween(白光);
    for (auto [色, 秒] : 步)
        tw->tween_property(白光, &eng::Node2D::modulate, &eng::Node2D::set_modulate, 色, 秒)
            ->set_trans(eng::Trans::Linear);
}

// The white flash first goes to transparent, so its rise starts from nothing whatever colour an
// earlier flash left. The coloured ones rise from the current colour. Both kinds last 0.36 s: 3 x
// 0.12 or 2 x 0.18.
void Mk全场效果::爆炸白光动画() { _闪光({{光灭, 白光每步}, {光满, 白光每步}, {光灭, 白光每步}}); }
void Mk全场效果::爆炸紫光动画() { _闪光({{紫光, 彩光每步}, {光灭, 彩光每步}}); }
void Mk全场效果::爆炸蓝光动画() { _闪光({{蓝光, 彩光每步}, {光灭, 彩光每步}}); }
