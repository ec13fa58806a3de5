/*
 * Plays the one-off animations of lost parts and of scenes that remove themselves when done.
 */
#include "game/zombies/僵尸部件动画.h"

#include "engine/audio/AudioPlayer.h"
#include "game/battle/mk.h"

void 父部件掉落动画::on_ready() {
    if (!贴图.empty())
        if (auto* 图 = get<eng::Node2D>("贴图")) 图->look = 贴图;
}

void 父部件掉落动画::_播放() {
    // The builder may add the player looked up below, so it runs first. The flag keeps a replay
    // from building or connecting twice.
    if (!已播放_ && 构建播放器) 构建播放器(*this);
    if (!已播放_)
        if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer"))
            ap->animation_finished.connect(
                [this](const std::string&) {
                    // Read when the animation ends, so a change made during the drop still counts.
                    if (播完移除) queue_free();
                },
                this);
    已播放_ = true;
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play(动画名);
    if (!音效名.empty())
        if (auto* 声 = get<eng::AudioPlayer>(音效名)) 声->play();
}

void 父倒下动画::on_ready() {
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    // Without a player no finish signal would come to remove the node, so it leaves at once,
    // silently.
    if (!ap) {
        queue_free();
        return;
    }
    ap->animation_finished.connect([this](const std::string&) { queue_free(); }, this);
    ap->set_speed_scale(动画速度);
    ap->play(动画名);
    if (倒下音效)
        if (Mk* m = mk()) m->音效播放(m->僵尸倒下音效);
}
