/*
 * Builds three labels on the same spot and one animation that shows them in turn; _开始 starts it
 * together with the sound.
 */
#include "game/battle/开始提示.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/battle/音效表.h"

开始提示::开始提示(std::string name) : eng::Node2D(std::move(name)) {
    const char* words[] = {"准备", "安放", "植物!"};
    // Three words of 0.6 s and 0.4 s more for the last make 2.2 s.
    eng::Animation anim(3 * kWord + 0.4, false);
    for (int i = 0; i < 3; ++i) {
        auto* w = make_child<eng::Label>(std::string("字") + std::to_string(i + 1), words[i], 44 + i * 12);
        w->set_size({400, 80});
        w->set_position({-200, -40});
        w->set_align(eng::TextAlign::Center);
        w->set_color(i == 2 ? eng::Color::rgb8(230, 40, 30) : eng::Color::rgb8(255, 235, 120));
        w->hide();
        auto& t = anim.visible_track(w->name());
        // Word i shows from i * 0.6 to (i + 1) * 0.6: the second from 0.6 to 1.2, the third from
        // 1.2 to 2.2 with its extra time.
        t.key(0, false).key(i * kWord, true).key((i + 1) * kWord + (i == 2 ? 0.4 : 0), false);
    }
    auto* player = make_child<eng::AnimationPlayer>("AnimationPlayer");
    player->add_animation("开始", std::move(anim));
    auto* sound = make_child<eng::AudioPlayer>("音效准备", 音效表{}.get("准备安放植物"));
    sound->set_bus("音效");
}

void 开始提示::_开始() {
    if (auto* p = get<eng::AnimationPlayer>("AnimationPlayer")) p->play("开始");
    if (auto* s = get<eng::AudioPlayer>("音效准备")) s->play();
}
