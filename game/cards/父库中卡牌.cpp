/*
 * Turns a press on a library card into a flying seed card, and saves the unlock flag when the card
 * leaves the tree. _按下 decides by place: the three panels use _取卡飞向, whose flight ends in _落地,
 * while the almanac lists end in 图鉴显示. 已选取 links the two kinds of card: picking sets it through
 * _卡牌全暗, and a returning seed card clears it through _卡牌变亮. The registrars at the end give mk the
 * containers of their panels.
 */
#include "game/cards/父库中卡牌.h"

#include "engine/core/Area.h"
#include "engine/core/Input.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "game/battle/mk.h"
#include "game/cards/图鉴接口.h"
#include "game/cards/父卡牌.h"
#include "game/screens/存档记录.h"

namespace {
void set_shown(eng::Node* n, bool v) {
    if (auto* n2 = dynamic_cast<eng::Node2D*>(n)) n2->set_visible(v);
}
} // namespace

父库中卡牌::父库中卡牌(std::string name) : eng::Control(std::move(name)) {
    类型 = "库中卡牌";
    mouse_filter = eng::MouseFilter::Ignore;  // its area takes the presses
}

eng::Area* 父库中卡牌::区域() const { return get<eng::Area>("Area库中卡牌"); }

std::string 父库中卡牌::所在() const {
    eng::Node* holder = parent();
    if (!holder) return "";
    const std::string& 名 = holder->name();
    if (名 == "植物卡牌预览" || 名 == "僵尸卡牌预览" || 名 == "附属植物卡牌预览") return 名;
    return holder->parent() ? holder->parent()->name() : "";
}

// --- unlock and visibility ---

void 父库中卡牌::on_enter_tree() {
    eng::Control::on_enter_tree();
    // Later sources win: the scene's value, the player file, mk's dictionary, then 自动解锁 in
    // on_ready. A file with false and a dictionary with true end unlocked, and on_exit_tree then
    // writes true.
    if (auto saved = 存档::读<Saved库中卡牌>(name())) 已解锁 = 文件值_.emplace(saved->已解锁);
    if (Mk* m = mk()) {
        auto it = m->库中卡牌解锁数据.find(name());
        if (it != m->库中卡牌解锁数据.end()) 已解锁 = it->second;
    }
}

void 父库中卡牌::on_ready() {
    价格 = Mk价格与墓碑::植物价格(去掉卡牌字样(name()));
    if (auto* l = get<eng::Label>("卡牌底图/价格")) l->set_text(std::to_string(价格));
    if (自动解锁) 已解锁 = true;
    // In 植物卡牌预览 a locked card keeps the visibility it has; everywhere else it is hidden.
    if (所在() != "植物卡牌预览") set_visible(已解锁);
    _显示提示(false);
    auto* 区域_ = 区域();
    // If setup runs again, the price and visibility above are refreshed but the signals are not
    // connected twice, which would make one press act twice.
    if (!区域_ || 已接线_) return;
    已接线_ = true;
    区域_->input_event.connect([this](eng::InputEvent& ev) {
        if (!ev.is_action_pressed("sbzj") || !is_visible_in_tree()) return;
        ev.handled = true;  // the cards of a folded panel lie below; they get nothing
        _按下();
    }, this);
    区域_->mouse_entered.connect([this] { _显示提示(true); }, this);
    区域_->mouse_exited.connect([this] { _显示提示(false); }, this);
}

// An empty 文件值_ equals neither true nor false, so a card without a file is written even while
// locked. A failed write leaves 文件值_ alone, and the next exit tries again.
void 父库中卡牌::on_exit_tree() {
    // A file that already holds the flag is left as it is.
    if (文件值_ != 已解锁 && 存档::写(name(), Saved库中卡牌{.已解锁 = 已解锁})) 文件值_ = 已解锁;
    eng::Control::on_exit_tree();
}

void 父库中卡牌::_显示提示(bool 显示) {
    if (显示)
        if (auto* l = get<eng::Label>("提示/说明")) l->set_text(去掉卡牌字样(name()));
    set_shown(get_node_or_null("提示"), 显示);
}

// --- brightness ---

void 父库中卡牌::_卡牌全暗() {
    已选取 = true;
    set_shown(get_node_or_null("卡牌全暗"), true);
    set_shown(get_node_or_null("卡牌半暗"), false);
}

void 父库中卡牌::_卡牌变亮() {
    已选取 = false;
    set_shown(get_node_or_null("卡牌全暗"), false);
    set_shown(get_node_or_null("卡牌半暗"), false);
}

