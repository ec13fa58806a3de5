#include "game/screens/主菜单界面.h"

#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "game/battle/yxmk.h"
#include "game/battle/父游戏场景.h"

void 主菜单界面::on_ready() {
    if (auto* b = get<eng::BaseButton>("冒险模式按钮")) {
        b->button_down.connect([this] { _on_冒险模式按钮_button_down(); }, this);
        b->button_up.connect([this] { _on_冒险模式按钮_button_up(); }, this);
    }
    if (auto* b = get<eng::BaseButton>("更多模式按钮"))
        b->button_up.connect([this] { if (tree()) tree()->change_scene("资源/UI/模式选择界面/模式选择界面"); }, this);
}

void 主菜单界面::_on_冒险模式按钮_button_down() {
    if (auto* y = yxmk()) y->播放主菜单按钮音效();
}

void 主菜单界面::_on_冒险模式按钮_button_up() {
    if (tree()) tree()->change_scene(父游戏场景::选关界面冒险模式);
}
