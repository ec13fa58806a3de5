/*
 * Keeps a check box's state in its icon's picture. A press and a load both go through 设为, which
 * sets the button and the picture and then calls the kind's hook if the state changed; the release
 * saves what the picture shows.
 */
#include "game/screens/父选择框.h"

#include "engine/core/Control.h"
#include "engine/draw/Display.h"
#include "game/battle/mk.h"
#include "game/battle/父游戏场景.h"
#include "game/screens/存档记录.h"
#include "game/screens/界面图片.h"

namespace {
图片节点* 图标之(eng::Node* box) { return box->get<图片节点>("选择框/图标"); }
} // namespace

bool 父选择框::已勾选() const {
    auto* icon = get<图片节点>("选择框/图标");
    return icon && icon->纹理() == 勾选图标;
}

void 父选择框::设为(bool 勾选) {
    auto* icon = 图标之(this);
    if (!icon) return;
    if (auto* b = get<eng::BaseButton>("选择框")) b->set_button_pressed(勾选);
    // Compared before the picture is replaced: 已勾选 reads that picture, so afterwards the two would
    // not differ and the hook would never run.
    const bool 变了 = 已勾选() != 勾选;
    icon->设置纹理(勾选 ? 勾选图标 : 未勾选图标);
    if (变了) _图标变化(勾选);
}

void 父选择框::on_enter_tree() { _自我读取(); }

void 父选择框::on_ready() {
    if (auto* b = get<eng::BaseButton>("选择框")) {
        b->button_down.connect([this] { _on_选择框_button_down(); }, this);
        b->button_up.connect([this] { _on_选择框_button_up(); }, this);
    }
}

void 父选择框::_on_选择框_button_down() { 设为(!已勾选()); }

void 父选择框::_on_选择框_button_up() { _自我保存(); }

void 父选择框::_自我保存() { 存档::写(name(), Saved选择框{.button_pressed = 已勾选()}); }

void 父选择框::_自我读取() {
    // A load that leaves the picture as the scene set it causes no reaction.
    if (auto r = 存档::读<Saved选择框>(name())) 设为(r->button_pressed);
}

void 全屏选择框::_图标变化(bool 勾选) { eng::display().set_fullscreen(勾选); }

void 清空小推车选择框::_图标变化(bool 勾选) {
    Mk* m = mk();
    // mk's scene may be of another kind, such as an almanac screen; the cast then gives null and
    // nothing is removed.
    auto* battle = dynamic_cast<父游戏场景*>(m ? m->场景.get() : nullptr);
    // Unticking does not bring removed mowers back.
    if (勾选 && battle && battle->is_inside_tree()) battle->_清空小推车();
}

void 自动收集阳光选择框::_图标变化(bool 勾选) {
    if (Mk* m = mk()) m->自动收集阳光状态 = 勾选;
}
