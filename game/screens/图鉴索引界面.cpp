/*
 * Sets the base's close target, lets the base connect its buttons, then gives each almanac button
 * that exists its press and release handlers.
 */
#include "game/screens/图鉴索引界面.h"

#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "game/battle/yxmk.h"
#include "game/screens/主菜单界面.h"

void 图鉴索引界面::on_ready() {
    // The base's close handler leaves the screen only when this is not empty.
    返回界面 = 主菜单界面::路径;
    父选关界面::on_ready();
    for (auto [按钮, 界面] : 图鉴)
        if (auto* b = get<eng::BaseButton>(按钮)) {
            b->button_down.connect([] {
                if (auto* y = yxmk()) y->播放普通按钮音效();
            }, this);
            b->button_up.connect([this, 界面 = 界面] {
                if (tree()) tree()->change_scene(界面);
            }, this);
        }
}
