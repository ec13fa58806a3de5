/*
 * Drives a shooter from two sides: the timer picks idle or attack by what it sees, and a click
 * starts an attack when cooldown and sun allow. Both meet in the frame step, which fires as "攻击"
 * passes 1 s, with 已攻击 as the latch against a second shot in the same pass. Sun is checked at the
 * click and again at the shot, and taken at the shot.
 */
#include "game/plants/父豌豆射手头.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/射击窗口.h"
#include "game/plants/出弹.h"

eng::AnimationPlayer* 父豌豆射手头::动画() const { return 动画_.找(*this, "AnimationPlayer"); }
eng::ProgressBar* 父豌豆射手头::冷却进度条() const { return 冷却进度条_.找(*this, "冷却进度条"); }

void 父豌豆射手头::on_ready() {
    if (auto* 主 = dynamic_cast<战场对象*>(owner())) 行数 = 主->行数;
    if (auto* bar = 冷却进度条()) {
        bar->set_range(0, 冷却时间);
        bar->set_value(0);
    }
    if (auto* ap = 动画()) ap->play("摇摆");
    _接查看时钟([this] { _on_判断有僵尸时钟_timeout(); });
    // A manual head never looks at its row: it fires only when clicked.
    if (auto* 时钟 = get<eng::Timer>("判断有僵尸时钟"); 时钟 && !自动攻击) 时钟->stop();
}

void 小喷菇保龄球射手头::on_ready() {
    父保龄球射手头::on_ready();
    // Multiplies the pace already set: a scale of 2 becomes 2.2.
    if (auto* ap = 动画()) ap->set_speed_scale(ap->speed_scale() * 动画倍率);
}

void 父豌豆射手头::_on_判断有僵尸时钟_timeout() {
    Mk* m = mk();
    if (!m) return;
    m->植物行数计算(this);
    有僵尸 = 判定距离 == "3格" ? m->判断植物身前有没有僵尸(行数, this, 320) : m->判断行里有没有僵尸(行数);
    射手切换动画(动画(), 有僵尸);
}

void 父豌豆射手头::_冷却一帧() {
    // Cooldown counts frames, whatever the time scale.
    if (auto* bar = 冷却进度条()) {
        // The flag follows one frame after the bar empties: a bar of 100 takes 50 frames to reach
        // 0 and the 51st sets 冷却完成.
        if (bar->value() > 0) bar->set_value(bar->value() - 冷却每帧);
        else 冷却完成 = true;
    } else {
        冷却完成 = true;
    }
    if (Mk* m = mk(); 冷却完成 && m) 可以释放技能 = m->阳光值 >= 手动技能价格;
}

void 父豌豆射手头::on_process(double) {
    Mk* m = mk();
    _冷却一帧();

    auto* ap = 动画();
    if (!ap) return;
    const double p = ap->current_position();
    当前动画位置 = p;
    if (ap->current_is("攻击")) {
        if (p > 1 && !已攻击) {
            已攻击 = true;
            if (auto* 声 = get<eng::AudioPlayer>("发射")) 声->play();
            // Sun may have been spent since the click; then the sound has played and the latch is
            // set, but no projectile leaves.
            if (m && m->阳光值 >= 手动技能价格) {
                m->阳光值 -= 手动技能价格;
                _发射一颗();
            }
        } else if (p > 0 && p < 1 && 已攻击) {
            // A position back under 1 with the latch set means the attack has started over.
            if (!一次性) 已攻击 = false;
            else _移除本体();
            if (!自动攻击) _动画播放摇摆();
        }
    } else if (p > 0 && p < 1 && 已攻击 && 一次性) {
        // Catches a one-shot head that has fired and gone back to its idle before the attack came
        // round again.
        _移除本体();
    }
}

void 父豌豆射手头::_发射一颗() {
    if (子弹.empty() || !tree()) return;
    出弹::平射一颗(*this, 子弹, "头/头/嘴", 行数, 僵尸阵营);
}

void 父豌豆射手头::_移除本体() {
    if (auto* 身 = 本体.get()) 身->queue_free();
}

void 父豌豆射手头::_动画播放攻击() {
    if (可以释放技能) {
        if (auto* ap = 动画()) ap->play("攻击", 手动动画速度);
        攻击状态 = true;
        _进入冷却();
        可以释放技能 = false;
        return;
    }
    Mk* m = mk();
    if (!m) return;
    const std::string 名 = 本体.get() ? 本体->name() : std::string();
    // Cooldown is tested first, so a click that lacks both shows the ammunition tip alone.
    if (!冷却完成) m->生成提示(名 + "弹药填充中，还不能发射");
    else if (m->阳光值 < 手动技能价格)
        m->生成提示("阳光不足，" + 名 + "发射子弹需要消耗 " + std::to_string(手动技能价格) + " 阳光");
}

void 父豌豆射手头::_动画播放摇摆() {
    if (auto* ap = 动画()) ap->play("摇摆", 手动动画速度);
    攻击状态 = false;
}

void 父豌豆射手头::_动画停止() {
    if (auto* ap = 动画()) ap->stop();
}

void 父豌豆射手头::_进入冷却() {
    冷却完成 = false;
    if (auto* bar = 冷却进度条()) bar->set_value(bar->max_value());
}
