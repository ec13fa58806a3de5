/*
 * Turns the part names of a plant into projectile flags, then fires the flagged kinds when the
 * watched animation gives the signal. Each frame on_process asks _该齐射, and a yes sends every kind
 * that can fire through _创建子弹, which picks a route by 运动轨迹; the routes that shoot all make their
 * projectiles in _放出. The mech variant replaces the moment of firing and the turning of a shot,
 * and its timer clears the same 已攻击 flag that its volley sets.
 */
#include "game/plants/万能炮口.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"

const std::map<std::string, std::string>& 植物子弹对照表() {
    static const std::map<std::string, std::string> 表 = [] {
        const std::pair<const char*, const char*> 基本[] = {
            {"豌豆射手", "豌豆子弹"}, {"向日葵", "阳光子弹"},     {"寒冰射手", "豌豆子弹"},   {"双发射手", "豌豆子弹"},
            {"小喷菇", "烟雾子弹"},   {"阳光菇", "阳光子弹"},     {"大喷菇", "烟雾子弹"},     {"胆小菇", "烟雾子弹"},
            {"三线射手", "豌豆子弹"}, {"海蘑菇", "烟雾子弹"},     {"仙人掌", "尖刺子弹"},     {"裂荚射手", "豌豆子弹"},
            {"杨桃", "星星子弹"},     {"卷心菜投手", "卷心菜子弹"}, {"玉米投手", "玉米子弹"}, {"西瓜投手", "西瓜子弹"},
            {"机枪射手", "豌豆子弹"}, {"双子向日葵", "阳光子弹"}, {"忧郁菇", "烟雾子弹"},     {"猫尾草", "尖刺子弹"},
            {"冰瓜投手", "冰瓜子弹"}, {"玉米加农炮", "玉米炮子弹"}, {"左向射手", "豌豆子弹"},
        };
        std::map<std::string, std::string> t;
        for (auto [名, 种] : 基本) {
            t[名] = 种;
            // Both spellings lead to one kind: "杨桃" and "杨桃枝合体" each give "星星子弹".
            t[std::string(名) + "枝合体"] = 种;
        }
        return t;
    }();
    return 表;
}

// --- kinds ---

void 万能炮口::on_ready() { _判断有哪些子弹(); }

void 万能炮口::_清空有子弹选项() { 子弹.标志.fill(false); }

void 万能炮口::_判断勾选有子弹选项(const std::string& 植物名) {
    auto it = 植物子弹对照表().find(植物名);
    if (it == 植物子弹对照表().end()) return;
    // A kind without a flag (the winter melon's) selects nothing.
    if (auto k = 炮口子弹::种类之(it->second)) 子弹.有(*k) = true;
}

void 万能炮口::_判断有哪些子弹() {
    // The selection below only switches flags on, so clearing first drops the kinds of parts that
    // have changed; without a root none remain. Two parts of one kind, say 豌豆射手 and 双发射手, set the
    // same flag and add one shot, not two.
    _清空有子弹选项();
    auto* 根 = 根节点.get();
    if (!根) return;
    // A root that is not a composite still counts with its main body; the five part pointers are
    // then null and skipped.
    auto* 组 = dynamic_cast<父组合植物*>(根);
    const std::string* 部位[] = {&根->本体植物,
                                 组 ? &组->尾巴植物 : nullptr,
                                 组 ? &组->底座植物 : nullptr,
                                 组 ? &组->轮廓植物 : nullptr,
                                 组 ? &组->头发植物 : nullptr,
                                 组 ? &组->嘴里植物 : nullptr};
    for (const std::string* 名 : 部位)
        if (名 && !名->empty()) _判断勾选有子弹选项(*名);
}

// --- firing ---

bool 万能炮口::_该齐射(eng::AnimationPlayer& ap) {
    当前动画位置 = ap.current_position();
    return 炮口子弹::齐射(已攻击, 当前动画位置);
}

void 万能炮口::on_process(double) {
    auto* ap = 动画.get();
    // A display copy (in a holder "植物预览") only shows itself.
    auto* 根 = 根节点.get();
    if (根 && 根->parent() && 根->parent()->name() == "植物预览") return;
    // _该齐射 comes last because it may use up the volley: while nothing plays it is not asked, and
    // 已攻击 stays as it was.
    if (!ap || !ap->is_playing() || !_该齐射(*ap)) return;
    for (炮口子弹::种类 k : 炮口子弹::发射顺序)
        if (子弹.会发射(k)) _创建子弹(子弹.模板(k));
}

