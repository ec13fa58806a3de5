/*
 * Drives a bomb that plants sunflowers, three fused mines, a shooter's sparks and their
 * short-lived effects. The bomb works in two stages: the end of its animation records its body and
 * cell and starts a timer, whose timeout plants from those records. The mines share on_hidden,
 * which leads to one virtual _爆炸 that each of them overrides. Handlers are connected in on_ready,
 * and a named child that is absent just skips its step.
 */
#include "game/plants/合成爆炸植物.h"

#include <numbers>

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/父草地方格.h"
#include "game/plants/向日葵.h"
#include "game/plants/父豌豆射手头.h"

// --- the cherry-blossom bomb ---

父植物* 父樱花炸弹头::身() const {
    for (eng::Node* n = parent(); n; n = n->parent())
        if (auto* p = dynamic_cast<父植物*>(n)) return p;
    return nullptr;
}

bool 父樱花炸弹头::展示() const {
    父植物* p = 身();
    return p && p->parent() && p->parent()->name() == "植物预览";
}

void 父樱花炸弹头::on_ready() {
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap) return;
    ap->animation_finished.connect([this](const std::string& 名) { _on_animation_finished(名); }, this);
    ap->play(展示() ? "摇摆" : "闪烁");
    if (auto* t = get<eng::Timer>("种植物时钟")) t->timeout.connect([this] { _on_种植物时钟_timeout(); }, this);
}

void 父樱花炸弹头::_on_animation_finished(const std::string&) {
    // Judged by where the body stands: a copy in the almanac neither flashes nor hides.
    if (展示()) return;
    Mk* m = mk();
    if (m) m->爆炸白光动画();
    if (auto* t = get<eng::Timer>("种植物时钟")) t->start(种植等待);
    父植物* p = 身();
    植物主体 = p ? p->ref_as<父植物>() : eng::Ref<父植物>();
    // The body stands in a holder inside the cell, so the cell is two parents up.
    eng::Node* 格 = p && p->parent() ? p->parent()->parent() : nullptr;
    草地格子 = eng::Ref<父草地方格>(dynamic_cast<父草地方格*>(格));
    // Hidden rather than freed: this head and its timer sit below the body and must live until the
    // timeout.
    if (p) p->hide();
}

void 父樱花炸弹头::_on_种植物时钟_timeout() {
    if (展示()) return;
    Mk* m = mk();
    auto* 格 = 草地格子.get();
    eng::Node* 草地 = m ? m->草地.get() : nullptr;
    if (!格 || !草地) return;
    格->_播放音效种();
    int n = 0;
    try {
        n = std::stoi(格->name());
    } catch (...) {
        return;
    }
    auto 邻 = [草地](int k) { return dynamic_cast<父草地方格*>(草地->find_child_named(std::to_string(k))); };
    // Cells are named by number with a stride of ten per row: from cell 23 these are 12, 13, 14
    // and 22, then 24, 32, 33 and 34 below. A number without a cell gives null, which _种 skips.
    for (int d : {-11, -10, -9, -1}) _种植物(邻(n + d));
    _种植物中(格);
    for (int d : {1, 9, 10, 11}) _种植物(邻(n + d));
    if (父植物* p = 植物主体.get(); p && p->name() == "樱花炸弹") p->queue_free();
}

void 父樱花炸弹头::_种植物(父草地方格* 格) { _种(格, true); }
void 父樱花炸弹头::_种植物中(父草地方格* 格) { _种(格, false); }

void 父樱花炸弹头::_种(父草地方格* 格, bool 要空格) {
    Mk* m = mk();
    if (!格 || !m) return;
    eng::Node* 植物 = 格->find_child_named("植物");
    eng::Node* 墓碑 = 格->find_child_named("墓碑");
    eng::Node* 荷叶 = 格->find_child_named("荷叶");
    // The plant holder is required, while a cell without a tombstone holder counts as having no
    // tombstone.
    if (!植物 || (要空格 && 植物->child_count()) || (墓碑 && 墓碑->child_count())) return;
    if (格->方格类型 == "水池" && !(荷叶 && 荷叶->child_count())) return;
    auto made = m->实例化(向日葵);
    auto* 葵 = dynamic_cast<父植物*>(made.get());
    if (!葵) return;
    植物->add_child(std::move(made));
    格->_播放土块粒子();
    葵->set_z_index(0);
    葵->行数 = 格->行数;
    if (auto* 点 = 格->种植位置()) 葵->set_global_position(点->global_position());
    葵->_动画播放摇摆();
    // No early first sun: it makes its sun on the usual schedule.
    if (auto* f = dynamic_cast<父向日葵*>(葵)) f->第一次生产 = false;
    if (auto* 影 = 葵->get<eng::Node2D>("影子"); 影 && 葵->有影子) 影->show();
}

