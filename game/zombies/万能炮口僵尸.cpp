#include "game/zombies/万能炮口僵尸.h"

#include <numbers>

#include "engine/core/Resources.h"
#include "engine/core/SceneTree.h"
#include "game/battle/mk.h"
#include "game/battle/父子弹.h"
#include "game/zombies/父僵尸原版.h"

void 万能炮口僵尸::on_process(double) {
    auto* ap = 动画.get();
    if (!ap || !ap->is_playing()) return;
    if (!炮口子弹::齐射(已攻击, ap->current_position())) return;
    for (炮口子弹::种类 k : 炮口子弹::发射顺序)
        if (子弹.会发射(k)) _创建子弹(子弹.模板(k));
}

void 万能炮口僵尸::_创建子弹(const std::string& 模板) {
    if (运动轨迹 != "平射" && 运动轨迹 != "抛物线" && 运动轨迹 != "追踪") return;
    Mk* m = mk();
    eng::Node* 场景 = m ? m->场景.get() : nullptr;
    auto* 根 = 根节点.get();
    if (!场景 || !根 || !tree() || !tree()->resources().has(模板)) return;
    auto made = tree()->resources().instantiate(模板);
    auto* 弹 = dynamic_cast<父子弹*>(made.get());
    if (!弹) return;
    弹->元素属性 = 根->元素属性;
    弹->运动轨迹 = 运动轨迹;
    // Turned before it enters, so its setup takes the turn as its angle.
    弹->set_rotation(运动轨迹 == "抛物线" ? std::numbers::pi / 2 : rotation());
    弹->set_z_index(弹->z_index() + 1);
    const eng::Vec2 在 = global_position();
    场景->add_child(std::move(made));
    弹->set_global_position(在);
    弹->行数 = 根->行数;
    // A charmed carrier fires for the player: the shot keeps its own camp.
    if (根->僵尸阵营) 弹->僵尸阵营 = true;
}
