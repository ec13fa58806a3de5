/*
 * Gives an obstacle hit points, three damage pictures, status effects and an end that may set off
 * a blast or a random jar. Hits arrive through its area, pass through the damage methods and reach
 * the picture update, which destroys the obstacle once its points run out. Ash without damage and
 * the mower destroy it directly. A flag makes sure that destruction runs only once.
 */
#include "game/zombies/父障碍物.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/战斗辅助.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"
#include "game/battle/父草地方格.h"
#include "game/plants/父植物.h"

namespace {
// Starting value of the charm time for a charm that is for good; a timed charm starts at 0.
constexpr int kPermanentCharm = -88888888;
constexpr eng::Color 白{1, 1, 1, 1};

void set_visible_of(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}
} // namespace

父障碍物::父障碍物(std::string name) : eng::Node2D(std::move(name)) {
    类型 = "障碍物";
    僵尸阵营 = true;
}

void 父障碍物::on_ready() {
    _取父节点行数();
    // The picture update destroys an obstacle without hit points, so one that enters with none is
    // left alone here.
    if (血量 > 0) _贴图变化();
    if (auto* t = get<eng::Timer>("状态时钟")) t->timeout.connect([this] { _on_状态时钟_timeout(); }, this);
    if (auto* a = get<eng::Area>("Area父障碍物"))
        a->area_entered.connect([this](eng::Area* o) { _on_area父障碍物_area_entered(o); }, this);
}

void 父障碍物::_取父节点行数() {
    eng::Node* p = parent();
    // Under these two holders the row is not taken from the parent and keeps the value it already
    // has.
    if (!p || p->name() == "僵尸" || p->name() == "僵尸预览") return;
    if (auto* f = dynamic_cast<战场对象*>(p)) 行数 = f->行数;
}

// --- damage ---

void 父障碍物::_饰品和本体被伤害(eng::Node* 来源, double 伤害) { _本体被伤害(来源, 伤害); }

void 父障碍物::_本体被伤害(eng::Node*, double 伤害) {
    if (已销毁_) return;
    血量 -= 伤害;
    if (Mk* m = mk()) {
        m->受伤闪烁(get<eng::Node2D>("贴图"));
        m->子弹染色(this);
    }
    _贴图变化();
}

void 父障碍物::_贴图变化() {
    eng::Node* 贴图 = get_node_or_null("贴图");
    // Thirds in whole numbers: 246 and 123 of 370.
    const long 满 = static_cast<long>(最大血量);
    int 图 = 0;
    // Above the maximum the pictures stay as they are.
    if (血量 > 最大血量) return;
    // With a maximum of 370, 247 points show picture 1, 246 show picture 2 and 123 show picture 3.
    // At 0 or below no picture is shown and the obstacle is destroyed.
    if (血量 > 满 * 2 / 3) 图 = 1;
    else if (血量 > 满 / 3) 图 = 2;
    else if (血量 > 0) 图 = 3;
    if (贴图)
        for (int k = 1; k <= 3; ++k) set_visible_of(贴图->find_child_named("状态" + std::to_string(k)), k == 图);
    if (图 == 0) _障碍物销毁();
}

void 父障碍物::_障碍物销毁() {
    // The node lives on until the queued release, so later hits in the same frame must not set off
    // the blast again.
    if (已销毁_) return;
    已销毁_ = true;
    Mk* m = mk();
    const eng::Vec2 在 = global_position();
    if (m) {
        if (自爆类型 == "樱桃炸弹") m->生成僵尸樱桃炸弹爆炸(在);
        else if (自爆类型 == "小丑盒") m->生成小丑盒爆炸(在);
        else if (自爆类型 == "随机罐子") _随机罐子();
    }
    hide();
    queue_free();
}

void 父障碍物::_随机罐子() {
    if (!tree()) return;
    if (Mk* m = mk()) m->生成随机罐子粒子(global_position());
    _随机罐子结果(static_cast<int>(tree()->rng().randi_range(1, 4)));
}

// Takes the draw as an argument, apart from the random roll. Draws 1 and 2 give 200 sun, 3 a plain
// zombie and 4 an imp; in the pool both zombies become the duck kind.
void 父障碍物::_随机罐子结果(int 抽签) {
    Mk* m = mk();
    if (!m) return;
    const eng::Vec2 在 = global_position();
    // The cell that holds its holder says whether it stands in the pool; anywhere else is land.
    eng::Node* 格 = parent() ? parent()->parent() : nullptr;
    auto* 方格 = dynamic_cast<父草地方格*>(格);
    const bool 水池 = 方格 && 方格->方格类型 == "水池";
    auto* 场景 = dynamic_cast<出怪模块*>(m->场景.get());
    switch (抽签) {
    case 1:
    case 2: m->生成奖励阳光(在, 200); break;
    case 3:
        if (场景) 场景->_出怪固定位置(水池 ? "鸭子僵尸" : "普通僵尸", 行数, 在.x);
        break;
    default:
        if (场景) 场景->_出怪固定位置(水池 ? "鸭子僵尸" : "小鬼僵尸", 行数, 在.x);
        break;
    }
}

