#include "game/plants/父大喷菇头.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Area.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"

void 喷菇头::on_ready() {
    _睡眠开始();
    _接查看时钟([this] { _on_判断有僵尸时钟_timeout(); });
}

void 喷菇头::_on_判断有僵尸时钟_timeout() {
    Mk* m = mk();
    if (!m) return;
    if (判定距离 == "整行") {
        m->植物行数计算(this);
        有僵尸 = m->判断行里有没有僵尸(行数);
    } else {
        有僵尸 = m->判断区域内有僵尸(get<eng::Area>("Area攻击判定"));
    }
}

void 喷菇头::_动画播放攻击() {
    if (auto* ap = 动画.get()) ap->play("攻击", 2);
}

void 喷菇头::_动画播放摇摆() {
    if (auto* ap = 动画.get()) ap->play("摇摆", 1);
}

void 喷菇头::_攻击() {
    Mk* m = mk();
    if (远程子弹.empty()) {
        _生成子弹(子弹);
    } else if (!m || !m->判断区域内有僵尸(get<eng::Area>("Area攻击判定"))) {
        // Nothing near: a burst at range, which does not count toward the big shot. The waits are
        // the head's, so a head that goes fires no more of it.
        _生成子弹(远程子弹);
        for (int k = 1; k < 远程连发 && tree(); ++k)
            tree()->wait(k * 远程间隔, [this] { _生成子弹(远程子弹); }, this, false);
    } else if (攻击次数 >= 攻击次数达到多少放大招) {
        攻击次数 = 0;
        _生成子弹(大招子弹);
    } else {
        ++攻击次数;
        _生成子弹(子弹);
    }
}

eng::Vec2 喷菇头::_出口(const char* 嘴) const {
    auto* 口 = 嘴 ? get<eng::Node2D>(嘴) : nullptr;
    return 口 ? 口->global_position() : global_position();
}

void 喷菇头::_出一颗(const std::string& 子弹场景, const char* 嘴) {
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    if (!场景 || 子弹场景.empty()) return;
    auto made = m->实例化({子弹场景});
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return;
    // The body's row, and the point and turn it starts at, stand before its own setup reads them.
    if (auto* 身 = 本体.get()) 弹->行数 = 身->行数;
    auto* s2 = dynamic_cast<eng::Node2D*>(场景);
    弹->set_position(s2 ? s2->to_local(_出口(嘴)) : _出口(嘴));
    弹->set_rotation(rotation());
    const int z = 弹->z_index();
    场景->add_child(std::move(made));
    弹->set_z_index(z + 1);
    if (僵尸阵营) 弹->僵尸阵营 = true;
}

void 父大喷菇头::on_process(double) {
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap || !ap->current_is("攻击")) return;
    const double p = ap->current_position();
    当前动画位置 = p;
    if (单发一拍(p, 已攻击) == 单发::发射) {
        if (auto* 声 = get<eng::AudioPlayer>("发射")) 声->play();
        _攻击();
    }
}

void 父忧郁菇头::on_process(double) {
    // Four shots an attack, each in its window; only the first one sounds.
    static const std::vector<射击窗口> 窗口 = {
        {0, 0.6667, false},        {0.6667, 0.7667, true, 0}, {0.8, 1, false},           {1, 1.1, true, 1},
        {1.12, 1.3333, false},     {1.3333, 1.4333, true, 2}, {1.45, 1.6667, false},     {1.6667, 1.7667, true, 3},
    };
    auto* ap = get<eng::AnimationPlayer>("AnimationPlayer");
    if (!ap) return;
    auto 段 = 跟踪_.前进(*ap, "攻击");
    当前动画位置 = ap->current_position();
    跑窗口(段, 窗口, 已攻击, [this](int 序号) {
        if (序号 == 0)
            if (auto* 声 = get<eng::AudioPlayer>("发射")) 声->play();
        _攻击();
    });
}

void 忧郁菇荷叶头::on_ready() {
    父忧郁菇头::on_ready();
    吃过咖啡 = true;
}