// A single shot ends up on the zombie side if either the muzzle or the root is; the root can only
// switch the side on. The pepper row leaves 弹 null, so its shots follow the muzzle's own 僵尸阵营.
void 万能炮口::_创建子弹(const std::string& 模板) {
    父子弹* 弹 = nullptr;
    if (运动轨迹 == "抛物线") {
        弹 = _创建子弹无运动(模板);
        // Overrides the turn _定向 has just given, so a lobbed shot starts at a quarter turn
        // whatever the muzzle's rotation.
        if (弹) 弹->set_rotation(std::numbers::pi / 2);
    } else if (运动轨迹 == "平射" || 运动轨迹 == "向日葵生产" || 运动轨迹 == "土豆雷斜射" || 运动轨迹 == "吸金磁斜射") {
        弹 = _创建子弹无运动(模板);
    } else if (运动轨迹 == "辣椒爆炸") {
        // The x runs from -30 (i = 0) to 610 (i = 8) in steps of 80. "平射" is passed explicitly so
        // that the shots don't carry the muzzle's own "辣椒爆炸" as their motion.
        for (int i = 0; i < 9; ++i) _创建子弹按横坐标和运动轨迹(模板, 50 + (i - 1) * 80, "平射");
        Mk* m = mk();
        eng::Node* 场景 = m ? m->场景.get() : nullptr;
        auto made = 场景 ? m->实例化(火爆辣椒爆炸) : nullptr;
        if (auto* 火 = dynamic_cast<eng::Node2D*>(made.get())) {
            const double y = global_position().y;
            场景->add_child(std::move(made));
            火->set_global_position({50, y});
            火->set_z_index(1);
            灰烬 = 火->ref();
        }
        // The whole plant leaves at the end of the frame, so another kind of this volley still fires.
        if (auto* 根 = 根节点.get()) 根->queue_free();
    }
    // "无" and "追踪" fire nothing.
    if (弹 && 根节点.get() && 根节点->僵尸阵营) 弹->僵尸阵营 = true;
}

父子弹* 万能炮口::_放出(const std::string& 模板, const std::string& 轨迹) {
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    auto* 根 = 根节点.get();
    if (!场景 || 模板.empty()) return nullptr;
    auto made = m->实例化({模板});
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return nullptr;
    if (根) 弹->元素属性 = 根->元素属性;
    // Given before it enters, so its own setup sees it.
    弹->运动轨迹 = 轨迹;
    // The scene owns the projectile from here on; the raw pointer only lets the caller finish
    // setting it up.
    场景->add_child(std::move(made));
    return 弹;
}

父子弹* 万能炮口::_创建子弹无运动(const std::string& 模板) {
    父子弹* 弹 = _放出(模板, 运动轨迹);
    if (!弹) return nullptr;
    // Must follow _放出: the mech's version reads the projectile's parent, which exists only once it
    // stands in the scene.
    _定向(*弹);
    弹->set_global_position(global_position());
    弹->set_z_index(弹->z_index() + 1);
    if (auto* 根 = 根节点.get()) 弹->行数 = 根->行数;
    弹->僵尸阵营 = 僵尸阵营;
    return 弹;
}

void 万能炮口::_定向(父子弹& 弹) { 弹.set_rotation(rotation()); }

// Skips _定向, so even a mech's shots made here keep the root's element and take the muzzle's local
// rotation.
父子弹* 万能炮口::_创建子弹按横坐标和运动轨迹(const std::string& 模板, double x, const std::string& 轨迹) {
    父子弹* 弹 = _放出(模板, 轨迹);
    if (!弹) return nullptr;
    弹->set_rotation(rotation());
    弹->set_global_position({x, global_position().y});
    弹->set_z_index(弹->z_index() + 1);
    if (auto* 根 = 根节点.get()) 弹->行数 = 根->行数;
    弹->僵尸阵营 = 僵尸阵营;
    return 弹;
}

// --- the mech's muzzle ---

void 万能炮口机甲::on_ready() {
    // Its kinds stay as its scene sets them.
    if (auto* t = get<eng::Timer>("Timer")) t->timeout.connect([this] { _on_timer_timeout(); }, this);
}

bool 万能炮口机甲::_该齐射(eng::AnimationPlayer& ap) {
    // The position is only recorded; unlike the universal muzzle, being armed is enough. 已攻击
    // starts false, so the first volley needs no timer tick.
    当前动画位置 = ap.current_position();
    if (已攻击) return false;
    已攻击 = true;
    return true;
}

void 万能炮口机甲::_on_timer_timeout() {
    Mk* m = mk();
    // With 300 sun a tick re-arms and leaves 295, so the next one does nothing until more sun is
    // collected.
    if (!m || m->阳光值 < 重装门槛) return;
    // Each such tick costs its sun, fired since the last one or not.
    已攻击 = false;
    m->阳光值 -= 重装花费;
}

void 万能炮口机甲::_定向(父子弹& 弹) {
    static const char* const 元素[] = {"木", "水", "火", "土"};  // 2 to 5: never 金
    // Replaces the element copied from the root; a draw of 4 gives index 2, "火". Without a tree
    // the copied one stays.
    if (tree()) 弹.元素属性 = 元素[tree()->rng().randi_range(2, 5) - 2];
    // Turned as the muzzle's parent stands on screen, whatever holds the projectile.
    auto* 上 = dynamic_cast<eng::Node2D*>(parent());
    if (!上) return;
    auto* 容器 = dynamic_cast<eng::Node2D*>(弹.parent());
    const double 底 = 容器 ? 容器->global_transform().get_rotation() : 0;
    // set_rotation is relative to the holder, so the holder's angle is taken off: 0.5 on screen in
    // a holder turned 0.2 needs 0.3.
    弹.set_rotation(上->global_transform().get_rotation() - 底);
}