// --- status effects ---

void 父障碍物::_元素属性加成(eng::Node* 来源) {
    if (饰品2不可穿透 && 血量 > 0) return;
    auto* 子弹 = dynamic_cast<父子弹*>(来源);
    if (!子弹 || 子弹->类型 != "植物子弹") return;
    // A frozen obstacle ignores the slow effect, which would otherwise raise its speed factor from
    // 0.
    if (子弹->减速 && !寒冰冻结状态) {
        寒冰减速状态 = true;
        寒冰减速时间 = 0;
        属性变速倍率 = 减速倍率;
        set_modulate(冻结染色);
    }
    if (子弹->冻结) {
        寒冰冻结状态 = true;
        寒冰冻结时间 = 0;
        属性变速倍率 = 0;
        set_modulate(冻结染色);
    }
    // The permanent charm comes second, so a bullet that carries both ends with the permanent
    // time.
    for (bool 永久 : {false, true}) {
        if (!(永久 ? 子弹->永久魅惑 : 子弹->魅惑)) continue;
        魅惑状态 = true;
        魅惑时间 = 永久 ? kPermanentCharm : 0;
        子弹->已魅惑僵尸 = true;
        僵尸阵营 = false;
        if (auto* 头 = 植物头.get()) 头->僵尸阵营 = false;
        set_modulate(魅惑染色);
        // The negated absolute value keeps it mirrored however often it is charmed.
        set_scale({-std::abs(scale().x), scale().y});
    }
}

void 父障碍物::_on_状态时钟_timeout() {
    if (_减速一拍()) {
        属性变速倍率 = 1;
        set_modulate(白);
    }
    if (_冻结一拍(*this)) {
        属性变速倍率 = 1;
        set_modulate(白);
    }
    if (_魅惑一拍()) {
        set_modulate(白);
        僵尸阵营 = true;
        // The plant head changes sides together with its obstacle, here as in the charm itself.
        if (auto* 头 = 植物头.get()) 头->僵尸阵营 = true;
        if (!已倒下) set_scale({std::abs(scale().x), scale().y});
    }
}

// --- hits ---

void 父障碍物::_on_area父障碍物_area_entered(eng::Area* 区域) {
    if (!区域 || 已销毁_) return;
    const std::string& 名 = 区域->name();
    eng::Node* 所属 = 父子弹::区域所属(区域);
    if (名 == "Area父子弹") {
        auto* 子弹 = dynamic_cast<父子弹*>(所属);
        if (子弹 && !子弹->僵尸阵营 && !是低矮身高(身高)) {
            const std::string& 轨迹 = 子弹->运动轨迹;
            bool 伤 = false;
            // The order decides: a bowling nut goes by the row it last hit, a homing shot hurts
            // only its own target, and only the remaining shots are judged by piercing.
            if (轨迹 == "坚果保龄球") 伤 = 子弹->上次碰撞行数 != 行数;
            else if (轨迹 == "追踪") 伤 = 子弹->目标僵尸.get() == this;
            else if (!子弹->穿甲) 伤 = true;
            else if (子弹->子弹不伤害的行数 == 行数) 伤 = false;
            else if (饰品2不可穿透) 伤 = true;
            else 伤 = !子弹->通过子弹计算僵尸伤害;
            if (伤) _饰品和本体被伤害(子弹, 子弹->伤害);
        }
    }
    // Ash counts only from the other side, so a charmed obstacle is spared by the player's ash.
    if (名 == "Area灰烬")
        if (auto* 灰 = dynamic_cast<战场对象*>(所属); 灰 && 灰->僵尸阵营 != 僵尸阵营) {
            auto* 灰烬 = dynamic_cast<父灰烬*>(所属);
            const int 伤害 = 灰烬 ? 灰烬->伤害 : 0;
            if (伤害 == 0) _障碍物销毁();
            else _饰品和本体被伤害(所属, 伤害);
        }
    if (名 == "Area灰烬削弱") _饰品和本体被伤害(所属, 灰烬削弱伤害);
    if (auto* P = dynamic_cast<战场对象*>(区域->parent()); P && P->类型 == "小推车") _障碍物销毁();
    if (名 == "Area溅射")
        if (auto* 溅 = dynamic_cast<有溅射伤害*>(所属)) _饰品和本体被伤害(所属, 溅->溅射伤害);
}
