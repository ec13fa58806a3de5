/*
 * Runs a seed card from two sides, its button and the frame step. During card selection a press
 * goes to _选卡时按下, which picks a flight or an almanac display by where the card lies; otherwise it
 * goes to _卡牌取植物, which starts a drag once the cooldown is over. The flights started here end in a
 * landing callback that frees the card or moves it to the new-plant bar. The frame step keeps 冷却完成
 * and 卡牌价格 current for the next press.
 */
#include "game/cards/父卡牌.h"

#include <cstdio>
#include <set>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/tfmk.h"
#include "game/cards/Mk视觉效果.h"
#include "game/cards/图鉴接口.h"

namespace {
// Anything but a Node2D, null included, is left alone, so callers can pass lookup results
// unchecked.
void set_shown(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}

// False without mk or a scene state, so the card then behaves as in battle.
bool 选卡中() {
    Mk* m = mk();
    auto* s = m ? m->场景状态() : nullptr;
    return s && s->游戏进程 == "选卡";
}

/// Says once per card that its plant is not in the game yet.
void 报告未做植物(const std::string& 卡牌名) {
    static std::set<std::string> 已报;
    if (已报.insert(卡牌名).second) std::printf("%s: 这张卡牌的植物还没有做好\n", 卡牌名.c_str());
}
} // namespace

父卡牌::父卡牌(std::string name) : eng::Control(std::move(name)) {
    类型 = "卡牌";
    // The button takes the presses; the card itself only lays out.
    mouse_filter = eng::MouseFilter::Ignore;
}

eng::Area* 父卡牌::区域() const { return get<eng::Area>("Area卡牌"); }

void 父卡牌::on_ready() {
    if (初始名称.empty()) 初始名称 = name();
    Mk* m = mk();
    卡牌价格 = m ? m->植物价格(去掉卡牌字样(name())) : 0;
    初始价格 = 卡牌价格;
    if (auto* l = get<eng::Label>("价格")) l->set_text(std::to_string(卡牌价格));
    set_shown(get_node_or_null("提示"), false);
    冷却条_ = eng::Ref<eng::ProgressBar>(get<eng::ProgressBar>("冷却进度条"));
    if (auto* bar = 冷却进度条()) {
        bar->set_range(0, 冷却时间);
        // Empty from the start, so a new card is ready without waiting.
        bar->set_value(0);
    }
    if (卡牌底图)
        if (auto* pic = get<eng::Node2D>("卡牌底图")) pic->look = *卡牌底图;
    if (auto* b = get<eng::BaseButton>("按钮")) {
        b->button_down.connect([this] { _按下(); }, this);
        b->mouse_entered.connect([this] {
            if (auto* l = get<eng::Label>("提示/说明")) l->set_text(去掉卡牌字样(初始名称));
            set_shown(get_node_or_null("提示"), true);
        }, this);
        b->mouse_exited.connect([this] { set_shown(get_node_or_null("提示"), false); }, this);
    }
    // Chains either throw into 闪烁消失. Other names start nothing, 闪烁消失 itself included, so it does
    // not loop.
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"))
        ap->animation_finished.connect([this](const std::string& 名) {
            if (名 == "抛物线" || 名 == "抛物线小")
                if (auto* p = get<eng::AnimationPlayer>("AnimationPlayer")) p->play("闪烁消失");
        }, this);
}

