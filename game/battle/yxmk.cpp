/*
 * Builds its sound players as named children on the "音效" bus, then finds them by that name
 * whenever a click is to be heard.
 */
#include "game/battle/yxmk.h"

#include "game/battle/音效表.h"

namespace {
Yxmk* g_yxmk = nullptr;
} // namespace

Yxmk* yxmk() { return g_yxmk; }

Yxmk::Yxmk() : eng::Node("yxmk") {
    // The pause menu plays these after pausing.
    set_process_mode(eng::ProcessMode::Always);
    音效表 t;
    // Child name first, sound table key second: 播放器("普通按钮音效") finds the player holding "按钮点击".
    // Renaming a child means changing its lookups too.
    const std::pair<const char*, const char*> players[] = {
        {"主菜单按钮音效", "主菜单按钮"}, {"普通按钮音效", "按钮点击"}, {"冰车爆炸音效", "冰车爆炸"}};
    for (auto& [name, sound] : players) {
        auto* p = make_child<eng::AudioPlayer>(name, t.get(sound));
        p->set_bus("音效");
    }
}

void Yxmk::on_enter_tree() { g_yxmk = this; }

void Yxmk::on_exit_tree() {
    if (g_yxmk == this) g_yxmk = nullptr;
}

void Yxmk::on_ready() {}

eng::AudioPlayer* Yxmk::播放器(const std::string& 名称) const { return get<eng::AudioPlayer>(名称); }

void Yxmk::播放主菜单按钮音效() {
    if (auto* p = 播放器("主菜单按钮音效")) p->play();
}

void Yxmk::播放普通按钮音效() {
    if (auto* p = 播放器("普通按钮音效")) p->play();
}
