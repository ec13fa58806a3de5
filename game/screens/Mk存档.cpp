#include "game/screens/Mk存档.h"

#include "engine/core/Node2D.h"
#include "game/battle/mk.h"
#include "game/battle/父铲子.h"
#include "game/cards/父卡牌.h"
#include "game/screens/存档记录.h"

namespace {

bool 可用(eng::Node* n) { return n && !n->is_queued_for_deletion(); }

/// The visible card of that exact node name in a library container, or null.
eng::Node* 显示的库卡(eng::Node* 容器, const std::string& 名) {
    eng::Node* c = 容器 ? 容器->find_child_named(名) : nullptr;
    auto* c2 = dynamic_cast<eng::Node2D*>(c);
    return c2 && c2->visible() && 可用(c) ? c : nullptr;
}

} // namespace

Mk& Mk存档::模块() { return static_cast<Mk&>(*this); }
const Mk& Mk存档::模块() const { return static_cast<const Mk&>(*this); }

void Mk存档::保存卡牌槽原版() {
    Mk& m = 模块();
    SavedGame g;
    g.玩家名 = m.玩家名.value_or("");
    if (eng::Node* 栏 = m.卡牌槽.get())
        for (auto& c : 栏->children()) {
            auto* 卡 = dynamic_cast<父卡牌*>(c.get());
            // The belt registers as the seed bar on conveyor levels: its cards are not the player's choice.
            if (!卡 || !可用(卡) || !栏->parent() || 栏->parent()->name() != "卡牌槽") continue;
            g.原版卡牌.push_back({卡->name(), 卡->卡牌库位置.value_or(eng::Vec2{})});
        }
    if (eng::Node* 栏 = m.卡牌槽新植物.get())
        for (auto& c : 栏->children())
            if (auto* 卡 = dynamic_cast<父卡牌*>(c.get()); 卡 && 可用(卡) && !卡->不可取下)
                g.新植物卡牌.push_back({卡->name(), {}});
    eng::Node* 新道具 = m.铲子槽.get() ? m.铲子槽->find_child_named("新道具") : nullptr;
    if (新道具 && 新道具->child_count() > 0 && 可用(新道具->child(0))) g.新铲子.push_back({新道具->child(0)->name()});
    存档::写(存档::卡牌槽文件, g);
}

void Mk存档::读取卡牌槽原版() {
    auto g = 存档::读<SavedGame>(存档::卡牌槽文件);
    if (!g) return;
    Mk& m = 模块();
    // Only the first entries count, restored or not.
    for (size_t i = 0; i < g->原版卡牌.size() && i < size_t(卡牌槽上限); ++i) {
        const Saved卡牌& e = g->原版卡牌[i];
        eng::Node* 栏 = m.卡牌槽.get();
        if (!栏 || !显示的库卡(m.卡牌库.get(), 去掉卡牌字样(e.卡牌名))) continue;
        auto made = m.原版卡牌预览(e.卡牌名);
        auto* 卡 = dynamic_cast<父卡牌*>(made.get());
        if (!卡) continue;
        // Not linked to its library card, which stays bright: a press flies it back to where it stood.
        卡->卡牌库位置 = e.卡牌库位置;
        栏->add_child(std::move(made));
    }
    for (size_t i = 0; i < g->新植物卡牌.size() && i < size_t(新植物上限); ++i) {
        const Saved卡牌& e = g->新植物卡牌[i];
        eng::Node* 栏 = m.卡牌槽新植物.get();
        if (!栏 || !显示的库卡(m.已解锁新植物.get(), e.卡牌名)) continue;
        if (auto made = m.合成卡牌结果预览(e.卡牌名)) 栏->add_child(std::move(made));
    }
    // A fused shovel needs no unlock.
    for (const Saved铲子& s : g->新铲子) 放入新铲子(s.铲子名);
}

bool Mk存档::放入新铲子(const std::string& 铲子名) {
    Mk& m = 模块();
    if (!m.铲子槽.get() || !m.铲子槽->find_child_named("新道具")) return false;
    auto made = m.合成卡牌结果预览(铲子名);
    auto* 铲 = dynamic_cast<父铲子*>(made.get());
    if (!铲) return false;
    made.release();  // the slot's holder takes it
    return 铲->_放入铲子槽();
}

bool Mk存档::读取关卡按钮解锁状态(const std::string& 关卡按钮名) const {
    auto r = 存档::读<Saved关卡按钮>(关卡按钮名);
    return r && r->已过关;
}

void Mk存档::写入过关记录() {
    for (const auto& [按钮名, 过关] : 模块().关卡按钮解锁数据) {
        if (!过关) continue;
        auto 原 = eng::RecordStore().load(按钮名);
        if (原 && 原->kind() != Saved关卡按钮::类型) continue;  // another object's file
        Saved关卡按钮 r = 原 ? 存档::解读<Saved关卡按钮>(按钮名, *原).value_or(Saved关卡按钮{}) : Saved关卡按钮{};
        if (r.已过关) continue;
        r.已过关 = true;
        存档::写(按钮名, r);
    }
}