void 父卡牌::on_process(double) {
    Mk* m = mk();
    // 1. One mech at a time: its card hides while one stands.
    if (卡牌内容类型 == "植物机甲" && tree()) set_visible(tree()->get_nodes_in_group("植物机甲").empty());
    // 2. The cooldown counts frames; the frame that brings the bar to 0 is still cooling.
    if (auto* bar = 冷却进度条()) {
        if (bar->value() > 0) {
            // With the default 750 and a loss of 2, 375 frames bring the bar to 0 and the 376th
            // sets 冷却完成. The max ends an odd length at 0 instead of -1.
            bar->set_value(std::max(0.0, bar->value() - 冷却每帧));
        } else {
            冷却完成 = true;
            bar->hide();
        }
    }
    // 3. Card selection: always ready (a bar above 0 runs on unseen).
    const bool 选卡 = 选卡中();
    if (选卡) {
        冷却完成 = true;
        if (auto* bar = 冷却进度条()) bar->hide();
    }
    // 4. Grey in battle while the sun is short.
    可以选卡 = !(m && m->阳光值 < 卡牌价格 && !选卡);
    // A price of 50 against 25 sun turns the card grey; exactly 50 sun does not.
    set_modulate(可以选卡 ? eng::Color{1, 1, 1, 1} : 灰色);
    // 5. The belt: free of charge, sliding left until it meets the card before it or the belt's end.
    auto* s = m ? m->场景状态() : nullptr;
    // s is non-null only when m is, so m is used below without a test of its own.
    if (s && s->关卡类型 == "传送带" && _是传送带卡牌()) {
        // 初始价格 keeps the table price, so a belt plant is handed 0 as its price beside its normal
        // refund price.
        卡牌价格 = 0;
        if (auto* l = get<eng::Label>("价格"); l && l->text() != "0") l->set_text("0");
        if (position().x > 传送带左端 && !m->判断区域内左侧有卡牌(区域()))
            set_position(position() - eng::Vec2{1, 0});
    }
}

std::string 父卡牌::所在() const {
    eng::Node* holder = parent();
    if (!holder) return "";
    const std::string& 名 = holder->name();
    if (名 == "合成台预览" || 名 == "植物卡牌预览" || 名 == "僵尸卡牌预览") return 名;
    return holder->parent() ? holder->parent()->name() : "";
}

bool 父卡牌::_是传送带卡牌() const {
    eng::Node* holder = parent();
    return holder && holder->parent() && holder->parent()->name() == "传送带蒙板遮罩";
}

void 父卡牌::_按下() {
    // A second press in mid-flight would start a rival flight and a second landing.
    if (飞行中_) return;
    if (选卡中()) {
        _选卡时按下();
        return;
    }
    // A cooling card takes no press in battle, grey or not.
    if (!冷却完成) return;
    _卡牌取植物();
}

void 父卡牌::_卡牌取植物() {
    Tfmk* t = tfmk();
    Mk* m = mk();
    if (!t || !m || t->pick_data.get()) return;
    eng::Node* 场景 = m->场景.get();
    if (!场景 || !tree()) return;
    // Tested before the current card, the click detector and the sound are touched, so a plant
    // that cannot be built changes nothing in mk.
    if (植物.路径.empty() || !tree()->resources().has(植物.路径)) {
        报告未做植物(name());
        return;
    }
    m->当前卡牌 = eng::Ref<父卡牌>(this);
    m->生成临时鼠标左键单击检测();
    m->音效播放(m->取卡音效);
    auto made = m->实例化(植物);
    // 物 only borrows the node; made owns it until add_child, so the early return below frees it.
    auto* 物 = dynamic_cast<eng::Node2D*>(made.get());
    if (!物) return;
    // The prices go in before add_child, so they are already set when the plant enters the tree.
    if (auto* f = dynamic_cast<战场对象*>(物)) {
        f->价格 = 卡牌价格;
        f->初始价格 = 初始价格;
    }
    场景->add_child(std::move(made));
    物->set_z_index(飞行层);
    物->set_global_position(tree()->mouse_world());
    t->start_pick(物);
}

// Only starts the cooldown; on_process runs the bar down and sets 冷却完成 again.
void 父卡牌::_进入卡牌冷却() {
    冷却完成 = false;
    if (auto* bar = 冷却进度条()) {
        bar->set_value(bar->max_value());
        bar->show();
    }
}

void 父卡牌::_播放登场动画() {
    if (登场动画 == "无") return;
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play(登场动画);
}

void 父卡牌::_销毁() { queue_free(); }

// --- card selection ---

