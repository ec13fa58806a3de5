/*
 * Carries a plant body from setup to removal and holds the shared base of its head. Setup leaves a
 * player's lawn plant disabled until _动画播放摇摆 starts it; a freeze disables it again and ends
 * through the same method. The process mode is what really stops the body, while 已停止_ and 冻结中_
 * record why. Contacts with projectiles, zombies and ash arrive in _on_area父植物_area_entered, which
 * decides on damage and death.
 */
#include "game/plants/父植物.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/战斗辅助.h"
#include "game/battle/父子弹.h"
#include "game/battle/父灰烬.h"

namespace {
constexpr double kFreezeSeconds = 5.0;

void set_visible_of(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}
} // namespace

父植物::父植物(std::string name) : eng::Node2D(std::move(name)) { 类型 = "植物"; }

eng::Area* 父植物::碰撞区域() const { return get<eng::Area>("Area父植物"); }
eng::Node2D* 父植物::图像() const { return get<eng::Node2D>("植物"); }
eng::Node* 父植物::附属植物() const { return get_node_or_null("植物/附属植物"); }

std::string 父植物::死亡爆炸模板(const std::string& 本体植物) {
    if (本体植物 == "土豆雷") return "资源/植物/土豆雷/土豆雷爆炸";
    if (本体植物 == "火爆辣椒") return "资源/植物/火爆辣椒/火爆辣椒爆炸完整";
    return "";
}

void 父植物::on_ready() {
    const std::string 容器名 = parent() ? parent()->name() : std::string();
    // Must come before the collision test further down, which then switches off the shapes and
    // mouse picking of a display copy.
    if (容器名 == "植物预览") 关闭碰撞区域 = true;
    set_visible_of(碰撞区域(), true);
    set_visible_of(get_node_or_null("影子"), false);
    set_visible_of(get_node_or_null("进化"), false);
    最大血量 = 血量;
    // Player plants start stopped, except in "机甲位置", where they run at once and show their shadow.
    // Zombie plants and display copies are not stopped here.
    if (!僵尸阵营 && 容器名 != "植物预览") {
        if (容器名 != "机甲位置") _动画停止();
        else set_visible_of(get_node_or_null("影子"), true);
    }
    if (关闭碰撞区域) _设置碰撞(false);
    _接线();
}

void 父植物::_接线() {
    if (已接线_) return;
    auto* 区域 = 碰撞区域();
    if (!区域) return;
    // Marked only once the area exists, so a second call cannot connect twice and count each hit
    // double.
    已接线_ = true;
    区域->area_entered.connect([this](eng::Area* a) { _on_area父植物_area_entered(a); }, this);
    区域->mouse_entered.connect([this] { if (auto* m = mk()) m->亮度变亮(图像()); }, this);
    区域->mouse_exited.connect([this] { if (auto* m = mk()) m->亮度恢复(图像()); }, this);
    区域->input_event.connect(
        [this](eng::InputEvent& ev) {
            if (!ev.is_action_pressed("sbzj")) return;
            if (auto* 头 = 植物头.get(); 头 && !头->自动攻击) 头->_动画播放攻击();
        },
        this);
}

void 父植物::_设置碰撞(bool 开) {
    auto* 区域 = 碰撞区域();
    if (!区域) return;
    for (auto* 形状 : 区域->shapes()) 形状->disabled = !开;
    区域->input_pickable = 开;
}

void 父植物::_动画停止() {
    // A disabled body takes its head, timers, animations and area out of play.
    set_process_mode(eng::ProcessMode::Disabled);
    已停止_ = true;
    无视 = true;
}

void 父植物::_动画播放摇摆() {
    set_process_mode(eng::ProcessMode::Inherit);
    // Undoes the area's own mode from a freeze. Left at Pausable, the area would stay active when
    // the body is stopped later.
    if (auto* 区域 = 碰撞区域()) 区域->set_process_mode(eng::ProcessMode::Inherit);
    已停止_ = false;
    冻结中_ = false;
    无视 = false;
}

void 父植物::_动画播放攻击() {
    set_visible_of(get_node_or_null("睡眠动画"), false);
    _动画播放摇摆();
}

void 父植物::_被冻结5秒() {
    // The body stands in a holder and the holder in the cell, so the cell is two levels up;
    // without its "冰块" node nothing freezes.
    eng::Node* 格子 = parent() ? parent()->parent() : nullptr;
    eng::Node* 冰块 = 格子 ? 格子->find_child_named("冰块") : nullptr;
    if (!冰块 || !tree()) return;
    if (Mk* m = mk()) {
        auto 新 = m->实例化(m->野生寒冰菇冰块);
        if (auto* 块 = dynamic_cast<eng::Node2D*>(新.get())) {
            eng::Vec2 在 = global_position();
            冰块->add_child(std::move(新));
            // Placed after add_child, because a global position is worked out against the parent.
            块->set_global_position(在);
        }
    }
    // The body stands still; its area stays in play, so it is still hit and still eaten.
    set_process_mode(eng::ProcessMode::Disabled);
    if (auto* 区域 = 碰撞区域()) 区域->set_process_mode(eng::ProcessMode::Pausable);
    冻结中_ = true;
    tree()->wait(kFreezeSeconds, [this] { _动画播放摇摆(); }, this, true);
}

