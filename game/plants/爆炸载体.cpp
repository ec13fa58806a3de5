/*
 * Starts each explosion's shake, flash and sound, then hands its animation to 播完即走, which sets the
 * pace and queues the node for removal when the animation ends. Carriers do their own effects
 * first and call the base on_ready last; the flame segments use the same helper directly.
 */
#include "game/plants/爆炸载体.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"

namespace {
/// Ends `who` at the end of the frame in which its player's animation ends.
void 播完即走(eng::Node& who, eng::AnimationPlayer* ap, const std::string& 名, double 速度) {
    if (!ap) return;
    ap->set_speed_scale(速度);
    ap->animation_finished.connect([r = who.ref()](const std::string&) {
        if (eng::Node* n = r.get()) n->queue_free();
    }, &who);
    ap->play(名);
}
} // namespace

// --- carriers ---

void 父爆炸动画::on_ready() {
    父灰烬::on_ready();
    播完即走(*this, 动画(), 动画名, 动画速度);
}

void 父爆炸动画::_播放声音(const char* 子节点名) {
    if (auto* s = get<eng::AudioPlayer>(子节点名)) s->play();
}

void 父土豆雷爆炸::on_ready() {
    if (auto* 字 = get<eng::Node2D>("土豆雷文字")) 字->set_visible(显示文字);
    if (Mk* m = mk()) m->镜头震动();
    _播放声音("土豆雷爆炸音效");
    父爆炸动画::on_ready();
}

void 父樱桃炸弹爆炸动画::on_ready() {
    if (Mk* m = mk()) {
        m->镜头震动();
        m->音效播放(m->樱桃炸弹爆炸音效);
    }
    父爆炸动画::on_ready();
}

void 父毁灭菇爆炸动画::on_ready() {
    if (Mk* m = mk()) {
        m->爆炸紫光动画();
        m->镜头震动();
    }
    _播放声音("爆炸音效");
    父爆炸动画::on_ready();
}

std::string 父火爆辣椒爆炸完整::段名(int i) {
    return i == 1 ? std::string("火爆辣椒爆炸") : "火爆辣椒爆炸" + std::to_string(i);
}

void 父火爆辣椒爆炸完整::on_enter_tree() {
    父爆炸动画::on_enter_tree();
    // Each segment multiplies its pace by 倍数 when it starts playing, so the carrier's on_ready
    // would be too late: at pace 1 and factor 0.6 it plays at 0.6.
    for (int i = 1; i <= 段数; ++i)
        if (auto* 段 = get<父火爆辣椒爆炸>(段名(i))) 段->倍数 = 倍数;
}

void 父火爆辣椒爆炸完整::on_ready() {
    if (Mk* m = mk()) m->镜头震动();
    _播放声音("辣椒爆炸音效");
    父爆炸动画::on_ready();
}

void 火爆辣椒爆炸一格::on_enter_tree() {
    父爆炸动画::on_enter_tree();
    // Set on entry because the segment reads 动画名 in its own on_ready, which runs before the
    // carrier's.
    if (auto* 段 = get<父火爆辣椒爆炸>("火爆辣椒爆炸")) 段->动画名 = "爆炸_加长";
}

void 火爆辣椒爆炸一格::on_ready() {
    if (Mk* m = mk()) m->镜头震动();
    _播放声音("辣椒爆炸音效");
    父爆炸动画::on_ready();
}

// --- segments and clouds ---

void 父火爆辣椒爆炸::on_ready() { 播完即走(*this, 动画(), 动画名, 动画速度 * 倍数); }

void 父樱桃炸弹云::on_ready() {
    if (!tree()) return;
    // Degrees become radians: a draw of 90 gives about 1.571.
    set_rotation(static_cast<double>(tree()->rng().randi_range(0, 360)) * 3.14159265358979323846 / 180.0);
}
