/*
 * Drives the tool slots, the hammer, the watering can and a few small item nodes. A key or a click
 * on a slot leads to _拿起道具, which starts a drag in tfmk with the fused tool or the default one.
 * After the tool is used, _技能冷却 empties the slot's bar; on_process refills it and sets 冷却完成, the
 * flag that decides what the next pick may take. Hammer and can finish with their animations, and
 * then put themselves back.
 */
#include "game/battle/道具.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Input.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/tfmk.h"
#include "game/battle/父草地方格.h"
#include "game/battle/父铲子.h"

namespace {
// Supplies the bar's maximum. Null, or a node that is none of the three tools, gives 750.
int 冷却时间之(eng::Node* n) {
    if (auto* s = dynamic_cast<父铲子*>(n)) return s->冷却时间;
    if (auto* h = dynamic_cast<父锤子*>(n)) return h->冷却时间;
    if (auto* c = dynamic_cast<父水壶*>(n)) return c->冷却时间;
    return 750;
}

void 显示(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}

void 拿(eng::Node2D* 道具) {
    Tfmk* t = tfmk();
    if (!t || !道具) return;
    道具->set_z_index(8);
    t->start_pick(道具);
}

/// Back on its slot and out of the drag, only while it is still the dragged object.
void 放回若仍在手(eng::Node2D* 道具) {
    Tfmk* t = tfmk();
    // The animation may end after its tool was cancelled or another object was taken up; resetting
    // then would end the wrong drag.
    if (!t || t->pick_data.get() != 道具) return;
    t->_道具复原();
    t->_复原();
}

} // namespace

父道具槽高级* 所属道具槽(eng::Node* 道具) {
    // The climb goes through all ancestors, so it finds the slot both for a tool directly under it
    // and for one inside 新道具.
    for (eng::Node* p = 道具 ? 道具->parent() : nullptr; p; p = p->parent())
        if (auto* s = dynamic_cast<父道具槽高级*>(p)) return s;
    return nullptr;
}

// --- the slot ---

std::string 父道具槽高级::按键() const { return 类型 == "锤子槽" ? "2" : 类型 == "水壶槽" ? "4" : "1"; }
std::string 父道具槽高级::道具类型() const { return 类型 == "锤子槽" ? "锤子" : 类型 == "水壶槽" ? "水壶" : "铲子"; }
eng::ProgressBar* 父道具槽高级::进度条() const { return get<eng::ProgressBar>("技能进度条"); }

eng::Node2D* 父道具槽高级::新道具() const {
    eng::Node* h = get_node_or_null("新道具");
    if (!h) return nullptr;
    // A node given to queue_free can stay among the children for a while. When one shovel replaces
    // another, the old one may still come first, so it is skipped.
    for (auto& c : h->children())
        if (!c->is_queued_for_deletion()) return dynamic_cast<eng::Node2D*>(c.get());
    return nullptr;
}

void 父道具槽高级::on_ready() {
    if (Mk* m = mk()) {
        if (类型 == "锤子槽") m->锤子槽 = ref();
        else if (类型 == "水壶槽") m->水壶槽 = ref();
        else m->铲子槽 = ref();
    }
    if (auto* bar = 进度条()) {
        const int 满 = 冷却时间之(get_node_or_null("道具"));
        bar->set_range(0, 满);
        bar->set_value(满);
    }
    if (auto* a = get<eng::Area>("Area道具槽"))
        a->input_event.connect([this](eng::InputEvent& ev) {
            if (ev.is_action_pressed("sbzj")) _按下();
        }, this);
}

void 父道具槽高级::on_input(eng::InputEvent& ev) {
    if (!ev.is_action_pressed(按键())) return;
    Tfmk* t = tfmk();
    if (!t) return;
    eng::Node2D* 拖 = t->pick_data.get();
    auto* f = dynamic_cast<战场对象*>(拖);
    if (!拖) {
        // The key works as a toggle: empty hands take the tool, and the same kind in hand goes
        // back. With anything else in hand the key does nothing.
        _拿起道具();
    } else if (f && f->类型 == 道具类型()) {
        t->_道具复原();
        t->_复原();
    }
}

void 父道具槽高级::_按下() {
    Mk* m = mk();
    Tfmk* t = tfmk();
    auto* s = m ? m->场景状态() : nullptr;
    if (!t || (s && s->游戏进程 == "选卡")) return;
    // A dragged plant, swap item or mower is freed as the right button frees it.
    if (auto* f = dynamic_cast<战场对象*>(t->pick_data.get());
        f && (f->类型 == "植物" || f->类型 == "道具" || f->类型 == "小推车")) {
        t->pick_data->queue_free();
        t->_复原();
    }
    _拿起道具();
}

void 父道具槽高级::_拿起道具() {
    Tfmk* t = tfmk();
    if (!t) return;
    t->_道具复原();
    auto* 道 = get<eng::Node2D>("道具");
    eng::Node2D* 新 = 新道具();
    if (类型 == "铲子槽" || 类型.empty()) {
        if (auto* s = get<eng::AudioPlayer>("音效拿铲子")) s->play();
        if (新 && 冷却完成) {
            显示(道, false);
            拿(新);
        } else {
            // A cooling fused shovel: the default shovel stands in.
            显示(道, true);
            拿(道);
        }
        return;
    }
    if (!冷却完成) return;
    if (新) {
        显示(道, false);
        拿(新);
    } else {
        拿(道);
    }
}

