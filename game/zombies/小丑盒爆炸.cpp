/*
 * Chains spring sound, animation and blast; without a player the blast follows at once.
 */
#include "game/zombies/小丑盒爆炸.h"

#include "engine/core/AnimationPlayer.h"
#include "game/battle/mk.h"

void 小丑盒爆炸::on_ready() {
    if (Mk* m = mk()) m->音效播放(m->小丑盒弹簧音效);
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) {
        ap->animation_finished.connect([this](const std::string&) { _on_animation_finished(); }, this);
        ap->play("弹出");
    } else {
        _on_animation_finished();
    }
}

void 小丑盒爆炸::_on_animation_finished() {
    // Deletion is deferred, so a second finish signal could otherwise set off another blast.
    if (is_queued_for_deletion()) return;
    if (Mk* m = mk()) m->生成僵尸樱桃炸弹爆炸(global_position());
    queue_free();
}
