/*
 * Carries out the fused shovels' skills and moves a shovel between the crafting preview and the
 * slot. A skill first copies price, place and row out of the plant with 读, then passes these plain
 * values to 依次放出, whose later rounds therefore never touch the plant. In card selection on_input
 * starts a flight that ends in _铲子更换 or _铲子恢复. The slot's parts are looked up by child name under
 * mk's 铲子槽 on each use.
 */
#include "game/battle/父铲子.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Input.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"

namespace {
/// The dug plant's price with its mini plant's, and where it stood.
struct 铲掉的植物 {
    int 价格 = 0;
    eng::Vec2 位置;
    std::string 行数;
};

铲掉的植物 读(eng::Node* 植物) {
    铲掉的植物 r;
    Mk* m = mk();
    if (!m || !植物) return r;
    r.价格 = m->取植物初始价格(植物);
    if (eng::Node* 迷你容器 = 植物->get_node_or_null("植物/附属植物"); 迷你容器 && 迷你容器->child_count())
        r.价格 += m->取植物初始价格(迷你容器->child(0));
    if (auto* n = dynamic_cast<eng::Node2D*>(植物)) r.位置 = n->global_position();
    if (auto* f = dynamic_cast<战场对象*>(植物)) r.行数 = f->行数;
    return r;
}

/// `个数` objects of `模板` under the scene root at the point, the first now and each next 0.1 s
/// later; the waits belong to mk, so the sequence outlives the plant and the shovel.
void 依次放出(const std::string& 模板, eng::Vec2 位置, const std::string& 行数, int 个数) {
    Mk* m = mk();
    // A price too low for one object gives a count of 0 and ends here, with nothing made.
    if (!m || 个数 <= 0) return;
    if (eng::Node* 场景 = m->场景.get()) {
        auto made = m->实例化({模板});
        if (auto* n = dynamic_cast<eng::Node2D*>(made.get())) {
            场景->add_child(std::move(made));
            n->set_global_position(位置);
            if (auto* 弹 = dynamic_cast<父子弹*>(n)) 弹->行数 = 行数;
        }
    }
    // A count of 3 puts one out now and waits with 2, then 1, and that last call starts no wait. A
    // round that made nothing still passes the rest on.
    if (个数 > 1 && m->tree())
        m->tree()->wait(0.1, [模板, 位置, 行数, 个数] { 依次放出(模板, 位置, 行数, 个数 - 1); }, m, true);
}

eng::Node* 槽节点(const char* 子) {
    Mk* m = mk();
    eng::Node* 槽 = m ? m->铲子槽.get() : nullptr;
    return 槽 ? 槽->get_node_or_null(子) : nullptr;
}

void 拿铲子音效() {
    if (auto* s = dynamic_cast<eng::AudioPlayer*>(槽节点("音效拿铲子"))) s->play();
}

} // namespace

bool 父铲子::_放入铲子槽() {
    auto* 新 = dynamic_cast<eng::Node2D*>(槽节点("新道具"));
    auto* 道 = dynamic_cast<eng::Node2D*>(槽节点("道具"));
    if (!新) return false;
    if (道) 道->hide();
    for (auto& c : 新->children())
        if (c.get() != this) c->queue_free();
    // A shovel without a parent makes the holder its owner here, so the caller must already have
    // released its own unique_ptr, or the shovel would be deleted twice.
    if (!parent()) 新->add_child_node(std::unique_ptr<eng::Node>(this));
    else if (parent() != 新) reparent(新, false);
    set_z_index(0);
    set_visible(true);
    set_global_position(道 ? 道->global_position() : 新->global_position());
    _同步新铲子冷却时间();
    return true;
}

void 父铲子::_同步新铲子冷却时间() {
    auto* bar = dynamic_cast<eng::ProgressBar*>(槽节点("技能进度条"));
    if (!bar) return;
    bar->set_range(0, 冷却时间);
    bar->set_value(冷却时间);
    bar->show();
}

void 父铲子::_铲子更换() {
    _放入铲子槽();
    if (Mk* m = mk()) m->清空合成台();
}

void 父铲子::_铲子恢复() {
    if (auto* 道 = dynamic_cast<eng::Node2D*>(槽节点("道具"))) 道->show();
    if (auto* bar = dynamic_cast<eng::Node2D*>(槽节点("技能进度条"))) bar->hide();
    queue_free();
}

void 父铲子::on_input(eng::InputEvent& ev) {
    if (!ev.is_action_pressed("sbzj") || name() == "道具" || !tree() || !is_visible_in_tree()) return;
    Mk* m = mk();
    auto* s = m ? m->场景状态() : nullptr;
    if (!s || s->游戏进程 != "选卡") return;
    if (tree()->mouse_world().distance_to(global_position()) > 点击半径) return;
    auto 名为 = [](eng::Node* n, const char* 名) { return n && n->name() == 名; };
    eng::Node* 上 = parent();
    // The crafted shovel may hang directly under the preview or one level deeper. Under neither
    // the preview nor 新道具, 去 stays null and the press is left unhandled.
    const bool 合成结果 = 名为(上, "合成台预览") || (上 && 名为(上->parent(), "合成台预览"));
    auto* 槽 = dynamic_cast<eng::Node2D*>(m->铲子槽.get());
    auto* 预览 = dynamic_cast<eng::Node2D*>(m->合成台预览.get());
    eng::Node2D* 去 = 合成结果 ? 槽 : 名为(上, "新道具") ? 预览 : nullptr;
    if (!去) return;
    ev.handled = true;
    拿铲子音效();
    set_z_index(8);
    auto tw = tree()->create_tween(this);
    tw->tween_property(this, &eng::Node2D::global_position, &eng::Node2D::set_global_position, 去->global_position(),
                       飞行时长)
        ->set_trans(eng::Trans::Sine)
        ->set_ease(eng::Ease::InOut);
    if (合成结果) tw->tween_callback([this] { _铲子更换(); });
    else tw->tween_callback([this] { _铲子恢复(); });
}

void 火爆熔岩铲子::_释放技能(eng::Node* 植物) {
    铲掉的植物 x = 读(植物);
    依次放出(火爆辣椒爆炸一格, x.位置, x.行数, 1);
}

void 豌豆铲::_释放技能(eng::Node* 植物) {
    铲掉的植物 x = 读(植物);
    // The cast drops the fraction: a price of 130 gives 10.4, so 10 peas.
    依次放出(豌豆子弹, x.位置, x.行数, static_cast<int>(x.价格 / 12.5));
}

void 阳光铲::_释放技能(eng::Node* 植物) {
    铲掉的植物 x = 读(植物);
    // Integer division: a price of 130 gives 5 suns, and one below 25 gives none.
    依次放出(普通阳光, x.位置, x.行数, x.价格 / 25);
}

std::unique_ptr<父铲子> 新铲子(const std::string& 名称) {
    if (名称 == "火爆熔岩铲子") return std::make_unique<火爆熔岩铲子>();
    if (名称 == "豌豆铲") return std::make_unique<豌豆铲>();
    if (名称 == "阳光铲") return std::make_unique<阳光铲>();
    return std::make_unique<父铲子>(名称);
}