// --- the fused mines ---

void 合成土豆雷头::on_hidden() {
    if (已爆炸_ || 在植物预览中()) return;
    // Only the head or its own body hidden: not a hidden lawn.
    父植物* 身 = 本体.get();
    if (visible() && (!身 || 身->visible())) return;
    // Set before the blast, so hiding the body after the head, or the reverse, cannot set off a
    // second one.
    已爆炸_ = true;
    _爆炸();
}

void 父绯樱土豆雷头::_爆炸() {
    Mk* m = mk();
    if (!m) return;
    const eng::Vec2 在 = global_position();
    m->生成樱桃炸弹爆炸(在);
    if (子弹.路径.empty()) return;
    // The step is a 27th of a turn, about 13.3°, so leaves 0 to 26 close the circle and leaves 27
    // to 35 repeat the directions of 0 to 8.
    for (int i = 0; i < 叶子数; ++i) m->生成子弹(子弹, 在, 2 * std::numbers::pi * i / 方向数);
}

void 鞭炮地雷头::_爆炸() {
    if (Mk* m = mk()) m->鞭炮地雷爆炸一圈(global_position());
}

void 辣椒土豆雷头::on_ready() {
    父土豆雷头::on_ready();
    if (auto* ap = 动画.get())
        ap->animation_finished.connect([this](const std::string& 名) { _on_新动画_animation_finished(名); }, this);
    if (auto* 点 = dynamic_cast<隐藏通知点*>(技能触发节点.get())) 点->被隐藏 = [this] { _on_技能触发节点_hidden(); };
}

void 辣椒土豆雷头::_一列火() {
    位置 = {global_position().x, 火顶};
    if (Mk* m = mk()) m->生成火爆辣椒爆炸一列(位置);
}

void 辣椒土豆雷头::_爆炸() { _一列火(); }

void 辣椒土豆雷头::_on_技能触发节点_hidden() {
    auto* ap = 动画.get();
    if (ap && !ap->current_is("爆炸")) ap->play("爆炸");
}

void 辣椒土豆雷头::_on_新动画_animation_finished(const std::string& 名) {
    // If the head or body was hidden while "爆炸" played, on_hidden has already brought the column,
    // so the end must not bring another.
    if (名 != "爆炸" || 已爆炸()) return;
    _一列火();
    if (auto* 身 = 本体.get()) 身->queue_free();
}

// --- effects and projectiles ---

void 魅惑火焰特效::on_ready() {
    if (Mk* m = mk()) m->音效播放(m->魅惑音效);
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) {
        ap->animation_finished.connect([this](const std::string&) { queue_free(); }, this);
        ap->play("燃烧");
    }
}

void 绯樱土豆雷子弹::on_ready() {
    父子弹::on_ready();
    auto* 参考 = get<eng::Node2D>("子弹贴图/参考");
    if (!参考 || !tree()) return;
    const int k = tree()->rng().randi_range(1, 3);
    参考->look = k == 1 ? 叶子1 : k == 2 ? 叶子2 : 叶子3;
}

void 绯樱土豆雷子弹粒子::on_ready() {
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap) {
        // Without a player no end signal would come to remove the node, so it leaves at once.
        queue_free();
        return;
    }
    ap->animation_finished.connect([this](const std::string&) { queue_free(); }, this);
    ap->play("爆开");
}

// --- the doom-shroom shooter ---

void 毁灭菇射手::on_ready() {
    父植物::on_ready();
    if (auto* t = get<eng::Timer>("冷却时钟")) t->timeout.connect([this] { _on_冷却时钟_timeout(); }, this);
}

void 毁灭菇射手::_on_冷却时钟_timeout() {
    auto* 头 = dynamic_cast<父豌豆射手头*>(植物头.get());
    // A head of another type counts as not cooled down, which turns the sparks off.
    const bool 亮 = 头 && 头->冷却完成;
    for (const char* 路 : 火花)
        if (auto* f = get<eng::Node2D>(路)) f->set_visible(亮);
}
