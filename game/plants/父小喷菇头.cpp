/*
 * The timer look stores its answer in 有僵尸, and the per-frame step watches the attack animation and
 * calls _发射 once per pass. The fusions change the projectile, the firing position or the whole
 * shot and keep that loop.
 */
#include "game/plants/父小喷菇头.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Area.h"
#include "game/battle/mk.h"
#include "game/plants/放子弹.h"
#include "game/plants/射击窗口.h"

void 小喷菇头动画::on_ready() { set_speed_scale(Mk::植物头动画速度2); }

void 父小喷菇头::on_ready() {
    // Without a player of the scene's choosing the head drives its own, on its classic rig.
    if (!动画.get())
        if (auto* 原版 = get<eng::Node2D>("原版")) 原版->show();
    _睡眠开始();
    _接查看时钟([this] { _on_判断有僵尸时钟_timeout(); });
}

void 父小喷菇头::_on_判断有僵尸时钟_timeout() {
    Mk* m = mk();
    if (!m) return;
    if (遇敌判定 == "一行") {
        m->植物行数计算(this);
        有僵尸 = m->判断行里有没有僵尸(行数);
    } else if (遇敌判定 == "全屏") {
        有僵尸 = m->判断有没有僵尸();
    } else {
        有僵尸 = m->判断区域内有僵尸(get<eng::Area>("Area攻击判定"));
    }
}

void 父小喷菇头::on_process(double) {
    eng::AnimationPlayer* ap = 动画.get();
    if (!ap || !ap->current_is("攻击")) return;
    const double p = ap->current_position();
    当前动画位置 = p;
    // With the base position 0.75, a frame at 0.4 re-arms 已攻击, the first frame past 0.75 fires,
    // and later frames of that pass do not.
    if (单发一拍(p, 已攻击, 发射位置()) == 单发::发射) _发射();
}

void 父小喷菇头::_发射() {
    if (auto* 声 = get<eng::AudioPlayer>("发射")) 声->play();
    Mk* m = mk();
    auto* 口 = get<eng::Node2D>("原版/身体/口");
    if (!m) return;
    放子弹(m->子弹.get(), 子弹, {口 ? 口->global_position() : global_position(), rotation(), 僵尸阵营});
}

void 豌豆小喷菇头::on_ready() {
    父小喷菇头::on_ready();
    // Set after the base setup, so it replaces whatever path the scene gave.
    子弹 = 豌豆子弹;
}

void 杨桃小喷菇头::on_ready() {
    // The player must be set first: the base setup shows "原版" when 动画 is empty.
    动画 = eng::Ref<eng::AnimationPlayer>(get<eng::AnimationPlayer>("新动画"));
    父小喷菇头::on_ready();
}

void 杨桃小喷菇头::_发射() {
    Mk* m = mk();
    eng::Node* 位置 = get_node_or_null("位置");
    if (!m || !位置) return;
    if (auto* 声 = get<eng::AudioPlayer>("发射")) 声->play();
    for (auto& c : 位置->children()) {
        auto* 口 = dynamic_cast<eng::Node2D*>(c.get());
        if (!口 || !口->visible()) continue;
        放子弹(m->子弹.get(), 子弹, {口->global_position(), 炮口角度(rotation(), 口->name()), 僵尸阵营});
    }
}
