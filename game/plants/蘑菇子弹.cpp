/*
 * Gives the mushroom projectiles their endings and timed steps, hooked up at setup. The area
 * bullet works in a single timer step: it measures the distance to a shielded zombie, hurts what
 * stands before that limit, then spawns two splash pieces whose shapes open on a timer of their
 * own.
 */
#include "game/plants/蘑菇子弹.h"

#include <numbers>

#include "engine/core/Area.h"
#include "engine/core/Particles.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"

void 子弹射程动画::on_ready() {
    set_speed_scale(Mk::子弹动画速度);
    if (has_animation(动画名)) play(动画名);
}

void 父大喷菇子弹::on_ready() {
    if (auto* 喷 = get<eng::Particles>("粒子子弹/大喷菇喷射粒子")) {
        // Connected before the spray starts, so its finish cannot be missed.
        喷->finished.connect([this] { queue_free(); }, this);
        喷->set_emitting(true);
    } else {
        queue_free();  // without its spray it has nothing to live for
    }
}

void 父大喷菇弹GPU::on_ready() {
    父子弹::on_ready();
    if (auto* t = get<eng::Timer>("溅射时钟")) t->timeout.connect([this] { _on_溅射时钟_timeout(); }, this);
}

void 父大喷菇弹GPU::_on_溅射时钟_timeout() {
    if (auto* t = get<eng::Timer>("溅射时钟")) t->stop();
    Mk* m = mk();
    auto* 区域 = get<eng::Area>("Area父子弹");
    if (!m || !区域) return;
    const double d = m->获取区域内饰品2不可穿透僵尸的最小距离(区域);
    饰品2不可穿透僵尸的最小距离 = d;
    const eng::Vec2 在 = global_position();
    // A d of -1 means no shielded zombie, so the limit is 400 px ahead. From x 200 with d 120,
    // damage stops at x 320 and the pieces land at x 240.
    m->区域内僵尸在某位置前受伤(区域, 在.x + (d == -1 ? 射程 : d));
    eng::Node* 场景 = m->场景.get();
    // -1 fails this test too, and so does a distance of exactly 50.
    if (!(d > 溅射最近) || !场景 || 大喷菇子弹溅射.empty()) return;
    for (int k = 0; k < 2; ++k) {
        auto made = m->实例化({大喷菇子弹溅射});
        auto* 片 = dynamic_cast<父子弹*>(made.get());
        if (!片) return;
        片->set_rotation(k == 0 ? std::numbers::pi / 6 : -std::numbers::pi / 6);
        if (k == 0)
            if (auto* a = 片->get<eng::Area>("Area父子弹"))
                for (auto* 形 : a->shapes()) 形->disabled = true;
        const int z = 片->z_index();
        auto* s2 = dynamic_cast<eng::Node2D*>(场景);
        const eng::Vec2 落 = {在.x + d - 溅射退后, 在.y};
        // The piece has no parent yet, so the point is converted to the scene's own space first.
        片->set_position(s2 ? s2->to_local(落) : 落);
        场景->add_child(std::move(made));
        片->set_z_index(k == 0 ? z + 1 : z - 1);
    }
}

void 父大喷菇子弹溅射::on_ready() {
    父子弹::on_ready();
    if (auto* t = get<eng::Timer>("开启碰撞时钟")) t->timeout.connect([this] { _on_开启碰撞时钟_timeout(); }, this);
}

void 父大喷菇子弹溅射::_on_开启碰撞时钟_timeout() {
    // The spared row is stored before the shapes open, so no hit can come ahead of it.
    if (Mk* m = mk()) 子弹不伤害的行数 = m->子弹行数计算(this);
    if (auto* a = get<eng::Area>("Area父子弹"))
        for (auto* 形 : a->shapes()) 形->disabled = false;
}

void 忧郁菇子弹::on_ready() {
    父子弹::on_ready();
    if (auto* t = get<eng::Timer>("子弹销毁时钟")) t->timeout.connect([this] { queue_free(); }, this);
}

void 孢子子弹动画::_播放动画() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("攻击");
}
