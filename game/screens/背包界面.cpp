/*
 * Runs the backpack: cells set up their state icons, and a mouse entering a cell fills the shared
 * description panel from that cell's own children. Nodes are found by child name and missing ones
 * are skipped, so a scene may leave some out.
 */
#include "game/screens/背包界面.h"

#include "engine/core/Area.h"
#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/Label.h"
#include "game/battle/yxmk.h"
#include "game/screens/主菜单界面.h"
#include "game/screens/界面图片.h"

void 背包界面::on_ready() {
    if (auto* b = get<eng::BaseButton>("关闭按钮")) b->button_up.connect([this] { _on_关闭按钮_button_up(); }, this);
}

void 背包界面::_on_关闭按钮_button_up() {
    if (!tree()) return;
    // The same node serves as screen and as overlay; being the current scene tells which.
    if (tree()->current_scene() == this) tree()->change_scene(主菜单界面::路径);
    else hide();
}

void 父道具格子::on_ready() {
    if (auto* icon = get<图片节点>("使用状态")) {
        // Only "使用" hides the icon. A state outside the three known ones leaves it visible with
        // the picture it already had.
        icon->set_visible(使用状态 != "使用");
        if (使用状态 == "已使用") icon->设置纹理(已使用);
        else if (使用状态 == "使用中") icon->设置纹理(使用中);
    }
    for (auto& c : children())
        if (auto* a = dynamic_cast<eng::Area*>(c.get())) a->mouse_entered.connect([this] { _on_area_mouse_entered(); }, this);
    // Over the main menu the overlay stops the mouse, so there a control over the cell hears it.
    if (auto* c = get<eng::Control>("悬停")) c->mouse_entered.connect([this] { _on_area_mouse_entered(); }, this);
}

void 父道具格子::_on_area_mouse_entered() {
    // Climbs to the nearest ancestor that has a child "介绍", so the depth of the cell does not
    // matter; without one the search ends at null and nothing is shown.
    eng::Node* 屏 = parent();
    while (屏 && !屏->find_child_named("介绍")) 屏 = 屏->parent();
    auto* 板 = 屏 ? 屏->get<eng::Node2D>("介绍") : nullptr;
    if (!板) return;
    auto 抄字 = [&](const char* 从, const char* 到) {
        auto *a = get<eng::Label>(从), *b = 板->get<eng::Label>(到);
        // If either label is missing, the panel keeps the text of the cell shown before.
        if (a && b) b->set_text(a->text());
    };
    auto 抄图 = [&](const char* 从, const char* 到) {
        auto *a = get<图片节点>(从), *b = 板->get<图片节点>(到);
        if (a && b) b->设置纹理(a->纹理());
    };
    抄字("标题", "标题");
    抄图("图标", "图标");
    抄字("内容", "内容");
    // The panel shows the state picture even for a usable cell, whose own icon is hidden.
    抄图("使用状态", "状态格子/使用状态");
    板->show();
}

void 背包::on_ready() {
    if (auto* b = get<eng::BaseButton>("背包")) {
        b->button_down.connect([] {
            if (auto* y = yxmk()) y->播放普通按钮音效();
        }, this);
        b->button_up.connect([this] {
            if (tree()) tree()->change_scene(背包界面::路径);
        }, this);
    }
}