void 父卡牌::_飞向(eng::Vec2 目标, std::function<void()> 落地) {
    // Without a tree there is no tween: 落地 does not run and 飞行中_ stays false.
    if (!tree()) return;
    if (Mk* m = mk()) m->音效播放(m->库中取卡音效);
    飞行中_ = true;
    set_z_index(飞行层);
    auto tw = tree()->create_tween(this);
    tw->tween_property(this, &eng::Node2D::global_position, &eng::Node2D::set_global_position, 目标, 飞行时长)
        ->set_trans(eng::Trans::Sine)
        ->set_ease(eng::Ease::InOut);
    tw->tween_callback([this, 落地 = std::move(落地)] {
        // Cleared before 落地, so the landing code finds a card that no longer counts as flying.
        飞行中_ = false;
        落地();
    });
}

void 父卡牌::_选卡时按下() {
    Mk* m = mk();
    if (!m) return;
    const std::string 处 = 所在();
    auto* 新植物栏 = dynamic_cast<eng::Node2D*>(m->卡牌槽新植物.get());
    // Without a remembered library position the card flies to where it already is, so the landing
    // still runs after the usual time.
    auto 回库 = [this] {
        eng::Vec2 到 = 卡牌库位置 ? *卡牌库位置 : global_position();
        _飞向(到, [this] { _卡牌销毁(); });
    };
    if (处 == "卡牌槽" || 处 == "合成台") {
        回库();
    } else if ((处 == "合成台预览" || 处 == "已解锁新植物") && 新植物栏 && m->栏中卡牌数(新植物栏) < 8) {
        // Slots are 50 apart, so three cards on the bar give an offset of 150. The target is
        // worked out before 登记飞行 records this card for the bar.
        eng::Vec2 到 = 新植物栏->global_position() + eng::Vec2{50.0 * m->栏中卡牌数(新植物栏), 0};
        m->登记飞行(this, 新植物栏);
        _飞向(到, [this] { _卡牌槽新植物增加卡牌(); });
    } else if (处 == "卡牌槽新植物") {
        // A card with no library position has no place to return to; it flies to the result
        // holder, or stays put when there is none, and is freed there.
        if (卡牌库位置) {
            回库();
        } else {
            auto* 预览 = dynamic_cast<eng::Node2D*>(m->合成台预览.get());
            eng::Vec2 到 = 预览 ? 预览->global_position() : global_position();
            _飞向(到, [this] { _变亮新植物卡牌(); });
        }
    } else if (处 == "植物卡牌预览" || 处 == "僵尸卡牌预览") {
        const bool 植物页 = 处 == "植物卡牌预览";
        // A null object makes 图鉴显示 clear the holder and return before it changes the page.
        std::unique_ptr<eng::Node> 物 = 植物.路径.empty() ? nullptr : m->实例化(植物);
        图鉴显示(植物页 ? "植物预览" : "僵尸预览", std::move(物), 植物页 ? 3.0 : 1.78);
    }
}

void 父卡牌::_卡牌销毁() {
    // The cast of an empty reference gives null, so a card that no library card made skips this
    // step.
    if (auto* 库卡 = dynamic_cast<可变暗卡牌*>(卡牌库卡牌.get())) 库卡->_卡牌变亮();
    if (Mk* m = mk()) m->变亮取消选择的卡牌(name());
    queue_free();
}

void 父卡牌::_卡牌槽新植物增加卡牌() {
    Mk* m = mk();
    if (!m) return;
    // Comes before the duplicate test, so the flight record ends whether the card joins the bar or
    // is freed.
    m->结束飞行(this);
    set_z_index(0);
    eng::Node* 栏 = m->卡牌槽新植物.get();
    if (!栏 || m->卡牌槽有重名(栏, this)) {
        queue_free();
    } else {
        reparent(栏);
        m->变暗选择的卡牌(name());
    }
    // Runs for a duplicate too: the rejected card is freed and the table is still emptied.
    m->清空合成台();
}

void 父卡牌::_变亮新植物卡牌() {
    if (Mk* m = mk()) m->变亮取消选择的卡牌(name());
    queue_free();
}
