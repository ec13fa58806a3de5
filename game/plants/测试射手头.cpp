/*
 * Drives a shooter head from two clocks. The look timer refreshes the row and passes 有僵尸 to
 * 射手切换动画, while on_process follows the position within "攻击" and lets 单发一拍 decide, with 已攻击 as its
 * memory, when to fire.
 */
#include "game/plants/测试射手头.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/射击窗口.h"
#include "game/plants/出弹.h"

void 测试射手头::on_ready() {
    if (auto* 身 = dynamic_cast<战场对象*>(owner())) 行数 = 身->行数;
    动画_ = eng::Ref<eng::AnimationPlayer>(get<eng::AnimationPlayer>("AnimationPlayer"));
    if (auto* ap = 动画_.get()) ap->play("摇摆");
    _接查看时钟([this] { _on_判断有僵尸时钟_timeout(); });
    // A manual head never tests its row: it fires when the player clicks the plant.
    if (auto* 时钟 = get<eng::Timer>("判断有僵尸时钟"); 时钟 && !自动攻击) 时钟->stop();
}

void 测试射手头::_on_判断有僵尸时钟_timeout() {
    Mk* m = mk();
    if (!m) return;
    // Comes first, so that the zombie test below uses the row this call leaves in 行数.
    m->植物行数计算(this);
    有僵尸 = m->判断行里有没有僵尸(行数);
    射手切换动画(动画_.get(), 有僵尸);
}

void 测试射手头::_动画播放攻击() {
    if (auto* ap = 动画_.get()) ap->play("攻击");
}

void 测试射手头::on_process(double) {
    auto* ap = 动画_.get();
    if (!ap || !ap->current_is("攻击")) return;
    switch (单发一拍(ap->current_position(), 已攻击)) {
    case 单发::发射: _发射子弹(); break;
    case 单发::重装:
        // A manual head drops back to its sway at the re-arm beat, so one click does not run on
        // into another shot.
        if (!自动攻击) ap->play("摇摆");
        break;
    case 单发::无: break;
    }
}

void 测试射手头::_发射子弹() {
    Mk* m = mk();
    eng::Node* 容器 = m ? m->子弹.get() : nullptr;
    if (!容器 || 子弹.empty() || !tree()) return;
    auto 新 = tree()->resources().instantiate(子弹);
    auto* 弹 = dynamic_cast<父子弹*>(新.get());
    if (!弹) return;
    弹->僵尸阵营 = 僵尸阵营;
    弹->行数 = 行数;
    出弹::从嘴放出(*this, 容器, std::move(新), "嘴");
    弹->角度 = global_transform().get_rotation();
    ++发射次数;
}
