#include "game/plants/父三发射手头.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/plants/父双发射手头.h"

const std::vector<射击窗口>& 父三发射手头::窗口() {
    static const std::vector<射击窗口> w{{0.0, 0.1, false},      {1.2, 1.3, true, 0}, {1.3, 1.4, false},
                                         {1.8, 1.9, true, 1},    {1.9, 2.0, false},   {2.4, 2.5, true, 2}};
    return w;
}

eng::AnimationPlayer* 父三发射手头::动画() const { return get<eng::AnimationPlayer>("AnimationPlayer"); }

void 父三发射手头::on_ready() {
    // Its row comes from the row test alone.
    if (auto* ap = 动画()) ap->play("摇摆");
    if (auto* 时钟 = get<eng::Timer>("判断有僵尸时钟"))
        时钟->timeout.connect([this] { _on_判断有僵尸时钟_timeout(); }, this);
}

void 父三发射手头::_on_判断有僵尸时钟_timeout() {
    有僵尸 = 射手看行(this, 行数);
    射手切换动画(动画(), 有僵尸);
}

void 父三发射手头::on_process(double) {
    auto* ap = 动画();
    if (!ap) return;
    auto 段 = 跟踪_.前进(*ap, "攻击");
    当前动画位置 = ap->current_position();
    跑窗口(段, 窗口(), 已攻击, [this](int) { _创建子弹(); });
}

void 父三发射手头::_创建子弹() {
    Mk* m = mk();
    eng::Node* 容器 = m ? m->子弹.get() : nullptr;
    if (!容器 || 子弹.empty()) return;
    auto made = m->实例化({子弹});
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return;
    _传递参数给子弹(弹);
    弹->元素属性 = 元素属性;
    eng::Vec2 在 = global_position();
    if (auto* 嘴 = get<eng::Node2D>("头/嘴")) 在 = 嘴->global_position();
    容器->add_child(std::move(made));
    弹->set_global_position(在);
    弹->set_rotation(rotation());
    弹->set_z_index(1);
    弹->僵尸阵营 = 僵尸阵营;
}

void 父三发射手头::_动画播放攻击() {
    if (auto* ap = 动画()) ap->play("攻击", 1.7);
    攻击状态 = true;
}

void 父三发射手头::_动画播放摇摆() {
    if (auto* ap = 动画()) ap->stop();
    攻击状态 = false;
}

void 父三发射手头::_动画停止() {
    if (auto* ap = 动画()) ap->stop();
}
