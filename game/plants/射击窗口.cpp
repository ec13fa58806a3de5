/*
 * Makes shooter heads fire by animation position. The row timer picks attack or idle, and each
 * frame the tracker's crossed stretches go through 跑窗口, which calls _按序号发射.
 */
#include "game/plants/射击窗口.h"

#include "engine/core/Timer.h"
#include "game/battle/mk.h"

走过的段 动画位置跟踪::前进(const eng::AnimationPlayer& ap, const std::string& 动画名) {
    走过的段 out;
    if (!ap.current_is(动画名)) {
        在播_ = false;
        上次_ = 0;
        return out;
    }
    double p = ap.current_position();
    double from = 在播_ ? 上次_ : 0.0;
    // A play head that moved from 3.9 to 0.1 in a 4 s animation yields (3.9, 4] and (0, 0.1]; one
    // that stood still yields nothing.
    if (p >= from) {
        if (p > from || !在播_) out.push_back({from, p});
    } else {
        // Looped (or restarted) since the last frame: the end of the cycle, then its start.
        out.push_back({from, ap.get_animation_length(动画名)});
        out.push_back({0.0, p});
    }
    在播_ = true;
    上次_ = p;
    return out;
}

bool 射手看行(eng::Node* 头, std::string& 行数) {
    Mk* m = mk();
    if (!m) return false;
    m->植物行数计算(头);
    // Read only after 植物行数计算 has run on the head; a head that is no 战场对象 leaves the caller's row
    // as it was.
    if (auto* f = dynamic_cast<战场对象*>(头)) 行数 = f->行数;
    return m->判断行里有没有僵尸(行数);
}

void 射手切换动画(eng::AnimationPlayer* ap, bool 有僵尸) {
    if (!ap) return;
    const char* 要 = 有僵尸 ? "攻击" : "摇摆";
    if (!ap->current_is(要)) ap->play(要);
}

eng::AnimationPlayer* 父窗口射手头::动画() const { return 动画_.找(*this, "AnimationPlayer"); }

void 父窗口射手头::on_ready() {
    if (auto* ap = 动画()) ap->play("摇摆");
    _接查看时钟([this] { _on_判断有僵尸时钟_timeout(); });
}

void 父窗口射手头::_on_判断有僵尸时钟_timeout() {
    有僵尸 = 射手看行(this, 行数);
    射手切换动画(动画(), 有僵尸);
}

void 父窗口射手头::on_process(double) {
    auto* ap = 动画();
    if (!ap) return;
    auto 段 = 跟踪_.前进(*ap, "攻击");
    当前动画位置 = ap->current_position();
    跑窗口(段, 攻击窗口(), 已攻击, [this](int 序号) { _按序号发射(序号); });
}

void 父窗口射手头::_动画播放攻击() {
    if (auto* ap = 动画()) ap->play("攻击", 1.7);
    攻击状态 = true;
}

void 父窗口射手头::_动画播放摇摆() {
    if (auto* ap = 动画()) ap->stop();
    攻击状态 = false;
}

void 父窗口射手头::_动画停止() {
    if (auto* ap = 动画()) ap->stop();
}
