/*
 * Drives the cart, crashes it into plants and releases its imp. Movement runs each frame, while
 * the crash comes from the area signal and ends in the obstacle's destruction; the imp is released
 * from the hidden callback, not from the crash itself. The cannon variant goes through the same
 * steps and changes them only by its overrides.
 */
#include "game/zombies/小推车小鬼僵尸.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/yxmk.h"
#include "game/battle/父子弹.h"
#include "game/battle/父游戏场景.h"
#include "game/plants/父植物.h"

小推车小鬼僵尸::小推车小鬼僵尸(std::string name) : 父障碍物(std::move(name)) { 名称 = "飙车小鬼僵尸"; }

加农炮小鬼僵尸::加农炮小鬼僵尸(std::string name) : 小推车小鬼僵尸(std::move(name)) { 名称 = "加农炮小鬼僵尸"; }

void 小推车小鬼僵尸::on_ready() {
    父障碍物::on_ready();
    if (auto* ap = get<eng::AnimationPlayer>(std::string(_车()) + "/AnimationPlayer")) ap->play("开车");
    if (!在预览中() || _预览中也开())
        for (const char* 声 : {"小鬼僵尸音效", "启动音效"})
            if (auto* p = get<eng::AudioPlayer>(声)) p->play();
    if (auto* a = get<eng::Area>(_撞击区域()))
        a->area_entered.connect([this](eng::Area* o) { _on_area小推车_entered(o); }, this);
}

void 小推车小鬼僵尸::on_process(double) {
    if (在预览中() && !_预览中也开()) return;
    // At a speed factor of 0.5 the plain cart moves 1.8 × 0.5 = 0.9 px this frame, and at 0 it
    // stands still.
    set_position(position() - eng::Vec2{_本帧位移(), 0});
}

bool 小推车小鬼僵尸::_撞得上(eng::Area* 区域) const {
    if (区域->name() != "Area父植物") return false;
    auto* 植物 = dynamic_cast<父植物*>(父子弹::区域所属(区域));
    // A plant of the cart's own camp is passed through, as is an invulnerable one or a body of
    // another type.
    return 植物 && 植物->类型 == "植物" && !植物->无敌 && 植物->僵尸阵营 != 僵尸阵营;
}

bool 加农炮小鬼僵尸::_撞得上(eng::Area* 区域) const { return 区域->name() == "Area父植物"; }

void 小推车小鬼僵尸::_on_area小推车_entered(eng::Area* 区域) {
    // A destroyed cart may still get area signals; it must not take another plant with it.
    if (!区域 || 已销毁() || !_撞得上(区域)) return;
    if (eng::Node* 植物 = 区域->parent()) 植物->queue_free();
    if (auto* y = yxmk())
        if (auto* p = y->播放器("冰车爆炸音效")) p->play();
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    if (场景 && tree() && tree()->resources().has(小推车爆炸)) {
        auto made = tree()->resources().instantiate(小推车爆炸);
        if (auto* 爆 = dynamic_cast<eng::Node2D*>(made.get())) {
            const eng::Vec2 在 = global_position();
            // The scene takes ownership here, but the raw pointer still reaches the blast. Its
            // global position is set afterwards, once it has its parent.
            场景->add_child(std::move(made));
            爆->set_global_position(在);
            爆->set_z_index(8);
        }
    }
    // Comes last: destruction hides the cart, which leads to on_hidden and the imp.
    _障碍物销毁();
}

void 小推车小鬼僵尸::on_hidden() {
    // Hidden means destroyed: the imp steps out where the cart stands, once. A cart of the preview
    // releases none.
    if (已放小鬼_ || 在预览中()) return;
    // Set before the scene is looked up, so a hide without a battle scene also uses up the one
    // release.
    已放小鬼_ = true;
    Mk* m = mk();
    auto* s = dynamic_cast<父游戏场景*>(m ? m->场景.get() : nullptr);
    if (s) s->_出怪固定位置("小鬼僵尸", _小鬼行数(), global_position().x);
}

std::string 加农炮小鬼僵尸::_小鬼行数() {
    if (Mk* m = mk()) return m->僵尸行数计算(this);
    return 行数;
}

void 小推车爆炸::on_ready() {
    if (Mk* m = mk()) m->镜头震动();
    if (auto* p = get<eng::AudioPlayer>("爆炸音效")) p->play();
    // The base starts the animation and arranges the removal.
    父倒下动画::on_ready();
}