void 父库中卡牌::_卡牌变亮变暗判定() {
    Mk* m = mk();
    auto* s = m ? m->场景状态() : nullptr;
    if (!s || s->游戏进程 != "选卡" || 所在() == "枝合卡牌库") return;
    const std::string 我 = 去掉卡牌字样(name());
    for (eng::Node* 栏 : {m->卡牌槽.get(), m->卡牌槽新植物.get()}) {
        if (!栏) continue;
        for (auto& c : 栏->children())
            if (auto* 卡 = dynamic_cast<父卡牌*>(c.get()); 卡 && 去掉卡牌字样(卡->初始名称) == 我) {
                _卡牌全暗();
                return;
            }
    }
    _卡牌变亮();
}

// --- press ---

void 父库中卡牌::_按下() {
    Mk* m = mk();
    if (卡牌路径.empty() || !m) return;
    const std::string 处 = 所在();
    if (处 == "卡牌库") {
        if (!已选取 && m->栏中卡牌数(m->卡牌槽.get()) < 卡牌槽上限) _取卡飞向(m->卡牌槽.get(), true);
    } else if (处 == "已解锁新植物") {
        if (!已选取 && m->栏中卡牌数(m->卡牌槽新植物.get()) < 卡牌槽上限) _取卡飞向(m->卡牌槽新植物.get(), true);
    } else if (处 == "枝合卡牌库") {
        // The crafting table passes false, so a card lands there without the duplicate-name test.
        if (!已选取 && m->栏中卡牌数(m->合成台.get()) < 合成台上限) _取卡飞向(m->合成台.get(), false);
    } else if (处 == "植物卡牌预览") {
        _图鉴展示("植物预览", 3.0);
    } else if (处 == "僵尸卡牌预览") {
        _图鉴展示("僵尸预览", 1.78);
    } else if (处 == "附属植物卡牌预览") {
        图鉴显示("植物预览", m->附属植物预览(name()), 3.0);
    }
}

void 父库中卡牌::_图鉴展示(const std::string& 容器名, double 缩放) {
    Mk* m = mk();
    // A seed card is made only to read which plant it makes.
    auto 临时 = m->实例化({卡牌路径});
    // 临时 never joins the tree and is freed when this method returns.
    auto* 卡 = dynamic_cast<父卡牌*>(临时.get());
    std::unique_ptr<eng::Node> 物 = 卡 && !卡->植物.路径.empty() ? m->实例化(卡->植物) : nullptr;
    图鉴显示(容器名, std::move(物), 缩放);
}

void 父库中卡牌::_取卡飞向(eng::Node* 栏, bool 查重) {
    Mk* m = mk();
    auto* 栏2 = dynamic_cast<eng::Node2D*>(栏);
    auto made = m->实例化({卡牌路径});
    auto* 卡 = dynamic_cast<父卡牌*>(made.get());
    // Nothing has changed up to here: on this return made frees its node and the library card
    // stays bright.
    if (!栏2 || !卡) return;
    _卡牌全暗();
    const eng::Vec2 出发 = global_position();
    const eng::Vec2 到 = 栏2->global_position() + eng::Vec2{50.0 * m->栏中卡牌数(栏), 0};
    // The way home, set before takeoff: the seed card flies back to this position and brightens
    // this card when it lands.
    卡->卡牌库位置 = 出发;
    卡->卡牌库卡牌 = ref();
    // The seed card hangs under this library card during the flight; _落地 moves it to the bar.
    add_child(std::move(made));
    卡->set_global_position(出发);
    卡牌 = 卡->ref();
    m->登记飞行(卡, 栏);
    eng::Ref<eng::Node> 栏r = 栏->ref();
    卡->_飞向(到, [this, 栏r, 查重] { _落地(栏r.get(), 查重); });
}

void 父库中卡牌::_落地(eng::Node* 栏, bool 查重) {
    auto* 卡 = dynamic_cast<父卡牌*>(卡牌.get());
    Mk* m = mk();
    if (!卡 || !m) return;
    // Pairs with 登记飞行 in _取卡飞向, and comes before the test below so that a discarded card is no
    // longer recorded as flying.
    m->结束飞行(卡);
    // This drops the reference only; the node belongs to its parent since add_child, so 卡 stays
    // usable.
    卡牌.reset();
    卡->set_z_index(0);
    if (!栏 || (查重 && m->卡牌槽有重名(栏, this))) {
        // A duplicate leaves this card dark and picked until a card of its plant comes back.
        卡->queue_free();
        return;
    }
    卡->reparent(栏);
}

// --- registrars ---

namespace {
// A panel without that child registers an empty reference, not the panel itself.
eng::Ref<eng::Node> 容器之(eng::Node* panel) { return eng::Ref<eng::Node>(panel->get_node_or_null("卡牌容器")); }
} // namespace

void 卡牌库::on_ready() {
    if (Mk* m = mk()) m->卡牌库 = 容器之(this);
}

void 卡牌槽::on_ready() {
    if (Mk* m = mk()) m->卡牌槽 = 容器之(this);
}

void 卡牌槽新植物::on_ready() {
    if (Mk* m = mk()) m->卡牌槽新植物 = 容器之(this);
}
