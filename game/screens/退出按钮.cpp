/*
 * Plays the click on press and changes the scene on release, both through the button's own
 * signals.
 */
#include "game/screens/退出按钮.h"

#include "engine/core/SceneTree.h"
#include "game/battle/yxmk.h"

退出按钮::退出按钮(std::string name, std::string 目标, eng::Vec2 size)
    : eng::TextureButton(std::move(name), size), 跳转场景路径(std::move(目标)) {}

void 退出按钮::on_ready() {
    // This override replaces the base's, so the button's own setup has to be called here.
    eng::TextureButton::on_ready();
    button_down.connect([this] { _on_button_down(); }, this);
    button_up.connect([this] { _on_button_up(); }, this);
}

void 退出按钮::_on_button_down() {
    if (auto* y = yxmk()) y->播放普通按钮音效();
}

void 退出按钮::_on_button_up() {
    if (!跳转场景路径.empty() && tree()) tree()->change_scene(跳转场景路径);
}
