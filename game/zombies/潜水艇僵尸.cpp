/*
 * Runs two stationary water bodies that shoot along their row, and a ripple that only animates.
 * The submarine works by two timers connected on ready, which share 状态: the dive clock flips it
 * and the fire clock reads it. The dolphin has no timer here; its animation calls the shot.
 */
#include "game/zombies/潜水艇僵尸.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/zombies/敌人出弹.h"

潜水艇僵尸::潜水艇僵尸(std::string name) : 父障碍物(std::move(name)) {
    名称 = "潜水艇僵尸";
    出路类型 = "水路";
}

void 潜水艇僵尸::on_ready() {
    父障碍物::on_ready();
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("登场");
    状态 = "出水";
    if (auto* t = get<eng::Timer>("潜水时钟")) t->timeout.connect([this] { _on_潜水时钟_timeout(); }, this);
    if (auto* t = get<eng::Timer>("发射时钟")) t->timeout.connect([this] { _on_发射时钟_timeout(); }, this);
}

void 潜水艇僵尸::_on_潜水时钟_timeout() {
    // Read before 状态 is overwritten, so animation, state and height switch together: 出水 gives 入水
    // and 矮, the next tick 出水 and 正常.
    const bool 潜下 = 状态 == "出水";
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play(潜下 ? "入水" : "出水");
    状态 = 潜下 ? "入水" : "出水";
    身高 = 潜下 ? "矮" : "正常";
}

void 潜水艇僵尸::_on_发射时钟_timeout() {
    // A display copy in the preview fires nothing.
    if (状态 != "出水" || 已销毁() || 在预览中()) return;
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    auto* 口 = get<eng::Node2D>("炮口");
    if (!场景 || !口 || !tree() || !tree()->resources().has(子弹)) return;
    auto made = tree()->resources().instantiate(子弹);
    // Taken before made is moved into the scene, because the fields are set on it afterwards.
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return;
    const eng::Vec2 在 = 口->global_position();
    场景->add_child(std::move(made));
    弹->set_z_index(8);
    弹->set_global_position(在);
    弹->僵尸阵营 = 僵尸阵营;
    弹->行数 = 行数;
}

海豚::海豚(std::string name) : 父障碍物(std::move(name)) {
    名称 = "海豚";
    出路类型 = "水路";
}

void 海豚::on_ready() {
    父障碍物::on_ready();
    if (Mk* m = mk()) m->音效播放(m->海豚登场音效);
}

void 海豚::_发射子弹() {
    if (!已销毁() && !在预览中()) 敌人出弹(*this, 子弹, "炮口", 行数, 僵尸阵营);
}

void 水花动画::on_ready() {
    if (auto* ap = get<eng::AnimationPlayer>("AnimationPlayer")) ap->play("波动");
}
