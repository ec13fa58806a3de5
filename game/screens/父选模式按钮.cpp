/*
 * Connects the child button's press to the click sound and its release to the scene change.
 */
#include "game/screens/父选模式按钮.h"

#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"
#include "game/battle/yxmk.h"

void 父选模式按钮::on_ready() {
    if (auto* b = get<eng::BaseButton>("选模式按钮")) {
        b->button_down.connect([this] { _on_选模式按钮_button_down(); }, this);
        b->button_up.connect([this] { _on_选模式按钮_button_up(); }, this);
    }
}

void 父选模式按钮::_on_选模式按钮_button_down() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
}

void 父选模式按钮::_on_选模式按钮_button_up() {
    // The target is read at the release, so a path set after construction counts.
    if (!界面路径.empty() && tree()) tree()->change_scene(界面路径);
}