void 父植物::_受伤闪烁() {
    if (Mk* m = mk()) m->受伤闪烁(图像());
}

void 父植物::_统一元素本体单个(const std::string& 部位路径) {
    if (部位路径.empty()) return;
    Mk* m = mk();
    if (!m) return;
    eng::Node* 部位 = get_node_or_null(部位路径);
    m->隐藏子节点(部位);
    m->显示节点(部位 ? 部位->find_child_named(元素属性) : nullptr);
}

void 父植物::_释放灰烬() {
    const std::string 模板 = 死亡爆炸模板(本体植物);
    Mk* m = mk();
    if (模板.empty() || !m || !m->场景.get()) return;
    auto 新 = m->实例化({模板});
    auto* 爆 = dynamic_cast<eng::Node2D*>(新.get());
    if (!爆) return;
    // This type differs from the "灰烬" that the area handler tests, so the node itself does not
    // count as ash there.
    if (auto* f = dynamic_cast<战场对象*>(爆)) f->类型 = "本体灰烬";
    eng::Vec2 在 = global_position();
    m->场景->add_child(std::move(新));
    爆->set_global_position(在);
    爆->set_z_index(1);
    灰烬 = 爆->ref();
}

void 父植物::_隐藏并移除() {
    hide();
    queue_free();
}

void 父植物::_on_area父植物_area_entered(eng::Area* 区域) {
    // A removed body lives on until the end of the frame; without the deletion test a second
    // contact could release its blast twice.
    if (类型 != "植物" || !区域 || is_queued_for_deletion()) return;
    eng::Node* P = 区域->parent();
    auto* 对方 = dynamic_cast<战场对象*>(P);
    if (!对方) return;
    if (对方->类型 == "植物子弹") {
        auto* 子弹 = dynamic_cast<父子弹*>(P);
        if (!子弹 || 子弹->僵尸阵营 == 僵尸阵营) return;
        // Low plants let enemy projectiles pass unless they fly "下射".
        if (是低矮身高(身高) && 子弹->运动轨迹 != "下射") return;
        // Hit points stay whole, cut toward zero.
        血量 = static_cast<int>(血量 - 子弹->伤害);
        _同步血量();
        _受伤闪烁();
        if (血量 <= 0) {
            _释放灰烬();
            _隐藏并移除();
        }
    } else if (对方->类型 == "僵尸") {
        if (僵尸阵营) return;
        if (name() == "土豆雷" && 植物头.get() && 植物头->_可爆炸()) {
            _释放灰烬();
            _隐藏并移除();
        }
    } else if (对方->类型 == "灰烬") {
        // Enemy ash ignores hit points and removes the plant without a blast of its own.
        if (对方->僵尸阵营 != 僵尸阵营 && !无敌) _隐藏并移除();
    }
}

// --- heads ---

父植物头::父植物头(std::string name) : eng::Node2D(std::move(name)) { 类型 = "植物头"; }

bool 父植物头::在植物预览中() const {
    // Falls back to the owner while 本体 is not set.
    const eng::Node* 身 = 本体.get() ? static_cast<const eng::Node*>(本体.get()) : owner();
    return 身 && 身->parent() && 身->parent()->name() == "植物预览";
}

void 父植物头::_接查看时钟(std::function<void()> 查看) {
    auto* 时钟 = get<eng::Timer>("判断有僵尸时钟");
    if (!时钟) return;
    if (在植物预览中()) {
        时钟->stop();
        return;
    }
    时钟->timeout.connect(std::move(查看), this);
}

void 父植物头::_传递参数给子弹(eng::Node* 子弹节点) {
    auto* 子弹 = dynamic_cast<父子弹*>(子弹节点);
    if (!子弹) return;
    子弹->僵尸倒下掉落向日葵 = 僵尸倒下掉落向日葵;
    子弹->元素属性 = 元素属性;
    子弹->穿甲 = 穿甲;
}

父迷你植物头::父迷你植物头(std::string name) : eng::Node2D(std::move(name)) { 类型 = "迷你植物头"; }

父零件::父零件(std::string name) : eng::Node2D(std::move(name)) { 类型 = "零件"; }

void 父茎和叶::on_ready() {
    父植物::on_ready();
    eng::Node* 茎 = get_node_or_null("植物/茎和叶");
    if (!茎 || !tree()) return;
    for (auto& c : 茎->children())
        if (auto* ap = dynamic_cast<eng::AnimationPlayer*>(c.get())) {
            // Only the first player found is changed; at 0.8 to 1.2 a one-second sway takes about
            // 1.25 to 0.83 s, so neighbours drift out of step.
            ap->set_speed_scale(tree()->rng().randf_range(0.8, 1.2));
            break;
        }
}