void 父道具槽高级::_同步新道具冷却时间() {
    auto* bar = 进度条();
    if (!bar) return;
    eng::Node* 道 = 新道具();
    if (!道) 道 = get_node_or_null("道具");
    bar->set_range(0, 冷却时间之(道));
    bar->set_value(bar->max_value());
}

void 父道具槽高级::_技能冷却() {
    // A watering that failed costs no cooldown. The can must therefore set 浇水成功 before it calls
    // into the slot, as _浇水结束 does.
    if (auto* 壶 = dynamic_cast<父水壶*>(get_node_or_null("道具")); 壶 && !壶->浇水成功) return;
    // The sync also fills the bar, so it has to come before the reset to 0; the other way round
    // the bar would be full and the slot ready again on the next frame.
    _同步新道具冷却时间();
    if (auto* bar = 进度条()) bar->set_value(0);
    冷却完成 = false;
}

void 父道具槽高级::on_process(double) {
    auto* bar = 进度条();
    if (!bar) return;
    // Counted in frames: the time scale does not speed it up.
    if (bar->value() < bar->max_value()) {
        // With a step of 1, a maximum of 750 takes 750 frames. The frame that fills the bar does
        // not yet make the slot ready; the next one does, through the other branch.
        bar->set_value(bar->value() + 每帧冷却);
        显示(get_node_or_null("新道具"), false);
        显示(get_node_or_null("道具"), true);
    } else {
        冷却完成 = true;
        显示(get_node_or_null("新道具"), true);
    }
}

// --- hammer ---

void 父锤子::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"))
        ap->animation_finished.connect([this](const std::string& 名) {
            if (名 != "锤") return;
            击打次数 = 0;
            放回若仍在手(this);
        }, this);
}

bool 父锤子::_锤() {
    if (auto* s = get<eng::AudioPlayer>("音效锤子挥舞")) s->play();
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("锤");
    // Counts swings until 锤 has played to its end, when the handler from on_ready sets it back to
    // 0.
    ++击打次数;
    Mk* m = mk();
    return m && m->锤击区域内敌人(get<eng::Area>("Area父锤子"));
}

// --- watering can ---

void 父水壶::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"))
        ap->animation_finished.connect([this](const std::string& 名) {
            if (名 == "绿水壶") _浇水结束();
        }, this);
}

void 父水壶::_浇水(父草地方格* 格) {
    if (!格) return;
    if (auto* s = get<eng::AudioPlayer>("音效水壶浇水")) s->play();
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("绿水壶", 动画速度);
    当前草地方格 = 格->ref();
}

void 父水壶::_浇水结束() {
    // The cell was stored when the animation began and may no longer resolve. 浇水成功 is then false,
    // the slot is not cooled, and the can still goes back.
    auto* 格 = dynamic_cast<父草地方格*>(当前草地方格.get());
    当前草地方格.reset();
    Mk* m = mk();
    浇水成功 = 格 && m && m->浇水草地内植物并获得卡牌(格);
    // The slot is reached through the can, so a cancel during the watering still cools it.
    if (格) 格->_水壶释放技能(格->首个("植物"), this);
    放回若仍在手(this);
}

// --- hit effect, display item, lava shovel plant ---

void 锤子特效::on_ready() {
    if (Mk* m = mk()) m->音效播放(m->锤子击中音效);
    if (auto* t = get<eng::Timer>("消失时钟")) t->timeout.connect([this] { queue_free(); }, this);
}

void 父道具::on_ready() {
    auto* a = get<eng::Area>("Area道具");
    if (!a) return;
    a->mouse_entered.connect([this] {
        std::string 名 = name();
        // Removes each 道具 from the name, so 换位道具 shows as 换位. Positions and size are both in
        // bytes, so the word goes whole.
        for (size_t p; (p = 名.find("道具")) != std::string::npos;) 名.erase(p, std::string("道具").size());
        if (auto* l = get<eng::Label>("提示/说明")) l->set_text(名);
        显示(get_node_or_null("提示"), true);
    }, this);
    a->mouse_exited.connect([this] { 显示(get_node_or_null("提示"), false); }, this);
}

void 火爆熔岩铲::on_ready() {
    父植物::on_ready();
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap) return;
    // Connected before play so that the end cannot be missed. The name is not checked: the end of
    // any animation sets off the blast and frees the plant.
    ap->animation_finished.connect([this](const std::string&) {
        if (Mk* m = mk()) m->生成特效(火爆辣椒爆炸一格, global_position());
        queue_free();
    }, this);
    ap->play("动画");
}

// --- the older slot ---

void 铲子槽旧版::on_ready() {
    // Uses the same mk field as the newer shovel slot, so the one that becomes ready last is the
    // one mk points to.
    if (Mk* m = mk()) m->铲子槽 = ref();
    auto* a = get<eng::Area>("Area铲子槽");
    if (!a) return;
    a->input_event.connect([this](eng::InputEvent& ev) {
        if (!ev.is_action_pressed("sbzj")) return;
        if (auto* s = get<eng::AudioPlayer>("音效拿铲子")) s->play();
        eng::Node* 新 = get_node_or_null("新铲子");
        // The first child of 新铲子 goes before the plain 铲子. There is no cooldown test here, and a
        // pick starts only with empty hands.
        auto* 铲 = dynamic_cast<eng::Node2D*>(新 && 新->child_count() ? 新->child(0) : get_node_or_null("铲子"));
        if (Tfmk* t = tfmk(); t && 铲 && !t->pick_data.get()) 拿(铲);
    }, this);
}
