/*
 * Connects whichever of the three navigation buttons the scene has and skips the others.
 */
#include "game/screens/父选关界面.h"

#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "game/battle/yxmk.h"
#include "game/screens/主菜单界面.h"

// An override must call this, or these buttons stay unconnected.
void 父选关界面::on_ready() {
    if (auto* b = get<eng::BaseButton>("返回菜单按钮")) b->button_up.connect([this] { _on_返回菜单按钮_button_up(); }, this);
    if (auto* b = get<eng::BaseButton>("关闭按钮")) b->button_down.connect([this] { _on_关闭按钮_button_down(); }, this);
    if (auto* b = get<eng::BaseButton>("下一页按钮")) b->button_down.connect([this] { _on_下一页按钮_button_down(); }, this);
}

void 父选关界面::_on_返回菜单按钮_button_up() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
    if (tree()) tree()->change_scene(主菜单界面::路径);
}

void 父选关界面::_on_关闭按钮_button_down() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
    // Read at the press, so a subclass may set the target before or after this class's on_ready.
    if (!返回界面.empty() && tree()) tree()->change_scene(返回界面);
}
