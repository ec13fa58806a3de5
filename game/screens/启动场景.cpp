/*
 * Reaches the main menu by two routes: an input action goes at once, while the start button plays
 * its sound and goes when that finishes. Both end in 去主菜单, which acts only once.
 */
#include "game/screens/启动场景.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Control.h"
#include "engine/core/Input.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/yxmk.h"
#include "game/screens/主菜单界面.h"

void 启动场景::on_enter_tree() {
    if (Mk* m = mk()) m->场景 = ref();
}

void 启动场景::on_ready() {
    set_process_input(true);
    if (auto* b = get<eng::BaseButton>("start")) b->button_down.connect([this] { _on_start_button_down(); }, this);
    if (auto* a = get<eng::AudioPlayer>("音效按钮")) a->finished.connect([this] { _on_音效按钮_finished(); }, this);
}

void 启动场景::on_input(eng::InputEvent& ev) {
    if (!ev.is_action_pressed("sbzj") && !ev.is_action_pressed("sbyj")) return;
    if (auto* y = yxmk()) y->播放普通按钮音效();
    去主菜单();
}

void 启动场景::_on_start_button_down() {
    if (auto* a = get<eng::AudioPlayer>("音效按钮")) a->play();
}

void 启动场景::_on_音效按钮_finished() { 去主菜单(); }

void 启动场景::去主菜单() {
    if (已离开_ || !tree()) return;
    // Set before the change, so a sound that ends after an input action has already left requests
    // no second one.
    已离开_ = true;
    tree()->change_scene(主菜单界面::路径);
}
